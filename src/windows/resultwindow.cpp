// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "windows/resultwindow.h"

#include "access/accessibility.h"
#include "access/keyboardaccess.h"
#include "design/designlayout.h"
#include "engine/programstate.h"
#include "engine/resulttexts.h"
#include "widgets/caption.h"
#include "widgets/formstyle.h"
#include "widgets/linkhook.h"
#include "widgets/richtextbox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QFrame>
#include <QLabel>

namespace {

constexpr qreal FormFontSize = 8.25;
constexpr qreal HeadingFontSize = 9.75;

// The chart: every bar stands on the base line at 3645 when full.
constexpr int BarFullTop = 1650;
constexpr int BarWidth = 345;
constexpr int BarFullHeight = 1995;
constexpr int TypeLabelTop = 3750;

constexpr int LegendSquareLeft = 8520;
constexpr int LegendSquareSide = 255;
constexpr int LegendNameLeft = 8880;

constexpr int CaptionLeft = 180;

constexpr int ReportTop = 3960;

// The review list: row 0 at its design Tops, every further row 1000 lower and its
// answer 500 below its question.
constexpr int FirstQuestionTop = 9750;
constexpr int FirstAnswerTop = 10050;
constexpr int ReviewRowStep = 1000;
constexpr int AnswerBelowQuestion = 500;

// One type's place in the chart and the legend. The squares are numbered against
// the type order (`Shape1` is type 1, then `Shape9` down to `Shape2`).
struct TypeLayout
{
    int barLeft;
    QColor colour;
    const char *typeLabel;
    int typeLabelLeft;
    const char *square;
    int squareTop;
    const char *nameLabel;
    int nameTop;
};

const std::array<TypeLayout, TypeCount> &typeLayouts()
{
    static const std::array<TypeLayout, TypeCount> layouts{{
        {480, QColor(255, 0, 0), "Label11", 480, "Shape1", 420, "Label2", 450},
        {1350, QColor(255, 128, 0), "Label12", 1320, "Shape9", 795, "Label3", 810},
        {2220, QColor(255, 255, 0), "Label13", 2190, "Shape8", 1170, "Label4", 1200},
        {3090, QColor(0, 128, 0), "Label14", 3090, "Shape7", 1545, "Label5", 1575},
        {3960, QColor(0, 0, 255), "Label15", 3960, "Shape6", 1920, "Label6", 1950},
        {4830, QColor(68, 51, 164), "Label16", 4800, "Shape5", 2295, "Label7", 2295},
        {5700, QColor(154, 100, 236), "Label17", 5700, "Shape4", 2670, "Label8", 2685},
        {6600, QColor(0, 255, 255), "Label18", 6600, "Shape3", 3045, "Label9", 3045},
        {7470, QColor(255, 0, 255), "Label19", 7500, "Shape2", 3420, "Label10", 3450},
    }};
    return layouts;
}

// The bars' names, type 1 first.
constexpr const char *BarNames[TypeCount] = {"lblCurve_0", "lblCurve_1", "lblCurve_2",
                                             "lblCurve_3", "lblCurve_4", "lblCurve_5",
                                             "lblCurve_6", "lblCurve_7", "lblCurve_8"};

QString typeCaption(int type)
{
    return ResultWindow::tr("Type %1").arg(type);
}

// An "auto" label: the design sizes it to its caption.
QLabel *autoLabel(QWidget *parent, const QString &name, const QString &caption, const QFont &font)
{
    return Caption::create(parent, name, caption, {.font = font});
}

void describeBar(QLabel *bar, const QString &text)
{
    bar->setAccessibleName(text);
    bar->setAccessibleDescription(ResultWindow::tr("Bar of the result chart: ") + text);
}

} // namespace

const Design::Window &ResultWindow::design()
{
    using Design::Edge;
    using Design::Sizing;
    using Design::Squeeze;
    static const Design::Window window = [] {
        // Where the frame's area is smaller than the window needs, the area scrolls it.
        Design::Window made{
            {10545, 6435}, {}, Design::Fit::Given, Design::Opening::AsPlaced, false};
        QList<Design::Control> &controls = made.controls;
        controls.append({"Label1", {120, 90, 0, 0}, nullptr, Sizing::Text});
        // The chart's columns close up when the window is narrower than designed; the
        // legend keeps to the right edge.
        for (int index = 0; index < TypeCount; ++index) {
            const TypeLayout &type = typeLayouts()[index];
            controls.append({.name = BarNames[index],
                             .twips = {type.barLeft, BarFullTop, BarWidth, BarFullHeight},
                             .sizing = Sizing::Share,
                             .squeeze = Squeeze::Place});
            controls.append({.name = type.typeLabel,
                             .twips = {type.typeLabelLeft, TypeLabelTop, 0, 0},
                             .sizing = Sizing::Text,
                             .squeeze = Squeeze::Place});
        }
        // From (120, 3660) to (8250, 3660), two pixels thick.
        controls.append(
            {.name = "Line1", .twips = {120, 3660, 8130, 30}, .squeeze = Squeeze::Span});
        for (const TypeLayout &type : typeLayouts()) {
            controls.append(
                {.name = type.square,
                 .twips = {LegendSquareLeft, type.squareTop, LegendSquareSide, LegendSquareSide},
                 .anchors = Edge::Right});
            controls.append({.name = type.nameLabel,
                             .twips = {LegendNameLeft, type.nameTop, 0, 0},
                             .sizing = Sizing::Text,
                             .anchors = Edge::Right});
        }
        // The report fills the window's height but for 500 twips below it, and keeps a few
        // lines where the window is shorter: then the content scrolls.
        controls.append({.name = "RTB",
                         .twips = {120, ReportTop, 10275, 2085},
                         .anchors = Edge::Left | Edge::Right | Edge::Top | Edge::Bottom,
                         .bottomGap = 500,
                         .minimumHeight = 1800});
        // The captions lie under the report: none of them ever shows past its edge.
        const auto caption = [&controls](const char *name, QRect twips, Sizing sizing) {
            controls.append({.name = name, .twips = twips, .sizing = sizing, .under = "RTB"});
        };
        caption("lblPersonality", {CaptionLeft, 7110, 0, 0}, Sizing::Text);
        caption("lblPersonalityDesc", {CaptionLeft, 7380, 8730, 1335}, Sizing::Designed);
        caption("lblWing", {CaptionLeft, 8820, 0, 0}, Sizing::Text);
        caption("lblWingDesc", {CaptionLeft, 9090, 0, 0}, Sizing::Text);
        caption("lblReviewCaption", {CaptionLeft, 9390, 0, 0}, Sizing::Text);
        return made;
    }();
    return window;
}

ResultWindow::ResultWindow(QWidget *parent) : QMdiSubWindow(parent)
{
    setObjectName(QStringLiteral("frmResult"));
    setWindowTitle(QStringLiteral("RO Dezizoviz Izuvaded v1.90"));
    // A title without close, minimise or maximise buttons and without a system menu:
    // the result stays as long as the frame does, and the frame's own commands end it.
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setSystemMenu(nullptr);
    setAttribute(Qt::WA_DeleteOnClose);

    auto *client = new QWidget;
    client->setObjectName(QStringLiteral("frmResultClient"));
    client->setFont(FormStyle::font(FormFontSize));
    buildTitleAndChart(client);
    buildLegend(client);
    buildCaptionLabels(client);
    buildReportBox(client);
    m_layout = new DesignLayout(client, design());
    // The caption labels below the chart lie under the report or beyond the window's
    // lower edge: a screen reader finds them neither, only the report's description.
    Accessibility::leaveOutCoveredChildren(client);
    setWidget(client);
    resize(outerSizeFor(client->sizeHint()));

    m_reviewRows.append({tr("Questions"), tr("Ans"), FirstQuestionTop, FirstAnswerTop, true});

    m_report->setWebLinksActive(true);
}

void ResultWindow::showReportFromTop()
{
    m_report->setSelectionStart(0);
}

void ResultWindow::closeEvent(QCloseEvent *event)
{
    QMdiSubWindow::closeEvent(event);
    if (event->isAccepted())
        m_report->setWebLinksActive(false);
}

bool ResultWindow::focusNextPrevChild(bool next)
{
    // Qt keeps Tab inside a sub-window; here the report is one stop among the frame's
    // controls, and Tab and Shift+Tab go on from it to them. Entering, the sub-window
    // passes the focus on to the report as Qt does.
    QWidget *top = window();
    QWidget *from = QApplication::focusWidget();
    if (top == this || !from || !isAncestorOf(from))
        return QMdiSubWindow::focusNextPrevChild(next);
    const auto takesTab = [this, top](QWidget *candidate) {
        return candidate != this && !isAncestorOf(candidate) && !candidate->isWindow() &&
               (candidate->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
               candidate->isVisibleTo(top) && candidate->isEnabled();
    };
    for (QWidget *candidate = next ? from->nextInFocusChain() : previousInFocusChain();
         candidate && candidate != from;
         candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain()) {
        if (takesTab(candidate)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return QMdiSubWindow::focusNextPrevChild(next);
}

bool ResultWindow::event(QEvent *event)
{
    // The title bar and borders come with the frame's area, after construction; the
    // window widens around them so that the client area keeps its designed width.
    if (event->type() == QEvent::ContentsRectChange)
        resize(fittedWidth(), height());
    return QMdiSubWindow::event(event);
}

void ResultWindow::buildTitleAndChart(QWidget *client)
{
    autoLabel(client, QStringLiteral("Label1"), tr("Rizuvizur Test Reults"),
              FormStyle::font(HeadingFontSize, true));

    for (int index = 0; index < TypeCount; ++index) {
        const TypeLayout &layout = typeLayouts()[index];
        auto *bar = new QLabel(client);
        bar->setObjectName(QString::fromLatin1(BarNames[index]));
        FormStyle::paintBackground(bar, layout.colour);
        //: Read by screen readers for a bar of the chart before the result is in: %1 is
        //: the type's number, %2 its name.
        describeBar(bar, tr("Type %1, %2").arg(index + 1).arg(TypeCatalogue().typeName(index)));
        m_bars[index] = bar;

        autoLabel(client, QString::fromLatin1(layout.typeLabel), typeCaption(index + 1),
                  FormStyle::font(FormFontSize));
    }

    auto *baseLine = new QFrame(client);
    baseLine->setObjectName(QStringLiteral("Line1"));
    baseLine->setFrameShape(QFrame::HLine);
    baseLine->setFrameShadow(QFrame::Plain);
    baseLine->setLineWidth(2);
}

void ResultWindow::buildLegend(QWidget *client)
{
    const TypeCatalogue catalogue;
    for (int index = 0; index < TypeCount; ++index) {
        const TypeLayout &layout = typeLayouts()[index];
        auto *square = new QFrame(client);
        square->setObjectName(QString::fromLatin1(layout.square));
        FormStyle::paintBackground(square, layout.colour);
        // The bars carry each type's name: a screen reader skips the squares.
        Accessibility::leaveOut(square);

        autoLabel(client, QString::fromLatin1(layout.nameLabel), catalogue.typeName(index),
                  FormStyle::font(FormFontSize));
    }
}

void ResultWindow::buildCaptionLabels(QWidget *client)
{
    const QFont regular = FormStyle::font(FormFontSize);
    const QFont bold = FormStyle::font(FormFontSize, true);

    m_personality =
        autoLabel(client, QStringLiteral("lblPersonality"), QStringLiteral("Label11"), bold);

    m_personalityDesc = Caption::create(
        client, QStringLiteral("lblPersonalityDesc"), QStringLiteral("Label20"),
        {.font = regular, .alignment = Qt::AlignLeft | Qt::AlignTop, .wordWrap = true});

    m_wing = autoLabel(client, QStringLiteral("lblWing"), QStringLiteral("Label11"), bold);
    m_wingDesc =
        autoLabel(client, QStringLiteral("lblWingDesc"), QStringLiteral("Label20"), regular);
    autoLabel(client, QStringLiteral("lblReviewCaption"), tr("Review Your Answer"),
              FormStyle::font(HeadingFontSize, true));
}

void ResultWindow::buildReportBox(QWidget *client)
{
    m_report = new RichTextBox(client);
    m_report->setObjectName(QStringLiteral("RTB"));
    m_report->setReadOnly(true);
    m_report->setAccessibleName(tr("Result report"));
    // The report's colours are the program's: white under any desktop theme.
    FormStyle::paintTextBox(m_report);
    KeyboardAccess::leaveTextBoxByKeys(m_report);
    // The box covers the caption labels and the review list below its top.
    m_report->raise();
}

QSize ResultWindow::outerSizeFor(const QSize &clientSize) const
{
    const QMargins margins = contentsMargins();
    return clientSize.grownBy(margins);
}

int ResultWindow::fittedWidth() const
{
    // The title bar and borders come with the frame's area, after construction; the window
    // widens around them so that the client area keeps its designed width, where the area
    // holds it.
    const int designed = outerSizeFor(widget()->sizeHint()).width();
    const int least = outerSizeFor(m_layout->placement().minimum).width();
    return m_areaWidth > 0 ? std::max(least, std::min(designed, m_areaWidth)) : designed;
}

RichTextBox *ResultWindow::reportBox() const
{
    return m_report;
}

QString ResultWindow::personalityDescription() const
{
    return m_personalityDesc->text();
}

void ResultWindow::presentResult(const ProgramState &state)
{
    showCaptions(state);
    showBars(state);
    layOutReviewList();
    fillReviewList(state);
    writeReport(state);
}

void ResultWindow::showCaptions(const ProgramState &state)
{
    const ResultCaptionTexts captions = resultCaptions(state);
    Caption::setText(m_personality, captions.personality);
    Caption::setText(m_personalityDesc, captions.personalityDescription);
    Caption::setText(m_wing, captions.wing);
    Caption::setText(m_wingDesc, captions.wingDescription);
    // The captions lie under the report: a screen reader reads the result from the
    // report's description as the report takes the focus, and the report itself on request.
    m_report->setAccessibleDescription(captions.personality + u'\n' + captions.wing);
}

void ResultWindow::showBars(const ProgramState &state)
{
    for (int index = 0; index < TypeCount; ++index) {
        const int percent = chartPercent(state.result, index + 1);
        // The bar rises from the base line by its percent of the full height.
        QLabel *bar = m_bars[index];
        m_layout->setShare(bar, percent);
        //: Read by screen readers for a bar of the chart: %1 is the type's number, %2 its
        //: name, %3 the bar's height in percent.
        describeBar(bar, tr("Type %1, %2: %3 %")
                             .arg(index + 1)
                             .arg(TypeCatalogue().typeName(index))
                             .arg(percent));
        bar->setVisible(true);
    }
}

void ResultWindow::layOutReviewList()
{
    // Rows after the design row start hidden, as copies of it.
    m_reviewRows.resize(1);
    for (int row = 1; row < QuestionCount; ++row) {
        ReviewRow copy = m_reviewRows.first();
        copy.visible = false;
        copy.questionTop = m_reviewRows[row - 1].answerTop + AnswerBelowQuestion;
        copy.answerTop = m_reviewRows[row - 1].answerTop + ReviewRowStep;
        m_reviewRows.append(copy);
    }
}

void ResultWindow::fillReviewList(const ProgramState &state)
{
    for (int position = 0; position < QuestionCount; ++position) {
        ReviewRow &row = m_reviewRows[position];
        row.question = state.test.questionAt(position);
        row.answer = state.test.answerTextAt(position);
        row.visible = true;
    }
}

void ResultWindow::writeReport(const ProgramState &state)
{
    // A window shows one result; the report goes into an empty box.
    m_report->clear();
    m_report->insertAll([&state](RichTextSink &box) { writeResultReport(state, box); });
}

void ResultWindow::fitToArea(const QSize &area, bool fitWidth)
{
    if (area.isEmpty())
        return;
    m_areaWidth = fitWidth ? area.width() : 0;
    // No shorter than its design's least height (a few lines of the report): below that the
    // frame's area scrolls the window as a whole.
    const int least = outerSizeFor(m_layout->placement().minimum).height();
    resize(fittedWidth(), std::max(area.height(), least));
}
