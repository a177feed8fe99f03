// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "engine/programstate.h"
#include "engine/resulttexts.h"
#include "engine/scoring.h"
#include "engine/twips.h"
#include "widgets/richtextbox.h"
#include "windows/framewindow.h"
#include "windows/resultwindow.h"

#include "accessibilitycheck.h"
#include "answercaption.h"
#include "boxtext.h"
#include "designcheck.h"
#include "programtest.h"
#include "textfit.h"
#include "urlcatcher.h"
#include "widgets/programlook.h"
#include "windowcheck.h"

#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>

#include <memory>

using namespace Qt::StringLiterals;

using TypePatterns = QStringList; // per type: six letters for its bank questions in bank order
using Percents = QList<int>;

namespace {

QString accessibleName(const QString &name, const QWidget &window)
{
    QAccessibleInterface *accessible =
        QAccessible::queryAccessibleInterface(window.findChild<QWidget *>(name));
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

const QString Crlf = QStringLiteral("\r\n");

// A presentation order far from the bank order: position p shows bank question (23p + 7) mod 54.
void setPresentationOrder(ProgramState &state)
{
    for (int position = 0; position < QuestionCount; ++position)
        state.test.QuestionOrder[position] =
            static_cast<qint16>((23 * position + 7) % QuestionCount);
}

Answer oppositeOf(Answer answer)
{
    return answer == Answer::Yes ? Answer::No : Answer::Yes;
}

// K answers a question as keyed, M with "May Be", O with the opposite of its key.
Answer answerFor(QChar letter, int bankIndex)
{
    const Answer keyed = QuestionBank::keyedAnswer(bankIndex);
    if (letter == u'K')
        return keyed;
    if (letter == u'M')
        return Answer::MayBe;
    return oppositeOf(keyed);
}

void fillSheet(ProgramState &state, const TypePatterns &patterns)
{
    setPresentationOrder(state);
    for (int position = 0; position < QuestionCount; ++position) {
        const int question = state.test.QuestionOrder[position];
        state.test.recordAnswer(position,
                                answerFor(patterns[question / 6][question % 6], question));
    }
}

// Pixel height of a bar at each percent chartPercent can give: 1995 twips scaled, then
// rounded once to pixels.
int barPixels(int percent)
{
    static const QHash<int, int> pixels{{0, 0},    {8, 11},   {17, 23},  {25, 33}, {33, 44},
                                        {42, 56},  {50, 67},  {58, 77},  {67, 89}, {75, 100},
                                        {83, 110}, {92, 122}, {100, 133}};
    return pixels.value(percent, -1);
}

const QStringList &typeNames()
{
    static const QStringList names{
        QStringLiteral("The Perfectionist"), QStringLiteral("The Helper"),
        QStringLiteral("The Performer"),     QStringLiteral("The Romantic"),
        QStringLiteral("The Observer"),      QStringLiteral("The Trooper"),
        QStringLiteral("The Epicure"),       QStringLiteral("The Protector"),
        QStringLiteral("The Mediator")};
    return names;
}

// The description of the type with this name; empty for "Balanced".
QString descriptionOf(const QString &name)
{
    return TypeCatalogue().typeDescription(int(typeNames().indexOf(name)));
}

// One stretch of the report in one style.
struct Run
{
    bool bold = false;
    QColor colour;
    QString text;
    bool operator==(const Run &) const = default;
};

QDebug operator<<(QDebug debug, const Run &run)
{
    return debug << run.bold << run.colour.name() << run.text.left(40);
}

// The report's runs as the box holds them; a line end belongs to the run it ends.
QList<Run> runsOf(const RichTextBox &box)
{
    QList<Run> runs;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        if (block != box.document()->begin())
            runs.last().text += Crlf;
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            const Run run{format.fontWeight() > QFont::Normal, format.foreground().color(),
                          fragment.fragment().text()};
            if (!runs.isEmpty() && runs.last().bold == run.bold && runs.last().colour == run.colour)
                runs.last().text += run.text;
            else
                runs.append(run);
        }
    }
    return runs;
}

QList<Run> expectedRuns(const ProgramState &state, const QString &dominant, const QString &wing,
                        const QStringList &balancedNames)
{
    const QColor cyan(0, 128, 128);
    const QColor black(0, 0, 0);
    const QColor darkBlue(0, 0, 128);
    QList<Run> runs{
        {true, cyan, QStringLiteral("Your Personality Type is ") + dominant + Crlf},
        {false, black, descriptionOf(dominant) + Crlf + Crlf},
        {true, cyan, QStringLiteral("Your Wing is ") + wing + Crlf + Crlf},
        {true, darkBlue, wingExplanation() + Crlf + Crlf},
    };
    if (balancedNames.isEmpty()) {
        runs.append({false, black, descriptionOf(wing) + Crlf + Crlf});
    } else {
        for (const QString &name : balancedNames) {
            runs.append({true, cyan, name + Crlf + Crlf});
            runs.append({false, black, descriptionOf(name) + Crlf + Crlf});
        }
    }
    runs.append({true, cyan, QStringLiteral("Questions-Answers") + Crlf + Crlf});
    for (int position = 0; position < QuestionCount; ++position) {
        runs.append(
            {true, black, QuestionBank::questionText(state.test.QuestionOrder[position]) + Crlf});
        runs.append({false, black, englishCaption(state.test.AnswerSheet[position]) + Crlf + Crlf});
    }
    return runs;
}

QString joined(const QList<Run> &runs)
{
    QString text;
    for (const Run &run : runs)
        text += run.text;
    return text;
}

template <typename T> T *child(QWidget *parent, const QString &name)
{
    T *found = parent->findChild<T *>(name);
    if (!found)
        qWarning("no child %s", qPrintable(name));
    return found;
}

// An answered sheet scored and shown in the real frame, the two windows connected as the
// program connects them.
class HandedOver
{
public:
    explicit HandedOver(const ProgramState &answered)
        : m_frame(new FrameWindow), m_result(new ResultWindow)
    {
        m_state.test = answered.test;
        scoreAnswers(m_state);
        m_frame->setDocument(m_result);
        QObject::connect(m_frame, &FrameWindow::documentAreaResized, m_result,
                         &ResultWindow::fitToArea);
        QObject::connect(m_frame, &FrameWindow::returnedToDocument, m_result,
                         &ResultWindow::showReportFromTop);
        m_result->presentResult(m_state);
        m_result->show();
        m_frame->showFrame();
    }
    ~HandedOver()
    {
        if (m_frame)
            m_frame->close();
    }
    const ProgramState &state() const { return m_state; }
    ResultWindow *result() const { return m_result; }
    FrameWindow *frame() const { return m_frame; }

private:
    ProgramState m_state;
    QPointer<FrameWindow> m_frame;
    QPointer<ResultWindow> m_result;
};

} // namespace

class TestResultWindow : public ProgramTest
{
    Q_OBJECT

private Q_SLOTS:
    // One row per type, with what the window's design states for it: the left of its
    // bar, its colour, and its square and name in the legend.
    void chartAndLegend_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("barLeft"); // twips
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("square");
        QTest::addColumn<QString>("nameLabel");

        QTest::newRow("type 1") << 1 << 480 << QColor(255, 0, 0) << "Shape1"
                                << "Label2";
        QTest::newRow("type 2") << 2 << 1350 << QColor(255, 128, 0) << "Shape9"
                                << "Label3";
        QTest::newRow("type 3") << 3 << 2220 << QColor(255, 255, 0) << "Shape8"
                                << "Label4";
        QTest::newRow("type 4") << 4 << 3090 << QColor(0, 128, 0) << "Shape7"
                                << "Label5";
        QTest::newRow("type 5") << 5 << 3960 << QColor(0, 0, 255) << "Shape6"
                                << "Label6";
        QTest::newRow("type 6") << 6 << 4830 << QColor(68, 51, 164) << "Shape5"
                                << "Label7";
        QTest::newRow("type 7") << 7 << 5700 << QColor(154, 100, 236) << "Shape4"
                                << "Label8";
        // From type 7 to type 8 the bars step by 900, not 870.
        QTest::newRow("type 8") << 8 << 6600 << QColor(0, 255, 255) << "Shape3"
                                << "Label9";
        QTest::newRow("type 9") << 9 << 7470 << QColor(255, 0, 255) << "Shape2"
                                << "Label10";
    }

    // Before a result is presented: the type's full-height bar stands on the base line in
    // its colour with its "Type n" label under it, and the legend shows the same colour
    // beside the type's name.
    void chartAndLegend()
    {
        QFETCH(int, type);
        QFETCH(int, barLeft);
        QFETCH(QColor, colour);
        QFETCH(QString, square);
        QFETCH(QString, nameLabel);

        ResultWindow window;
        const QRect client = window.widget()->rect();
        auto *bar = child<QWidget>(&window, QStringLiteral("lblCurve_%1").arg(type - 1));
        auto *line = child<QWidget>(&window, QStringLiteral("Line1"));
        auto *typeLabel = child<QLabel>(&window, QStringLiteral("Label%1").arg(10 + type));
        auto *legendSquare = child<QWidget>(&window, square);
        auto *name = child<QLabel>(&window, nameLabel);
        QVERIFY(bar && line && typeLabel && legendSquare && name);
        for (QWidget *control : {bar, line, static_cast<QWidget *>(typeLabel), legendSquare,
                                 static_cast<QWidget *>(name)}) {
            QCOMPARE(control->parentWidget(), window.widget());
            QVERIFY2(client.contains(control->geometry()), qPrintable(control->objectName()));
        }

        // The full bar as the design has it: its bottom edge just above the base line, which
        // runs under it.
        const QRect designed = designedTwips(ResultWindow::design(), qPrintable(bar->objectName()));
        QCOMPARE(designed.x(), barLeft);
        QCOMPARE(bar->geometry(),
                 Twips::rect(barLeft, designed.y(), designed.width(), designed.height()));
        QCOMPARE(bar->geometry().bottom() + 1, Twips::toPixels(3645));
        QCOMPARE(line->y(), Twips::toPixels(3660));
        QVERIFY(line->x() <= bar->x() && line->geometry().right() >= bar->geometry().right());
        QVERIFY(bar->autoFillBackground());
        QCOMPARE(bar->palette().color(QPalette::Window), colour);

        // The type label stands under its bar, below the base line and above the report.
        QCOMPARE(typeLabel->text(), QStringLiteral("Type %1").arg(type));
        QCOMPARE(typeLabel->y(), Twips::toPixels(3750));
        QVERIFY(typeLabel->y() > line->geometry().bottom());
        QVERIFY(typeLabel->geometry().bottom() < window.reportBox()->y());
        QVERIFY(typeLabel->x() <= bar->geometry().right() &&
                typeLabel->geometry().right() >= bar->x());

        // The legend, right of the chart: a 255-twip square at 8520 in the bar's colour,
        // the type's name at 8880 beside it.
        QCOMPARE(legendSquare->size(), Twips::size(255, 255));
        QCOMPARE(legendSquare->x(), Twips::toPixels(8520));
        QVERIFY(legendSquare->x() > line->geometry().right());
        QVERIFY(legendSquare->autoFillBackground());
        QCOMPARE(legendSquare->palette().color(QPalette::Window), colour);
        QCOMPARE(name->text(), typeNames()[type - 1]);
        QCOMPARE(name->x(), Twips::toPixels(8880));
        QVERIFY(name->y() < legendSquare->geometry().bottom() &&
                name->geometry().bottom() > legendSquare->y());

        // Every label shows its whole caption and is read under it.
        for (QLabel *label : {typeLabel, name}) {
            QCOMPARE(label->accessibleName(), label->text());
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
        }
    }

    // The rows of the window keep apart: bars and type labels left to right in type order,
    // the legend top to bottom with its last row above the report, the caption labels in
    // their order below the report's top.
    void rowsDoNotOverlap()
    {
        ResultWindow window;
        const QRect report = window.reportBox()->geometry();
        const auto geometryOf = [&window](const QString &name) {
            auto *control = child<QWidget>(&window, name);
            return control ? control->geometry() : QRect();
        };
        QList<QRect> bars;
        QList<QRect> typeLabels;
        QList<QRect> legendRows;
        const QStringList squares{u"Shape1"_s, u"Shape9"_s, u"Shape8"_s, u"Shape7"_s, u"Shape6"_s,
                                  u"Shape5"_s, u"Shape4"_s, u"Shape3"_s, u"Shape2"_s};
        for (int index = 0; index < 9; ++index) {
            bars.append(geometryOf(u"lblCurve_%1"_s.arg(index)));
            typeLabels.append(geometryOf(u"Label%1"_s.arg(11 + index)));
            legendRows.append(geometryOf(squares[index]) | geometryOf(u"Label%1"_s.arg(2 + index)));
        }
        for (int index = 1; index < 9; ++index) {
            QVERIFY2(bars[index].left() > bars[index - 1].right(),
                     qPrintable(u"bar %1"_s.arg(index)));
            QVERIFY2(typeLabels[index].left() > typeLabels[index - 1].right(),
                     qPrintable(u"type label %1"_s.arg(index)));
            QVERIFY2(legendRows[index].top() > legendRows[index - 1].bottom(),
                     qPrintable(u"legend row %1"_s.arg(index)));
        }
        // Title, legend and chart above the report box.
        const QRect title = geometryOf(u"Label1"_s);
        QCOMPARE(title.topLeft(), Twips::rect(120, 90, 0, 0).topLeft());
        QVERIFY(title.bottom() < legendRows.first().top());
        QVERIFY(title.bottom() < bars.first().top());
        QVERIFY(legendRows.last().bottom() < report.top());
        QVERIFY(typeLabels.last().bottom() < report.top());

        // The report box: at its designed place and width, ending 500 twips above the client
        // area's lower edge.
        const QRect designed = designedTwips(ResultWindow::design(), "RTB");
        QCOMPARE(report.topLeft(), Twips::rect(designed.x(), designed.y(), 0, 0).topLeft());
        QCOMPARE(report.width(), Twips::toPixels(designed.width()));
        QCOMPARE(report.bottom() + 1, window.widget()->height() - Twips::toPixels(500));
        QVERIFY(window.widget()->rect().contains(report));

        // The caption labels, one under the other, at 180 from the left.
        QRect above = QRect(report.topLeft(), QSize(report.width(), 0));
        for (const QString &name : {u"lblPersonality"_s, u"lblPersonalityDesc"_s, u"lblWing"_s,
                                    u"lblWingDesc"_s, u"lblReviewCaption"_s}) {
            const QRect caption = geometryOf(name);
            QCOMPARE(caption.left(), Twips::toPixels(180));
            QVERIFY2(caption.top() > above.bottom(), qPrintable(name));
            above = caption;
        }
    }

    void windowDesign()
    {
        ResultWindow window;
        QCOMPARE(window.objectName(), QStringLiteral("frmResult"));
        QCOMPARE(window.windowTitle(), QStringLiteral("RO Dezizoviz Izuvaded v1.90"));
        QCOMPARE(window.widget()->size(), Twips::size(10545, 6435));
        QCOMPARE(window.widget()->font().pointSizeF(), 8.25);
        QVERIFY(!window.widget()->font().bold());
        const QFont title = child<QLabel>(&window, QStringLiteral("Label1"))->font();
        QCOMPARE(title.pointSizeF(), 9.75);
        QVERIFY(title.bold());
        QVERIFY(child<QLabel>(&window, QStringLiteral("lblPersonality"))->font().bold());
        // Point size and weight of the other labels; every label is in the form's family.
        const struct
        {
            const char *name;
            qreal points;
            bool bold;
        } fonts[] = {{"lblReviewCaption", 9.75, true},
                     {"lblWing", 8.25, true},
                     {"lblPersonalityDesc", 8.25, false},
                     {"lblWingDesc", 8.25, false},
                     {"Label11", 8.25, false},
                     {"Label10", 8.25, false}};
        for (const auto &expected : fonts) {
            const QFont font = child<QLabel>(&window, QString::fromLatin1(expected.name))->font();
            QCOMPARE(font.families().value(0), QStringLiteral("Verdana"));
            QCOMPARE(font.pointSizeF(), expected.points);
            QCOMPARE(font.bold(), expected.bold);
        }
        QCOMPARE(window.reportBox()->font().pointSizeF(), 8.25);

        // The result cannot be closed, minimised or maximised on its own.
        const Qt::WindowFlags flags = window.windowFlags();
        QVERIFY(!(flags & Qt::WindowCloseButtonHint));
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!window.systemMenu());

        QVERIFY(window.reportBox()->isReadOnly());
        QCOMPARE(window.reportBox()->accessibleName(), QStringLiteral("Result report"));
        QVERIFY(window.reportBox()->textInteractionFlags() & Qt::TextSelectableByMouse);

        // Whatever lies below the report box's top is covered by it or cut off by the
        // window's lower edge.
        QWidget *client = window.widget();
        const QRect report = window.reportBox()->geometry();
        for (const char *name : {"lblPersonality", "lblPersonalityDesc", "lblWing", "lblWingDesc",
                                 "lblReviewCaption"}) {
            const QRect label = child<QLabel>(&window, QString::fromLatin1(name))->geometry();
            QVERIFY2(label.top() >= report.top(), name);
            QVERIFY2(label.top() >= client->height() || report.contains(label.topLeft()), name);
        }
        QCOMPARE(window.reviewRows().size(), 1);
        QCOMPARE(window.reviewRows().first().question, QStringLiteral("Questions"));
        QCOMPARE(window.reviewRows().first().answer, QStringLiteral("Ans"));
    }

    void presentResult_data()
    {
        QTest::addColumn<TypePatterns>("patterns");
        QTest::addColumn<QString>("dominant");
        QTest::addColumn<QString>("wing");
        QTest::addColumn<QStringList>("balancedNames");
        QTest::addColumn<Percents>("percents");

        const auto same = [](const char *pattern) {
            return TypePatterns(9, QString::fromLatin1(pattern));
        };
        const auto patterns = [](std::initializer_list<const char *> perType) {
            TypePatterns list;
            for (const char *pattern : perType)
                list << QString::fromLatin1(pattern);
            return list;
        };
        const QString balanced = QStringLiteral("Balanced");
        const QStringList mediatorNeighbours{QStringLiteral("The Protector"),
                                             QStringLiteral("The Perfectionist")};

        QTest::newRow("all keyed") << same("KKKKKK") << QStringLiteral("The Mediator") << balanced
                                   << mediatorNeighbours << Percents(9, 100);
        QTest::newRow("all May Be") << same("MMMMMM") << QStringLiteral("The Mediator") << balanced
                                    << mediatorNeighbours << Percents(9, 50);
        QTest::newRow("all opposite") << same("OOOOOO") << QStringLiteral("The Mediator")
                                      << balanced << mediatorNeighbours << Percents(9, 0);
        // Neighbours 4.5 and 4 both round to 4.
        QTest::newRow("balanced, dominant 5")
            << patterns({"KOOOOO", "KOOOOO", "KOOOOO", "KKKKMO", "KKKKKK", "KKKKOO", "KOOOOO",
                         "KOOOOO", "KOOOOO"})
            << QStringLiteral("The Observer") << balanced
            << QStringList{QStringLiteral("The Romantic"), QStringLiteral("The Trooper")}
            << Percents{17, 17, 17, 75, 100, 67, 17, 17, 17};
        QTest::newRow("not balanced, dominant 4")
            << patterns({"KOOOOO", "KKOOOO", "KKKOOO", "KKKKKK", "MOOOOO", "KKOOOO", "OOOOOO",
                         "KOOOOO", "OOOOOO"})
            << QStringLiteral("The Romantic") << QStringLiteral("The Performer") << QStringList()
            << Percents{17, 33, 50, 100, 8, 33, 0, 17, 0};
        // 5.5 does not reach the rounded 6 of type 1, but as a neighbour it rounds to 6.
        QTest::newRow("dominant 1, wing 9")
            << patterns({"KKKKKK", "KKOOOO", "OOOOOO", "OOOOOO", "OOOOOO", "OOOOOO", "OOOOOO",
                         "OOOOOO", "KKKKKM"})
            << QStringLiteral("The Perfectionist") << QStringLiteral("The Mediator")
            << QStringList() << Percents{100, 33, 0, 0, 0, 0, 0, 0, 92};
        QTest::newRow("dominant 1, balanced")
            << patterns({"KKKKKK", "KKOOOO", "OOOOOO", "OOOOOO", "OOOOOO", "OOOOOO", "OOOOOO",
                         "OOOOOO", "KKOOOO"})
            << QStringLiteral("The Perfectionist") << balanced
            << QStringList{QStringLiteral("The Mediator"), QStringLiteral("The Helper")}
            << Percents{100, 33, 0, 0, 0, 0, 0, 0, 33};
        QTest::newRow("dominant 9, wing 1")
            << patterns({"KKKOOO", "OOOOOO", "OOOOOO", "OOOOOO", "OOOOOO", "OOOOOO", "OOOOOO",
                         "KKMOOO", "KKKKKK"})
            << QStringLiteral("The Mediator") << QStringLiteral("The Perfectionist")
            << QStringList() << Percents{50, 0, 0, 0, 0, 0, 0, 42, 100};
    }

    void presentResult()
    {
        QFETCH(TypePatterns, patterns);
        QFETCH(QString, dominant);
        QFETCH(QString, wing);
        QFETCH(QStringList, balancedNames);
        QFETCH(Percents, percents);

        ProgramState state;
        fillSheet(state, patterns);
        scoreAnswers(state);
        ResultWindow window;
        window.presentResult(state);

        // Captions.
        QCOMPARE(child<QLabel>(&window, QStringLiteral("lblPersonality"))->text(),
                 QStringLiteral("Your personality type is ") + dominant);
        QCOMPARE(window.personalityDescription(), descriptionOf(dominant));
        QCOMPARE(child<QLabel>(&window, QStringLiteral("lblPersonalityDesc"))->text(),
                 descriptionOf(dominant));
        QCOMPARE(child<QLabel>(&window, QStringLiteral("lblWing"))->text(),
                 QStringLiteral("Your Wing is ") + wing);
        QCOMPARE(child<QLabel>(&window, QStringLiteral("lblWingDesc"))->text(), QString());

        // Bars: heights from the percents, every bottom on the base line.
        const int baseLine = Twips::toPixels(3645);
        for (int index = 0; index < 9; ++index) {
            const QLabel *bar = child<QLabel>(&window, QStringLiteral("lblCurve_%1").arg(index));
            const int expected = barPixels(percents[index]);
            QCOMPARE(bar->height(), expected);
            QCOMPARE(bar->y(), baseLine - expected);
            QCOMPARE(bar->width(), Twips::toPixels(345));
            QVERIFY(bar->isVisibleTo(&window));
            const QString name = QStringLiteral("Type %1, %2: %3 %")
                                     .arg(index + 1)
                                     .arg(typeNames()[index])
                                     .arg(percents[index]);
            QCOMPARE(bar->accessibleName(), name);
            QVERIFY(bar->accessibleDescription().contains(name));
            // The name reaches assistive technology, also for a bar of height 0.
            QAccessibleInterface *accessible =
                QAccessible::queryAccessibleInterface(const_cast<QLabel *>(bar));
            QVERIFY(accessible);
            QCOMPARE(accessible->text(QAccessible::Name), name);
            // The type label, the legend square and the name show whatever the bar's height.
            for (const QString &partner :
                 {QStringLiteral("Label%1").arg(11 + index),
                  QStringLiteral("Label%1").arg(2 + index),
                  QStringLiteral("Shape%1").arg(index == 0 ? 1 : 10 - index)}) {
                const QWidget *shown = child<QWidget>(&window, partner);
                QVERIFY2(shown && shown->isVisibleTo(&window), qPrintable(partner));
            }
        }

        // Review list: 54 rows in presentation order, rows 1000 apart, answers 500 below.
        const QList<ResultWindow::ReviewRow> &rows = window.reviewRows();
        QCOMPARE(rows.size(), 54);
        for (int position = 0; position < QuestionCount; ++position) {
            const ResultWindow::ReviewRow &row = rows[position];
            QCOMPARE(row.question, QuestionBank::questionText(state.test.QuestionOrder[position]));
            QCOMPARE(row.answer, englishCaption(state.test.AnswerSheet[position]));
            QCOMPARE(row.questionTop, position == 0 ? 9750 : 10050 + 1000 * (position - 1) + 500);
            QCOMPARE(row.answerTop, 10050 + 1000 * position);
            QVERIFY(row.visible);
        }
        QCOMPARE(rows.last().answerTop, 63050);

        // Report: text and runs.
        const QList<Run> expected = expectedRuns(state, dominant, wing, balancedNames);
        QCOMPARE(plainTextCrlf(*window.reportBox()), joined(expected));
        QCOMPARE(runsOf(*window.reportBox()), expected);

        // The report box keeps 500 twips above the window's lower edge.
        QCOMPARE(window.reportBox()->geometry().bottom() + 1,
                 window.widget()->height() - Twips::toPixels(500));
    }

    // Presenting again (a window reused) shows one report and bars scaled from their full
    // height, not from the previous result's.
    void presentTwiceShowsOneResult()
    {
        ProgramState state;
        fillSheet(state, TypePatterns(9, QStringLiteral("MMMMMM")));
        scoreAnswers(state);
        ResultWindow window;
        window.presentResult(state);
        const QString report = plainTextCrlf(*window.reportBox());
        window.presentResult(state);
        QCOMPARE(plainTextCrlf(*window.reportBox()), report);
        QCOMPARE(child<QLabel>(&window, QStringLiteral("lblCurve_0"))->height(), barPixels(50));
        QCOMPARE(window.reviewRows().size(), 54);
    }

    // The frame's rule: the window fills the area's height, its report box ending 500 twips
    // above its lower edge; a maximised frame narrower than the window narrows it, its
    // chart closing up and its legend whole; an area too low for a few lines of the report
    // leaves the window taller, for the area to scroll.
    void fitToArea_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<bool>("fitWidth");
        QTest::addColumn<bool>("keepsLeastHeight");
        QTest::newRow("maximised frame") << QSize(1280, 629) << true << false;
        QTest::newRow("restored frame") << QSize(600, 480) << false << false;
        QTest::newRow("maximised at 200 %, 1280 x 1024") << QSize(640, 380) << true << true;
        QTest::newRow("too low for the report") << QSize(1280, 150) << true << true;
    }
    void fitToArea()
    {
        QFETCH(QSize, area);
        QFETCH(bool, fitWidth);
        QFETCH(bool, keepsLeastHeight);

        ProgramState state;
        fillSheet(state, TypePatterns(9, QStringLiteral("KKKOOO")));
        scoreAnswers(state);
        ResultWindow window;
        window.presentResult(state);
        const int designedWidth = window.width();
        window.fitToArea(area, fitWidth);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int least =
            Twips::toPixels(3960 + 1800 + 500) + (window.height() - window.widget()->height());
        QCOMPARE(window.height(), keepsLeastHeight ? least : area.height());
        QCOMPARE(window.width(), fitWidth ? std::min(designedWidth, area.width()) : designedWidth);
        RichTextBox *report = window.reportBox();
        QCOMPARE(report->geometry().bottom() + 1, window.widget()->height() - Twips::toPixels(500));
        QVERIFY(report->height() >= Twips::toPixels(1800));
        QVERIFY(window.widget()->rect().contains(report->geometry()));
        // The legend stays whole inside the window, clear of the chart: its squares past the
        // last bar, the last type's caption and the base line, its names past them.
        int chartEnd = 0;
        for (const QString &part : {u"lblCurve_8"_s, u"Label19"_s, u"Line1"_s})
            chartEnd = std::max(chartEnd, child<QWidget>(&window, part)->geometry().right());
        for (int index = 0; index < 9; ++index) {
            auto *name = child<QLabel>(&window, QStringLiteral("Label%1").arg(2 + index));
            auto *square = child<QWidget>(&window, QStringLiteral("Shape%1").arg(index + 1));
            QVERIFY2(window.widget()->rect().contains(name->geometry()), qPrintable(name->text()));
            QVERIFY2(square->x() > chartEnd, qPrintable(square->objectName()));
            QVERIFY(name->x() > square->geometry().right());
        }
        // The report box covers the captions under it: none of them shows.
        QStringList faults = textsNotFitting(&window) + textsOverlapping(&window);
        faults.removeIf([](const QString &fault) { return fault.contains(u" and RTB "); });
        faults += showingThrough(&window, ResultWindow::design());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // An empty area (a minimised frame) leaves the window as it is.
    void emptyAreaIsSkipped()
    {
        ResultWindow window;
        const QSize before = window.size();
        window.fitToArea(QSize(0, 0), true);
        QCOMPARE(window.size(), before);
    }

    void displayResult()
    {
        ProgramState state;
        fillSheet(state, TypePatterns(9, QStringLiteral("KKKOOO")));
        HandedOver shown(state);
        ResultWindow *result = shown.result();
        QVERIFY(result->isVisible());
        QCOMPARE(result->pos(), QPoint(0, 0));
        // Inside the area the window gains its title bar and borders around the designed
        // client width.
        QCOMPARE(result->widget()->width(), Twips::toPixels(10545));
        QCOMPARE(shown.frame()->documentArea()->subWindowList(), QList<QMdiSubWindow *>{result});
        QCOMPARE(visibleTopLevelWindows(), QStringList{QStringLiteral("frmMDI")});

        // The frame's layout, once maximised, gave the report box its height: it ends 500
        // twips above the window's client area.
        RichTextBox *report = result->reportBox();
        QTRY_VERIFY(report->height() > Twips::toPixels(2085));
        const int clientTwips = Twips::fromPixels(result->contentsRect().height());
        QCOMPARE(report->height(), Twips::toPixels(clientTwips - 3960 - 500));

        // Scored once, and the report starts at its top with the caret at the start.
        QCOMPARE(shown.state().result.TypeTally[0], 3.0);
        QCOMPARE(report->textCursor().position(), 0);
        QCOMPARE(report->verticalScrollBar()->value(), 0);
        QVERIFY(report->verticalScrollBar()->maximum() > 0);
        QVERIFY(plainTextCrlf(*report).startsWith(
            QStringLiteral("Your Personality Type is The Mediator\r\n")));
    }

    // An answer changed with Back before the end counts with the value recorded last.
    void lastRecordedAnswerCounts()
    {
        ProgramState state;
        fillSheet(state, TypePatterns(9, QStringLiteral("OOOOOO")));
        int romantic = 0;
        while (state.test.QuestionOrder[romantic] / 6 != 3)
            ++romantic;
        const int question = state.test.QuestionOrder[romantic];
        state.test.recordAnswer(romantic, QuestionBank::keyedAnswer(question));
        state.test.recordAnswer(romantic, Answer::MayBe);

        HandedOver shown(state);
        ResultWindow *result = shown.result();
        // With 1 point The Romantic would lead; half a point rounds to 0 and leaves it to 9.
        QCOMPARE(child<QLabel>(result, QStringLiteral("lblPersonality"))->text(),
                 QStringLiteral("Your personality type is The Mediator"));
        QCOMPARE(child<QLabel>(result, QStringLiteral("lblCurve_3"))->height(), barPixels(8));
        QCOMPARE(result->reviewRows()[romantic].answer, QStringLiteral("May Be"));
        QVERIFY(
            plainTextCrlf(*result->reportBox())
                .contains(QuestionBank::questionText(question) + QStringLiteral("\r\nMay Be\r\n")));
    }

    // The report box is hooked from the window's creation: a click on a web address in it
    // opens the address, until the window closes.
    void reportOpensLinks()
    {
        ProgramState state;
        fillSheet(state, TypePatterns(9, QStringLiteral("KOMKOM")));
        HandedOver shown(state);
        RichTextBox *report = shown.result()->reportBox();
        QVERIFY(!report->toPlainText().contains(QStringLiteral("www.")));

        report->setSelectionStart(0);
        report->setInsertionStyle(false, Black);
        report->insertText(QStringLiteral("See www.orvane.example for more\r\n"));
        const int addressStart = int(report->toPlainText().indexOf(QStringLiteral("www.")));
        report->setSelectionStart(addressStart + 3);
        const QPoint onAddress = report->cursorRect().center();

        UrlCatcher catcher;
        QTest::mouseClick(report->viewport(), Qt::LeftButton, {}, onAddress);
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl(QStringLiteral("http://www.orvane.example"))});

        QPointer<ResultWindow> result = shown.result();
        QPointer<RichTextBox> box = report;
        result->close();
        QVERIFY(box); // deleted only once control returns to the event loop
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, onAddress);
        QCOMPARE(catcher.urls.size(), 1);
        QTRY_VERIFY(!result);
    }

    // Assistive technology finds the bars in type order, each with its type, name and
    // percent, and nothing that cannot be seen: not the legend squares (the bars say
    // what each colour stands for), nor the caption labels under the report and beyond
    // the window's lower edge, the empty one among them. The report's description
    // carries the dominant type and the wing instead.
    void accessibilityHoldsWhatIsSeen()
    {
        ProgramState state;
        TypePatterns patterns;
        for (const char *pattern : {"KKKOOO", "OOOOOO", "OOOOOO", "OOOOOO", "OOOOOO", "OOOOOO",
                                    "OOOOOO", "KKMOOO", "KKKKKK"})
            patterns << QString::fromLatin1(pattern);
        fillSheet(state, patterns);
        scoreAnswers(state);
        ResultWindow window;
        window.presentResult(state);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList children =
            accessibleChildren(child<QWidget>(&window, QStringLiteral("frmResultClient")));
        QStringList bars;
        for (const QString &name : children) {
            QVERIFY2(!name.startsWith(u"Shape"), qPrintable(name));
            if (name.startsWith(u"lblCurve_"))
                bars.append(name);
        }
        QStringList inTypeOrder;
        for (int index = 0; index < 9; ++index)
            inTypeOrder.append(QStringLiteral("lblCurve_%1").arg(index));
        QCOMPARE(bars, inTypeOrder);
        for (const QString &hidden :
             {QStringLiteral("lblPersonality"), QStringLiteral("lblPersonalityDesc"),
              QStringLiteral("lblWing"), QStringLiteral("lblWingDesc"),
              QStringLiteral("lblReviewCaption")})
            QVERIFY2(!children.contains(hidden), qPrintable(hidden));
        QVERIFY(children.contains(QStringLiteral("RTB")));
        QCOMPARE(accessibleName(QStringLiteral("lblCurve_8"), window),
                 QStringLiteral("Type 9, The Mediator: 100 %"));
        QCOMPARE(accessibleName(QStringLiteral("lblCurve_2"), window),
                 QStringLiteral("Type 3, The Performer: 0 %"));
        QCOMPARE(window.reportBox()->accessibleDescription(),
                 QStringLiteral(
                     "Your personality type is The Mediator\nYour Wing is The Perfectionist"));
    }

    // Under a dark theme the report keeps its white ground, so its black, dark blue and
    // cyan runs keep their contrast.
    void reportStaysWhiteUnderADarkTheme()
    {
        const ScopedDarkPalette dark;
        ProgramState state;
        fillSheet(state, TypePatterns(9, QStringLiteral("KOMKOM")));
        HandedOver shown(state);
        RichTextBox *report = shown.result()->reportBox();
        QCOMPARE(drawnBackground(report->viewport()), QColor(Qt::white));
        QCOMPARE(report->palette().color(QPalette::Text), QColor(Qt::black));
        const struct
        {
            QColor colour;
            int contrast; // in hundredths
        } runs[] = {{QColor(0, 0, 0), 2100}, {QColor(0, 0, 128), 1601}, {QColor(0, 128, 128), 477}};
        for (const auto &run : runs) {
            bool used = false;
            for (QTextBlock block = report->document()->begin(); block.isValid();
                 block = block.next()) {
                for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
                    used =
                        used || fragment.fragment().charFormat().foreground().color() == run.colour;
            }
            QVERIFY2(used, qPrintable(run.colour.name()));
            QCOMPARE(qRound(contrastRatio(run.colour, drawnBackground(report->viewport())) * 100),
                     run.contrast);
        }
    }
};

QTEST_MAIN(TestResultWindow)
#include "tst_resultwindow.moc"
