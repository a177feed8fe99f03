// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "widgets/fixeddesign.h"
#include "widgets/formstyle.h"
#include "widgets/mirroring.h"
#include "widgets/programlook.h"

#include "textfit.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using FixedDesign::Control;

Q_DECLARE_METATYPE(QList<Control>)

namespace {

// A window designed by hand: a frame holding a caption, and a button below the frame, in
// the form font of the default locale's language.
struct Design
{
    Design(const QString &text, int captionHeight, Qt::LayoutDirection direction, bool framed)
    {
        if (framed) {
            caption->setFrameStyle(QFrame::Box | QFrame::Plain);
            caption->setLineWidth(2);
            caption->setMargin(3);
        }
        window->setLayoutDirection(direction);
        window->setFont(FormStyle::font(8.25));
        window->setFixedSize(300, 120);
        frame->setGeometry(0, 0, 300, 40 + captionHeight);
        caption->setText(text);
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        caption->setGeometry(10, 20, 200, captionHeight);
        button->setGeometry(10, 50 + captionHeight, 100, 23);
    }
    QList<QRect> geometries() const
    {
        return {frame->geometry(), caption->geometry(), button->geometry()};
    }
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QGroupBox *frame = new QGroupBox(window.get());
    QLabel *caption = new QLabel(frame);
    QPushButton *button = new QPushButton(u"OK"_s, window.get());
};

} // namespace

class TestFixedDesign : public QObject
{
    Q_OBJECT
public:
    static void initMain() { prepareProgramLook(); }

private Q_SLOTS:
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void grownToTexts_data();
    void grownToTexts();
    void windowGrowsToItsTexts_data();
    void windowGrowsToItsTexts();
};

void TestFixedDesign::grownToTexts_data()
{
    QTest::addColumn<QList<Control>>("design");
    QTest::addColumn<QList<QRect>>("expected");
    QTest::addColumn<int>("growth");

    QTest::newRow("texts that fit stay as designed")
        << QList<Control>{{{10, 10, 200, 30}, 16}, {{10, 50, 80, 23}, 0}}
        << QList<QRect>{{10, 10, 200, 30}, {10, 50, 80, 23}} << 0;
    // The welcome window's banner: its two lines need 32 px of 29.
    QTest::newRow("what stands below moves as far as the label grows")
        << QList<Control>{{{10, 6, 370, 29}, 32}, {{10, 36, 370, 20}, 20}, {{0, 60, 400, 100}, 0}}
        << QList<QRect>{{10, 6, 370, 32}, {10, 39, 370, 20}, {0, 63, 400, 100}} << 3;
    QTest::newRow("listed from the bottom up")
        << QList<Control>{{{0, 60, 400, 100}, 0}, {{10, 36, 370, 20}, 20}, {{10, 6, 370, 29}, 32}}
        << QList<QRect>{{0, 63, 400, 100}, {10, 39, 370, 20}, {10, 6, 370, 32}} << 3;
    QTest::newRow("what stands beside stays")
        << QList<Control>{{{10, 10, 100, 15}, 17}, {{120, 10, 80, 23}, 0}, {{120, 15, 80, 10}, 0}}
        << QList<QRect>{{10, 10, 100, 17}, {120, 10, 80, 23}, {120, 15, 80, 10}} << 2;
    QTest::newRow("a row below stays level across the columns")
        << QList<Control>{{{10, 10, 100, 15}, 17}, {{10, 40, 80, 23}, 0}, {{300, 40, 80, 23}, 0}}
        << QList<QRect>{{10, 10, 100, 17}, {10, 42, 80, 23}, {300, 42, 80, 23}} << 2;
    // The wizard's reminder and counter, one under the other in their frame.
    QTest::newRow("labels one under the other add up")
        << QList<Control>{{{4, 10, 403, 15}, 17}, {{6, 34, 405, 15}, 17}, {{0, 60, 414, 50}, 0}}
        << QList<QRect>{{4, 10, 403, 17}, {6, 36, 405, 17}, {0, 64, 414, 50}} << 4;
    QTest::newRow("labels side by side: the taller growth moves what is below")
        << QList<Control>{{{0, 0, 100, 15}, 17}, {{120, 0, 100, 15}, 20}, {{0, 30, 220, 20}, 0}}
        << QList<QRect>{{0, 0, 100, 17}, {120, 0, 100, 20}, {0, 35, 220, 20}} << 5;
    // The chart's type captions, sized to their text, over the report box, which covers
    // the captions below it.
    QTest::newRow("a text running into a control pushes it down as far")
        << QList<Control>{{{32, 250, 40, 16}, 16},
                          {{8, 264, 685, 139}, 0},
                          {{12, 474, 200, 14}, 14}}
        << QList<QRect>{{32, 250, 40, 16}, {8, 266, 685, 139}, {12, 476, 200, 14}} << 2;
    QTest::newRow("a text beside the control it would run into leaves it")
        << QList<Control>{{{32, 250, 40, 16}, 16}, {{80, 264, 100, 139}, 0}}
        << QList<QRect>{{32, 250, 40, 16}, {80, 264, 100, 139}} << 0;
    QTest::newRow("a control without text leaves what lies over it")
        << QList<Control>{{{8, 264, 685, 139}, 0}, {{12, 300, 200, 14}, 14}}
        << QList<QRect>{{8, 264, 685, 139}, {12, 300, 200, 14}} << 0;
    QTest::newRow("a grown frame moves what is below it, not what lies over it")
        << QList<Control>{{{0, 0, 300, 100}, 104, false},
                          {{10, 50, 100, 15}, 15},
                          {{0, 110, 80, 23}, 0}}
        << QList<QRect>{{0, 0, 300, 104}, {10, 50, 100, 15}, {0, 114, 80, 23}} << 4;
    QTest::newRow("nothing designed") << QList<Control>() << QList<QRect>() << 0;
}

// Each text gets the height it needs; what stands below moves down as far, keeping the
// design's gaps and rows; the container grows by the most any lower edge moved.
void TestFixedDesign::grownToTexts()
{
    QFETCH(QList<Control>, design);
    QFETCH(QList<QRect>, expected);
    QFETCH(int, growth);

    const FixedDesign::Grown grown = FixedDesign::grownToTexts(design);
    QCOMPARE(grown.rects, expected);
    QCOMPARE(grown.growth, growth);
}

void TestFixedDesign::windowGrowsToItsTexts_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("captionHeight");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<bool>("fitsAsDesigned");
    QTest::addColumn<bool>("framed"); // the caption has a frame and margins around its text

    const QString reminder = u"どの質問にも、できるだけ正直に答えてください。"_s;
    QTest::newRow("English fits") << QLocale(QLocale::English)
                                  << u"Remember to answer each question."_s << 30 << Qt::LeftToRight
                                  << true << false;
    QTest::newRow("English wraps to more lines")
        << QLocale(QLocale::English)
        << u"Remember to answer each question as truthfully as you can, every one of them."_s << 15
        << Qt::LeftToRight << false << false;
    QTest::newRow("Japanese lines are taller")
        << QLocale(QLocale::Japanese) << reminder << 13 << Qt::LeftToRight << false << false;
    QTest::newRow("Japanese, right to left")
        << QLocale(QLocale::Japanese) << reminder << 13 << Qt::RightToLeft << false << false;
    QTest::newRow("Chinese lines are taller")
        << QLocale(QLocale::Chinese) << u"请尽可能如实地回答每个问题。"_s << 13 << Qt::LeftToRight
        << false << false;
    // The label's frame and margins take room from its text: two lines need them too.
    QTest::newRow("English in a framed label with margins")
        << QLocale(QLocale::English) << u"Remember to answer each question as truthfully."_s
        << 2 * 14 << Qt::LeftToRight << false << true;
}

// A window grown to its texts shows each of them whole; the caption grows by what its
// lines lack, its frame and the button below the frame and the window by as much, in
// either direction. A design whose texts fit stays exactly as it is.
void TestFixedDesign::windowGrowsToItsTexts()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(int, captionHeight);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, fitsAsDesigned);
    QFETCH(bool, framed);
    QLocale::setDefault(locale);

    Design design(text, captionHeight, direction, framed);
    QCOMPARE(textsNotFitting(design.window.get()).isEmpty(), fitsAsDesigned);
    const QList<QRect> designed = design.geometries();

    FixedDesign::growToTexts(design.window.get());
    const QStringList faults =
        textsNotFitting(design.window.get()) + textsOverlapping(design.window.get());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    const QList<QRect> fitted = design.geometries();
    const int growth = fitted[1].height() - designed[1].height();
    QCOMPARE(growth > 0, !fitsAsDesigned);
    QCOMPARE(fitted[0], designed[0].adjusted(0, 0, 0, growth));
    QCOMPARE(fitted[1], designed[1].adjusted(0, 0, 0, growth));
    QCOMPARE(fitted[2], designed[2].translated(0, growth));
    QCOMPARE(design.window->minimumHeight(), 120 + growth);
    QCOMPARE(design.window->maximumHeight(), 120 + growth);

    // Mirrored right to left, the grown design stands where the left-to-right one does,
    // each control at the mirrored place.
    Mirroring::mirrorFixedDesign(design.window.get());
    if (direction == Qt::RightToLeft) {
        QCOMPARE(design.caption->geometry(),
                 QRect(300 - 10 - 200, 20, 200, captionHeight + growth));
        QCOMPARE(design.button->geometry(),
                 QRect(300 - 10 - 100, 50 + captionHeight + growth, 100, 23));
    }
}

QTEST_MAIN(TestFixedDesign)
#include "tst_fixeddesign.moc"
