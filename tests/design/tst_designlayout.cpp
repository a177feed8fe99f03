// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "design/designlayout.h"

#include "textfit.h"

#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The form font of the default locale's language, as the program's windows use it.
QFont formFont(bool bold = false)
{
    QFont font;
    QStringList families{u"Verdana"_s, u"DejaVu Sans"_s, u"Sans Serif"_s};
    if (QLocale().language() == QLocale::Japanese)
        families << u"Noto Sans CJK JP"_s;
    if (QLocale().language() == QLocale::Chinese)
        families << u"Noto Sans CJK SC"_s;
    font.setFamilies(families);
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

// A window designed by hand: a frame holding a caption, and a button below the frame.
struct Framed
{
    Framed(const QString &text, int captionHeight, Qt::LayoutDirection direction, bool boxed)
        : design{{4500, 1800},
                 {{"frame", {0, 0, 4500, 15 * (40 + captionHeight)}},
                  {"caption", {150, 300, 3000, 15 * captionHeight}, "frame"},
                  {"button", {150, 15 * (50 + captionHeight), 1500, 345}}}}
    {
        window->setLayoutDirection(direction);
        window->setFont(formFont());
        frame->setObjectName(u"frame"_s);
        caption->setObjectName(u"caption"_s);
        button->setObjectName(u"button"_s);
        caption->setText(text);
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (boxed) {
            caption->setFrameStyle(QFrame::Box | QFrame::Plain);
            caption->setLineWidth(2);
            caption->setMargin(3);
        }
        layout = new DesignLayout(window.get(), design);
    }
    Design::Window design;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QGroupBox *frame = new QGroupBox(window.get());
    QLabel *caption = new QLabel(frame);
    QPushButton *button = new QPushButton(u"OK"_s, window.get());
    DesignLayout *layout = nullptr;
};

// The wizard's row of answers: three option buttons side by side, in the bold form font.
struct AnswerRow
{
    explicit AnswerRow(const QStringList &captions)
        : design{{6210, 4080},
                 {{.name = "option 0", .twips = {3360, 2250, 825, 375}, .row = 1},
                  {.name = "option 1", .twips = {4185, 2250, 735, 375}, .row = 1},
                  {.name = "option 2", .twips = {4920, 2250, 1245, 375}, .row = 1}}}
    {
        for (qsizetype index = 0; index < captions.size(); ++index) {
            auto *option = new QRadioButton(captions.at(index), window.get());
            option->setObjectName(u"option %1"_s.arg(index));
            option->setFont(formFont(true));
            options << option;
        }
        new DesignLayout(window.get(), design);
    }
    QList<QRect> geometries() const
    {
        QList<QRect> list;
        for (const QWidget *option : options)
            list << option->geometry();
        return list;
    }
    Design::Window design;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QList<QWidget *> options;
};

} // namespace

class TestDesignLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void windowGrowsToItsTexts_data();
    void windowGrowsToItsTexts();
    void answerRowFitsItsCaptions_data();
    void answerRowFitsItsCaptions();
    void placesAgainWhenATextChanges();
};

void TestDesignLayout::windowGrowsToItsTexts_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("captionHeight");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<bool>("fitsAsDesigned");
    QTest::addColumn<bool>("boxed"); // the caption has a frame and margins around its text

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

// Placed from its design, a window shows each text whole; the caption grows by what its
// lines lack, its frame and the button below the frame and the window by as much, mirrored
// right to left. A design whose texts fit stays exactly as it is.
void TestDesignLayout::windowGrowsToItsTexts()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(int, captionHeight);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, fitsAsDesigned);
    QFETCH(bool, boxed);
    QLocale::setDefault(locale);

    Framed design(text, captionHeight, direction, boxed);
    QWidget *window = design.window.get();
    const QStringList faults = textsNotFitting(window) + textsOverlapping(window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    const int growth = design.caption->height() - captionHeight;
    QCOMPARE(growth > 0, !fitsAsDesigned);
    const auto mirrored = [direction](const QRect &rect, int width) {
        return direction == Qt::RightToLeft
                   ? QRect(width - rect.x() - rect.width(), rect.y(), rect.width(), rect.height())
                   : rect;
    };
    QCOMPARE(design.frame->geometry(), QRect(0, 0, 300, 40 + captionHeight + growth));
    QCOMPARE(design.caption->geometry(), mirrored(QRect(10, 20, 200, captionHeight + growth), 300));
    QCOMPARE(design.button->geometry(),
             mirrored(QRect(10, 50 + captionHeight + growth, 100, 23), 300));
    QCOMPARE(window->minimumHeight(), 120 + growth);
    QCOMPARE(window->maximumHeight(), 120 + growth);
}

void TestDesignLayout::answerRowFitsItsCaptions_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<bool>("designFits"); // whether the captions fit the designed row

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

// A row placed from its design shows every caption whole and clear of the next option's
// indicator, keeps its right edge and its gaps, and keeps its design where that fits.
void TestDesignLayout::answerRowFitsItsCaptions()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, captions);
    QFETCH(bool, designFits);
    QLocale::setDefault(locale);

    AnswerRow row(captions);
    const QList<QRect> designed{{224, 150, 55, 25}, {279, 150, 49, 25}, {328, 150, 83, 25}};
    const QList<QRect> fitted = row.geometries();
    const QStringList faults =
        textsNotFitting(row.window.get()) + textsOverlapping(row.window.get());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    QCOMPARE(fitted == designed, designFits);
    QCOMPARE(fitted.constLast().right(), designed.constLast().right());
    for (qsizetype index = 1; index < fitted.size(); ++index)
        QCOMPARE(fitted[index].left() - fitted[index - 1].right(),
                 designed[index].left() - designed[index - 1].right());
}

// A caption in a frame that gets a longer text is placed again, in its frame, once the
// events are processed: it grows, and what stands below moves down.
void TestDesignLayout::placesAgainWhenATextChanges()
{
    QLocale::setDefault(QLocale(QLocale::English));
    Framed design(u"Short."_s, 15, Qt::LeftToRight, false);
    design.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(design.window.get()));
    QCOMPARE(design.caption->height(), 15);
    const int buttonTop = design.button->y();
    design.caption->setText(u"A caption long enough to wrap onto a second line and a third, "
                            "and then onto a fourth line of its frame."_s);
    QTRY_VERIFY(design.caption->height() > 15);
    QCOMPARE(design.button->y(), buttonTop + design.caption->height() - 15);
    QVERIFY(textsNotFitting(design.window.get()).isEmpty());
}

QTEST_MAIN(TestDesignLayout)
#include "tst_designlayout.moc"
