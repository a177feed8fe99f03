// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "output/filesave.h"

#include "filecontents.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// Saving the result file: what lies at the chosen name decides what happens.
class TestFileSave : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void whatLiesThere_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("saved");
        QTest::newRow("nothing") << u"nothing"_s << true;
        QTest::newRow("an older result") << u"older"_s << true;
        QTest::newRow("a link to an older result") << u"link"_s << true;
        QTest::newRow("a writable file in a folder closed to new files")
            << u"closed folder"_s << true;
        QTest::newRow("a named pipe") << u"pipe"_s << false;
        QTest::newRow("a link to a device") << u"device"_s << false;
        QTest::newRow("a folder") << u"folder"_s << false;
    }
    void whatLiesThere()
    {
        QFETCH(QString, what);
        QFETCH(bool, saved);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(u"result.rtf"_s);
        const QString older = folder.filePath(u"older.rtf"_s);
        if (what == u"older") {
            QVERIFY(writeFileContents(path, "older"));
            QVERIFY(QFile::setPermissions(path,
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        } else if (what == u"link") {
            QVERIFY(writeFileContents(older, "older"));
            QVERIFY(QFile::link(older, path));
        } else if (what == u"closed folder") {
            QVERIFY(writeFileContents(path, "older"));
            QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
        } else if (what == u"pipe") {
            QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        } else if (what == u"device") {
            QVERIFY(QFile::link(u"/dev/null"_s, path));
        } else if (what == u"folder") {
            QVERIFY(QDir().mkdir(path));
        }
        const QFileDevice::Permissions before = QFileInfo(path).permissions();

        QString reason;
        const bool result = saveFileSafely(path, "{\\rtf1 new}", &reason);
        QFile::setPermissions(folder.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QCOMPARE(result, saved);
        if (saved) {
            QVERIFY2(reason.isEmpty(), qPrintable(reason));
            QCOMPARE(fileContents(path), QByteArray("{\\rtf1 new}"));
            if (what == u"older")
                QCOMPARE(QFileInfo(path).permissions(), before);
            if (what == u"link") {
                QVERIFY(QFileInfo(path).isSymLink() || fileContents(older) == "older");
            }
        } else {
            QVERIFY(!reason.isEmpty());
            struct stat info = {};
            QVERIFY(lstat(QFile::encodeName(path).constData(), &info) == 0);
            QVERIFY2(!S_ISREG(info.st_mode), "the thing at that name was not replaced");
        }
    }

    // Root saving over a user's file leaves it the user's, with its mode.
    void rootKeepsTheOwner()
    {
        if (geteuid() != 0)
            QSKIP("saving over another user's file needs root");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(u"result.rtf"_s);
        QVERIFY(writeFileContents(path, "older"));
        const QByteArray name = QFile::encodeName(path);
        QVERIFY(chown(name.constData(), 65534, 65534) == 0);
        QVERIFY(chmod(name.constData(), 0640) == 0);
        QVERIFY(saveFileSafely(path, "new"));
        struct stat info = {};
        QVERIFY(stat(name.constData(), &info) == 0);
        QCOMPARE(int(info.st_uid), 65534);
        QCOMPARE(int(info.st_gid), 65534);
        QCOMPARE(int(info.st_mode & 07777), 0640);
        QCOMPARE(fileContents(path), QByteArray("new"));
    }
};

QTEST_GUILESS_MAIN(TestFileSave)
#include "tst_filesave.moc"
