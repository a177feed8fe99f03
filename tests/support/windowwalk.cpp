// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "windowwalk.h"

#include "findwindow.h"
#include "modalcloser.h"
#include "replayableseeds.h"

#include "app/program.h"
#include "engine/programstate.h"
#include "engine/settingsstore.h"
#include "widgets/resultfiledialog.h"
#include "windows/framewindow.h"
#include "windows/questionwizard.h"
#include "windows/welcomewindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Looks up a named child of the given type; for a missing window or child it warns with the name
// and returns null.
template <typename T = QWidget> T *child(QWidget *window, const QString &name)
{
    T *found = window ? window->findChild<T *>(name) : nullptr;
    if (!found)
        qWarning("no %s in the window", qPrintable(name));
    return found;
}

// Delivers pending deleteLater() calls now, so a window being replaced is destroyed before the
// next window is looked up.
void processDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

void walkThroughEveryWindow(const std::function<void(const QString &, QWidget *)> &look,
                            const WalkExtras &extras)
{
    // A reminder shown long ago, so that the reminder asks at start-up.
    QSettings store = settingsStore();
    store.setValue(u"Settings/LastReminder"_s, u"2000-01-01"_s);
    // Written to disk before the program starts, so the store the program opens already holds the
    // old date.
    store.sync();

    ProgramState state;
    Program program(
        state, [](int) {}, replayableSeeds(1995));
    {
        // Scoped to startProgram(): look() sees the reminder, then No is pressed, so no page is
        // asked for.
        ModalCloser reminder([&look](QWidget *box) {
            look(u"update reminder"_s, box);
            ModalCloser::press(QMessageBox::No)(box);
        });
        QVERIFY(program.startProgram());
    }
    WelcomeWindow *welcome = findWindow<WelcomeWindow>();
    look(u"welcome window"_s, welcome);
    {
        ModalCloser about([&look](QWidget *box) {
            look(u"About box"_s, box);
            box->close();
        });
        child<QAction>(welcome, u"mnuAbout"_s)->trigger();
    }
    QTest::mouseClick(child<QPushButton>(welcome, u"cmdTest"_s), Qt::LeftButton);
    processDeletes();
    QWidget *wizard = findWindow<QuestionWizard>();
    QVERIFY(wizard);
    look(u"wizard"_s, wizard);
    // Next is pressed QuestionCount times before the second look, and once more to leave the
    // wizard for the frame.
    for (int position = 0; position < QuestionCount; ++position)
        QTest::mouseClick(child<QPushButton>(wizard, u"cmdNext"_s), Qt::LeftButton);
    look(u"wizard"_s, wizard);
    QTest::mouseClick(child<QPushButton>(wizard, u"cmdNext"_s), Qt::LeftButton);
    processDeletes();
    FrameWindow *frame = findWindow<FrameWindow>();
    QVERIFY(frame && frame->isVisible());
    look(u"frame with the result"_s, frame);
    {
        // A save into a folder that cannot be made fails with a message.
        const ScopedSaveFileChooser chooser(
            [](QWidget *) { return u"/proc/rdz-no-such-folder/result.rtf"_s; });
        // The result document comes up modally from the frame's Save; when messages are asked for,
        // its own Save tries the path chosen above, and the failure box is looked at and closed
        // before the document closes.
        ModalCloser document([&look, &extras](QWidget *window) {
            look(u"result document"_s, window);
            if (extras.messages) {
                ModalCloser failed([&look](QWidget *box) {
                    look(u"save failed"_s, box);
                    box->close();
                });
                QTest::mouseClick(child<QPushButton>(window, u"cmdSave"_s), Qt::LeftButton);
            }
            window->close();
        });
        QTest::mouseClick(child<QPushButton>(frame, u"cmdSave"_s), Qt::LeftButton);
    }
    // The dialog is only built and prepared, never run, so look() sees it without entering a modal
    // loop.
    if (extras.saveDialog) {
        QFileDialog saveDialog;
        prepareResultFileDialog(saveDialog);
        look(u"save dialog"_s, &saveDialog);
    }
    if (extras.messages) {
        // A second start while this copy runs.
        ProgramState second;
        // A second Program with its own state starts while the first still exists; startProgram()
        // must return false after its already-running box is looked at and closed.
        Program again(
            second, [](int) {}, replayableSeeds(1));
        ModalCloser running([&look](QWidget *box) {
            look(u"already running"_s, box);
            box->close();
        });
        QVERIFY(!again.startProgram());
    }
}
