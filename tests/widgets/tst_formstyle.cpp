// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "engine/twips.h"
#include "widgets/formstyle.h"
#include "widgets/programlook.h"

#include "textfit.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The wizard's row of answers as designed: three option buttons side by side, in the
// bold form font of the language.
struct AnswerRow
{
    explicit AnswerRow(const QStringList &captions)
    {
        window->resize(Twips::size(6210, 4080));
        const QList<QRect> designed{Twips::rect(3360, 2250, 825, 375),
                                    Twips::rect(4185, 2250, 735, 375),
                                    Twips::rect(4920, 2250, 1245, 375)};
        for (qsizetype index = 0; index < designed.size(); ++index) {
            auto *option = new QRadioButton(captions.at(index), window.get());
            option->setObjectName(u"option %1"_s.arg(index));
            option->setFont(FormStyle::font(8.25, true));
            option->setGeometry(designed.at(index));
            options << option;
        }
    }
    QList<QRect> geometries() const
    {
        QList<QRect> list;
        for (const QAbstractButton *option : options)
            list << option->geometry();
        return list;
    }
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QList<QAbstractButton *> options;
};

} // namespace

class TestFormStyle : public QObject
{
    Q_OBJECT
public:
    static void initMain() { prepareProgramLook(); }

private Q_SLOTS:
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void answerRowFitsItsCaptions_data();
    void answerRowFitsItsCaptions();
};

void TestFormStyle::answerRowFitsItsCaptions_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("captions");
    // Whether the captions already stand clear of each other in the designed row.
    QTest::addColumn<bool>("designFits");

    QTest::newRow("English") << QLocale(QLocale::English)
                             << QStringList{u"Yes"_s, u"No"_s, u"May Be"_s} << true;
    // "Nein" ends a pixel before the indicator of "Vielleicht".
    QTest::newRow("German") << QLocale(QLocale::German)
                            << QStringList{u"Ja"_s, u"Nein"_s, u"Vielleicht"_s} << false;
    // "Возможно" runs past the end of its button.
    QTest::newRow("Russian") << QLocale(QLocale::Russian)
                             << QStringList{u"Да"_s, u"Нет"_s, u"Возможно"_s} << false;
    // "いいえ" runs into the indicator of the option after it.
    QTest::newRow("Japanese") << QLocale(QLocale::Japanese)
                              << QStringList{u"はい"_s, u"いいえ"_s, u"どちらとも言えない"_s}
                              << false;
}

// Fitted to its captions, the row shows every caption whole and clear of the next option's
// indicator, keeps its right edge and its gaps, and keeps its design where that fitted.
void TestFormStyle::answerRowFitsItsCaptions()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, captions);
    QFETCH(bool, designFits);
    QLocale::setDefault(locale);

    AnswerRow row(captions);
    const QList<QRect> designed = row.geometries();
    const QStringList designFaults =
        textsNotFitting(row.window.get()) + textsOverlapping(row.window.get());
    QCOMPARE(designFaults.isEmpty(), designFits);

    FormStyle::fitRowToCaptions(row.options);
    const QList<QRect> fitted = row.geometries();
    const QStringList faults =
        textsNotFitting(row.window.get()) + textsOverlapping(row.window.get());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    if (designFits)
        QCOMPARE(fitted, designed);
    QCOMPARE(fitted.constLast().right(), designed.constLast().right());
    for (qsizetype index = 1; index < fitted.size(); ++index)
        QCOMPARE(fitted[index].left() - fitted[index - 1].right(),
                 designed[index].left() - designed[index - 1].right());
}

QTEST_MAIN(TestFormStyle)
#include "tst_formstyle.moc"
