// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "engine/programstate.h"
#include "engine/twips.h"
#include "widgets/webpage.h"
#include "windows/questionwizard.h"

#include "accessibilitycheck.h"
#include "designcheck.h"
#include "pagekeys.h"
#include "passes.h"
#include "programtest.h"
#include "urlcatcher.h"
#include "widgets/programlook.h"
#include "windowcheck.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace {

// What the wizard asked for, by signal.
struct Requests
{
    // The spies connect when constructed, so only signals sent after that are counted; openWizard
    // builds them right after the wizard, before it is shown.
    explicit Requests(QuestionWizard *wizard)
        : finished(wizard, &QuestionWizard::answersFinished),
          abouts(wizard, &QuestionWizard::aboutRequested), closes(wizard, &QuestionWizard::closed)
    {
    }
    QSignalSpy finished;
    QSignalSpy abouts;
    QSignalSpy closes;
};

// Letters for the answer values, so a table row can spell out a whole sheet.
Answer answerOf(QChar letter)
{
    // 'Y', 'N' and 'M' map to Yes, No and May Be; any other letter gives None.
    switch (letter.unicode()) {
    case u'Y':
        return Answer::Yes;
    case u'N':
        return Answer::No;
    case u'M':
        return Answer::MayBe;
    default:
        return Answer::None;
    }
}

// One letter per entry of the answer sheet, in order, with '-' for an unanswered question; an
// untouched sheet of 54 entries gives 54 dashes, "-54" in compact form.
QString sheetLetters(const TestState &test)
{
    QString letters;
    for (Answer answer : test.AnswerSheet) {
        switch (answer) {
        case Answer::Yes:
            letters.append(u'Y');
            break;
        case Answer::No:
            letters.append(u'N');
            break;
        case Answer::MayBe:
            letters.append(u'M');
            break;
        case Answer::None:
            letters.append(u'-');
            break;
        }
    }
    return letters;
}

// A run-length form: "Y54" is 54 times "Y"; "YN-52" is Yes, No and 52 empty.
QString expand(const QString &compact)
{
    // Each letter is followed by an optional decimal count: "Y5M-48" expands to 5 'Y', 1 'M' and
    // 48 '-', 54 letters in all, and "Y53-" is 53 'Y' and one '-'.
    QString letters;
    for (qsizetype i = 0; i < compact.size();) {
        const QChar letter = compact.at(i++);
        qsizetype end = i;
        // Takes every digit that follows, so "-52" is read as 52, not as 5 followed by a '2'.
        while (end < compact.size() && compact.at(end).isDigit())
            ++end;
        // With no digits after the letter, the letter stands once.
        const int count = end > i ? compact.mid(i, end - i).toInt() : 1;
        letters.append(QString(count, letter));
        i = end;
    }
    return letters;
}

} // namespace

class TestQuestionWizard : public ProgramTest
{
    Q_OBJECT

private:
    // Created in init and deleted in cleanup, so each test function and each data row starts with
    // a fresh state.
    ProgramState *m_state = nullptr;
    std::unique_ptr<Requests> m_requests;
    // A QPointer becomes null when the wizard is deleted, for example after closing on its own,
    // which closeSaysSoWhenever checks.
    QPointer<QuestionWizard> m_wizard;

    template <typename T> T *child(const QString &name) const
    {
        // findChild searches all descendants by object name, so controls inside frames and menus
        // are found too.
        T *found = m_wizard->findChild<T *>(name);
        // On a miss the name is logged and null is returned, so the output names the control that
        // was looked for.
        if (!found)
            qWarning("no widget %s", qPrintable(name));
        return found;
    }
    QAction *action(const QString &name) const { return child<QAction>(name); }
    // The question counter, in the form "Question No. 1 of 54".
    QString counter() const { return child<QLabel>(QStringLiteral("lblQNo"))->text(); }
    QString questionShown() const
    {
        return child<QPlainTextEdit>(QStringLiteral("txtQuestions"))->toPlainText();
    }
    // The index of the first checked option among optAnswer_0 to optAnswer_2, or -1 when none is
    // checked.
    int selectedOption() const
    {
        for (int index = 0; index < 3; ++index) {
            if (child<QRadioButton>(QStringLiteral("optAnswer_%1").arg(index))->isChecked())
                return index;
        }
        return -1;
    }
    // QTest clicks at the widget's centre with the left button.
    void click(const QString &name)
    {
        QTest::mouseClick(child<QAbstractButton>(name), Qt::LeftButton);
    }
    // Sends a key to whichever widget has the focus, as the keyboard would.
    // (False when nothing has the focus.)
    [[nodiscard]] bool press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Keys go to the focus widget, so shortcuts, focus moves and access keys behave as for a
        // real keyboard.
        QWidget *target = QApplication::focusWidget();
        if (!target)
            return false;
        QTest::keyClick(target, key, modifiers);
        return true;
    }
    // Alt plus the button's access key; the button animates its press before it acts.
    [[nodiscard]] bool pressAccessKey(Qt::Key key, const QString &buttonName)
    {
        // The checks run inside a lambda, so a failure returns from it, and the caller's QVERIFY
        // then fails the test function.
        return passes([&] {
            auto *button = child<QAbstractButton>(buttonName);
            QVERIFY(press(key, Qt::AltModifier));
            QVERIFY(button->isDown());
            // The button must be down right after the key, then come up again within QTRY_VERIFY's
            // timeout, which shows the click has run through to the end.
            QTRY_VERIFY(!button->isDown());
        });
    }
    [[nodiscard]] bool openWizard()
    {
        // beginNewTest is called on the same state before each wizard is built; the wizard shows
        // that state's test.
        beginNewTest(*m_state, 138);
        m_wizard = new QuestionWizard(m_state->test);
        m_requests = std::make_unique<Requests>(m_wizard);
        m_wizard->show();
        // Keyboard tests need an active window, not only a shown one.
        return QTest::qWaitForWindowActive(m_wizard);
    }
    // Runs a script: 'y', 'n', 'm' click an option; 'N' and 'B' are Next and Back,
    // either by button or through the File menu.
    void play(const QString &script, bool viaMenu)
    {
        // Any letter not listed, such as a space, is skipped.
        for (QChar step : script) {
            switch (step.unicode()) {
            case u'y':
                click(QStringLiteral("optAnswer_0"));
                break;
            case u'n':
                click(QStringLiteral("optAnswer_1"));
                break;
            case u'm':
                click(QStringLiteral("optAnswer_2"));
                break;
            case u'N':
                if (viaMenu)
                    action(QStringLiteral("mnuNext"))->trigger();
                else
                    click(QStringLiteral("cmdNext"));
                break;
            case u'B':
                if (viaMenu)
                    action(QStringLiteral("mnuBack"))->trigger();
                else
                    click(QStringLiteral("cmdBack"));
                break;
            default:
                break;
            }
        }
    }
    // Delivers pending deleteLater events now, so a wizard that deletes itself on close is gone
    // and m_wizard is null before the next check.
    void processDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private Q_SLOTS:
    // QTest runs init before every test function and every data row, so each starts with its own
    // state and a wizard open at question 1.
    void init()
    {
        m_state = new ProgramState;
        QVERIFY(openWizard());
    }

    void cleanup()
    {
        // The attribute is cleared so that the delete below is the only way the wizard goes away
        // here.
        if (m_wizard)
            m_wizard->setAttribute(Qt::WA_DeleteOnClose, false);
        // Deleting a null QPointer does nothing, so this also works when the wizard already
        // deleted itself; it goes before the state whose test it was built with.
        delete m_wizard;
        m_requests.reset();
        delete m_state;
        // Any deletions queued while tearing down are delivered before the base class cleans up.
        processDeletes();
        ProgramTest::cleanup();
    }

    void opensOnFirstQuestionWithYesAndNextFocused()
    {
        QCOMPARE(m_wizard->objectName(), QStringLiteral("frmQuestions"));
        QCOMPARE(m_wizard->windowTitle(), QStringLiteral("RO Dezizoviz Izuvaded v1.95"));
        QCOMPARE(counter(), QStringLiteral("Question No. 1 of 54"));
        QCOMPARE(questionShown(), m_state->test.questionAt(0));
        QCOMPARE(selectedOption(), 0);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(QStringLiteral("cmdNext")));
        // The central widget's size must equal the design's size in twips as converted by
        // Twips::size.
        QCOMPARE(m_wizard->centralWidget()->size(),
                 Twips::size(QuestionWizard::design().twips.width(),
                             QuestionWizard::design().twips.height()));
        // The wizard's orange background, red 255, green 128, blue 0.
        QCOMPARE(m_wizard->centralWidget()->palette().color(QPalette::Window), QColor(255, 128, 0));
        const QRect screen = m_wizard->screen()->availableGeometry();
        // Centred within 2 pixels, measured as the Manhattan distance between the window centre
        // and the available screen centre.
        QVERIFY2((m_wizard->geometry().center() - screen.center()).manhattanLength() <= 2,
                 "the wizard opens centred on the screen");
        QVERIFY(child<QPlainTextEdit>(QStringLiteral("txtQuestions"))->isReadOnly());
        QCOMPARE(child<QPlainTextEdit>(QStringLiteral("txtQuestions"))->verticalScrollBarPolicy(),
                 Qt::ScrollBarAlwaysOn);
    }

    // Every control of the design is built and stands where the design puts it; nothing
    // shows through from behind another.
    void builtAsDesigned()
    {
        // The faults of both checks are joined into one list, shown one per line when any are
        // found.
        const QStringList faults = designFaults(m_wizard, QuestionWizard::design(), true) +
                                   showingThrough(m_wizard, QuestionWizard::design());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void controlsAsDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        // An empty value means the accessible name is expected to equal the caption.
        QTest::addColumn<QString>("spoken"); // the accessible name, when not the caption
        // The banner text embeds the maker's site address from the build, so it follows
        // RDZ_SITE_HOST.
        QTest::newRow("Label61") << "Label61"
                                 << QStringLiteral("The Most Popular Online Orvane Discussion "
                                                   "Board. Best Resource For Everything Orvane. "
                                                   "Visit ") +
                                        makerSiteAddress() + QStringLiteral(" Now")
                                 << QString();
        QTest::newRow("Frame1") << "Frame1" << QString() << QString();
        QTest::newRow("Label1") << "Label1"
                                << "Remember to answer each question as truthfully as you can."
                                << QString();
        QTest::newRow("lblQNo") << "lblQNo"
                                << "Question No. 1 of 54" << QString();
        QTest::newRow("txtQuestions") << "txtQuestions" << QString() << QString();
        QTest::newRow("optAnswer_0") << "optAnswer_0"
                                     << "Yes" << QString();
        QTest::newRow("optAnswer_1") << "optAnswer_1"
                                     << "No" << QString();
        QTest::newRow("optAnswer_2") << "optAnswer_2"
                                     << "May Be" << QString();
        // Buttons show an access key marker in the caption, while the accessible name leaves out
        // both the "&" and the arrows.
        QTest::newRow("cmdBack") << "cmdBack"
                                 << "<< &Back"
                                 << "Back";
        QTest::newRow("cmdNext") << "cmdNext"
                                 << "&Next >>"
                                 << "Next";
        QTest::newRow("fraFullBrand") << "fraFullBrand" << QString() << QString();
        QTest::newRow("lblFullBrand")
            << "lblFullBrand"
            << "Home Business Opportunity. Start your own Internet business and make money "
               "online. Get this software fully branded for your website. Click here for more "
               "details."
            << QString();
        // The caption holds one "&", the same shown form as the "doubled ampersand" row in the
        // LinkLabel tests.
        QTest::newRow("lblCobrand")
            << "lblCobrand"
            << "Co-brand this software for your site.  Increase loyalty and traffic to your "
               "site. Put your site's name &  link here. See \"Help\" for details.    Click Here "
               "for more info on co-branding."
            << QString();
    }
    void controlsAsDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, spoken);
        // designedTwips looks up the control's rectangle in the design by its object name.
        QVERIFY(verifyAsDesigned(child<QWidget>(name), caption,
                                 designedTwips(QuestionWizard::design(), qPrintable(name)),
                                 spoken));
    }

    // Every one of the three options is bold, with white text.
    void answerOptionsAreBoldWhiteOnOrange()
    {
        for (int index = 0; index < 3; ++index) {
            auto *option = child<QRadioButton>(QStringLiteral("optAnswer_%1").arg(index));
            QVERIFY(option->font().bold());
            QCOMPARE(option->palette().color(QPalette::WindowText), QColor(Qt::white));
        }
    }

    void textStylesAsDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("link"); // underlined, centred, hand cursor
        QTest::addColumn<QColor>("text");
        // An invalid color means that check is skipped, for text as well as background.
        QTest::addColumn<QColor>("background"); // invalid: the window's orange shows

        const QColor blue(0, 0, 255);
        const QColor white(Qt::white);
        QTest::newRow("Label61") << "Label61" << false << true << blue << white;
        QTest::newRow("Label1") << "Label1" << false << false << white << QColor();
        QTest::newRow("lblQNo") << "lblQNo" << false << false << white << QColor();
        QTest::newRow("txtQuestions") << "txtQuestions" << false << false << QColor() << QColor();
        QTest::newRow("optAnswer_1") << "optAnswer_1" << true << false << white << QColor();
        QTest::newRow("cmdNext") << "cmdNext" << false << false << QColor() << QColor();
        QTest::newRow("lblFullBrand") << "lblFullBrand" << true << true << blue << QColor();
        QTest::newRow("lblCobrand") << "lblCobrand" << true << true << blue << QColor();
    }
    void textStylesAsDesigned()
    {
        QFETCH(QString, name);
        QFETCH(bool, bold);
        QFETCH(bool, link);
        QFETCH(QColor, text);
        QFETCH(QColor, background);

        auto *widget = child<QWidget>(name);
        QVERIFY(widget);
        // Only the first family in the font's list is compared.
        QCOMPARE(widget->font().families().value(0), QStringLiteral("Verdana"));
        QCOMPARE(widget->font().pointSizeF(), 8.25);
        QCOMPARE(widget->font().bold(), bold);
        QCOMPARE(widget->font().underline(), link);
        QCOMPARE(widget->cursor().shape(), link ? Qt::PointingHandCursor : Qt::ArrowCursor);
        if (text.isValid())
            QCOMPARE(widget->palette().color(QPalette::WindowText), text);
        if (background.isValid()) {
            QVERIFY(widget->autoFillBackground());
            QCOMPARE(widget->palette().color(QPalette::Window), background);
        }
        // Every QLabel among the rows must be centred horizontally, links or not.
        if (auto *label = qobject_cast<QLabel *>(widget))
            QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }

    void cobrandOfferLiesInFront()
    {
        auto *frame = child<QGroupBox>(QStringLiteral("fraFullBrand"));
        auto *cobrand = child<QLabel>(QStringLiteral("lblCobrand"));
        // childAt at the centre of the co-brand label returns that label itself, so it lies on top
        // of anything else in the frame at that point.
        QCOMPARE(frame->childAt(cobrand->geometry().center()), cobrand);
        // The full-brand label stays visible behind it; it is covered, not hidden.
        QVERIFY(child<QLabel>(QStringLiteral("lblFullBrand"))->isVisible());
    }

    void menuBarAsDesigned()
    {
        const QList<QAction *> top = m_wizard->menuBar()->actions();
        QStringList captions;
        for (QAction *entry : top)
            captions.append(entry->text());
        QCOMPARE(captions,
                 (QStringList{QStringLiteral("&File"), QStringLiteral("&Help"),
                              QStringLiteral("&Donate"), QStringLiteral("Make Money &Online")}));
        // "Make Money Online" is the last entry on the bar, disabled and with no submenu.
        QCOMPARE(top.last()->objectName(), QStringLiteral("mnuMakeMoney"));
        QVERIFY(!top.last()->isEnabled());
        QVERIFY(!top.last()->menu());
        // Donate sits on the bar as a plain action with no submenu, so clicking it on the bar acts
        // at once.
        QCOMPARE(top.at(2)->objectName(), QStringLiteral("mnuDonate"));
        QVERIFY(!top.at(2)->menu());

        // Each entry is recorded as "objectName=text"; separators have an empty text, so they show
        // as "mnuFileSep1=" and "mnuFileSep2=".
        QStringList help;
        for (QAction *entry : child<QMenu>(QStringLiteral("mnuHelp"))->actions())
            help.append(entry->objectName() + u'=' + entry->text());
        QCOMPARE(help, (QStringList{
                           QStringLiteral("mnuOnline=&Online Help"),
                           QStringLiteral("mnuVisit=&Visit us Online"),
                           QStringLiteral("mnuFileSep1="),
                           QStringLiteral("mnuUpdate=&Check for Software Update"),
                           QStringLiteral("mnuFileSep2="),
                           QStringLiteral("mnuAbout=&About Software"),
                       }));
        QStringList file;
        for (QAction *entry : child<QMenu>(QStringLiteral("mnuFile"))->actions())
            file.append(entry->objectName() + u'=' + entry->text());
        QCOMPARE(file,
                 (QStringList{QStringLiteral("mnuNext=&Next"), QStringLiteral("mnuBack=&Back")}));
    }

    // counter is the 1-based number shown, position the 0-based question index, selected the
    // checked option, and sheet the answers in the compact form of expand().
    void stateMachine_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("counter");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("sheet");

        QTest::newRow("open") << "" << 1 << 0 << 0 << "-54";
        QTest::newRow("back at the first question does nothing") << "B" << 1 << 0 << 0 << "-54";
        // Next records the checked option for the question it leaves: Yes is checked on opening,
        // so one Next gives "Y" at position 0.
        QTest::newRow("next records Yes untouched") << "N" << 2 << 1 << 0 << "Y-53";
        // An unanswered question keeps whatever option was checked, so No is still checked at
        // position 1.
        QTest::newRow("No carries over to the next question") << "nN" << 2 << 1 << 1 << "N-53";
        QTest::newRow("clicking options alone records nothing") << "nmy" << 1 << 0 << 0 << "-54";
        // Five Nexts record Yes at 0 to 4, May Be is recorded at 5, and Back to position 5 shows
        // May Be checked again.
        QTest::newRow("May Be at position 5 is restored by Back")
            << "NNNNNmNB" << 6 << 5 << 2 << "Y5M-48";
        // N records Y at 0, n then N records N at 1, m then N records M at 2; two Backs reach
        // position 1, where No is checked again.
        QTest::newRow("Back restores No and Yes") << "NnNmNBB" << 2 << 1 << 1 << "YNM-51";
        // From position 1 with No restored, two Nexts record No at 1 and at 2, overwriting the May
        // Be at 2.
        QTest::newRow("Next after Back records the restored selection over later answers")
            << "NnNmNBBNN" << 4 << 3 << 1 << "YNN-51";
        // May Be chosen at position 1 replaces the earlier No, and the Next shows position 2,
        // where its recorded M is checked.
        QTest::newRow("a changed answer overwrites the earlier one")
            << "NnNmNBBmN" << 3 << 2 << 2 << "YMM-51";
        QTest::newRow("53 Nexts show the last question")
            << QString(53, u'N') << 54 << 53 << 0 << "Y53-";
        // The 54th Next records the last answer but the last question stays on screen: counter 54,
        // position 53.
        QTest::newRow("54 Nexts keep the last question on screen")
            << QString(54, u'N') << 54 << 53 << 0 << "Y54";
        QTest::newRow("a different last answer stays selected")
            << QString(53, u'N') + QStringLiteral("mN") << 54 << 53 << 2 << "Y53M";
        QTest::newRow("Back after the last answer restores it")
            << QString(53, u'N') + QStringLiteral("nNyB") << 54 << 53 << 1 << "Y53N";
        QTest::newRow("two Backs after the last answer")
            << QString(52, u'N') + QStringLiteral("mNnNBB") << 53 << 52 << 2 << "Y52MN";
    }
    // Every row runs twice, first with the buttons and then through the File menu, and both runs
    // must give the same result.
    void stateMachine()
    {
        QFETCH(QString, script);
        QFETCH(int, counter);
        QFETCH(int, position);
        QFETCH(int, selected);
        QFETCH(QString, sheet);

        for (bool viaMenu : {false, true}) {
            if (viaMenu) {
                // For the second run a fresh wizard is opened; the same sheet is expected, so the
                // run relies on beginNewTest starting the answers anew.
                m_wizard->setAttribute(Qt::WA_DeleteOnClose, false);
                delete m_wizard;
                QVERIFY(openWizard());
            }
            const QString how = viaMenu ? QStringLiteral("File menu") : QStringLiteral("buttons");
            play(script, viaMenu);
            // The wizard must still exist after the script.
            QVERIFY2(m_wizard, qPrintable(how));
            QCOMPARE(this->counter(), QStringLiteral("Question No. %1 of 54").arg(counter));
            QCOMPARE(questionShown(), m_state->test.questionAt(position));
            QCOMPARE(selectedOption(), selected);
            QCOMPARE(sheetLetters(m_state->test), expand(sheet));
            QCOMPARE(m_requests->finished.count(), 0);
            QCOMPARE(m_requests->closes.count(), 0);
        }
    }

    // The File menu opened from the keyboard, its entry then clicked in the popup.
    void fileMenuEntriesFromTheOpenedMenu_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("sheet");
        // After 30 Nexts and 'n' the wizard is at position 30 with No checked; Back goes to 29 and
        // records nothing, so the sheet is "Y30-24".
        QTest::newRow("Back") << "mnuBack" << 29 << "Y30-24";
        // Next records the No at position 30 and moves to 31, giving "Y30N-23".
        QTest::newRow("Next") << "mnuNext" << 31 << "Y30N-23";
    }
    void fileMenuEntriesFromTheOpenedMenu()
    {
        QFETCH(QString, entry);
        QFETCH(int, position);
        QFETCH(QString, sheet);
        play(QString(30, u'N') + u'n', false);
        // Alt+F opens the File menu as a popup, which becomes the active popup widget.
        QVERIFY(press(Qt::Key_F, Qt::AltModifier));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // The click lands at the centre of the entry's rectangle inside the popup; choosing an
        // entry must also close the popup.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action(entry)).center());
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(m_wizard->currentPosition(), position);
        QCOMPARE(counter(), QStringLiteral("Question No. %1 of 54").arg(position + 1));
        QCOMPARE(questionShown(), m_state->test.questionAt(position));
        QCOMPARE(sheetLetters(m_state->test), expand(sheet));
    }

    void answersBelongToTheQuestionsShown()
    {
        // Answers No, Yes and May Be are recorded at positions 0, 1 and 2, in that order.
        play(QStringLiteral("nNyNmN"), false);
        for (int position = 0; position < 3; ++position) {
            QCOMPARE(m_state->test.answerAt(position),
                     answerOf(QStringLiteral("NYM").at(position)));
        }
        // Three Backs from position 3 return to the first question, which shows its recorded No.
        play(QStringLiteral("BBB"), false);
        QCOMPARE(questionShown(), m_state->test.questionAt(0));
        QCOMPARE(selectedOption(), 1);
    }

    void handOver_data()
    {
        QTest::addColumn<bool>("viaMenu");
        QTest::newRow("Next button") << false;
        QTest::newRow("File > Next") << true;
    }
    void handOver()
    {
        QFETCH(bool, viaMenu);
        QString script;
        // Cycles Yes, No, May Be over all 54 questions, each followed by Next, so the sheet ends
        // as "YNM" 18 times.
        for (int position = 0; position < 54; ++position)
            script += QStringLiteral("ynm").at(position % 3) + QStringLiteral("N");
        play(script, viaMenu);
        // After 54 Nexts the last answer is recorded but answersFinished has not been sent.
        QVERIFY(m_wizard && m_wizard->isVisible());
        QCOMPARE(m_requests->finished.count(), 0);

        // Every Next from here on says so; the window stays until the program closes it.
        play(QStringLiteral("N"), viaMenu);
        play(QStringLiteral("N"), viaMenu);
        // Flushing deferred deletes would remove a wizard that had scheduled its own deletion; it
        // must still be there and visible.
        processDeletes();
        QVERIFY2(m_wizard && m_wizard->isVisible(), "the wizard leaves its closing to the program");
        // Each of the two extra Nexts sends answersFinished, and closed is never sent.
        QCOMPARE(m_requests->finished.count(), 2);
        QCOMPARE(m_requests->closes.count(), 0);
        QCOMPARE(sheetLetters(m_state->test), QStringLiteral("YNM").repeated(18));
    }

    void closeSaysSoWhenever_data()
    {
        QTest::addColumn<int>("nexts");
        QTest::newRow("at question 1") << 0;
        QTest::newRow("at question 10") << 9;
        QTest::newRow("after the last answer, before the final Next") << 54;
        QTest::newRow("after the final Next") << 55;
    }
    void closeSaysSoWhenever()
    {
        QFETCH(int, nexts);
        // Only Nexts, so the sheet fills with Yes for each question passed.
        play(QString(nexts, u'N'), false);
        // close must accept the event, whatever the question number.
        QVERIFY(m_wizard->close());
        processDeletes();
        // The wizard deletes itself once closed, so the QPointer is null after the deferred
        // deletes run.
        QVERIFY(!m_wizard);
        QCOMPARE(m_requests->closes.count(), 1);
        // answersFinished comes only from a Next beyond QuestionCount, so only the 55-Next row
        // expects it, alongside closed.
        QCOMPARE(m_requests->finished.count(), nexts > QuestionCount ? 1 : 0);
    }

    void pageKeys_data()
    {
        // Rows shared with other windows' tests, plus the co-brand label of this window.
        addSharedPageKeyRows();
        QTest::newRow("lblCobrand") << QStringLiteral("lblCobrand") << QStringLiteral("co-brand");
    }
    void pageKeys()
    {
        QFETCH(QString, name);
        QFETCH(QString, pageKey);
        UrlCatcher catcher;
        // Menu entries are triggered directly, while labels are clicked below.
        if (QAction *entry = m_wizard->findChild<QAction *>(name)) {
            entry->trigger();
        } else {
            // A real click where the caption is seen: the widget in front takes it.
            auto *label = child<QLabel>(name);
            QWidget *parent = label->parentWidget();
            // The widget in front at the label's centre takes the click, which can be a different
            // widget from the label itself.
            QWidget *front = parent->childAt(label->geometry().center());
            QTest::mouseClick(front, Qt::LeftButton);
        }
        QCOMPARE(catcher.pageKeys(), QStringList{pageKey});
        // Opening a page must not move or alter the question shown.
        QCOMPARE(counter(), QStringLiteral("Question No. 1 of 54"));
    }

    void donateOnTheMenuBarOpensItsPage()
    {
        UrlCatcher catcher;
        QMenuBar *bar = m_wizard->menuBar();
        // Clicks the Donate entry on the bar itself, at the centre of its rectangle.
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(action(QStringLiteral("mnuDonate"))).center());
        QCOMPARE(catcher.pageKeys(), QStringList{QStringLiteral("donate")});
    }

    void aboutOpensOverTheWizard()
    {
        action(QStringLiteral("mnuAbout"))->trigger();
        // About is only requested by a signal; the wizard is asked once.
        QCOMPARE(m_requests->abouts.count(), 1);
    }

    void tabOrder_data()
    {
        // Tab enters the answer group at the selected option; arrows move inside it.
        QTest::addColumn<int>("selected");
        QTest::newRow("Yes selected") << 0;
        QTest::newRow("May Be selected") << 2;
    }
    void tabOrder()
    {
        QFETCH(int, selected);
        // The group is entered at the checked option, so the order depends on which one is
        // checked.
        child<QRadioButton>(QStringLiteral("optAnswer_%1").arg(selected))->setChecked(true);
        const QStringList expected{
            QStringLiteral("txtQuestions"), QStringLiteral("optAnswer_%1").arg(selected),
            QStringLiteral("cmdBack"),      QStringLiteral("Label61"),
            QStringLiteral("lblCobrand"),   QStringLiteral("cmdNext"),
        };
        QStringList visited;
        // Six Tabs from Next, where the focus starts, visit every stop once and end back on Next.
        for (qsizetype step = 0; step < expected.size(); ++step) {
            QVERIFY(press(Qt::Key_Tab));
            visited.append(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(visited, expected);
    }

    // Shift+Tab goes round the whole window whatever the answer, entering the answers at
    // the one selected; at every stop the focus read by assistive technology is the one
    // on screen.
    void shiftTabGoesRound_data()
    {
        QTest::addColumn<int>("selected");
        QTest::newRow("Yes selected") << 0;
        QTest::newRow("No selected") << 1;
        QTest::newRow("May Be selected") << 2;
    }
    void shiftTabGoesRound()
    {
        QFETCH(int, selected);
        const QString option = QStringLiteral("optAnswer_%1").arg(selected);
        child<QRadioButton>(option)->click();
        // The focus is put on Next as if by Tab, which is where the six Shift+Tab stops below
        // start from.
        child<QWidget>(QStringLiteral("cmdNext"))->setFocus(Qt::TabFocusReason);
        const QStringList expected{
            QStringLiteral("lblCobrand"),   QStringLiteral("Label61"),
            QStringLiteral("cmdBack"),      option,
            QStringLiteral("txtQuestions"), QStringLiteral("cmdNext"),
        };
        // At each stop the window's accessible focus child must be the widget that really holds
        // the focus.
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_wizard);
        QVERIFY(window);
        QStringList visited;
        for (qsizetype step = 0; step < expected.size(); ++step) {
            QVERIFY(press(Qt::Key_Backtab, Qt::ShiftModifier));
            visited.append(QApplication::focusWidget()->objectName());
            QAccessibleInterface *reported = window->focusChild();
            QVERIFY(reported);
            QCOMPARE(reported->object(), QApplication::focusWidget());
        }
        QCOMPARE(visited, expected);
        // Moving through the answers with the keyboard must not change which option is checked.
        QCOMPARE(selectedOption(), selected);
    }

    // Inside the answers the arrow keys move the focus and the selection together.
    void arrowsMoveInsideTheAnswers()
    {
        // Starts on Yes; each arrow moves both the focus and the check to the next option, and
        // back.
        auto *yes = child<QRadioButton>(QStringLiteral("optAnswer_0"));
        yes->setFocus(Qt::TabFocusReason);
        QVERIFY(press(Qt::Key_Right));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("optAnswer_1"));
        QCOMPARE(selectedOption(), 1);
        QVERIFY(press(Qt::Key_Right));
        QCOMPARE(selectedOption(), 2);
        QVERIFY(press(Qt::Key_Left));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("optAnswer_1"));
        QCOMPARE(selectedOption(), 1);
    }

    void answerKeys_data()
    {
        QTest::addColumn<int>("key");
        // Stored as int, the column type, and turned back into keyboard modifiers below.
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("selected");
        QTest::newRow("Y") << int(Qt::Key_Y) << 0 << 0;
        QTest::newRow("N") << int(Qt::Key_N) << 0 << 1;
        QTest::newRow("M") << int(Qt::Key_M) << 0 << 2;
        QTest::newRow("1") << int(Qt::Key_1) << 0 << 0;
        QTest::newRow("2") << int(Qt::Key_2) << 0 << 1;
        QTest::newRow("3") << int(Qt::Key_3) << 0 << 2;
        // Keypad digits with KeypadModifier select the same options as the main digits.
        QTest::newRow("keypad 2") << int(Qt::Key_2) << int(Qt::KeypadModifier) << 1;
        QTest::newRow("keypad 3") << int(Qt::Key_3) << int(Qt::KeypadModifier) << 2;
    }
    void answerKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, selected);
        const auto keyboardModifiers = Qt::KeyboardModifiers::fromInt(modifiers);
        // From the Next button and from the question text alike.
        for (const QString &focus : {QStringLiteral("cmdNext"), QStringLiteral("txtQuestions")}) {
            // Checks an option other than the expected one first, so the key has something to
            // change.
            child<QRadioButton>(QStringLiteral("optAnswer_%1").arg(selected == 0 ? 2 : 0))
                ->setChecked(true);
            child<QWidget>(focus)->setFocus();
            QVERIFY(press(Qt::Key(key), keyboardModifiers));
            QCOMPARE(selectedOption(), selected);
            // An answer key only selects: the focus stays where it was.
            QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        }
        // The option captions stay unchanged after the answer keys are used.
        QCOMPARE(child<QRadioButton>(QStringLiteral("optAnswer_0"))->text(), QStringLiteral("Yes"));
        QCOMPARE(child<QRadioButton>(QStringLiteral("optAnswer_2"))->text(),
                 QStringLiteral("May Be"));
        // Choosing an option by key records nothing on the sheet.
        QCOMPARE(sheetLetters(m_state->test), expand(QStringLiteral("-54")));
    }

    void wholeTestFromTheKeyboard()
    {
        // Answer keys in turn, then Space on the focused Next or its access key Alt+N,
        // with a detour back by Alt+B to change one answer.
        const Qt::Key answerKeys[] = {Qt::Key_N, Qt::Key_M, Qt::Key_Y,
                                      Qt::Key_2, Qt::Key_3, Qt::Key_1};
        QString expected;
        // Keys cycle N, M, Y, 2, 3, 1, so the answers cycle No, May Be, Yes; Space is used at even
        // positions and Alt+N at odd ones.
        for (int position = 0; position < 54; ++position) {
            QVERIFY(press(answerKeys[position % 6]));
            expected.append(QStringLiteral("NMYNMY").at(position % 6));
            if (position % 2 == 0)
                QVERIFY(press(Qt::Key_Space));
            else
                QVERIFY(pressAccessKey(Qt::Key_N, QStringLiteral("cmdNext")));
            // Position 20 is question 21; its key is Y (20 % 6 = 2), so after Alt+B that question
            // shows Yes checked.
            if (position == 20) {
                QVERIFY(pressAccessKey(Qt::Key_B, QStringLiteral("cmdBack")));
                QCOMPARE(counter(), QStringLiteral("Question No. 21 of 54"));
                QCOMPARE(selectedOption(), 0);
                QVERIFY(press(Qt::Key_M));
                // The letter just added for position 20 becomes 'M', the new answer.
                expected.back() = u'M';
                QVERIFY(pressAccessKey(Qt::Key_N, QStringLiteral("cmdNext")));
            }
        }
        QCOMPARE(sheetLetters(m_state->test), expected);
        QCOMPARE(counter(), QStringLiteral("Question No. 54 of 54"));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdNext"));
        // After 54 Nexts Next still has the focus, and this 55th Next sends answersFinished
        // exactly once.
        QVERIFY(press(Qt::Key_Space));
        QCOMPARE(m_requests->finished.count(), 1);
        QCOMPARE(m_requests->closes.count(), 0);
    }

    void f1OpensAbout()
    {
        // F1 asks for About and leaves the wizard at question 1.
        QVERIFY(press(Qt::Key_F1));
        QCOMPARE(m_requests->abouts.count(), 1);
        QCOMPARE(counter(), QStringLiteral("Question No. 1 of 54"));
    }

    // A click anywhere in an option's rectangle selects it, not only on its indicator and
    // caption.
    void optionsTakeClicksInTheirWholeRectangle_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("corner");
        for (int option = 0; option < 3; ++option) {
            // 12 rows: each of the three options, clicked in each of its four corners.
            for (const char *corner : {"top left", "top right", "bottom left", "bottom right"})
                QTest::addRow("option %d, %s", option, corner) << option << corner;
        }
    }
    void optionsTakeClicksInTheirWholeRectangle()
    {
        QFETCH(int, option);
        QFETCH(QString, corner);
        // Start from another selection, so that the click has something to change.
        child<QRadioButton>(QStringLiteral("optAnswer_%1").arg(option == 0 ? 1 : 0))
            ->setChecked(true);
        auto *button = child<QRadioButton>(QStringLiteral("optAnswer_%1").arg(option));
        const QRect area = button->rect();
        // rect() right and bottom are width - 1 and height - 1, so each point is the outermost
        // pixel still inside the button.
        const QPoint point(corner.endsWith(u"left") ? area.left() : area.right(),
                           corner.startsWith(u"top") ? area.top() : area.bottom());
        QTest::mouseClick(button, Qt::LeftButton, {}, point);
        QCOMPARE(selectedOption(), option);
        // Clicking an option records nothing on the sheet.
        QCOMPARE(sheetLetters(m_state->test), expand(QStringLiteral("-54")));
    }

    // Read through the accessibility interface: each option names the question it answers
    // (its label, read with it), and Next, which keeps the focus, carries the question on
    // screen as its description, renewed with each question.
    void optionsAreReadWithTheQuestion()
    {
        QAccessibleInterface *question =
            QAccessible::queryAccessibleInterface(child<QWidget>(QStringLiteral("txtQuestions")));
        QVERIFY(question);
        for (int index = 0; index < 3; ++index) {
            auto *option = child<QRadioButton>(QStringLiteral("optAnswer_%1").arg(index));
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(option);
            QVERIFY(accessible);
            QCOMPARE(accessible->role(), QAccessible::RadioButton);
            QCOMPARE(accessible->text(QAccessible::Name), option->text());
            QCOMPARE(bool(accessible->state().checked), index == 0);
            // Each option has exactly one Label relation, the question text, so a screen reader
            // reads it with the question.
            const auto labels = accessible->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.first().first->object(), question->object());
        }
        // The option's own action selects it, as a click does.
        QAccessibleInterface *mayBe =
            QAccessible::queryAccessibleInterface(child<QWidget>(QStringLiteral("optAnswer_2")));
        // The toggle action of May Be checks it just as a click would.
        mayBe->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(selectedOption(), 2);
        QVERIFY(mayBe->state().checked);
    }

    void nextCarriesTheQuestionShown_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("selected");
        QTest::newRow("open") << "" << 0 << "Yes";
        // Back at the first question does nothing, so the May Be just clicked stays checked.
        QTest::newRow("an option clicked, Back at the first") << "mB" << 0 << "May Be";
        QTest::newRow("after Next") << "nN" << 1 << "No";
        // Two Nexts reach position 2, May Be is recorded there by the third, and Back returns to
        // show it.
        QTest::newRow("after three Nexts and a Back") << "NNmNyB" << 2 << "May Be";
        QTest::newRow("after the last answer") << QString(54, u'N') << 53 << "Yes";
    }
    void nextCarriesTheQuestionShown()
    {
        QFETCH(QString, script);
        QFETCH(int, position);
        QFETCH(QString, selected);
        play(script, false);
        // Three lines: the counter text, the question at that position, and the checked option's
        // caption followed by " selected".
        const QString expected = QStringLiteral("Question No. %1 of 54\n%2\n%3 selected")
                                     .arg(position + 1)
                                     .arg(m_state->test.questionAt(position), selected);
        // Back and Next both carry the same description.
        for (const QString &name : {QStringLiteral("cmdNext"), QStringLiteral("cmdBack")}) {
            QAccessibleInterface *button =
                QAccessible::queryAccessibleInterface(child<QWidget>(name));
            QCOMPARE(button->text(QAccessible::Description), expected);
        }
        // The widget with the focus after the script also carries it.
        QCOMPARE(QAccessible::queryAccessibleInterface(QApplication::focusWidget())
                     ->text(QAccessible::Description),
                 expected);
    }

    void offersReadAsLinksWithoutTheCoveredOne()
    {
        auto *cobrand = child<QLabel>(QStringLiteral("lblCobrand"));
        // The co-brand label is read as a link with its own text and opens the "co-brand" page.
        QVERIFY(verifyReadAsLink(cobrand, cobrand->text(), QStringLiteral("co-brand")));
        auto *banner = child<QLabel>(QStringLiteral("Label61"));
        QVERIFY(verifyReadAsLink(banner, banner->text(), QStringLiteral("home-page")));
        // Among the frame's accessible children only the co-brand label is listed; the full-brand
        // label it covers is left out.
        QCOMPARE(accessibleChildren(child<QWidget>(QStringLiteral("fraFullBrand"))),
                 QStringList{QStringLiteral("lblCobrand")});
    }
};

// QTEST_MAIN creates a QApplication, which the wizard, its focus handling and the accessibility
// queries need.
QTEST_MAIN(TestQuestionWizard)
#include "tst_questionwizard.moc"
