// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "engine/settingsstore.h"
#include "engine/userfolders.h"

#include "filecontents.h"
#include "nonregularfiles.h"
#include "passes.h"
#include "scopedenvironment.h"
#include "timelimits.h"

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

// Where the settings go, as a row puts it in place: whether the program may write them
// there, and whether the set-up needs root.
struct StorePlace
{
    const char *name;
    Setup setup;
    bool writable;
    bool needsRoot;
};

QList<StorePlace> storePlaces()
{
    const auto environment = [](QByteArray config, bool home) {
        return Setup([config, home](Scene &scene) {
            scene.variables.push_back(
                std::make_unique<ScopedEnvironment>("XDG_CONFIG_HOME", config, !config.isEmpty()));
            scene.variables.push_back(
                std::make_unique<ScopedEnvironment>("HOME", QByteArray(), home));
            return true;
        });
    };
    return {
        {"nothing written yet", [](Scene &) { return true; }, true, false},
        {"the user's own file",
         [](Scene &scene) { return writeFileContents(scene.path, "[Settings]\n"); }, true, false},
        {"a link to a file elsewhere", linkToAFileElsewhere(false), false, false},
        {"a dangling link", linkToAFileElsewhere(true), false, false},
        {"a file of another user",
         [](Scene &scene) {
             return writeFileContents(scene.path, "[Settings]\n") &&
                    chown(QFile::encodeName(scene.path).constData(), 65534, 65534) == 0;
         },
         false, true},
        {"the folder a link into a folder of another user", folderLinkedIntoAnotherUsers, false,
         true},
        {"a named pipe where the file goes", fifoAt({}), false, false},
        {"a named pipe where the lock goes", fifoAt(u".lock"_s), false, false},
        {"a socket where the file goes", [](Scene &scene) { return makeSocket(scene.path); }, false,
         false},
        {"a folder where the lock goes",
         [](Scene &scene) { return QDir().mkpath(scene.path + u".lock"_s); }, false, false},
        {"an empty lock left over",
         [](Scene &scene) {
             const QByteArray lock = QFile::encodeName(scene.path + u".lock"_s);
             const utimbuf tenSecondsAgo{time(nullptr) - 10, time(nullptr) - 10};
             return writeFileContents(scene.path + u".lock"_s, "") &&
                    utime(lock.constData(), &tenSecondsAgo) == 0;
         },
         true, false},
        {"a lock held right now",
         [](Scene &scene) {
             scene.holder = std::make_unique<QLockFile>(scene.path + u".lock"_s);
             return scene.holder->tryLock(0);
         },
         false, false},
        {"no home, no configuration folder", environment({}, false), false, false},
        {"a relative configuration folder", environment("config", false), false, false},
    };
}

// A row's place for the settings, from an empty settings folder (the store's place is
// fixed for the process: Qt reads the environment once) and a current folder of its own,
// for as long as it lives.
struct StoreScene
{
    ~StoreScene()
    {
        if (!previousCurrent.isEmpty())
            QDir::setCurrent(previousCurrent);
    }

    [[nodiscard]] bool prepare(const Setup &setup)
    {
        return passes([&] {
            QVERIFY(elsewhere.isValid() && current.isValid());
            const QString path = settingsFileName();
            const QString folder = QFileInfo(path).absolutePath();
            QVERIFY(QFile::remove(folder) || QDir(folder).removeRecursively() ||
                    !QFileInfo::exists(folder));
            QVERIFY(QDir().mkpath(folder));
            previousCurrent = QDir::currentPath();
            QVERIFY(QDir::setCurrent(current.path()));
            scene = Scene{path, elsewhere.path(), {}, {}, {}, {}};
            QVERIFY(setup(scene));
            kept = fileContents(scene.keep);
        });
    }

    QTemporaryDir elsewhere;
    QTemporaryDir current;
    QString previousCurrent;
    Scene scene;
    QByteArray kept; // what the file to keep held
};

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
        for (const StorePlace &place : storePlaces())
            QTest::newRow(place.name) << place.setup << place.writable << place.needsRoot;
    }
    // The program's answer comes at once, reads nothing it should not, and leaves what it
    // should not touch as it was.
    void whenSettingsMayBeWritten()
    {
        QFETCH(Setup, setup);
        QFETCH(bool, writable);
        QFETCH(bool, needsRoot);
        if (needsRoot && geteuid() != 0)
            QSKIP("handing a file or folder to another user needs root");
        StoreScene here;
        QVERIFY(here.prepare(setup));

        QElapsedTimer clock;
        clock.start();
        QSettings store = settingsStore();
        const QString read = store.value(u"Settings/LastReminder"_s).toString();
        const bool answer = settingsWritable(store);
        const qint64 took = clock.elapsed();

        QCOMPARE(answer, writable);
        QCOMPARE(read, QString());
        QVERIFY2(took < TimeLimits::scaledMs(1000), qPrintable(u"took %1 ms"_s.arg(took)));
        if (here.scene.fifo)
            QVERIFY2(!here.scene.fifo->hadToLetGo(), "the store waited to read the named pipe");
        if (!here.scene.keep.isEmpty()) {
            QCOMPARE(fileContents(here.scene.keep), here.kept);
            QVERIFY(QFileInfo::exists(here.scene.keep) == (here.kept != "<unreadable>"));
        }
        QCOMPARE(entriesOf(here.current.path()), QStringList());
    }

    void writableSettingsTakeAValue_data()
    {
        QTest::addColumn<Setup>("setup");
        for (const StorePlace &place : storePlaces()) {
            if (place.writable)
                QTest::newRow(place.name) << place.setup;
        }
    }
    // Where the program may write its settings, a value written there is read back.
    void writableSettingsTakeAValue()
    {
        QFETCH(Setup, setup);
        StoreScene here;
        QVERIFY(here.prepare(setup));
        QSettings store = settingsStore();
        QVERIFY(settingsWritable(store));
        store.setValue(u"Settings/Probe"_s, 1);
        store.sync();
        QCOMPARE(store.status(), QSettings::NoError);
        QCOMPARE(
            QSettings(here.scene.path, QSettings::IniFormat).value(u"Settings/Probe"_s).toInt(), 1);
    }

    // Qt's file dialog reads its settings as it opens and writes them as it closes: they
    // go where both happen at once, never through a link, never where a lock cannot be
    // taken. Where nothing is in the way, that is the user's configuration folder.
    void qtSettingsStayInTheConfigurationFolder()
    {
        QString used;
        QVERIFY(dialogSettingsWritten([](Scene &) { return true; }, used));
        const auto removed = qScopeGuard([&] { QFile::remove(used); });
        QCOMPARE(used, qtSettingsFile());
    }

    void qtSettingsGoToThePrivateCache_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::newRow("a named pipe") << fifoAt({});
        QTest::newRow("a named pipe where the lock goes") << fifoAt(u".lock"_s);
        QTest::newRow("a folder where the lock goes")
            << Setup([](Scene &scene) { return QDir().mkpath(scene.path + u".lock"_s); });
        QTest::newRow("a link to a file elsewhere") << linkToAFileElsewhere(false);
    }
    // Where something is in the way in the configuration folder, they go to the program's
    // private cache folder.
    void qtSettingsGoToThePrivateCache()
    {
        QFETCH(Setup, setup);
        QString used;
        QVERIFY(dialogSettingsWritten(setup, used));
        const auto removed = qScopeGuard([&] { QFile::remove(used); });
        const QString folder = QFileInfo(used).absolutePath();
        QCOMPARE(folder, privateCacheFolder());
        QCOMPARE(QFileInfo(folder).permissions() & 0x0077, QFileDevice::Permissions());
    }

    void qtSettingsGoToAPrivateFolderOfTheRun_data()
    {
        QTest::addColumn<Setup>("setup");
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
        QTest::newRow("a named pipe, no cache folder") << cacheIsAFile(fifoAt({}));
        QTest::newRow("a named pipe, no cache folder, traps in the temporary folder")
            << cacheIsAFile([=](Scene &scene) {
                   return fifoAt({})(scene) && trapsInTemporaryFolder(scene);
               });
    }
    // Without a cache folder either, they go to a private folder of the program's run in
    // the temporary folder.
    void qtSettingsGoToAPrivateFolderOfTheRun()
    {
        QFETCH(Setup, setup);
        QString used;
        QVERIFY(dialogSettingsWritten(setup, used));
        const auto removed = qScopeGuard([&] { QFile::remove(used); });
        const QString folder = QFileInfo(used).absolutePath();
        QCOMPARE(QFileInfo(folder).absolutePath(), QDir::tempPath());
        QVERIFY2(QFileInfo(folder).fileName().startsWith(u"rodezizoviz-"_s), qPrintable(folder));
        QCOMPARE(QFileInfo(folder).permissions() & 0x0077, QFileDevice::Permissions());
    }

private:
    static QString qtSettingsFile()
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
               u"/QtProject.conf"_s;
    }

    // After the row's set-up where Qt keeps its dialog settings, the program makes them
    // usable and they are read and written as the dialog does, in a moment, never waiting
    // on a pipe; `used` is the file they went to: a file of the user's own, no link, that
    // reads back what was written. A file to keep stays as it was.
    [[nodiscard]] static bool dialogSettingsWritten(const Setup &setup, QString &used)
    {
        return passes([&] {
            QTemporaryDir elsewhere;
            QVERIFY(elsewhere.isValid());
            const QString qtFile = qtSettingsFile();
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
            {
                QSettings dialogSettings(QSettings::UserScope, u"QtProject"_s);
                dialogSettings.value(u"FileDialog/lastVisited"_s);
                dialogSettings.setValue(u"FileDialog/lastVisited"_s, u"file:///probe"_s);
                dialogSettings.sync();
                QCOMPARE(dialogSettings.status(), QSettings::NoError);
                used = dialogSettings.fileName();
            }
            const qint64 took = clock.elapsed();
            QVERIFY2(took < TimeLimits::scaledMs(2000), qPrintable(u"took %1 ms"_s.arg(took)));
            if (scene.fifo)
                QVERIFY2(!scene.fifo->hadToLetGo(), "Qt's settings waited to read the named pipe");
            QVERIFY(QFileInfo(used).isFile() && !QFileInfo(used).isSymLink());
            QCOMPARE(QFileInfo(used).ownerId(), geteuid());
            QCOMPARE(QSettings(used, QSettings::NativeFormat).value(u"FileDialog/lastVisited"_s),
                     u"file:///probe"_s);
            if (!scene.keep.isEmpty())
                QCOMPARE(fileContents(scene.keep), kept);
        });
    }

    QTemporaryDir m_temporary;
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
