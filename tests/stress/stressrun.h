// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "silentsocket.h"
#include "urlcatcher.h"

#include "engine/programstate.h"
#include "widgets/resultfiledialog.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <random>

class Program;
class QAction;
class QFileDialog;
class QMenu;
class QWidget;
class RichTextBox;

// Drives the real program with random but valid user actions drawn from one seed:
// clicks on buttons, options, links and menu entries, keys, Back/Next storms,
// resizing the frame, saving (now and then through Qt's real save dialog, while other
// windows are asked to act behind it), printing (now and then to a spooler that never
// answers), pastes (also from an emptied clipboard and of data that holds no text),
// the About box and the document window.
// Every action goes to the window a user could reach at that moment (the program's
// window, or the modal dialog in front of it), and after every action the run
// checks what must always hold. The same seed gives the same actions.
class StressRun : public QObject
{
public:
    StressRun(quint64 seed, int actions, const QString &saveFolder);
    ~StressRun() override;

    // Runs every action; returns the first broken rule with the last actions
    // before it, or an empty text when all held.
    QString exec();

    // One line per action taken, in order.
    const QStringList &trace() const { return m_trace; }
    // How often each kind of thing happened (results shown, saves, prints...).
    QString summary() const;
    int count(const QString &what) const { return m_counts.value(what); }

private:
    struct Choice
    {
        double weight;
        std::function<void()> act;
    };
    // A save or print whose outcome the action that started it checks.
    struct Pending
    {
        int step = -1;
        QString path;
        bool cancelled = false;
        bool folderMissing = false;
        bool silentSpooler = false;
        QPointer<RichTextBox> box;
        qsizetype messagesBefore = 0;
        QHash<QString, QByteArray> folderBefore;
    };

    void step();
    bool userCanActNow() const;
    void act();
    void finish();
    void unwind();
    void fail(const QString &why);
    void note(const QString &what);
    void tally(const QString &what) { ++m_counts[what]; }

    int pick(int n);
    bool chance(double probability);
    void choose(const QList<Choice> &choices);

    void restartProgram();
    void actOnPopup(QMenu *menu);
    void actOnMessage(QWidget *box);
    void actOnAbout(QWidget *about);
    void actOnDocument(QWidget *document);
    void actOnSaveDialog(QFileDialog *dialog);
    void requestBehindSaveDialog(QFileDialog *dialog, const QString &what,
                                 const std::function<void()> &request);
    void printDocument(QWidget *document);
    void actOnWelcome(QWidget *welcome);
    void actOnWizard(QWidget *wizard);
    void actOnFrame(QWidget *frame);

    // Clicks at a point inside the widget, on whatever is in front there.
    void clickOn(QWidget *widget, const QString &why);
    void clickNamed(QWidget *window, const QString &name);
    void clickMenuEntry(QWidget *window);
    void clickAnyLink(QWidget *window);
    void pressKey(QWidget *window);
    void closeBox(QWidget *window);
    bool fillClipboard(RichTextBox *box);
    void checkClipboard(RichTextBox *box, bool copiedFromBox, const QString &what);
    void clickInBox(RichTextBox *box);
    void keyInBox(RichTextBox *box);
    void typeInBox(RichTextBox *box);
    void pasteInBox(RichTextBox *box);
    void moveOverBox(RichTextBox *box);
    void storm(QWidget *wizard, bool forward);
    void nextOrBack(QWidget *wizard, const QString &button, bool forward);
    void resizeFrame(QWidget *frame);

    QString chooseSavePath(QWidget *document);
    QString askRealSaveDialog(QWidget *document);
    QString randomText(int maxLength);

    void checkAfterAction(int step);
    void checkWindows();
    void checkAnswerSheet();
    void checkWizard();
    void checkOpenedUrls();
    void checkPending(int step);

    std::mt19937_64 m_random;
    int m_total;
    int m_done = 0;
    QString m_saveFolder;
    UrlCatcher m_urls;
    qsizetype m_urlsChecked = 0;
    ScopedSaveFileChooser m_chooser;

    // What the application hands the program: a fresh state for each start.
    std::unique_ptr<ProgramState> m_state;
    std::unique_ptr<Program> m_program;
    QList<int> m_quits;
    // Set by the program's ended(), cleared by each start.
    bool m_ended = false;

    // The steps under way, innermost last, with the modal dialog in front when each began.
    QList<int> m_running;
    QList<QPointer<QWidget>> m_modalAtStart;
    QPointer<QWidget> m_seenWizard;
    int m_serial = 0;

    QList<Pending> m_saves;
    // Where CUPS_SERVER points: nothing there (no spooler runs), or now and then a
    // socket that takes connections and never answers (a stopped spooler).
    QByteArray m_spoolerPath;
    SilentSocket m_stoppedSpooler;
    QStringList m_messages;

    bool m_finished = false;
    bool m_quitting = false;
    QString m_failure;
    QStringList m_trace;
    QHash<QString, int> m_counts;
    std::function<void()> m_quitLoop;
};
