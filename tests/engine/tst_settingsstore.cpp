// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "engine/settingsstore.h"
#include "engine/userfolders.h"

#include "filecontents.h"
#include "nonregularfiles.h"
#include "scopedenvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

using namespace Qt::StringLiterals;

namespace {

// What a row puts in place before the settings are looked at, and what it must keep
// alive or untouched meanwhile.
struct Scene
{
    QString path;      // the settings file
    QString elsewhere; // a folder outside the settings' folder
    std::unique_ptr<QLockFile> holder;
    std::unique_ptr<WatchedFifo> fifo;
    std::vector<std::unique_ptr<ScopedEnvironment>> variables;
    QString keep; // a file that must stay as it is
};
using Setup = std::function<bool(Scene &)>;

Setup fifoAt(const QString &suffix)
{
    return [suffix](Scene &scene) {
        scene.fifo = std::make_unique<WatchedFifo>(scene.path + suffix);
        return scene.fifo->made();
    };
}

Setup linkToAFileElsewhere(bool dangling)
{
    return [dangling](Scene &scene) {
        scene.keep = scene.elsewhere + u"/someone-elses.ini"_s;
        return (dangling || writeFileContents(scene.keep, "keep me\n")) &&
               QFile::link(scene.keep, scene.path);
    };
}

// The settings folder is a link into a folder of another user (root only).
bool folderLinkedIntoAnotherUsers(Scene &scene)
{
    const QString folder = QFileInfo(scene.path).absolutePath();
    const QString theirs = scene.elsewhere + u"/theirs"_s;
    scene.keep = theirs + u"/" + QFileInfo(scene.path).fileName();
    return QDir().mkpath(theirs) &&
           chown(QFile::encodeName(theirs).constData(), 65534, 65534) == 0 &&
           QDir(folder).removeRecursively() && QFile::link(theirs, folder);
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                  QDir::System);
}

} // namespace

Q_DECLARE_METATYPE(Setup)

// When the settings may be read and written: never waiting on what is no file, never
// through a link, into another user's file or folder, into / or the current folder,
// and never after more than a moment's wait on the lock.
class TestSettingsStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A temporary folder of the test's own, so that what a row leaves there reaches
    // no other program.
    void initTestCase()
    {
        QVERIFY(m_temporary.isValid());
        qputenv("TMPDIR", QFile::encodeName(m_temporary.path()));
        QCOMPARE(QDir::tempPath(), m_temporary.path());
    }

    void whenSettingsMayBeWritten_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<bool>("needsRoot");
        const auto environment = [](QByteArray config, bool home) {
            return Setup([config, home](Scene &scene) {
                scene.variables.push_back(std::make_unique<ScopedEnvironment>(
                    "XDG_CONFIG_HOME", config, !config.isEmpty()));
                scene.variables.push_back(
                    std::make_unique<ScopedEnvironment>("HOME", QByteArray(), home));
                return true;
            });
        };
        QTest::newRow("nothing written yet")
            << Setup([](Scene &) { return true; }) << true << false;
        QTest::newRow("the user's own file")
            << Setup([](Scene &scene) { return writeFileContents(scene.path, "[Settings]\n"); })
            << true << false;
        QTest::newRow("a link to a file elsewhere")
            << linkToAFileElsewhere(false) << false << false;
        QTest::newRow("a dangling link") << linkToAFileElsewhere(true) << false << false;
        QTest::newRow("a file of another user") << Setup([](Scene &scene) {
            return writeFileContents(scene.path, "[Settings]\n") &&
                   chown(QFile::encodeName(scene.path).constData(), 65534, 65534) == 0;
        }) << false << true;
        QTest::newRow("the folder a link into a folder of another user")
            << Setup(folderLinkedIntoAnotherUsers) << false << true;
        QTest::newRow("a named pipe where the file goes") << fifoAt({}) << false << false;
        QTest::newRow("a named pipe where the lock goes") << fifoAt(u".lock"_s) << false << false;
        QTest::newRow("a socket where the file goes")
            << Setup([](Scene &scene) { return makeSocket(scene.path); }) << false << false;
        QTest::newRow("a folder where the lock goes")
            << Setup([](Scene &scene) { return QDir().mkpath(scene.path + u".lock"_s); }) << false
            << false;
        QTest::newRow("an empty lock left over") << Setup([](Scene &scene) {
            const QByteArray lock = QFile::encodeName(scene.path + u".lock"_s);
            const utimbuf tenSecondsAgo{time(nullptr) - 10, time(nullptr) - 10};
            return writeFileContents(scene.path + u".lock"_s, "") &&
                   utime(lock.constData(), &tenSecondsAgo) == 0;
        }) << true << false;
        QTest::newRow("a lock held right now") << Setup([](Scene &scene) {
            scene.holder = std::make_unique<QLockFile>(scene.path + u".lock"_s);
            return scene.holder->tryLock(0);
        }) << false << false;
        QTest::newRow("no home, no configuration folder")
            << environment({}, false) << false << false;
        QTest::newRow("a relative configuration folder")
            << environment("config", false) << false << false;
    }
    void whenSettingsMayBeWritten()
    {
        QFETCH(Setup, setup);
        QFETCH(bool, writable);
        QFETCH(bool, needsRoot);
        if (needsRoot && geteuid() != 0)
            QSKIP("handing a file or folder to another user needs root");
        QTemporaryDir elsewhere;
        QTemporaryDir current;
        QVERIFY(elsewhere.isValid() && current.isValid());
        // The store's place is fixed for the process (Qt reads the environment once):
        // each row starts from an empty folder there.
        const QString path = settingsFileName();
        const QString folder = QFileInfo(path).absolutePath();
        QVERIFY(QFile::remove(folder) || QDir(folder).removeRecursively() ||
                !QFileInfo::exists(folder));
        QVERIFY(QDir().mkpath(folder));

        const QString previousCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(current.path()));
        const auto back = qScopeGuard([&] { QDir::setCurrent(previousCurrent); });
        Scene scene{path, elsewhere.path(), {}, {}, {}, {}};
        QVERIFY(setup(scene));
        const QByteArray kept = fileContents(scene.keep);

        QElapsedTimer clock;
        clock.start();
        QSettings store = settingsStore();
        const QString read = store.value(u"Settings/LastReminder"_s).toString();
        const bool answer = settingsWritable(store);
        const qint64 took = clock.elapsed();
        if (writable) {
            store.setValue(u"Settings/Probe"_s, 1);
            store.sync();
            QCOMPARE(store.status(), QSettings::NoError);
            QCOMPARE(QSettings(path, QSettings::IniFormat).value(u"Settings/Probe"_s).toInt(), 1);
        }

        QCOMPARE(answer, writable);
        QCOMPARE(read, QString());
        QVERIFY2(took < 1000, qPrintable(u"took %1 ms"_s.arg(took)));
        if (scene.fifo)
            QVERIFY2(!scene.fifo->hadToLetGo(), "the store waited to read the named pipe");
        if (!scene.keep.isEmpty()) {
            QCOMPARE(fileContents(scene.keep), kept);
            QVERIFY(QFileInfo::exists(scene.keep) == (kept != "<unreadable>"));
        }
        QCOMPARE(entriesOf(current.path()), QStringList());
    }

    void whereQtKeepsItsDialogSettings_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("where"); // "config", "cache" or "run"
        const auto cacheIsAFile = [](Setup more) {
            return Setup([more](Scene &scene) {
                const QString file = scene.elsewhere + u"/not-a-folder"_s;
                scene.variables.push_back(
                    std::make_unique<ScopedEnvironment>("XDG_CACHE_HOME", QFile::encodeName(file)));
                return writeFileContents(file, "x") && more(scene);
            });
        };
        // What another user may have left in the temporary folder (the test's own).
        const auto trapsInTemporaryFolder = [](Scene &scene) {
            scene.keep = scene.elsewhere + u"/someone-elses.conf"_s;
            const QString tmp = QDir::tempPath();
            return writeFileContents(scene.keep, "keep me\n") &&
                   QDir().mkpath(tmp + u"/QtProject.conf.lock"_s) &&
                   QFile::link(scene.keep, tmp + u"/QtProject.conf"_s);
        };
        QTest::newRow("nothing there") << Setup([](Scene &) { return true; }) << u"config"_s;
        QTest::newRow("a named pipe") << fifoAt({}) << u"cache"_s;
        QTest::newRow("a named pipe where the lock goes") << fifoAt(u".lock"_s) << u"cache"_s;
        QTest::newRow("a folder where the lock goes")
            << Setup([](Scene &scene) { return QDir().mkpath(scene.path + u".lock"_s); })
            << u"cache"_s;
        QTest::newRow("a link to a file elsewhere") << linkToAFileElsewhere(false) << u"cache"_s;
        QTest::newRow("a named pipe, no cache folder") << cacheIsAFile(fifoAt({})) << u"run"_s;
        QTest::newRow("a named pipe, no cache folder, traps in the temporary folder")
            << cacheIsAFile(
                   [=](Scene &scene) { return fifoAt({})(scene) && trapsInTemporaryFolder(scene); })
            << u"run"_s;
    }
    // Qt's file dialog reads its settings as it opens and writes them as it closes:
    // they go where both happen at once, never through a link, never where a lock
    // cannot be taken.
    void whereQtKeepsItsDialogSettings()
    {
        QFETCH(Setup, setup);
        QFETCH(QString, where);
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        const QString configFolder =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        const QString qtFile = configFolder + u"/QtProject.conf"_s;
        for (const QString &leftover : {qtFile, QString(qtFile + u".lock"_s)})
            QVERIFY(QFile::remove(leftover) || QDir(leftover).removeRecursively() ||
                    !QFileInfo::exists(leftover));
        Scene scene{qtFile, elsewhere.path(), {}, {}, {}, {}};
        QVERIFY(setup(scene));
        const QByteArray kept = fileContents(scene.keep);
        const auto cleanTraps = qScopeGuard([] {
            QFile::remove(QDir::tempPath() + u"/QtProject.conf"_s);
            QDir(QDir::tempPath() + u"/QtProject.conf.lock"_s).removeRecursively();
        });

        QElapsedTimer clock;
        clock.start();
        keepQtSettingsUsable();
        QString used;
        {
            QSettings dialogSettings(QSettings::UserScope, u"QtProject"_s);
            dialogSettings.value(u"FileDialog/lastVisited"_s);
            dialogSettings.setValue(u"FileDialog/lastVisited"_s, u"file:///probe"_s);
            dialogSettings.sync();
            QCOMPARE(dialogSettings.status(), QSettings::NoError);
            used = dialogSettings.fileName();
        }
        const qint64 took = clock.elapsed();
        QVERIFY2(took < 2000, qPrintable(u"took %1 ms"_s.arg(took)));
        if (scene.fifo)
            QVERIFY2(!scene.fifo->hadToLetGo(), "Qt's settings waited to read the named pipe");

        const QString folder = QFileInfo(used).absolutePath();
        if (where == u"config") {
            QCOMPARE(used, qtFile);
        } else if (where == u"cache") {
            QCOMPARE(folder, privateCacheFolder());
        } else {
            QCOMPARE(QFileInfo(folder).absolutePath(), QDir::tempPath());
            QVERIFY2(QFileInfo(folder).fileName().startsWith(u"rodezizoviz-"_s),
                     qPrintable(folder));
        }
        QVERIFY(QFileInfo(used).isFile() && !QFileInfo(used).isSymLink());
        QCOMPARE(QFileInfo(used).ownerId(), geteuid());
        if (where != u"config")
            QCOMPARE(QFileInfo(folder).permissions() & 0x0077, QFileDevice::Permissions());
        QCOMPARE(QSettings(used, QSettings::NativeFormat).value(u"FileDialog/lastVisited"_s),
                 u"file:///probe"_s);
        if (!scene.keep.isEmpty())
            QCOMPARE(fileContents(scene.keep), kept);
        QFile::remove(used);
    }

private:
    QTemporaryDir m_temporary;
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
