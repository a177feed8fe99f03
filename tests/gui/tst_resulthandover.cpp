// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "app/program.h"
#include "engine/programstate.h"
#include "engine/twips.h"
#include "widgets/richtextbox.h"
#include "windows/framewindow.h"
#include "windows/resultwindow.h"

#include "boxtext.h"
#include "findwindow.h"
#include "programtest.h"
#include "replayableseeds.h"
#include "urlcatcher.h"
#include "widgets/programlook.h"
#include "windowcheck.h"

#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

namespace {

// Answers every question of the types in `keyed` as keyed, the others the opposite way.
void answerSheet(ProgramState &state, QList<int> keyed)
{
    for (int position = 0; position < QuestionCount; ++position) {
        const int question = state.test.QuestionOrder[position];
        const Answer key = QuestionBank::keyedAnswer(question);
        const bool asKeyed = keyed.contains(question / 6 + 1);
        state.test.recordAnswer(position, asKeyed              ? key
                                          : key == Answer::Yes ? Answer::No
                                                               : Answer::Yes);
    }
}

} // namespace

// The hand-over after the last answer in the real frame window of the program.
class TestResultHandOver : public ProgramTest
{
    Q_OBJECT

private Q_SLOTS:
    void resultInTheFrame()
    {
        int exitStatus = -1;
        ProgramState state;
        Program program(
            state, [&exitStatus](int status) { exitStatus = status; }, replayableSeeds(1995));
        beginNewTest(state, 3);
        answerSheet(state, {3});

        program.showResult();

        FrameWindow *frame = findWindow<FrameWindow>();
        QVERIFY(frame);
        QVERIFY(frame->isVisible());
        ResultWindow *result = findWindow<ResultWindow>();
        RichTextBox *report = result->reportBox();
        QCOMPARE(result->mdiArea(), frame->documentArea());
        QCOMPARE(frame->documentArea()->subWindowList(), QList<QMdiSubWindow *>{result});
        QVERIFY(result->isVisible());
        QCOMPARE(result->pos(), QPoint(0, 0));
        QCOMPARE(visibleTopLevelWindows(), QStringList{QStringLiteral("frmMDI")});
        QCOMPARE(result->findChild<QLabel *>(QStringLiteral("lblPersonality"))->text(),
                 QStringLiteral("Your personality type is The Performer"));
        QVERIFY(plainTextCrlf(*report).startsWith(
            QStringLiteral("Your Personality Type is The Performer\r\n")));
        QCOMPARE(report->textCursor().position(), 0);
        QCOMPARE(report->verticalScrollBar()->value(), 0);

        // Once the frame has its maximised size (which this platform applies a little
        // later), its layout has the result window fill the area's height, with the
        // report box ending 500 twips above the window's lower edge.
        QTRY_VERIFY(frame->documentArea()->viewport()->height() > Twips::toPixels(3960 + 500));
        QCOMPARE(result->height(), frame->documentArea()->viewport()->height());
        QCOMPARE(result->pos(), QPoint(0, 0));
        const int clientTwips = Twips::fromPixels(result->contentsRect().height());
        QCOMPARE(report->height(), Twips::toPixels(clientTwips - 3960 - 500));

        // A link in the report opens.
        report->setSelectionStart(0);
        report->insertText(QStringLiteral("www.orvane.example\r\n"));
        report->setSelectionStart(2);
        const QPoint onAddress = report->cursorRect().center();
        UrlCatcher catcher;
        QTest::mouseClick(report->viewport(), Qt::LeftButton, {}, onAddress);
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl(QStringLiteral("http://www.orvane.example"))});

        // Leaving the frame takes the result window with it and ends the program.
        QPointer<ResultWindow> closedResult = result;
        frame->findChild<QAction *>(QStringLiteral("mnuExit"))->trigger();
        QCOMPARE(exitStatus, 0);
        QTRY_VERIFY(!closedResult);
    }
};

QTEST_MAIN(TestResultHandOver)
#include "tst_resulthandover.moc"
