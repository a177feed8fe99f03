// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "badinput.h"

#include "modalcloser.h"
#include "scoredresult.h"
#include "windowcheck.h"

#include "engine/programstate.h"
#include "widgets/messagebox.h"
#include "widgets/programlook.h"
#include "widgets/resultfiledialog.h"
#include "widgets/richtextbox.h"
#include "windows/resultdocumentwindow.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <memory>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Where the parent, as root, lays out the folders its unprivileged child saves into;
// set only in that child.
const char *const ChildBase = "RDZ_BADSAVE_BASE";

void takeWholeTest(ProgramState &state)
{
    takeTestAnswering(state, {Answer::Yes, Answer::No, Answer::MayBe}, 54);
}

// Files of a folder by name, with their contents.
QHash<QString, QByteArray> folderContents(const QString &folder)
{
    QHash<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
        files.insert(name, fileContents(dir.filePath(name)));
    return files;
}

// A path of exactly length characters that ends in folder/…/result.rtf, made of
// real nested folders whose names stay within the file system's limit.
QString longFolderPath(const QString &base, int length)
{
    QString folder = base;
    const QString leaf = u"/result.rtf"_s;
    while (folder.size() + leaf.size() < length) {
        const int room = length - int(folder.size()) - int(leaf.size()) - 1;
        folder += u'/' + QString(qMin(200, qMax(1, room)), u'd');
    }
    return folder + leaf;
}

} // namespace

// Saving the result document where it cannot go, or by a path far longer than usual.
class TestBadSave : public QObject
{
    Q_OBJECT
public:
    static void initMain() { prepareProgramLook(); }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        takeWholeTest(m_state);
    }
    void cleanup()
    {
        m_window.reset();
        QVERIFY(noWindowsLeft());
    }

    void longPaths_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("saves");
        QTest::newRow("4000 characters through real folders") << u"folders"_s << true;
        QTest::newRow("a name of 4000 characters") << u"name"_s << false;
        QTest::newRow("4000 characters through a file") << u"through-file"_s << false;
    }

    // A long path that exists saves like any other; one the system refuses leaves a
    // message and no file behind.
    void longPaths()
    {
        QFETCH(QString, kind);
        QFETCH(bool, saves);

        QTemporaryDir base;
        QVERIFY(base.isValid());
        QVERIFY(writeFileContents(base.filePath(u"kept.rtf"_s), "an earlier result"));
        QString target;
        if (kind == u"folders") {
            target = longFolderPath(base.path(), 4000);
            QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
        } else if (kind == u"name") {
            target = base.path() + u'/';
            target += QString(4000 - target.size() - 4, u'n') + u".rtf"_s;
        } else {
            target = base.filePath(u"kept.rtf"_s) + u'/';
            target += QString(4000 - target.size() - 4, u'x') + u".rtf"_s;
        }
        QCOMPARE(target.size(), 4000);
        const auto before = folderContents(base.path());

        ScopedSaveFileChooser chooser([target](QWidget *) { return target; });
        QVERIFY(openWindow());
        if (saves) {
            clickSave();
            QCOMPARE(fileContents(target), box()->toRtf());
        } else {
            const QString message = clickSaveExpectingMessage();
            QVERIFY2(message.startsWith(u"Your result was not saved to "_s + target),
                     qPrintable(message));
            QVERIFY(!QFileInfo::exists(target));
        }
        QCOMPARE(folderContents(base.path()), before);
    }

    // The same name of 4000 characters typed into the real save dialog: the dialog
    // does not take a name the file system cannot hold, and stays open for another.
    void longNameInTheDialog()
    {
        QTemporaryDir base;
        QVERIFY(base.isValid());
        const QString name = QString(4000 - base.path().size() - 5, u'n');
        QVERIFY(openWindow());
        bool refused = false;
        {
            ModalCloser closer([&](QWidget *dialog) {
                if (!answerSaveDialog(dialog, base.path(), name))
                    return;
                refused = dialog->isVisible() && QApplication::activeModalWidget() == dialog;
                static_cast<QDialog *>(dialog)->reject();
            });
            QTest::mouseClick(m_window->findChild<QPushButton *>(u"cmdSave"_s), Qt::LeftButton);
        }
        QVERIFY(refused);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(QDir(base.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), {});
    }

    void unprivilegedUser_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("saves");
        QTest::newRow("new file in another user's folder") << u"theirs"_s << u"new.rtf"_s << false;
        QTest::newRow("existing file in another user's folder")
            << u"theirs"_s << u"kept.rtf"_s << false;
        QTest::newRow("another user's file in the own folder")
            << u"own"_s << u"kept.rtf"_s << false;
        QTest::newRow("new file in the own folder") << u"own"_s << u"new.rtf"_s << true;
    }

    // The test runs itself again as the ordinary user nobody, who may not write the
    // folder nor the file of the user who runs the suite: the save says so and keeps
    // every file. Root does so here; an ordinary user, as root of a user namespace that
    // also holds the ids /etc/subuid gives it, nobody among them.
    void unprivilegedUser()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(bool, saves);

        if (qEnvironmentVariableIsSet(ChildBase)) {
            saveAsThisUser(qEnvironmentVariable(ChildBase) + u'/' + folder + u'/' + name, saves);
            return;
        }
        RDZ_RUN_CASE_IN_NAMESPACE(NamespaceIds::Subordinate);
        QCOMPARE(geteuid(), 0u);

        QTemporaryDir base;
        QVERIFY(base.isValid());
        QVERIFY(QFile::setPermissions(base.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                       QFile::ExeOwner | QFile::ReadOther |
                                                       QFile::ExeOther));
        const QString home = base.filePath(u"home"_s);
        for (const QString &made : {u"theirs"_s, u"own"_s, u"home"_s, u"home/runtime"_s})
            QVERIFY(QDir().mkpath(base.filePath(made)));
        for (const QString &kept : {u"theirs/kept.rtf"_s, u"own/kept.rtf"_s})
            QVERIFY(writeFileContents(base.filePath(kept), "root's result"));
        for (const QString &owned : {u"own"_s, u"home"_s, u"home/runtime"_s})
            QCOMPARE(runCommand(u"chown"_s, {u"nobody:nogroup"_s, base.filePath(owned)}), 0);
        QVERIFY(QFile::setPermissions(base.filePath(u"home/runtime"_s),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const auto theirs = folderContents(base.filePath(u"theirs"_s));
        const auto own = folderContents(base.filePath(u"own"_s));

        // The build tree may lie where nobody cannot enter (a home folder only its owner
        // enters): nobody runs a copy of this test, with a copy of the leak suppressions
        // the test names.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString program = base.filePath(u"tst_badsave"_s);
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
        static const QRegularExpression suppressions(u"suppressions=([^:]+)"_s);
        QString leakOptions = environment.value(u"LSAN_OPTIONS"_s);
        if (const auto found = suppressions.match(leakOptions); found.hasMatch()) {
            const QString copy = base.filePath(u"lsan.supp"_s);
            QVERIFY(QFile::copy(found.captured(1), copy));
            leakOptions.replace(found.capturedStart(1), found.capturedLength(1), copy);
            environment.insert(u"LSAN_OPTIONS"_s, leakOptions);
        }

        QProcess child;
        environment.insert(QString::fromLatin1(ChildBase), base.path());
        environment.insert(u"HOME"_s, home);
        environment.insert(u"XDG_CONFIG_HOME"_s, home + u"/config"_s);
        environment.insert(u"XDG_RUNTIME_DIR"_s, home + u"/runtime"_s);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(u"setpriv"_s,
                    {u"--reuid=nobody"_s, u"--regid=nogroup"_s, u"--clear-groups"_s, u"--"_s,
                     program,
                     u"unprivilegedUser:"_s + QString::fromLatin1(QTest::currentDataTag())});
        QVERIFY(child.waitForFinished(120000));
        const QString output = QString::fromLocal8Bit(child.readAll());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 qPrintable(output));
        QVERIFY2(output.contains(u"Totals: 3 passed, 0 failed"_s), qPrintable(output));

        QCOMPARE(folderContents(base.filePath(u"theirs"_s)), theirs);
        auto expectedOwn = own;
        if (saves)
            expectedOwn.insert(name, fileContents(base.filePath(u"own/"_s + name)));
        QCOMPARE(folderContents(base.filePath(u"own"_s)), expectedOwn);
        if (saves)
            QVERIFY(fileContents(base.filePath(u"own/"_s + name)).startsWith("{\\rtf1"));
    }

private:
    [[nodiscard]] bool openWindow()
    {
        m_window = std::make_unique<ResultDocumentWindow>(m_state, u"A description."_s);
        m_window->show();
        return QTest::qWaitForWindowExposed(m_window.get());
    }
    RichTextBox *box() const { return m_window->findChild<RichTextBox *>(u"RTB"_s); }
    void clickSave()
    {
        QTest::mouseClick(m_window->findChild<QPushButton *>(u"cmdSave"_s), Qt::LeftButton);
    }
    // What the window says to Save: its one message's text (or what was wrong with it).
    QString clickSaveExpectingMessage()
    {
        MessageBox::ScriptedAnswers messages;
        clickSave();
        if (messages.asked().size() != 1)
            return u"%1 messages: "_s.arg(messages.asked().size()) + messages.texts().join(u'|');
        const MessageBox::Asked &told = messages.asked().constFirst();
        return told.title == u"RO Dezizoviz Izuvaded" ? told.text : told.title;
    }

    // The child's side: save as the ordinary user and see what the window says.
    void saveAsThisUser(const QString &target, bool saves)
    {
        QVERIFY(geteuid() != 0);
        const QByteArray before = fileContents(target);
        ScopedSaveFileChooser chooser([target](QWidget *) { return target; });
        QVERIFY(openWindow());
        if (saves) {
            clickSave();
            QCOMPARE(fileContents(target), box()->toRtf());
            return;
        }
        const QString message = clickSaveExpectingMessage();
        QVERIFY2(message.startsWith(u"Your result was not saved to "_s + target),
                 qPrintable(message));
        QVERIFY2(message.contains(u"ermission"_s) || message.contains(u"not writable"_s),
                 qPrintable(message));
        QCOMPARE(fileContents(target), before);
    }

    ProgramState m_state;
    std::unique_ptr<ResultDocumentWindow> m_window;
};

QTEST_MAIN(TestBadSave)
#include "tst_badsave.moc"
