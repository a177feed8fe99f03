// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "badinput.h"

#include "modalcloser.h"
#include "realprogram.h"
#include "windowcheck.h"

#include "app/program.h"
#include "windows/welcomewindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const int StartTimeout = 60000;

// Points this process's runtime folder elsewhere for as long as it lives.
class RuntimeFolder
{
public:
    explicit RuntimeFolder(const QString &folder)
        : m_previous(qEnvironmentVariable("XDG_RUNTIME_DIR"))
    {
        qputenv("XDG_RUNTIME_DIR", folder.toLocal8Bit());
    }
    ~RuntimeFolder() { qputenv("XDG_RUNTIME_DIR", m_previous.toLocal8Bit()); }

private:
    QString m_previous;
};

QString lockIn(const QString &folder)
{
    return QDir(folder).filePath(u"rodezizoviz.lock"_s);
}

} // namespace

// More than one start at a time, and a lock that cannot live where it should.
class TestBadInstances : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(QFile::exists(QStringLiteral(RDZ_PROGRAM_FILE)));
    }
    void cleanup()
    {
        const QStringList left = disposeTopLevelWindows();
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u", ")));
    }

    // While one copy runs, a second and a third start are both refused with the
    // message and end, one after the other or at the same time; the first copy
    // and its lock stay as they were.
    void secondAndThirdStart()
    {
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        RealProgram first(runtime.path());
        QTRY_VERIFY_WITH_TIMEOUT(first.loadedWelcomeWindow(), StartTimeout);
        const QByteArray lock = fileContents(lockIn(runtime.path()));
        QVERIFY(!lock.isEmpty());

        RuntimeFolder here(runtime.path());
        for (int start = 2; start <= 3; ++start) {
            QList<int> quits;
            Program program([&quits](int status) { quits.append(status); });
            ModalCloser closer(ModalCloser::press(QMessageBox::Ok));
            QVERIFY(!program.startProgram());
            QCOMPARE(closer.text(), u"Application is already running"_s);
            QCOMPARE(quits, QList<int>{0});
            QCOMPARE(program.welcomeWindow(), nullptr);
        }

        // Two more copies at once: both stop at the message, neither loads a window.
        RealProgram second(runtime.path());
        RealProgram third(runtime.path());
        QTest::qWait(5000);
        QVERIFY(second.running() && third.running());
        QVERIFY(!second.loadedWelcomeWindow() && !third.loadedWelcomeWindow());
        QVERIFY(first.running());
        QCOMPARE(fileContents(lockIn(runtime.path())), lock);
    }

    void lockFolder_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("singleInstance");
        QTest::newRow("missing") << u"missing"_s << true;
        QTest::newRow("missing with its parent") << u"missing parent"_s << true;
        QTest::newRow("a file") << u"file"_s << true;
        QTest::newRow("read-only") << u"read-only"_s << false;
    }

    // A missing runtime folder is made (as the desktop would); one that cannot be made,
    // or is a file, gives way to Qt's own per-user folder: the single-instance rule
    // still holds. A
    // folder where no lock can be written cannot tell a running copy apart, so the
    // program starts rather than refuse for ever; nothing is left in the folder.
    void lockFolder()
    {
        QFETCH(QString, how);
        QFETCH(bool, singleInstance);

        if (how == u"read-only")
            RDZ_RUN_CASE_IN_NAMESPACE(NamespaceIds::Own); // where it may mount

        QTemporaryDir base;
        QVERIFY(base.isValid());
        TinyMount mount; // goes before the folder that holds it
        QString folder = base.filePath(u"runtime"_s);
        if (how == u"missing parent") {
            folder = base.filePath(u"gone/runtime"_s);
        } else if (how == u"missing") {
        } else if (how == u"file") {
            QVERIFY(writeFileContents(folder, "not a folder"));
        } else {
            QVERIFY2(mount.mountTmpfs(folder), qPrintable(mount.error()));
            QVERIFY(QFile::setPermissions(folder,
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            QVERIFY2(mount.makeReadOnly(), qPrintable(mount.error()));
        }

        RealProgram first(folder);
        QTRY_VERIFY_WITH_TIMEOUT(first.loadedWelcomeWindow(), StartTimeout);

        RuntimeFolder here(folder);
        QList<int> quits;
        Program second([&quits](int status) { quits.append(status); });
        if (singleInstance) {
            ModalCloser closer(ModalCloser::press(QMessageBox::Ok));
            QVERIFY(!second.startProgram());
            QCOMPARE(closer.text(), u"Application is already running"_s);
            QCOMPARE(quits, QList<int>{0});
        } else {
            QVERIFY(second.startProgram());
            QTRY_COMPARE(visibleTopLevelWindows(), QStringList{u"frmMain"_s});
            second.welcomeWindow()->close();
            QCOMPARE(quits, QList<int>{0});
            QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                     {});
        }
        QVERIFY(first.running());
        if (how == u"missing")
            QVERIFY(QFileInfo(folder).isDir());
        if (how == u"file")
            QCOMPARE(fileContents(folder), QByteArray("not a folder"));
    }
};

QTEST_MAIN(TestBadInstances)
#include "tst_badinstances.moc"
