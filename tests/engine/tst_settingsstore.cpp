// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "engine/settingsstore.h"

#include "filecontents.h"
#include "scopedenvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

using namespace Qt::StringLiterals;

// When the settings may be written: never through a link, into another user's file,
// into / or the current folder, and never after more than a moment's wait on the lock.
class TestSettingsStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void whenSettingsMayBeWritten_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("writable");
        QTest::newRow("nothing written yet") << u"nothing"_s << true;
        QTest::newRow("the user's own file") << u"own file"_s << true;
        QTest::newRow("a link to a file elsewhere") << u"link"_s << false;
        QTest::newRow("a dangling link") << u"dangling link"_s << false;
        QTest::newRow("a file of another user") << u"foreign"_s << false;
        QTest::newRow("a folder where the lock goes") << u"lock folder"_s << false;
        QTest::newRow("an empty lock left over") << u"old lock"_s << true;
        QTest::newRow("a lock held right now") << u"held lock"_s << false;
        QTest::newRow("no home, no configuration folder") << u"no home"_s << false;
        QTest::newRow("a relative configuration folder") << u"relative"_s << false;
    }
    void whenSettingsMayBeWritten()
    {
        QFETCH(QString, what);
        QFETCH(bool, writable);
        if (what == u"foreign" && geteuid() != 0)
            QSKIP("handing a file to another user needs root");
        QTemporaryDir elsewhere;
        QTemporaryDir current;
        QVERIFY(elsewhere.isValid() && current.isValid());
        // The store's place is fixed for the process (Qt reads the environment once):
        // each row starts from an empty folder there.
        QSettings store = settingsStore();
        const QString path = store.fileName();
        const QString folder = QFileInfo(path).absolutePath();
        QVERIFY(QDir(folder).removeRecursively() || !QFileInfo::exists(folder));
        QVERIFY(QDir().mkpath(folder));
        store.sync();

        const QString previousCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(current.path()));
        std::optional<ScopedEnvironment> configVariable;
        std::optional<ScopedEnvironment> homeVariable;
        if (what == u"no home" || what == u"relative") {
            configVariable.emplace("XDG_CONFIG_HOME", "config", what == u"relative");
            homeVariable.emplace("HOME", QByteArray(), false);
        }
        const QString target = elsewhere.filePath(u"someone-elses.ini"_s);
        QLockFile holder(path + u".lock"_s);
        if (what == u"own file") {
            QVERIFY(writeFileContents(path, "[Settings]\n"));
        } else if (what == u"link") {
            QVERIFY(writeFileContents(target, "keep me\n"));
            QVERIFY(QFile::link(target, path));
        } else if (what == u"dangling link") {
            QVERIFY(QFile::link(target, path));
        } else if (what == u"foreign") {
            QVERIFY(writeFileContents(path, "[Settings]\n"));
            QVERIFY(chown(QFile::encodeName(path).constData(), 65534, 65534) == 0);
        } else if (what == u"lock folder") {
            QVERIFY(QDir().mkpath(path + u".lock"_s));
        } else if (what == u"old lock") {
            QVERIFY(writeFileContents(path + u".lock"_s, ""));
            const utimbuf tenSecondsAgo{time(nullptr) - 10, time(nullptr) - 10};
            QVERIFY(utime(QFile::encodeName(path + u".lock"_s).constData(), &tenSecondsAgo) == 0);
        } else if (what == u"held lock") {
            QVERIFY(holder.tryLock(0));
        }

        QElapsedTimer clock;
        clock.start();
        const bool answer = settingsWritable(store);
        const qint64 took = clock.elapsed();
        if (writable) {
            store.setValue(u"Settings/Probe"_s, 1);
            store.sync();
            QCOMPARE(store.status(), QSettings::NoError);
        }
        QVERIFY(QDir::setCurrent(previousCurrent));

        QCOMPARE(answer, writable);
        QVERIFY2(took < 1000, qPrintable(u"took %1 ms"_s.arg(took)));
        if (what == u"link")
            QCOMPARE(fileContents(target), QByteArray("keep me\n"));
        if (what == u"dangling link")
            QVERIFY(!QFile::exists(target));
        QCOMPARE(QDir(current.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
