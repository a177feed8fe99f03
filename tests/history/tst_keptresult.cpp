// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "engine/appidentity.h"
#include "history/keptresult.h"
#include "scoredresult.h"

#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

using Tamper = std::function<void(KeptRow &)>;
// Registering the function type lets QTest carry each tamper lambda as a column value, so
// damagedRows fetches one change per data row.
Q_DECLARE_METATYPE(Tamper)

namespace {

// A fixed UTC time with milliseconds, so reading back checks that the kept time survives to the
// millisecond.
const QDateTime KeptAt = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 890), Qt::UTC);

bool sameResult(const TestResult &a, const TestResult &b)
{
    return a.TypeTally == b.TypeTally && a.TopScore == b.TopScore &&
           a.DominantType == b.DominantType && a.LeftWing == b.LeftWing &&
           a.RightWing == b.RightWing && a.LeftWingScore == b.LeftWingScore &&
           a.RightWingScore == b.RightWingScore && a.Wing == b.Wing &&
           a.WingDescribed == b.WingDescribed && a.BalancedLeft == b.BalancedLeft &&
           a.BalancedRight == b.BalancedRight;
}

} // namespace

// What a kept result's row holds, and how a damaged row is told from a whole one.
class TestKeptResult : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readsBackAsKept_data()
    {
        QTest::addColumn<QList<int>>("earlier"); // a test of the same run before it
        QTest::addColumn<QList<int>>("keyed");
        QTest::newRow("left wing") << QList<int>() << QList<int>{0, 3, 6, 0, 0, 0, 0, 0, 0};
        QTest::newRow("right wing over the end")
            << QList<int>() << QList<int>{4, 0, 0, 0, 0, 0, 0, 1, 6};
        QTest::newRow("balanced, first of the run")
            << QList<int>() << QList<int>{0, 0, 6, 0, 0, 0, 0, 0, 0};
        // The wing description shown is the earlier test's: it is kept too.
        QTest::newRow("balanced after a wing")
            << QList<int>{0, 3, 6, 0, 0, 0, 0, 0, 0} << QList<int>{0, 0, 0, 0, 0, 2, 6, 2, 0};
    }
    // Kept and read back: the same order, answers and every score, as shown.
    void readsBackAsKept()
    {
        QFETCH(QList<int>, earlier);
        QFETCH(QList<int>, keyed);
        ProgramState state;
        // When a row gives an earlier test, it is taken first in the same state, so the keyed test
        // follows it in one run.
        if (!earlier.isEmpty())
            takeTest(state, earlier, 7);
        takeTest(state, keyed, 1995);
        const KeptRow row = rowForResult(state.test, state.result, u"de"_s, KeptAt);
        // The row keeps one answer character per question.
        QCOMPARE(row.answers.size(), QuestionCount);
        // An empty optional means the row was judged damaged; a whole row must give a value.
        const std::optional<KeptResult> kept = resultOfRow(row);
        QVERIFY(kept);
        QCOMPARE(kept->test.QuestionOrder, state.test.QuestionOrder);
        QCOMPARE(kept->test.AnswerSheet, state.test.AnswerSheet);
        QVERIFY(sameResult(kept->result, state.result));
        QCOMPARE(kept->keptAt, KeptAt);
        QCOMPARE(kept->language, u"de"_s);
        QCOMPARE(kept->programVersion, programVersion());
    }

    void damagedRows_data()
    {
        QTest::addColumn<Tamper>("tamper");
        QTest::newRow("a tally raised") << Tamper([](KeptRow &row) {
            // Tallies are kept as comma-separated numbers; half a point more on the fifth gives a
            // tally that the answers cannot give.
            QStringList tallies = row.tallies.split(u',');
            tallies[4] = QString::number(tallies[4].toDouble() + 0.5);
            row.tallies = tallies.join(u',');
        });
        // For a type from 1 to 9 this gives the next one, 9 wrapping to 1, so the kept type always
        // differs.
        QTest::newRow("another dominant type")
            << Tamper([](KeptRow &row) { row.dominantType = row.dominantType % 9 + 1; });
        QTest::newRow("a balanced wing") << Tamper([](KeptRow &row) { row.wing = 0; });
        QTest::newRow("another wing description")
            << Tamper([](KeptRow &row) { row.wingDescribed = row.wing % 9 + 1; });
        QTest::newRow("an answer changed")
            << Tamper([](KeptRow &row) { row.answers[0] = row.answers[0] == u'Y' ? u'N' : u'Y'; });
        // A dash in place of an answer leaves that question unanswered.
        QTest::newRow("an answer missing") << Tamper([](KeptRow &row) { row.answers[10] = u'-'; });
        // Dropping the last character leaves the sheet one answer short of the question count.
        QTest::newRow("an answer short") << Tamper([](KeptRow &row) { row.answers.chop(1); });
        QTest::newRow("a question twice") << Tamper([](KeptRow &row) {
            QStringList order = row.questionOrder.split(u',');
            order[1] = order[0];
            row.questionOrder = order.join(u',');
        });
        QTest::newRow("a question out of the bank") << Tamper([](KeptRow &row) {
            // Turning the first comma into ",54," adds an entry after the first: one question
            // more, and a number the bank does not hold.
            row.questionOrder.replace(row.questionOrder.indexOf(u','), 1, u",54,"_s);
        });
        // The time is kept as text, so a word that is no time must be refused.
        QTest::newRow("no time") << Tamper([](KeptRow &row) { row.keptAt = u"yesterday"_s; });
    }
    // A row whose scores are not those its answers give, or that is no test, is damaged;
    // swapping two answers with their questions is no damage.
    void damagedRows()
    {
        QFETCH(Tamper, tamper);
        ProgramState state;
        takeTest(state, {0, 3, 6, 0, 0, 0, 0, 0, 0}, 1995);
        KeptRow row = rowForResult(state.test, state.result, u"en"_s, KeptAt);
        // The row reads back whole before the change, so the refusal after it comes from that
        // change alone.
        QVERIFY(resultOfRow(row));
        tamper(row);
        QVERIFY(!resultOfRow(row));
    }

    void reorderedIsNoDamage()
    {
        ProgramState state;
        takeTest(state, {0, 3, 6, 0, 0, 0, 0, 0, 0}, 1995);
        // Questions and answers at positions 0 and 53 are swapped together, so each answer stays
        // with its question and the scores stay the same.
        std::swap(state.test.QuestionOrder[0], state.test.QuestionOrder[53]);
        std::swap(state.test.AnswerSheet[0], state.test.AnswerSheet[53]);
        QVERIFY(resultOfRow(rowForResult(state.test, state.result, u"en"_s, KeptAt)));
    }
};

// The slots run under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestKeptResult)
#include "tst_keptresult.moc"
