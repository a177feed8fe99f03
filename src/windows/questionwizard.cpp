// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "windows/questionwizard.h"

#include "access/accessibility.h"
#include "access/keyboardaccess.h"
#include "design/designlayout.h"
#include "engine/appidentity.h"
#include "engine/teststate.h"
#include "widgets/caption.h"
#include "widgets/formstyle.h"
#include "widgets/linklabel.h"
#include "widgets/menuentries.h"
#include "widgets/offers.h"
#include "widgets/optionbutton.h"
#include "widgets/programicon.h"
#include "widgets/webpage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

namespace {

// The wizard's captions: white, centred, wrapping.
QLabel *whiteLabel(QWidget *parent, const QString &name, const QString &text)
{
    return Caption::create(parent, name, text,
                           {.colour = Qt::white, .alignment = Qt::AlignCenter, .wordWrap = true});
}

QGroupBox *captionlessFrame(const QString &name, QWidget *parent)
{
    auto *frame = new QGroupBox(parent);
    frame->setObjectName(name);
    return frame;
}

// The options in the order Yes, No, May Be.
using AnswerOptions = std::array<OptionButton *, 3>;

Answer selectedAnswer(const AnswerOptions &options)
{
    if (options[0]->isChecked())
        return Answer::Yes;
    if (options[1]->isChecked())
        return Answer::No;
    return Answer::MayBe;
}

void selectAnswer(const AnswerOptions &options, Answer answer)
{
    if (answer == Answer::Yes)
        options[0]->setChecked(true);
    else if (answer == Answer::No)
        options[1]->setChecked(true);
    else
        options[2]->setChecked(true);
}

} // namespace

const Design::Window &QuestionWizard::design()
{
    using Design::Edge;
    static const Design::Window window{
        {6210, 4080},
        {
            {"Label61", {210, 0, 5640, 465}},
            {"Frame1", {0, 480, 6195, 855}},
            {"Label1", {60, 150, 6045, 225}, "Frame1"},
            {"lblQNo", {90, 510, 6075, 225}, "Frame1"},
            // The question scrolls its own text: on a short screen it is shortened first.
            {.name = "txtQuestions",
             .twips = {0, 1440, 6195, 735},
             .anchors = Edge::Top | Edge::Bottom,
             .minimumHeight = 500},
            {.name = "optAnswer_0", .twips = {3360, 2250, 825, 375}, .row = 1},
            {.name = "optAnswer_1", .twips = {4185, 2250, 735, 375}, .row = 1},
            {.name = "optAnswer_2", .twips = {4920, 2250, 1245, 375}, .row = 1},
            {.name = "cmdBack", .twips = {4110, 2730, 1005, 405}, .row = 2},
            {.name = "cmdNext", .twips = {5160, 2730, 1005, 405}, .row = 2},
            {"fraFullBrand", {8, 3240, 6195, 855}},
            // The two offers share one rectangle; the one in front is seen.
            {"lblFullBrand", {120, 165, 5985, 615}, "fraFullBrand"},
            {"lblCobrand", {120, 165, 5985, 615}, "fraFullBrand"},
        },
        Design::Fit::Fixed,
        Design::Opening::Centred};
    return window;
}

QuestionWizard::QuestionWizard(TestState &test, QWidget *parent) : QMainWindow(parent), m_test(test)
{
    setObjectName(QStringLiteral("frmQuestions"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(programIcon());
    setWindowTitle(windowCaption());
    setFont(FormStyle::font(8.25));

    auto *client = new QWidget(this);
    FormStyle::paintBackground(client, FormStyle::Orange);
    setCentralWidget(client);

    buildBanner(client);
    buildQuestionArea(client);
    buildOffers(client);
    buildMenus();
    buildAnswerKeys();
    arrangeTabOrder();
    KeyboardAccess::pressButtonsOnEnter(this);

    m_currentPosition = 0;
    showQuestion(0);
    new DesignLayout(client, design());
}

void QuestionWizard::buildBanner(QWidget *client)
{
    m_banner = LinkLabel::create(QStringLiteral("Label61"),
                                 tr("The Most Popular Online Orvane Discussion Board. "
                                    "Best Resource For Everything Orvane. Visit ") +
                                     makerSiteAddress() + tr(" Now"),
                                 QStringLiteral("home-page"), client, {});
    FormStyle::paintBackground(m_banner, Qt::white);

    auto *frame = captionlessFrame(QStringLiteral("Frame1"), client);
    whiteLabel(frame, QStringLiteral("Label1"),
               tr("Remember to answer each question as truthfully as you can."));
    m_counter = whiteLabel(frame, QStringLiteral("lblQNo"), QString());
    // The first count is there as the design is fitted to its texts.
    showCounter(1);
}

void QuestionWizard::buildQuestionArea(QWidget *client)
{
    m_question = new QPlainTextEdit(client);
    m_question->setObjectName(QStringLiteral("txtQuestions"));
    m_question->setReadOnly(true);
    m_question->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_question->setTabChangesFocus(true);
    m_question->setFocusPolicy(Qt::StrongFocus);
    m_question->setAccessibleName(tr("Question"));

    const Answer answers[] = {Answer::Yes, Answer::No, Answer::MayBe};
    for (std::size_t index = 0; index < m_options.size(); ++index) {
        auto *option = new OptionButton(answerText(answers[index]), client);
        option->setObjectName(QStringLiteral("optAnswer_%1").arg(index));
        option->setFont(FormStyle::font(8.25, true));
        FormStyle::setTextColour(option, Qt::white);
        // A screen reader names the question along with the options.
        option->setQuestion(m_question);
        m_options[index] = option;
    }
    m_options[0]->setChecked(true);

    // The chevrons are drawn, not read out.
    m_back = new QPushButton(tr("<< &Back"), client);
    m_back->setObjectName(QStringLiteral("cmdBack"));
    m_back->setAccessibleName(tr("Back"));
    connect(m_back, &QPushButton::clicked, this, &QuestionWizard::back);

    m_next = new QPushButton(tr("&Next >>"), client);
    m_next->setObjectName(QStringLiteral("cmdNext"));
    m_next->setAccessibleName(tr("Next"));
    connect(m_next, &QPushButton::clicked, this, &QuestionWizard::next);
    for (OptionButton *option : m_options) {
        connect(option, &OptionButton::toggled, this, &QuestionWizard::describeQuestion);
        connect(option, &OptionButton::toggled, this, &QuestionWizard::keepOneTabStop);
    }
    keepOneTabStop();

    m_next->setFocus();
}

void QuestionWizard::buildOffers(QWidget *client)
{
    auto *frame = captionlessFrame(QStringLiteral("fraFullBrand"), client);
    // Opaque, on the standard control colour, so that the offer behind does not show
    // through the one in front.
    m_offer = OfferPair(frame, OfferPair::Offer::Cobrand,
                        {.alignment = Qt::AlignCenter, .ground = QPalette::Button})
                  .caption(OfferPair::Offer::Cobrand);
}

void QuestionWizard::buildMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    connect(MenuEntries::add(file, QStringLiteral("mnuNext"), tr("&Next")), &QAction::triggered,
            this, &QuestionWizard::next);
    connect(MenuEntries::add(file, QStringLiteral("mnuBack"), tr("&Back")), &QAction::triggered,
            this, &QuestionWizard::back);

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    MenuEntries::addPage(help, QStringLiteral("mnuOnline"), tr("&Online Help"),
                         QStringLiteral("help-web-page"));
    MenuEntries::addPage(help, QStringLiteral("mnuVisit"), tr("&Visit us Online"),
                         QStringLiteral("home-page"));
    MenuEntries::addSeparator(help, QStringLiteral("mnuFileSep1"));
    MenuEntries::addPage(help, QStringLiteral("mnuUpdate"), tr("&Check for Software Update"),
                         QStringLiteral("download-web-page"));
    MenuEntries::addSeparator(help, QStringLiteral("mnuFileSep2"));
    connect(MenuEntries::addAbout(help), &QAction::triggered, this,
            &QuestionWizard::aboutRequested);

    MenuEntries::addDonate(menuBar());
    MenuEntries::addMakeMoney(menuBar());
}

void QuestionWizard::arrangeTabOrder()
{
    // The links come last: they are extras next to the test's own controls.
    KeyboardAccess::setTabOrder(
        {m_next, m_question, m_options[0], m_options[1], m_options[2], m_back, m_banner, m_offer});
}

QString QuestionWizard::answerKey(Answer answer)
{
    switch (answer) {
    case Answer::Yes:
        //: The key that picks the answer "Yes" in the question wizard: one letter, the first
        //: of the word for "Yes" (German J, French O, Spanish S). It must differ from the
        //: keys for "No" and "May Be".
        return tr("Y", "answer key");
    case Answer::No:
        //: The key that picks the answer "No": one letter, the first of the word for "No".
        //: It must differ from the keys for "Yes" and "May Be".
        return tr("N", "answer key");
    case Answer::MayBe:
        //: The key that picks the answer "May Be": one letter, the first of the word for
        //: "May Be" (German V for Vielleicht, French P for Peut-être, Spanish T for Tal
        //: vez). It must differ from the keys for "Yes" and "No".
        return tr("M", "answer key");
    case Answer::None:
        break;
    }
    return QString();
}

void QuestionWizard::buildAnswerKeys()
{
    // Letters in the user's language and the digits 1, 2, 3 pick an answer like a click,
    // so the whole test can be taken from the keyboard while Next keeps the focus.
    const Answer answers[] = {Answer::Yes, Answer::No, Answer::MayBe};
    const Qt::Key digits[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3};
    for (std::size_t index = 0; index < m_options.size(); ++index) {
        OptionButton *option = m_options[index];
        const QString letter = answerKey(answers[index]);
        const QString digit = QString::number(index + 1);
        //: Read by screen readers with each answer option: the keys that pick it, %1 its
        //: letter and %2 its digit.
        option->setAccessibleDescription(tr("Key %1 or %2").arg(letter, digit));
        for (const QKeySequence &sequence : {QKeySequence(letter), QKeySequence(digits[index]),
                                             QKeySequence(Qt::KeypadModifier | digits[index])}) {
            auto *shortcut = new QShortcut(sequence, this);
            connect(shortcut, &QShortcut::activated, this, [this, option] { chooseByKey(option); });
        }
    }
}

void QuestionWizard::chooseByKey(OptionButton *option)
{
    option->click();
    announceQuestion();
}

void QuestionWizard::keepOneTabStop()
{
    // Tab and Shift+Tab enter the answers at the selected one and leave them from any of
    // them, as the arrow keys move inside them; a click still focuses any option.
    for (OptionButton *option : m_options)
        option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void QuestionWizard::announceQuestion()
{
    // The focus stays where it is from one question to the next; a screen reader says the
    // counter, the question and the answer now on screen.
    QWidget *focused = QApplication::focusWidget();
    if (focused && isAncestorOf(focused))
        Accessibility::announce(this, m_next->accessibleDescription());
}

void QuestionWizard::next()
{
    if (m_currentPosition >= QuestionCount) {
        Q_EMIT answersFinished();
        return;
    }
    const int position = m_currentPosition;
    m_test.recordAnswer(position, selectedAnswer(m_options));
    m_currentPosition = position + 1;
    // After the last answer the screen stays as it is until the final Next.
    if (m_currentPosition < QuestionCount) {
        showCounter(position + 2);
        showQuestion(position + 1);
    }
    // After the last answer the screen stays as it is, and is read again.
    announceQuestion();
}

void QuestionWizard::back()
{
    const int position = m_currentPosition;
    if (position == 0)
        return;
    showCounter(position);
    m_currentPosition = position - 1;
    showQuestion(position - 1);
    selectAnswer(m_options, m_test.answerAt(position - 1));
    announceQuestion();
}

void QuestionWizard::closeEvent(QCloseEvent *event)
{
    event->accept();
    Q_EMIT closed();
}

void QuestionWizard::showQuestion(int position)
{
    m_question->setPlainText(m_test.questionAt(position));
    describeQuestion();
}

void QuestionWizard::describeQuestion()
{
    // Next and Back keep the focus from one question to the next: their description
    // carries the counter, the question and the answer selected.
    //: Read by screen readers after the question: the answer selected now; %1 is "Yes",
    //: "No" or "May Be" as on the options.
    const QString answer = tr("%1 selected").arg(answerText(selectedAnswer(m_options)));
    const QString described =
        m_counter->text() + u'\n' + m_question->toPlainText() + u'\n' + answer;
    m_next->setAccessibleDescription(described);
    m_back->setAccessibleDescription(described);
}

void QuestionWizard::showCounter(int number)
{
    // The count stays in the translated text, as translators have it.
    static_assert(QuestionCount == 54);
    Caption::setText(m_counter, tr("Question No. %1 of 54").arg(number));
}
