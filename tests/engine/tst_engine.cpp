// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "answercaption.h"
#include "engine/programstate.h"
#include "engine/resulttexts.h"
#include "recordingsink.h"
#include "reporttext.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

#include <limits>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <functional>
#include <numeric>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Runs the scope in another floating-point rounding mode.
class RoundingMode
{
public:
    // Saves the thread's current mode before switching. The destructor then puts it back when the
    // scope ends, also when a QCOMPARE or QVERIFY returns early.
    explicit RoundingMode(int mode) : m_previous(std::fegetround()) { std::fesetround(mode); }
    ~RoundingMode() { std::fesetround(m_previous); }
    // Copies are deleted so that the saved mode is restored once, by one object.
    RoundingMode(const RoundingMode &) = delete;
    RoundingMode &operator=(const RoundingMode &) = delete;

private:
    int m_previous;
};

using Tallies = QList<double>;
using Order = std::array<qint16, QuestionCount>;

using Sheet = QList<Answer>;

// Report texts end their lines with CR LF, and the report tests split and build expected runs on
// it.
const QString Crlf = u"\r\n"_s;

// Keyed answers of questions 1..54, Y for "Yes" and N for "No".
constexpr QStringView KeyedAnswers = u"YNNYNYYNYYNYNYYNNYYNYYNYNYYNYYYNYNYNYNYNYNYNYYNYYNYYYN";

// bankIndex is 0-based, 0 to 53, into the 54 keys, and no range check is made.
Answer keyOf(int bankIndex)
{
    return KeyedAnswers[bankIndex] == u'Y' ? Answer::Yes : Answer::No;
}

// Gives the answer that scores nothing for the question's type.
Answer oppositeOf(int bankIndex)
{
    return KeyedAnswers[bankIndex] == u'Y' ? Answer::No : Answer::Yes;
}

// Catalogue slots of the nine types.
constexpr int Perfectionist = 0;
// Slots are 0-based, while singleTally and chartPercent take types 1 to 9. So type n sits in slot
// n - 1, and The Mediator, the last, is slot 8.
constexpr int Helper = 1;
constexpr int Performer = 2;
constexpr int Romantic = 3;
constexpr int Observer = 4;
constexpr int Trooper = 5;
constexpr int Epicure = 6;
constexpr int Protector = 7;
constexpr int Mediator = 8;
// Balanced is compared with result.Wing in the rows where neither neighbour outscores the other.
constexpr int Balanced = WingBalanced;

// The names are listed in slot order. NameFormTranslator also uses this list to tell type names
// from other texts.
const QStringList TypeNames{u"The Perfectionist"_s, u"The Helper"_s,    u"The Performer"_s,
                            u"The Romantic"_s,      u"The Observer"_s,  u"The Trooper"_s,
                            u"The Epicure"_s,       u"The Protector"_s, u"The Mediator"_s};

// The expected descriptions are compared character for character with the catalogue's.
const QString PerfectionistText =
    u"You are always in search of perfection. Nothing is ever good enough for you. You are highly compulsive and driven by your inner critic. Your main goal is to reclaim a sense of serenity for true perfection. Somewhere you fear of being wrong, bad evil or corruptible. You are highly idealistic and purposeful in life. You may be self controlled and too prim and proper. You are highly energetic and have high social ideals."_s;
const QString HelperText =
    u"You like being associated with humans. You are always ready to help others. You possess a high level of feeling of importance. You desire to be loved by all. At the same time your basic fear is being unloved. You are highly emotionally expressive. You are supportive and care for people. You reclaim your sense of humility in service to a higher will. You go an extra mile to help others in need. You do your duty expecting nothing in return. You are generous but may be possessive."_s;
const QString PerformerText =
    u"These are the world values of a champion. You are the real player of life. You would like to avoid failures at all cost. You like being admired and accomplish your goals. You always try to give your best and like to be competent and finally successful. You like winning and are good at it. You are very conscious of your image and are highly focused. You are an extrovert and have great networking skills."_s;
// The double blank after "as well." is part of the expected text and is also checked on its own in
// catalogueNamesAreExact.
const QString RomanticText =
    u"You are the sensitive withdrawn kinds. You think of yourself to be special. You aim to achieve a sense of emotional equilibrium to reconnect with the original source. You value individuality, creativity and beauty as well.  The negative side is that you maybe envious, jealous and prone towards melancholy and a feeling of abandonment. You are temperamental and dramatic by nature. You are highly interested in arts."_s;
const QString ObserverText =
    u"In hunt of the omniscience and knowing, the concentration of the Five goes to observing, hiding and withholding. You are in search for true realization and spirituality. You may be prone to loneliness but possess enough tendencies to be independent. Sometimes you may feel social awkward. This can be easily overcome by maintaining public attachments. You have a sharp intellect and need your privacy. You are independent and self motivated. You are secretive and isolated."_s;
const QString ProtectorText =
    u"You believe in fair dealing, supremacy and influence. You fear being mortified, controlled, powerless or defenseless. Your goal of life is to repossess your intellect of virtue in order to concede a higher truth. You hate being controlled and make your own decisions. You are strong willed, practical and blunt. You maybe be dominating and always believe in having your way. You do not shy away from confrontations. You can be generous and caring."_s;
const QString MediatorText =
    u"You love developing good relationships with everyone as the name itself suggests. Though 9 are peace lovers but still you may have to face conflicts, disputes and complications in life. You are adaptable, patient and good listeners. You need to assert you own feelings and not always let others decide for you. You tend to avoid fights and confrontations at all costs. You are easy going and good company."_s;
const QString WingExplanationText =
    u"The WING PERSONALITY is the personality type that is on either side of the generated personality and greatly influences the personality of the person."_s;

// A fixed shuffle in which no question sits at its own bank index, so a mix-up of
// position and bank index shows.
Order shuffledOrder()
{
    // Since 5 and 54 share no factor, p -> 5p + 7 mod 54 is a permutation. Position p would hold
    // bank index p only if 4p + 7 were a multiple of 54, which cannot be, as 4p + 7 is odd.
    // Position 0 shows bank index 7 and position 1 shows 12.
    Order order{};
    for (int position = 0; position < QuestionCount; ++position)
        order[position] = static_cast<qint16>((position * 5 + 7) % QuestionCount);
    return order;
}

// Answers by bank index that give each type the wanted tally: whole points as keyed
// answers, a half point as "May Be", the rest answered against the key.
Sheet sheetForTallies(const Tallies &tallies)
{
    Sheet sheet;
    for (int bankIndex = 0; bankIndex < QuestionCount; ++bankIndex) {
        // Bank indices 0..5 count for slot 0, 6..11 for slot 1, and so on. The list therefore
        // needs nine tallies, each between 0 and 6.
        const double tally = tallies[bankIndex / 6];
        const int within = bankIndex % 6;
        // For a tally of 4.5, whole is 4. Within 0..3 get the key (4 points), within 4 gets May Be
        // (0.5) and within 5 the opposite, 4.5 in all. Any fraction, not only .5, yields one May
        // Be worth 0.5.
        const int whole = static_cast<int>(std::floor(tally));
        if (within < whole)
            sheet.append(keyOf(bankIndex));
        else if (within == whole && tally > whole)
            sheet.append(Answer::MayBe);
        else
            sheet.append(oppositeOf(bankIndex));
    }
    return sheet;
}

Sheet uniformSheet(const std::function<Answer(int)> &answerTo)
{
    // Builds one answer per bank index, in bank order.
    Sheet sheet;
    for (int bankIndex = 0; bankIndex < QuestionCount; ++bankIndex)
        sheet.append(answerTo(bankIndex));
    return sheet;
}

Sheet singleAnswerSheet(int bankIndex, Answer answer)
{
    // Every other question stays unanswered and adds nothing.
    Sheet sheet(QuestionCount, Answer::None);
    sheet[bankIndex] = answer;
    return sheet;
}

// Records each answer at the position where the state's order shows its question.
void fillSheet(TestState &test, const Sheet &answersByBank)
{
    for (int position = 0; position < QuestionCount; ++position)
        test.recordAnswer(position, answersByBank[test.QuestionOrder[position]]);
}

void prepareShuffled(ProgramState &state, const Sheet &answersByBank)
{
    // Sets the fixed shuffle directly, without a seeded draw, so each question's position is
    // known. The order must be in place before fillSheet reads it.
    state.test.QuestionOrder = shuffledOrder();
    fillSheet(state.test, answersByBank);
}

Tallies talliesOf(const TestResult &result)
{
    // Copies the result's tallies into a QList so QCOMPARE can compare and print them.
    return Tallies(result.TypeTally.begin(), result.TypeTally.end());
}

Tallies uniformTallies(double value)
{
    return Tallies(TypeCount, value);
}

Tallies singleTally(int type, double value)
{
    // type runs from 1 to 9, so type 3 sets index 2.
    Tallies tallies(TypeCount, 0.0);
    tallies[type - 1] = value;
    return tallies;
}

bool isPermutation(const Order &order)
{
    // True only when the 54 entries are 0 to 53, each once: sorted, they must equal 0, 1, ..., 53.
    Order sorted = order;
    std::sort(sorted.begin(), sorted.end());
    Order expected{};
    std::iota(expected.begin(), expected.end(), qint16(0));
    return sorted == expected;
}

// Records what a report writes, one entry per inserted text, with the style in force.
QString bold(Rgb colour, const QString &text)
{
    // These described strings are what report() compares, entry for entry, with the recording
    // sink's describedRuns().
    return SinkRun{true, colour, text}.described();
}

QString plain(Rgb colour, const QString &text)
{
    return SinkRun{false, colour, text}.described();
}

// Shows which form of a type name the program asked for: "<The Helper>" for the name inside a
// sentence, "[The Helper]" for the name standing alone (legend, headings). Other texts stay
// English.
class NameFormTranslator : public QTranslator
{
public:
    // Nothing is loaded into this translator, so it answers false itself instead of relying on the
    // base class's notion of emptiness.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *disambiguation,
                      int) const override
    {
        // Qt hands over the source text as UTF-8, and it is matched against TypeNames.
        const QString name = QString::fromUtf8(source);
        // An empty string is Qt's sign of no translation, so every other text keeps its English
        // source.
        if (qstrcmp(context, "TypeCatalogue") != 0 || !TypeNames.contains(name))
            return QString();
        // Any other disambiguation, or none, gives the standalone "[...]" form. qstrcmp accepts a
        // null disambiguation.
        const bool inSentence = qstrcmp(disambiguation, "inside a sentence") == 0;
        return (inSentence ? u"<%1>"_s : u"[%1]"_s).arg(name);
    }
};

// The lines of a text that name a type or the balanced wing.
QStringList linesNamingTypes(const QString &text)
{
    // The pattern is static, so it is built once. "Your Wing is Balanced" matches by its ending,
    // and "<The Helper>" or "[The Helper]" match by the bracket before "The". A line holding "The
    // Helper" without a bracket does not match.
    static const QRegularExpression naming(u"[<\\[]The |Balanced$"_s);
    return text.split(Crlf).filter(naming);
}

} // namespace

class TestEngine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void questionBankTextsAndKeys();
    void catalogueNamesAreExact();

    void drawGivesPermutationEveryTime();
    void drawClearsWhatPreviousTestLeft();
    void consecutiveTestsDiffer();
    void sameSeedSameOrder_data();
    void sameSeedSameOrder();
    void eventsProcessedBeforeEveryDraw();
    void drawStaysInRange_data();
    void drawStaysInRange();
    void drawIgnoresRoundingMode_data();
    void drawIgnoresRoundingMode();

    void positionMapsToBankQuestion();
    void scoring_data();
    void scoring();
    void answerOptions_data();
    void answerOptions();
    void round16_data();
    void round16();
    void chartPercent_data();
    void chartPercent();
    void balancedRunKeepsEarlierWingDescription();

    void captions_data();
    void captions();
    void report_data();
    void report();
    void reportPlainTextLines();
    void typeNamesInSentencesAndAlone_data();
    void typeNamesInSentencesAndAlone();
};

void TestEngine::questionBankTextsAndKeys()
{
    // All 54 keys are compared with KeyedAnswers. Then five question texts, picked by 0-based bank
    // index, must match word for word.
    for (int bankIndex = 0; bankIndex < QuestionCount; ++bankIndex)
        QCOMPARE(QuestionBank::keyedAnswer(bankIndex), keyOf(bankIndex));
    QCOMPARE(QuestionBank::questionText(0), u"Are you a perfectionist?"_s);
    QCOMPARE(QuestionBank::questionText(19), u"Do you believe that true love doesn't exist?"_s);
    QCOMPARE(QuestionBank::questionText(35), u"Can you face others' anger?"_s);
    QCOMPARE(QuestionBank::questionText(48),
             u"Do you fear getting separated from my beloved ones?"_s);
    QCOMPARE(QuestionBank::questionText(53),
             u"Do you feel stubbornness increases rather than solve problems?"_s);
}

void TestEngine::catalogueNamesAreExact()
{
    const TypeCatalogue catalogue;
    for (int slot = 0; slot < TypeCount; ++slot)
        QCOMPARE(catalogue.typeName(slot), TypeNames[slot]);
    // The Romantic's text is checked whole and again for its double blank, so a collapsed space is
    // reported by itself.
    QCOMPARE(catalogue.typeDescription(Romantic), RomanticText);
    QVERIFY(catalogue.typeDescription(Romantic).contains(u"as well.  The negative"_s));
    QCOMPARE(catalogue.typeDescription(Mediator), MediatorText);
    // A result that no test has filled names no type.
    QCOMPARE(catalogue.typeName(NoType), QString());
    QCOMPARE(catalogue.typeDescription(NoType), QString());
    // One past the last slot also gives an empty name.
    QCOMPARE(catalogue.typeName(TypeCount), QString());
    QCOMPARE(wingExplanation(), WingExplanationText);
}

void TestEngine::drawGivesPermutationEveryTime()
{
    ProgramState state;
    // Seeds 0 to 299 each start a new test on the same state, so every draw begins from whatever
    // the previous one left.
    for (int run = 0; run < 300; ++run) {
        beginNewTest(state, quint64(run));
        QVERIFY2(isPermutation(state.test.QuestionOrder), qPrintable(u"run %1"_s.arg(run)));
    }
}

void TestEngine::drawClearsWhatPreviousTestLeft()
{
    ProgramState state;
    // A fresh state holds an all-zero order and no answers before any draw.
    QVERIFY(std::all_of(state.test.QuestionOrder.begin(), state.test.QuestionOrder.end(),
                        [](qint16 entry) { return entry == 0; }));
    QVERIFY(std::all_of(state.test.AnswerSheet.begin(), state.test.AnswerSheet.end(),
                        [](Answer answer) { return answer == Answer::None; }));

    beginNewTest(state, 1);
    // Every third bank index gets May Be and the rest their keyed answer, so the tallies after
    // scoring cannot all be zero.
    fillSheet(state.test, uniformSheet([](int bankIndex) {
                  return bankIndex % 3 == 0 ? Answer::MayBe : keyOf(bankIndex);
              }));
    scoreAnswers(state);
    scoreAnswers(state); // a second scoring adds on top of the first
    QVERIFY(talliesOf(state.result) != uniformTallies(0.0));

    // The second draw must clear the answers and tallies the first left, including the doubled
    // scoring.
    beginNewTest(state, 2);
    QVERIFY(isPermutation(state.test.QuestionOrder));
    for (int position = 0; position < QuestionCount; ++position)
        QCOMPARE(state.test.answerAt(position), Answer::None);
    QCOMPARE(talliesOf(state.result), uniformTallies(0.0));
}

// The program seeds each draw from the clock: two tests begun one right after the
// other still get different orders.
void TestEngine::consecutiveTestsDiffer()
{
    ProgramState state;
    for (int pair = 0; pair < 20; ++pair) {
        // Two clock readings taken back to back must still give different orders. Twenty pairs
        // make a coincidence show.
        beginNewTest(state, clockSeed());
        const Order first = state.test.QuestionOrder;
        beginNewTest(state, clockSeed());
        QVERIFY2(state.test.QuestionOrder != first, qPrintable(u"pair %1"_s.arg(pair)));
    }
}

void TestEngine::sameSeedSameOrder_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::newRow("0") << quint64(0);
    QTest::newRow("54") << quint64(54);
    QTest::newRow("a clock reading") << quint64(1765600000123456789);
    // With the largest seed, seed + 1 wraps to 0 in unsigned arithmetic. Since 0 is also a row,
    // the two must give different orders.
    QTest::newRow("largest") << std::numeric_limits<quint64>::max();
}

// A seed replays its order exactly, whatever the state held before; the next seed
// gives another order.
void TestEngine::sameSeedSameOrder()
{
    QFETCH(quint64, seed);
    ProgramState first;
    beginNewTest(first, seed);
    ProgramState second;
    // The second state is first drawn with another seed and answered at position 3. A replay that
    // left old entries behind would therefore show.
    beginNewTest(second, 99);
    second.test.recordAnswer(3, Answer::Yes);
    beginNewTest(second, seed);
    QCOMPARE(second.test.QuestionOrder, first.test.QuestionOrder);
    QCOMPARE(second.test.answerAt(3), Answer::None);
    beginNewTest(second, seed + 1);
    QVERIFY(second.test.QuestionOrder != first.test.QuestionOrder);
}

// Each callback looks ahead in a copy of the generator: the number it sees drawn next
// must be the one drawn right after it, and replaying those numbers through the draw
// rule (1..54, redrawn while present, 54 becoming bank index 0) must give the final order.
void TestEngine::eventsProcessedBeforeEveryDraw()
{
    ProgramState state;
    QList<int> drawAfterCallback;
    std::optional<int> secondAhead;
    int callbacksOffByOne = 0;
    // The callback runs at points inside beginNewTest. It copies the generator rather than drawing
    // from it, so looking ahead leaves the real sequence untouched.
    beginNewTest(state, 5, [&state, &drawAfterCallback, &secondAhead, &callbacksOffByOne] {
        RandomSource ahead = state.random;
        // below(54) gives 0 to 53, and adding 1 gives the 1..54 values the draw rule works with.
        const int next = ahead.below(QuestionCount) + 1;
        // What the previous callback saw two draws ahead must be what this one sees next, so
        // exactly one draw happened between them.
        if (secondAhead && *secondAhead != next)
            ++callbacksOffByOne;
        drawAfterCallback.append(next);
        secondAhead = ahead.below(QuestionCount) + 1;
    });
    QCOMPARE(callbacksOffByOne, 0);
    // After the last callback exactly one more draw takes place, the one it predicted second.
    RandomSource after = state.random;
    QVERIFY2(secondAhead && after.below(QuestionCount) + 1 == *secondAhead,
             "one draw follows the last callback");

    // Replays the rule: a value already placed is redrawn, so only its first appearance fills the
    // next position. Unfilled zeros never match, as drawn values start at 1.
    Order replayed{};
    int filled = 0;
    for (const int drawn : drawAfterCallback) {
        QVERIFY2(filled < QuestionCount, "a callback without a draw for it");
        if (std::find(replayed.begin(), replayed.end(), drawn) == replayed.end())
            replayed[filled++] = qint16(drawn);
    }
    QCOMPARE(filled, QuestionCount);
    *std::find(replayed.begin(), replayed.end(), qint16(54)) = 0;
    QVERIFY(replayed == state.test.QuestionOrder);
    // More callbacks than questions means the draw with seed 5 met at least one repeat, so the
    // redraw path ran.
    QVERIFY(drawAfterCallback.size() > QuestionCount);
}

void TestEngine::drawStaysInRange_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<quint64>("bits");
    QTest::addColumn<int>("bound");
    QTest::addColumn<int>("expected"); // -1: the bits are drawn again

    // Largest times 54 is 54 × 2^53 - 54. That is quotient 53 with a remainder far above 14, so it
    // is kept as the last position.
    constexpr quint64 Largest = (quint64(1) << 53) - 1;
    // Half times 54 is 27 × 2^53 with remainder 0, below 14, so it is surplus. Half + 1 leaves 54
    // over 27 × 2^53 and gives 27, while Half - 1 falls 54 short and gives 26. With bound 2, 2^53
    // leaves no remainder, so nothing is surplus.
    constexpr quint64 Half = quint64(1) << 52;
    const struct
    {
        const char *name;
        quint64 bits;
        int bound;
        int expected;
    } cases[] = {
        // The largest generator output is the last position, never one past it (the
        // floating-point product rounded upwards to 54, giving 55).
        {"largest output", Largest, QuestionCount, QuestionCount - 1},
        {"smallest kept output", 1, QuestionCount, 0},
        // 2^53 mod 54 = 14 patterns are surplus: those whose product with 54 leaves
        // less than 14 over a multiple of 2^53 (0, and (3 * 2^53 + 12) / 54 among them).
        {"surplus pattern 0", 0, QuestionCount, -1},
        {"surplus pattern within the range", 500399958596722, QuestionCount, -1},
        {"just before that surplus pattern", 500399958596721, QuestionCount, 2},
        {"just below the middle", Half - 1, QuestionCount, 26},
        {"the middle, 27 times 2^53 exactly: surplus", Half, QuestionCount, -1},
        {"just above the middle", Half + 1, QuestionCount, 27},
        {"largest output, one of two", Largest, 2, 1},
        {"below the middle, one of two", Half - 1, 2, 0},
        {"one of six for the offers' range", Largest, 6, 5},
    };
    const struct
    {
        const char *name;
        int mode;
    } modes[] = {
        {"to nearest", FE_TONEAREST},
        {"upward", FE_UPWARD},
        {"downward", FE_DOWNWARD},
        {"toward zero", FE_TOWARDZERO},
    };
    // Every case runs under each of the four rounding modes, 11 × 4 = 44 rows named "case, mode".
    for (const auto &mode : modes) {
        for (const auto &row : cases) {
            QTest::addRow("%s, %s", row.name, mode.name)
                << mode.mode << row.bits << row.bound << row.expected;
        }
    }
}

// The draw is integer arithmetic: no rounding mode moves a generator output to another
// position, let alone out of the 54.
void TestEngine::drawStaysInRange()
{
    QFETCH(int, mode);
    QFETCH(quint64, bits);
    QFETCH(int, bound);
    QFETCH(int, expected);
    // The mode stays in force for the call and is restored when scoped is destroyed.
    const RoundingMode scoped(mode);
    const std::optional<int> drawn = RandomSource::scaledBelow(bits, bound);
    // A rejected pattern gives no value, which value_or turns into the -1 of the expected column.
    QCOMPARE(drawn.value_or(-1), expected);
}

void TestEngine::drawIgnoresRoundingMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("upward") << FE_UPWARD;
    QTest::newRow("downward") << FE_DOWNWARD;
    QTest::newRow("toward zero") << FE_TOWARDZERO;
}

// Whole tests drawn in another rounding mode give the orders drawn to nearest.
void TestEngine::drawIgnoresRoundingMode()
{
    QFETCH(int, mode);
    // For each of seeds 0 to 199, the draw in the thread's own mode, to nearest unless changed, is
    // the reference.
    for (quint64 seed = 0; seed < 200; ++seed) {
        ProgramState nearest;
        beginNewTest(nearest, seed);
        ProgramState other;
        {
            const RoundingMode scoped(mode);
            beginNewTest(other, seed);
        }
        QVERIFY2(isPermutation(other.test.QuestionOrder), qPrintable(u"seed %1"_s.arg(seed)));
        QVERIFY2(other.test.QuestionOrder == nearest.test.QuestionOrder,
                 qPrintable(u"seed %1"_s.arg(seed)));
    }
}

void TestEngine::positionMapsToBankQuestion()
{
    ProgramState state;
    // Position 0 shows bank index 17 and position 1 shows bank index 3. The remaining positions
    // take 0, 1, 2, 4, ... in ascending order, skipping those two.
    Order order{17, 3};
    qint16 next = 0;
    for (int position = 2; position < QuestionCount; ++position) {
        while (next == 17 || next == 3)
            ++next;
        order[position] = next++;
    }
    QVERIFY(isPermutation(order));
    state.test.QuestionOrder = order;
    // questionAt reads through the order, so position 0 shows bank question 18, not question 1.
    QCOMPARE(state.test.questionAt(0),
             u"Do you believe there is a need to keep changing your image with your role?"_s);
    QCOMPARE(state.test.questionAt(1), u"Do you have good organizational skills?"_s);

    // Read by position instead of bank index, both answers would score for type 1.
    state.test.recordAnswer(0, Answer::Yes);
    state.test.recordAnswer(1, Answer::No);
    QCOMPARE(state.test.answerAt(0), Answer::Yes);
    QCOMPARE(state.test.answerTextAt(1), u"No"_s);
    // By bank index, position 0 is bank 17, which counts for type 17 / 6 + 1 = 3, and position 1
    // is bank 3, type 1. Only type 3 is expected to end with a point.
    scoreAnswers(state);
    QCOMPARE(talliesOf(state.result), singleTally(3, 1.0));
}

void TestEngine::scoring_data()
{
    QTest::addColumn<Sheet>("sheet");
    QTest::addColumn<Tallies>("tallies");
    // topScore and the two neighbour scores are rounded tallies, while dominant, left, right and
    // wing are slots.
    QTest::addColumn<int>("topScore");
    QTest::addColumn<int>("dominant");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("leftScore");
    QTest::addColumn<int>("rightScore");
    QTest::addColumn<int>("wing");

    // Builds the sheet from the tallies, so each row states its tallies once and the sheet always
    // matches them.
    const auto byTallies = [](const char *name, const Tallies &tallies, int top, int dominant,
                              int left, int right, int leftScore, int rightScore, int wing) {
        QTest::newRow(name) << sheetForTallies(tallies) << tallies << top << dominant << left
                            << right << leftScore << rightScore << wing;
    };

    // Nine tallies of 6 tie, and the last, The Mediator, wins. Its neighbours wrap round to The
    // Protector and The Perfectionist, which are equal, so the wing is balanced.
    QTest::newRow("every answer keyed: all 6, last of nine ties")
        << uniformSheet(keyOf) << uniformTallies(6) << 6 << Mediator << Protector << Perfectionist
        << 6 << 6 << Balanced;
    QTest::newRow("every answer May Be: all 3")
        << uniformSheet([](int) { return Answer::MayBe; }) << uniformTallies(3) << 3 << Mediator
        << Protector << Perfectionist << 3 << 3 << Balanced;
    QTest::newRow("every answer against its key: all 0")
        << uniformSheet(oppositeOf) << uniformTallies(0) << 0 << Mediator << Protector
        << Perfectionist << 0 << 0 << Balanced;

    // The top tally 4.5 rounds to even 4, which The Helper's 4 reaches. Its neighbours, 4.5 and 3,
    // round to 4 and 3, so the wing is The Perfectionist.
    byTallies("4.5 then 4: type 2 passes the rounded top score",
              {4.5, 4, 3, 2, 1, 0.5, 0, 1.5, 2.5}, 4, Helper, Perfectionist, Performer, 4, 3,
              Perfectionist);
    // Both 5.5 tallies round to 6, and The Perfectionist, the first, stays dominant. Between The
    // Mediator's 2 and The Helper's 6, the wing is The Helper.
    byTallies("5.5 and 5.5: 5.5 fails against 6, type 1 stays", {5.5, 5.5, 1, 0, 0, 0, 0, 0, 2}, 6,
              Perfectionist, Mediator, Helper, 2, 6, Helper);
    byTallies("dominant 1: wing between 9 and 2", {6, 3, 0, 0, 0, 0, 0, 5, 4}, 6, Perfectionist,
              Mediator, Helper, 4, 3, Mediator);
    byTallies("dominant 9: wing between 8 and 1", {2, 0, 0, 0, 0, 0, 0, 1, 5}, 5, Mediator,
              Protector, Perfectionist, 1, 2, Perfectionist);
    // The Observer's 6 leads. Its neighbours, 5.5 and 5, round to 6 and 5, so The Romantic is the
    // wing.
    byTallies("neighbours 5.5 and 5: 6 against 5", {1, 1, 1, 5.5, 6, 5, 0, 0, 0}, 6, Observer,
              Romantic, Trooper, 6, 5, Romantic);
    // 2.5 rounds to even 2, level with the other 2, hence balanced. In the next rows 4.5 and 3.5
    // likewise both become 4.
    byTallies("neighbours 2.5 and 2: both 2, balanced", {0, 2.5, 5, 2, 0, 0, 0, 0, 0}, 5, Performer,
              Helper, Romantic, 2, 2, Balanced);
    byTallies("neighbours 4.5 and 4: both 4, balanced", {0, 0, 0, 0, 0, 4.5, 6, 4, 0}, 6, Epicure,
              Trooper, Protector, 4, 4, Balanced);
    byTallies("neighbours 3.5 and 4: both 4, balanced", {0, 3.5, 6, 4, 0, 0, 0, 0, 0}, 6, Performer,
              Helper, Romantic, 4, 4, Balanced);
    byTallies("whole-number tie goes to the later type", {3, 0, 0, 3, 1, 2, 0, 0, 0}, 3, Romantic,
              Performer, Observer, 0, 1, Observer);
    byTallies("tie at 2.5 goes to the later type", {2.5, 0, 2.5, 1, 0, 0, 0, 0, 1}, 2, Performer,
              Helper, Romantic, 0, 1, Romantic);
    byTallies("tie at 3.5 stays with the earlier type", {0, 3.5, 1, 3.5, 0, 0, 0, 0, 0}, 4, Helper,
              Perfectionist, Performer, 0, 1, Performer);

    // Question 2 "Do you hate socializing?" is keyed "No" and counts for type 1.
    QTest::newRow("No to a question keyed No adds 1")
        << singleAnswerSheet(1, Answer::No) << singleTally(1, 1) << 1 << Perfectionist << Mediator
        << Helper << 0 << 0 << Balanced;
    // An answer against the key adds nothing, so all nine tie at 0 and the last type, The
    // Mediator, is dominant.
    QTest::newRow("Yes to a question keyed No adds 0")
        << singleAnswerSheet(1, Answer::Yes) << uniformTallies(0) << 0 << Mediator << Protector
        << Perfectionist << 0 << 0 << Balanced;
    // The half point rounds to even 0, so the top score is 0. The tie goes to The Mediator as
    // above, though type 1's tally is 0.5.
    QTest::newRow("May Be to a question keyed No adds 0.5")
        << singleAnswerSheet(1, Answer::MayBe) << singleTally(1, 0.5) << 0 << Mediator << Protector
        << Perfectionist << 0 << 0 << Balanced;
    QTest::newRow("empty answers add 0")
        << Sheet(QuestionCount, Answer::None) << uniformTallies(0) << 0 << Mediator << Protector
        << Perfectionist << 0 << 0 << Balanced;
}

void TestEngine::scoring()
{
    QFETCH(Sheet, sheet);
    QFETCH(Tallies, tallies);
    QFETCH(int, topScore);
    QFETCH(int, dominant);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(int, leftScore);
    QFETCH(int, rightScore);
    QFETCH(int, wing);

    ProgramState state;
    // Answers go in through the fixed shuffle, so scoring must map each position back to its bank
    // index.
    prepareShuffled(state, sheet);
    scoreAnswers(state);
    const TestResult &result = state.result;

    QCOMPARE(talliesOf(result), tallies);
    QCOMPARE(int(result.TopScore), topScore);
    QCOMPARE(result.DominantType, dominant);
    QCOMPARE(result.LeftWing, left);
    QCOMPARE(result.RightWing, right);
    QCOMPARE(int(result.LeftWingScore), leftScore);
    QCOMPARE(int(result.RightWingScore), rightScore);
    QCOMPARE(result.Wing, wing);
    // On a fresh state, a balanced wing leaves no described wing and records both neighbours. Any
    // other wing is described itself and leaves the balanced neighbours unset.
    if (wing == Balanced) {
        QCOMPARE(result.WingDescribed, NoType);
        QCOMPARE(result.BalancedLeft, left);
        QCOMPARE(result.BalancedRight, right);
    } else {
        QCOMPARE(result.WingDescribed, wing);
        QCOMPARE(result.BalancedLeft, NoType);
        QCOMPARE(result.BalancedRight, NoType);
    }
}

void TestEngine::answerOptions_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("keyedYes");
    QTest::addColumn<double>("keyedNo");

    QTest::newRow("Yes") << Answer::Yes << u"Yes"_s << 1.0 << 0.0;
    QTest::newRow("No") << Answer::No << u"No"_s << 0.0 << 1.0;
    QTest::newRow("May Be") << Answer::MayBe << u"May Be"_s << 0.5 << 0.5;
    // An unanswered question has no caption and scores nothing, whichever way it is keyed.
    QTest::newRow("not answered") << Answer::None << QString() << 0.0 << 0.0;
}

// Question 41 "Do you often get frustrated?" is keyed "Yes" and counts for type 7;
// question 2 "Do you hate socializing?" is keyed "No" and counts for type 1. The
// option scores, and its caption is what the report shows.
void TestEngine::answerOptions()
{
    QFETCH(Answer, answer);
    QFETCH(QString, caption);
    QFETCH(double, keyedYes);
    QFETCH(double, keyedNo);

    QCOMPARE(answerText(answer), caption);
    ProgramState state;
    Sheet sheet(QuestionCount, Answer::None);
    // Bank index 40 is question 41 and index 1 is question 2. 40 / 6 = 6 puts the first in slot 6,
    // type 7, and the second goes to slot 0.
    sheet[40] = answer;
    sheet[1] = answer;
    prepareShuffled(state, sheet);
    scoreAnswers(state);
    Tallies expected(TypeCount, 0.0);
    expected[6] = keyedYes;
    expected[0] = keyedNo;
    QCOMPARE(talliesOf(state.result), expected);
    // Bank index 40 sits where 5p + 7 ≡ 40 (mod 54), which is position 39: 5 × 39 + 7 = 202 = 3 ×
    // 54 + 40.
    const int position =
        int(std::find(state.test.QuestionOrder.begin(), state.test.QuestionOrder.end(), 40) -
            state.test.QuestionOrder.begin());
    QCOMPARE(state.test.answerTextAt(position), caption);
}

void TestEngine::round16_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");

    QTest::newRow("0") << 0.0 << 0;
    // Exact halves round to the even neighbour, while other fractions go to the nearer whole
    // number.
    QTest::newRow("0.5 to even 0") << 0.5 << 0;
    QTest::newRow("1.5 to even 2") << 1.5 << 2;
    QTest::newRow("2.5 to even 2") << 2.5 << 2;
    QTest::newRow("3.5 to even 4") << 3.5 << 4;
    QTest::newRow("4.5 to even 4") << 4.5 << 4;
    QTest::newRow("5.5 to even 6") << 5.5 << 6;
    QTest::newRow("6") << 6.0 << 6;
    QTest::newRow("2.49") << 2.49 << 2;
    QTest::newRow("2.51") << 2.51 << 3;
    QTest::newRow("-0.5 to even 0") << -0.5 << 0;
    QTest::newRow("-1.5 to even -2") << -1.5 << -2;
    // 2.5 / 6 × 100 is 41.67, which is nearer 42.
    QTest::newRow("41.67") << 2.5 / 6 * 100 << 42;
    QTest::newRow("100") << 100.0 << 100;
    QTest::newRow("2.1") << 2.1 << 2;
    QTest::newRow("2.9") << 2.9 << 3;
    QTest::newRow("-2.1") << -2.1 << -2;
    QTest::newRow("6.5 offer draw to even 6") << 6.5 << 6;
}

void TestEngine::round16()
{
    QFETCH(double, value);
    QFETCH(int, rounded);
    // The same result in every floating-point rounding mode a thread may run in.
    for (const int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        const RoundingMode scoped(mode);
        // round16's result is cast to int before comparing, so only its whole value is checked.
        QVERIFY2(int(::round16(value)) == rounded, qPrintable(u"mode %1"_s.arg(mode)));
    }
}

void TestEngine::chartPercent_data()
{
    QTest::addColumn<double>("tally");
    QTest::addColumn<int>("percent");

    // These are percents of 6 points: tally 0.5 is 8.33, giving 8; tally 1 is 16.67, giving 17;
    // tally 2.5 is 41.67, giving 42. There are 13 rows, from 0 to 6 in half steps.
    const QList<int> percents{0, 8, 17, 25, 33, 42, 50, 58, 67, 75, 83, 92, 100};
    for (int half = 0; half < percents.size(); ++half) {
        const double tally = half / 2.0;
        QTest::addRow("%g", tally) << tally << percents[half];
    }
}

void TestEngine::chartPercent()
{
    QFETCH(double, tally);
    QFETCH(int, percent);
    const RoundingMode upward(FE_UPWARD);
    for (int type = 1; type <= TypeCount; ++type) {
        TestResult result;
        // Every other type holds 99, so a percent read from the wrong slot stands out. Upward
        // rounding stays in force throughout.
        result.TypeTally.fill(99.0);
        result.TypeTally[type - 1] = tally;
        QCOMPARE(::chartPercent(result, type), percent);
    }
}

void TestEngine::balancedRunKeepsEarlierWingDescription()
{
    ProgramState state;

    // In the first test every answer is keyed, so all nine tie and the wing is balanced. The state
    // holds no earlier wing to describe.
    beginNewTest(state, 1);
    fillSheet(state.test, uniformSheet(keyOf));
    scoreAnswers(state);
    QCOMPARE(state.result.Wing, Balanced);
    QCOMPARE(state.result.WingDescribed, NoType); // first test of the run

    beginNewTest(state, 2);
    // The second test uses the tallies of the 4.5 scoring row, so the wing The Perfectionist is
    // described. BalancedLeft still holds The Protector, the first test's left neighbour of The
    // Mediator.
    fillSheet(state.test, sheetForTallies({4.5, 4, 3, 2, 1, 0.5, 0, 1.5, 2.5}));
    scoreAnswers(state);
    QCOMPARE(state.result.Wing, Perfectionist);
    QCOMPARE(state.catalogue.typeDescription(state.result.WingDescribed), PerfectionistText);
    QCOMPARE(state.result.BalancedLeft, Protector); // left over from the first test

    beginNewTest(state, 3);
    // The third test is balanced again. The new neighbours are recorded, but the described wing
    // stays The Perfectionist from the second test.
    fillSheet(state.test, sheetForTallies({0, 2.5, 5, 2, 0, 0, 0, 0, 0}));
    scoreAnswers(state);
    QCOMPARE(state.result.Wing, Balanced);
    QCOMPARE(state.result.BalancedLeft, Helper);
    QCOMPARE(state.result.BalancedRight, Romantic);
    QCOMPARE(state.catalogue.typeDescription(state.result.WingDescribed), PerfectionistText);
}

void TestEngine::captions_data()
{
    QTest::addColumn<Tallies>("tallies");
    QTest::addColumn<QString>("personality");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("wing");

    QTest::newRow("The Observer with wing The Romantic")
        << Tallies{1, 1, 1, 5.5, 6, 5, 0, 0, 0} << u"Your personality type is The Observer"_s
        << ObserverText << u"Your Wing is The Romantic"_s;
    QTest::newRow("The Performer balanced")
        << Tallies{0, 2.5, 5, 2, 0, 0, 0, 0, 0} << u"Your personality type is The Performer"_s
        << PerformerText << u"Your Wing is Balanced"_s;
    // The Romantic, at 5, outscores its neighbours' 3 and 1, so the wing is The Performer.
    QTest::newRow("The Romantic keeps the double blank")
        << Tallies{0, 0, 3, 5, 1, 0, 0, 0, 0} << u"Your personality type is The Romantic"_s
        << RomanticText << u"Your Wing is The Performer"_s;
}

void TestEngine::captions()
{
    QFETCH(Tallies, tallies);
    QFETCH(QString, personality);
    QFETCH(QString, description);
    QFETCH(QString, wing);

    ProgramState state;
    prepareShuffled(state, sheetForTallies(tallies));
    scoreAnswers(state);
    const ResultCaptionTexts captions = resultCaptions(state);
    QCOMPARE(captions.personality, personality);
    QCOMPARE(captions.personalityDescription, description);
    QCOMPARE(captions.wing, wing);
    // Every row, balanced or not, leaves the wing description caption empty.
    QCOMPARE(captions.wingDescription, QString());
}

void TestEngine::report_data()
{
    QTest::addColumn<Tallies>("tallies");
    QTest::addColumn<QStringList>("leadingRuns");

    // The explanation follows the wing heading in every row, in bold dark blue.
    const QString wingLine = bold(DarkBlue, WingExplanationText + Crlf + Crlf);
    QTest::newRow("The Helper with wing The Performer")
        << Tallies{1, 5, 4, 2, 0, 0, 0, 0, 0}
        << QStringList{bold(HeadingCyan, u"Your Personality Type is The Helper\r\n"_s),
                       plain(Black, HelperText + Crlf + Crlf),
                       bold(HeadingCyan, u"Your Wing is The Performer\r\n\r\n"_s),
                       wingLine,
                       plain(Black, PerformerText + Crlf + Crlf),
                       bold(HeadingCyan, u"Questions-Answers\r\n\r\n"_s)};
    QTest::newRow("The Romantic with wing The Performer")
        << Tallies{0, 0, 3, 5, 1, 0, 0, 0, 0}
        << QStringList{bold(HeadingCyan, u"Your Personality Type is The Romantic\r\n"_s),
                       plain(Black, RomanticText + Crlf + Crlf),
                       bold(HeadingCyan, u"Your Wing is The Performer\r\n\r\n"_s),
                       wingLine,
                       plain(Black, PerformerText + Crlf + Crlf),
                       bold(HeadingCyan, u"Questions-Answers\r\n\r\n"_s)};
    // The Perfectionist's neighbours, The Mediator and The Helper, both hold 2. The balanced
    // report describes both, the left one, The Mediator, first.
    QTest::newRow("dominant 1 balanced: The Mediator, then The Helper")
        << Tallies{6, 2, 0, 0, 0, 0, 0, 0, 2}
        << QStringList{bold(HeadingCyan, u"Your Personality Type is The Perfectionist\r\n"_s),
                       plain(Black, PerfectionistText + Crlf + Crlf),
                       bold(HeadingCyan, u"Your Wing is Balanced\r\n\r\n"_s),
                       wingLine,
                       bold(HeadingCyan, u"The Mediator\r\n\r\n"_s),
                       plain(Black, MediatorText + Crlf + Crlf),
                       bold(HeadingCyan, u"The Helper\r\n\r\n"_s),
                       plain(Black, HelperText + Crlf + Crlf),
                       bold(HeadingCyan, u"Questions-Answers\r\n\r\n"_s)};
    // The Mediator's neighbours, The Protector and The Perfectionist, both hold 3. The Protector,
    // its left neighbour, comes first.
    QTest::newRow("dominant 9 balanced: The Protector, then The Perfectionist")
        << Tallies{3, 0, 0, 0, 0, 0, 0, 3, 6}
        << QStringList{bold(HeadingCyan, u"Your Personality Type is The Mediator\r\n"_s),
                       plain(Black, MediatorText + Crlf + Crlf),
                       bold(HeadingCyan, u"Your Wing is Balanced\r\n\r\n"_s),
                       wingLine,
                       bold(HeadingCyan, u"The Protector\r\n\r\n"_s),
                       plain(Black, ProtectorText + Crlf + Crlf),
                       bold(HeadingCyan, u"The Perfectionist\r\n\r\n"_s),
                       plain(Black, PerfectionistText + Crlf + Crlf),
                       bold(HeadingCyan, u"Questions-Answers\r\n\r\n"_s)};
}

void TestEngine::report()
{
    QFETCH(Tallies, tallies);
    QFETCH(QStringList, leadingRuns);

    ProgramState state;
    const Sheet sheet = sheetForTallies(tallies);
    prepareShuffled(state, sheet);
    scoreAnswers(state);
    RecordingSink sink;
    writeResultReport(state, sink);

    QStringList expected = leadingRuns;
    const Order order = shuffledOrder();
    // After the headings, each position adds its question in bold and the answer's caption in
    // plain text, both black, followed by a blank line.
    for (int position = 0; position < QuestionCount; ++position) {
        expected.append(bold(Black, QuestionBank::questionText(order[position]) + Crlf));
        // sheet is indexed by bank index, so order[position] picks the answer shown at that
        // position.
        expected.append(plain(Black, englishCaption(sheet[order[position]]) + Crlf + Crlf));
    }
    QCOMPARE(sink.describedRuns(), expected);
}

// The example report read line by line: dominant The Helper, wing The Performer.
void TestEngine::reportPlainTextLines()
{
    ProgramState state;
    prepareShuffled(state, sheetForTallies({1, 5, 4, 2, 0, 0, 0, 0, 0}));
    // Position 2 shows bank 17, the last of type 3's six questions, which the sheet answered
    // against its key. May Be lifts type 3 from 4 to 4.5, and The Helper at 5 stays dominant.
    state.test.recordAnswer(2, Answer::MayBe);
    scoreAnswers(state);
    QCOMPARE(state.result.DominantType, Helper);

    const QString text = reportText(state);
    // The text must start with its heading, end with exactly one blank line, and hold no run of
    // three line ends anywhere.
    QVERIFY(!text.startsWith(Crlf));
    QVERIFY(text.endsWith(u"\r\n\r\n"_s));
    QVERIFY(!text.endsWith(u"\r\n\r\n\r\n"_s));
    QVERIFY(!text.contains(u"\n\r\n\r\n\r"_s));
    // Split on CR LF, a text ending in a line end gives an empty last entry.
    QStringList lines = text.split(Crlf);
    QCOMPARE(lines.takeLast(), QString()); // the text ends with a line end

    QStringList expected{u"Your Personality Type is The Helper"_s,
                         HelperText,
                         QString(),
                         u"Your Wing is The Performer"_s,
                         QString(),
                         WingExplanationText,
                         QString(),
                         PerformerText,
                         QString(),
                         u"Questions-Answers"_s,
                         QString()};
    // Order (position * 5 + 7) % 54: positions 0 to 3 show questions 8, 13, 18 and 23.
    expected << u"Do you expect returns from others for your help?"_s << u"No"_s << QString();
    expected << u"Do you accept failures easily?"_s << u"No"_s << QString();
    expected << u"Do you believe there is a need to keep changing your image with your role?"_s
             << u"May Be"_s << QString();
    expected << u"Do you easily give up when you face obstacles in a relationship?"_s << u"Yes"_s
             << QString();
    const Order order = shuffledOrder();
    // Positions 4 onward follow the same pattern, with answers read back from the state.
    for (int position = 4; position < QuestionCount; ++position)
        expected << QuestionBank::questionText(order[position])
                 << englishCaption(state.test.answerAt(position)) << QString();
    QCOMPARE(lines, expected);
}

void TestEngine::typeNamesInSentencesAndAlone_data()
{
    QTest::addColumn<Tallies>("tallies");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("report");
    QTest::addColumn<QStringList>("document");

    QTest::newRow("wing The Performer")
        << Tallies{1, 5, 4, 2, 0, 0, 0, 0, 0}
        << QStringList{u"Your personality type is <The Helper>"_s,
                       u"Your Wing is <The Performer>"_s}
        << QStringList{u"Your Personality Type is <The Helper>"_s,
                       u"Your Wing is <The Performer>"_s}
        << QStringList{u"Personality Type: <The Helper>"_s, u"Wing Name: <The Performer>"_s};
    // The balanced wing's two neighbours are headings of their own.
    QTest::newRow("balanced") << Tallies{6, 2, 0, 0, 0, 0, 0, 0, 2}
                              << QStringList{u"Your personality type is <The Perfectionist>"_s,
                                             u"Your Wing is Balanced"_s}
                              << QStringList{u"Your Personality Type is <The Perfectionist>"_s,
                                             u"Your Wing is Balanced"_s, u"[The Mediator]"_s,
                                             u"[The Helper]"_s}
                              << QStringList{u"Personality Type: <The Perfectionist>"_s,
                                             u"Wing Name: Balanced"_s};
}

// A type name that follows a caption takes the form a language gives it inside a sentence;
// a name standing alone keeps the legend's form.
void TestEngine::typeNamesInSentencesAndAlone()
{
    QFETCH(Tallies, tallies);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, report);
    QFETCH(QStringList, document);

    NameFormTranslator translator;
    // Installing needs the QCoreApplication that QTEST_GUILESS_MAIN creates.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The guard removes the translator when the slot returns, also after a failing check returns
    // early, so later slots see English names.
    const auto removeTranslator =
        qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    // A catalogue built while the translator is installed gives the standalone form for a plain
    // name lookup.
    QCOMPARE(TypeCatalogue().typeName(Observer), u"[The Observer]"_s);

    ProgramState state;
    prepareShuffled(state, sheetForTallies(tallies));
    scoreAnswers(state);
    const ResultCaptionTexts texts = resultCaptions(state);
    // Captions put the name inside a sentence, so they carry the "<...>" form. "Balanced" is not a
    // type name and stays as it is.
    QCOMPARE((QStringList{texts.personality, texts.wing}), captions);

    RecordingSink reportSink;
    writeResultReport(state, reportSink);
    // Only lines naming a type or the balanced wing are compared. The balanced neighbours appear
    // as standalone headings in the "[...]" form.
    QCOMPARE(linesNamingTypes(reportSink.text()), report);

    RecordingSink documentSink;
    // The document is composed from the same state and the personality description the captions
    // gave.
    composeResultDocument(state, texts.personalityDescription, documentSink);
    QCOMPARE(linesNamingTypes(documentSink.text()), document);
}

QTEST_GUILESS_MAIN(TestEngine)
#include "tst_engine.moc"
