// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "output/filesave.h"

#include "filecontents.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Puts something at the path in the folder before the save; false when it could not.
using Setup = std::function<bool(const QString &folder, const QString &path)>;

// Gives the owner read, write and search rights back, so that a folder a setup closed can again be
// listed by the checks and removed with its QTemporaryDir; false when the permissions could not be
// set.
bool writable(const QString &path)
{
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QStringList entriesOf(const QString &folder)
{
    // Hidden and system entries are listed too, so a leftover temporary file whose name starts
    // with a dot still shows up in the comparisons.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                  QDir::System);
}

} // namespace

// Registers the std::function type with Qt's meta-type system, so that QTest::addColumn and QFETCH
// can carry a Setup as a data column.
Q_DECLARE_METATYPE(Setup)

// Saving the result file: what lies at the chosen name decides what happens.
class TestFileSave : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void whatLiesThere_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<bool>("saved");
        // The older file gets owner read and write plus group read rather than the default mode,
        // so the permission check after the save shows that the mode was carried over.
        const auto older = [](const QString &, const QString &path) {
            return writeFileContents(path, "older") &&
                   QFile::setPermissions(path,
                                         QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        };
        // Each setup returns true on success; whatLiesThere verifies this first, so a setup that
        // fails ends the row before any save is tried.
        QTest::newRow("nothing") << Setup([](auto &, auto &) { return true; }) << true;
        QTest::newRow("an older result") << Setup(older) << true;
        QTest::newRow("a link to an older result")
            << Setup([](const QString &folder, const QString &path) {
                   return writeFileContents(folder + u"/older.rtf"_s, "older") &&
                          QFile::link(folder + u"/older.rtf"_s, path);
               })
            << true;
        // The folder loses its write right, so no new name can be made in it; this row still
        // expects the save to succeed on the file already there.
        QTest::newRow("a writable file in a folder closed to new files")
            << Setup([](const QString &folder, const QString &path) {
                   return writeFileContents(path, "older") &&
                          QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
               })
            << true;
        // The named pipe, the link to a device and the folder are the rows expecting failure, with
        // the thing at the name left in place.
        QTest::newRow("a named pipe") << Setup([](auto &, const QString &path) {
            return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
        }) << false;
        QTest::newRow("a link to a device")
            << Setup([](auto &, const QString &path) { return QFile::link(u"/dev/null"_s, path); })
            << false;
        QTest::newRow("a folder") << Setup([](auto &, const QString &path) {
            return QDir().mkdir(path);
        }) << false;
    }
    void whatLiesThere()
    {
        QFETCH(Setup, setup);
        QFETCH(bool, saved);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(u"result.rtf"_s);
        QVERIFY(setup(folder.path(), path));
        // Taken before the save, so that the checks after it can compare against what lay at the
        // name.
        const bool existed = QFileInfo::exists(path);
        const bool wasLink = QFileInfo(path).isSymLink();
        const QFileDevice::Permissions permissions = QFileInfo(path).permissions();
        const QStringList entries = entriesOf(folder.path());

        QString reason;
        const bool result = saveFileSafely(path, "{\\rtf1 new}", &reason);
        // Restores the folder's rights right after the save, before any check can end the row, so
        // the temporary folder can be removed even after the closed-folder row.
        QVERIFY(writable(folder.path()));

        // For a new file the folder must hold just result.rtf; otherwise its listing must be
        // unchanged, so the link row still shows both older.rtf and result.rtf.
        QCOMPARE(result, saved);
        // Nothing else is left in the folder, such as a temporary file.
        QCOMPARE(entriesOf(folder.path()),
                 saved && !existed ? QStringList{u"result.rtf"_s} : entries);
        if (saved) {
            QVERIFY2(reason.isEmpty(), qPrintable(reason));
            QCOMPARE(fileContents(path), QByteArray("{\\rtf1 new}"));
            // A link stays a link; the file it names gets the new content, and its mode.
            QCOMPARE(QFileInfo(path).isSymLink(), wasLink);
            if (existed)
                QCOMPARE(QFileInfo(path).permissions(), permissions);
        } else {
            QVERIFY(!reason.isEmpty());
            // lstat looks at the name itself, so a link to /dev/null is judged as a link, not as
            // the device; no regular file may now stand at the name.
            struct stat info = {};
            QVERIFY(lstat(QFile::encodeName(path).constData(), &info) == 0);
            QVERIFY2(!S_ISREG(info.st_mode), "the thing at that name was not replaced");
        }
    }

    void longNames_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QString>("letter"); // of one or two bytes in UTF-8
        QTest::addColumn<bool>("existing");
        // Names of 248 to 255 bytes, each both new and overwritten, sit just under the limit that
        // nameOverTheLimit's 256 bytes exceed.
        for (int bytes = 248; bytes <= 255; ++bytes) {
            for (const bool existing : {false, true}) {
                QTest::addRow("%d bytes, %s", bytes, existing ? "overwritten" : "new")
                    << bytes << u"n"_s << existing;
            }
        }
        QTest::newRow("255 bytes of two-byte letters, overwritten") << 255 << u"é"_s << true;
    }
    // Every name the file system takes can be saved and overwritten: whatever the
    // save writes first has a name short enough, and it is gone afterwards.
    void longNames()
    {
        QFETCH(int, bytes);
        QFETCH(QString, letter);
        QFETCH(bool, existing);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const int letterBytes = int(letter.toUtf8().size());
        // For 'n' and 250 bytes: (250 - 4) / 1 = 246 letters plus ".rtf" make 250 bytes, so
        // nothing is prepended.
        QString name = QString(letter).repeated((bytes - 4) / letterBytes) + u".rtf"_s;
        // For 'é' and 255 bytes: 125 two-byte letters plus ".rtf" make 254 bytes, so one 'n' is
        // prepended to reach 255.
        name.prepend(QString(bytes - int(name.toUtf8().size()), u'n'));
        QCOMPARE(name.toUtf8().size(), bytes);
        const QString path = folder.filePath(name);
        if (existing)
            QVERIFY(writeFileContents(path, "older"));

        QString reason;
        QVERIFY2(saveFileSafely(path, "{\\rtf1 new}", &reason), qPrintable(reason));
        QCOMPARE(fileContents(path), QByteArray("{\\rtf1 new}"));
        // The name itself is the only entry left, so whatever the save wrote first is gone.
        QCOMPARE(entriesOf(folder.path()), QStringList{name});
    }

    // One byte over the limit: the message names the reason, and nothing is left.
    void nameOverTheLimit()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // 252 letters plus ".rtf" make 256 bytes, one more than the longest name longNames saves.
        const QString path = folder.filePath(QString(252, u'n') + u".rtf"_s);
        QString reason;
        QVERIFY(!saveFileSafely(path, "{\\rtf1 new}", &reason));
        QCOMPARE(reason, qt_error_string(ENAMETOOLONG));
        QCOMPARE(entriesOf(folder.path()), QStringList());
    }

    // Root saving over a user's file leaves it the user's, with its mode.
    void rootKeepsTheOwner()
    {
        // Changing a file's owner to another user needs root; elsewhere the test is skipped rather
        // than failed.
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
        // Masking with 07777 drops the file-type bits of st_mode, so only the permission bits are
        // compared.
        QCOMPARE(int(info.st_mode & 07777), 0640);
        QCOMPARE(fileContents(path), QByteArray("new"));
    }
};

QTEST_GUILESS_MAIN(TestFileSave)
#include "tst_filesave.moc"
