// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "filecontents.h"
#include "sqlite/schema.h"
#include "sqlite/sqlitestore.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A file of an earlier program: version 0 (no layout yet) holding a table of its own.
const char *const Version0Fixture[] = {"CREATE TABLE notes (text TEXT)",
                                       "INSERT INTO notes VALUES ('kept before')"};

// A step to a version 2, and one that fails half way.
const char *const AddMood[] = {"ALTER TABLE results ADD COLUMN mood TEXT",
                               "UPDATE results SET mood = 'calm'"};
const char *const Broken[] = {"ALTER TABLE results ADD COLUMN mood TEXT",
                              "UPDATE no_such_table SET x = 1"};

class Connection
{
public:
    explicit Connection(const QString &file)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"fixture"_s);
        db.setDatabaseName(file);
        if (!db.open())
            qFatal("cannot open %s", qPrintable(file));
    }
    ~Connection()
    {
        QSqlDatabase::database(u"fixture"_s, false).close();
        QSqlDatabase::removeDatabase(u"fixture"_s);
    }
    QSqlDatabase database() const { return QSqlDatabase::database(u"fixture"_s, false); }
    QVariant value(const QString &statement) const
    {
        QSqlQuery query(database());
        return query.exec(statement) && query.next() ? query.value(0) : QVariant();
    }
    QStringList columns(const QString &table) const
    {
        QStringList names;
        const QSqlRecord record = database().record(table);
        for (int i = 0; i < record.count(); ++i)
            names << record.fieldName(i);
        return names;
    }
};

} // namespace

// The file's layout, brought up to date one transaction per step.
class TestSqliteStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // An earlier program's file (version 0) gets the results table and version 1; what it
    // held stays.
    void fromVersion0()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(u"results.sqlite"_s);
        {
            Connection fixture(file);
            for (const char *statement : Version0Fixture)
                QVERIFY(QSqlQuery(fixture.database()).exec(QString::fromLatin1(statement)));
            QCOMPARE(fixture.value(u"PRAGMA user_version"_s).toInt(), 0);
        }
        {
            SqliteResultStore store;
            QVERIFY(store.open(file).ok());
            int rows = -1;
            QVERIFY(store.count(&rows).ok());
            QCOMPARE(rows, 0);
        }
        Connection check(file);
        QCOMPARE(check.value(u"PRAGMA user_version"_s).toInt(), 1);
        QCOMPARE(check.value(u"PRAGMA journal_mode"_s).toString(), u"wal"_s);
        QCOMPARE(check.columns(u"results"_s),
                 (QStringList{u"id"_s, u"kept_at"_s, u"language"_s, u"program_version"_s,
                              u"question_order"_s, u"answers"_s, u"tallies"_s, u"dominant_type"_s,
                              u"wing"_s, u"wing_described"_s}));
        QCOMPARE(check.value(u"SELECT text FROM notes"_s).toString(), u"kept before"_s);
    }

    // Steps taken in order from the file's version; a step that fails leaves the file at
    // the version before it, with nothing of the step.
    void stepsInOrder()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(u"results.sqlite"_s);
        Connection connection(file);
        QSqlDatabase db = connection.database();
        QList<SchemaStep> steps(historySchemaSteps().begin(), historySchemaSteps().end());
        const SchemaStep broken{1, Broken};
        QList<SchemaStep> withBroken = steps;
        withBroken << broken;
        const StoreStatus failed = migrateSchema(db, withBroken, 2);
        QCOMPARE(failed.kind, StoreStatus::Failed);
        QCOMPARE(connection.value(u"PRAGMA user_version"_s).toInt(), 1);
        QVERIFY(!connection.columns(u"results"_s).contains(u"mood"_s));

        steps << SchemaStep{1, AddMood};
        QVERIFY(migrateSchema(db, steps, 2).ok());
        QCOMPARE(connection.value(u"PRAGMA user_version"_s).toInt(), 2);
        QVERIFY(connection.columns(u"results"_s).contains(u"mood"_s));
        QCOMPARE(migrateSchema(db, steps, 3).kind, StoreStatus::Failed);
    }

    // A file of a newer program is left exactly as it is.
    void newerFileLeftAlone()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(u"results.sqlite"_s);
        {
            Connection fixture(file);
            QVERIFY(QSqlQuery(fixture.database()).exec(u"CREATE TABLE results (x)"_s));
            QVERIFY(QSqlQuery(fixture.database()).exec(u"PRAGMA user_version = 2"_s));
        }
        const QByteArray before = fileContents(file);
        {
            SqliteResultStore store;
            QCOMPARE(store.open(file).kind, StoreStatus::Newer);
        }
        QCOMPARE(fileContents(file), before);
    }
};

QTEST_GUILESS_MAIN(TestSqliteStore)
#include "tst_sqlitestore.moc"
