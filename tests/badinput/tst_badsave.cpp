// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "badinput.h"

#include "modalcloser.h"
#include "nonregularfiles.h"
#include "scoredresult.h"
#include "windowcheck.h"

#include "engine/programstate.h"
#include "programtest.h"
#include "widgets/messagebox.h"
#include "widgets/programlook.h"
#include "widgets/resultfiledialog.h"
#include "widgets/richtextbox.h"
#include "windows/resultdocumentwindow.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cerrno>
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

bool openToOthers(const QString &folder)
{
    return QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                             QFile::ReadOther | QFile::ExeOther);
}

// Runs the current case again, as the ordinary user nobody, in a copy of this test
// (the build tree may lie where nobody cannot enter: a home folder only its owner
// enters), with a copy of the leak suppressions the test names, a home of its own
// in base, and base named in ChildBase. Empty when the child passed, else its output.
QString runThisCaseAsNobody(const QString &base)
{
    const QString home = base + u"/home"_s;
    if (!QDir().mkpath(home + u"/runtime"_s) ||
        runCommand(u"chown"_s, {u"-R"_s, u"nobody:nogroup"_s, home}) != 0 ||
        !QFile::setPermissions(home + u"/runtime"_s,
                               QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return u"could not make a home for nobody in "_s + base;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString program = base + u"/tst_badsave"_s;
    if (!QFile::copy(QCoreApplication::applicationFilePath(), program))
        return u"could not copy the test to "_s + program;
    static const QRegularExpression suppressions(u"suppressions=([^:]+)"_s);
    QString leakOptions = environment.value(u"LSAN_OPTIONS"_s);
    if (const auto found = suppressions.match(leakOptions); found.hasMatch()) {
        const QString copy = base + u"/lsan.supp"_s;
        if (!QFile::copy(found.captured(1), copy))
            return u"could not copy "_s + found.captured(1);
        leakOptions.replace(found.capturedStart(1), found.capturedLength(1), copy);
        environment.insert(u"LSAN_OPTIONS"_s, leakOptions);
    }

    QProcess child;
    environment.insert(QString::fromLatin1(ChildBase), base);
    environment.insert(u"HOME"_s, home);
    environment.insert(u"XDG_CONFIG_HOME"_s, home + u"/config"_s);
    environment.insert(u"XDG_RUNTIME_DIR"_s, home + u"/runtime"_s);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(u"setpriv"_s,
                {u"--reuid=nobody"_s, u"--regid=nogroup"_s, u"--clear-groups"_s, u"--"_s, program,
                 QString::fromLatin1(QTest::currentTestFunction()) + u':' +
                     QString::fromLatin1(QTest::currentDataTag())});
    if (!child.waitForFinished(120000))
        return u"the child as nobody did not end"_s;
    const QString output = QString::fromLocal8Bit(child.readAll());
    const bool passed = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
                        output.contains(u"Totals: 3 passed, 0 failed"_s);
    return passed ? QString() : output;
}

} // namespace

// Saving the result document where it cannot go, or by a path far longer than usual.
class TestBadSave : public ProgramTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        ProgramTest::initTestCase();
        takeWholeTest(m_state);
    }
    void cleanup()
    {
        m_window.reset();
        ProgramTest::cleanup();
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

    // Qt's save dialog reads its own settings as it opens and writes them as it
    // closes: a pipe or a socket where they go holds neither up, and the result is
    // written.
    void specialFileWhereQtKeepsDialogSettings_data()
    {
        QTest::addColumn<SpecialFileAt::Kind>("kind");
        QTest::newRow("a named pipe") << SpecialFileAt::NamedPipe;
        QTest::newRow("a socket") << SpecialFileAt::Socket;
    }
    void specialFileWhereQtKeepsDialogSettings()
    {
        QFETCH(SpecialFileAt::Kind, kind);
        const QString qtSettings =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            u"/QtProject.conf"_s;
        QVERIFY(QDir().mkpath(QFileInfo(qtSettings).absolutePath()));
        const SpecialFileAt special(qtSettings, kind);
        QVERIFY(special.made());
        QTemporaryDir folder;
        QVERIFY(folder.isValid());

        QVERIFY(openWindow());
        bool answered = false;
        QElapsedTimer clock;
        clock.start();
        {
            ModalCloser closer([&](QWidget *dialog) {
                answered = answerSaveDialog(dialog, folder.path(), u"result"_s);
            });
            clickSave();
        }
        const qint64 took = clock.elapsed();
        QVERIFY2(answered, "the real save dialog came up");
        QVERIFY2(!special.waitedOn(), "the dialog waited on the named pipe");
        QVERIFY2(took < 5000, qPrintable(u"the save took %1 ms"_s.arg(took)));
        QCOMPARE(fileContents(folder.filePath(u"result.rtf"_s)), box()->toRtf());
        QVERIFY(!QFileInfo(qtSettings).isFile());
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
            saveAsThisUser(qEnvironmentVariable(ChildBase) + u'/' + folder + u'/' + name, saves,
                           {u"ermission"_s, u"not writable"_s});
            return;
        }
        RDZ_RUN_CASE_IN_NAMESPACE(NamespaceIds::Subordinate);
        QCOMPARE(geteuid(), 0u);

        QTemporaryDir base;
        QVERIFY(base.isValid());
        QVERIFY(openToOthers(base.path()));
        for (const QString &made : {u"theirs"_s, u"own"_s})
            QVERIFY(QDir().mkpath(base.filePath(made)));
        for (const QString &kept : {u"theirs/kept.rtf"_s, u"own/kept.rtf"_s})
            QVERIFY(writeFileContents(base.filePath(kept), "root's result"));
        QCOMPARE(runCommand(u"chown"_s, {u"nobody:nogroup"_s, base.filePath(u"own"_s)}), 0);
        const auto theirs = folderContents(base.filePath(u"theirs"_s));
        const auto own = folderContents(base.filePath(u"own"_s));

        const QString failure = runThisCaseAsNobody(base.path());
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        QCOMPARE(folderContents(base.filePath(u"theirs"_s)), theirs);
        auto expectedOwn = own;
        if (saves)
            expectedOwn.insert(name, fileContents(base.filePath(u"own/"_s + name)));
        QCOMPARE(folderContents(base.filePath(u"own"_s)), expectedOwn);
        if (saves)
            QVERIFY(fileContents(base.filePath(u"own/"_s + name)).startsWith("{\\rtf1"));
    }

    void fullDisk_data()
    {
        QTest::addColumn<bool>("asNobody");
        QTest::addColumn<bool>("room");
        QTest::newRow("as root, disk full") << false << false;
        QTest::newRow("as root, room enough") << false << true;
        QTest::newRow("as an ordinary user, disk full") << true << false;
        QTest::newRow("as an ordinary user, room enough") << true << true;
    }

    // A result saved over an older one in a folder that takes no new file, where only
    // the file itself may be written (a read-only folder for root; another user's
    // folder for an ordinary user), on a small file system: with room enough it is
    // written in place; on a full disk the save is refused before the first byte is
    // written, and the older result keeps every byte.
    void fullDisk()
    {
        QFETCH(bool, asNobody);
        QFETCH(bool, room);

        if (qEnvironmentVariableIsSet(ChildBase)) {
            saveAsThisUser(qEnvironmentVariable(ChildBase) + u"/disk/results/kept.rtf"_s, room,
                           {qt_error_string(ENOSPC)});
            return;
        }
        RDZ_RUN_CASE_IN_NAMESPACE(asNobody ? NamespaceIds::Subordinate : NamespaceIds::Own);

        QTemporaryDir base;
        QVERIFY(base.isValid());
        QVERIFY(openToOthers(base.path()));
        const QString disk = base.filePath(u"disk"_s);
        const QString results = disk + u"/results"_s;
        const QString kept = results + u"/kept.rtf"_s;
        TinyMount diskMount;
        TinyMount folderMount;
        TinyMount fileMount;
        QVERIFY2(diskMount.mountTmpfs(disk, u"256k"_s), qPrintable(diskMount.error()));
        QVERIFY(openToOthers(disk));
        QVERIFY(QDir().mkpath(results));
        QVERIFY(openToOthers(results));
        // One page of the file system: the new document needs more.
        const QByteArray older = "{\\rtf1 OLD " + QByteArray(3000 - 12, 'o') + '}';
        QVERIFY(writeFileContents(kept, older));
        if (asNobody)
            QCOMPARE(runCommand(u"chown"_s, {u"nobody:nogroup"_s, kept}), 0);
        if (!room) {
            QFile filler(disk + u"/filler"_s);
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(4096, 'f');
            while (filler.write(block) == block.size()) {
            }
        }
        if (!asNobody) {
            // The folder read-only, the file in it writable: each a mount of its own.
            QVERIFY2(folderMount.bindFile(results), qPrintable(folderMount.error()));
            QVERIFY2(fileMount.bindFile(kept), qPrintable(fileMount.error()));
            QVERIFY2(folderMount.makeReadOnly(), qPrintable(folderMount.error()));
        }
        const auto before = folderContents(results);

        if (asNobody) {
            const QString failure = runThisCaseAsNobody(base.path());
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        } else {
            ScopedSaveFileChooser chooser([kept](QWidget *) { return kept; });
            QVERIFY(openWindow());
            QVERIFY(box()->toRtf().size() > 4096);
            if (room) {
                clickSave();
                QCOMPARE(fileContents(kept), box()->toRtf());
            } else {
                expectRefusal(kept, {qt_error_string(ENOSPC)}, true);
                if (QTest::currentTestFailed())
                    return;
            }
        }
        auto expected = before;
        if (room)
            expected.insert(u"kept.rtf"_s, fileContents(kept));
        QCOMPARE(folderContents(results), expected);
        if (room)
            QVERIFY(fileContents(kept).startsWith("{\\rtf1\\ansi"));
        else
            QCOMPARE(fileContents(kept), older);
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

    // The child's side: save as the ordinary user and see what the window says: one
    // of the reasons, and that a file that was there is unchanged.
    void saveAsThisUser(const QString &target, bool saves, const QStringList &reasons)
    {
        QVERIFY(geteuid() != 0);
        const bool existed = QFileInfo::exists(target);
        const QByteArray before = fileContents(target);
        ScopedSaveFileChooser chooser([target](QWidget *) { return target; });
        QVERIFY(openWindow());
        if (saves) {
            clickSave();
            QCOMPARE(fileContents(target), box()->toRtf());
            return;
        }
        expectRefusal(target, reasons, existed);
        QCOMPARE(fileContents(target), before);
    }
    // Save is refused with a message that names the target, one of the reasons, and
    // (when a file was there) that it is unchanged.
    void expectRefusal(const QString &target, const QStringList &reasons, bool existed)
    {
        const QString message = clickSaveExpectingMessage();
        QVERIFY2(message.startsWith(u"Your result was not saved to "_s + target),
                 qPrintable(message));
        QVERIFY2(
            std::any_of(reasons.begin(), reasons.end(),
                        [&message](const QString &reason) { return message.contains(reason); }),
            qPrintable(message));
        QCOMPARE(message.endsWith(u"The file that was there is unchanged."_s), existed);
    }

    ProgramState m_state;
    std::unique_ptr<ResultDocumentWindow> m_window;
};

QTEST_MAIN(TestBadSave)
#include "tst_badsave.moc"
