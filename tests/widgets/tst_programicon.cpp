#include "widgets/programicon.h"
#include "widgets/programiconpixels.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTest>

// The program icon's compiled-in pixels against the PNGs they were made from.
class TestProgramIcon : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void matchesPng_data();
    void matchesPng();
    void offersOnlyWindowSizes();
};

void TestProgramIcon::matchesPng_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 22, 24, 32, 48, 64})
        QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(size))) << size;
}

// The compiled-in array of a size, as an image.
QImage compiledPixels(int size)
{
    using namespace ProgramIconPixels;
    const std::uint32_t *pixels = size == 16   ? Icon16
                                  : size == 22 ? Icon22
                                  : size == 24 ? Icon24
                                  : size == 32 ? Icon32
                                  : size == 48 ? Icon48
                                               : Icon64;
    return QImage(reinterpret_cast<const uchar *>(pixels), size, size, size * 4,
                  QImage::Format_ARGB32);
}

void TestProgramIcon::matchesPng()
{
    QFETCH(int, size);
    QImageReader reader(QStringLiteral(RDZ_ICON_DIR "/rodezizoviz-%1.png").arg(size));
    const QImage png = reader.read();
    QVERIFY2(!png.isNull(), qPrintable(reader.errorString()));

    // A PNG changed without running data/icons/make_icon_pixels.py again fails here.
    QCOMPARE(compiledPixels(size), png.convertToFormat(QImage::Format_ARGB32));

    // What a window shows: both sides through the same conversion to a pixmap.
    const QImage expected =
        QPixmap::fromImage(png).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage shown =
        programIcon().pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown.size(), QSize(size, size));
    QCOMPARE(shown, expected);
}

void TestProgramIcon::offersOnlyWindowSizes()
{
    const QList<QSize> sizes = programIcon().availableSizes();
    QCOMPARE(sizes, (QList<QSize>{{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
}

QTEST_MAIN(TestProgramIcon)
#include "tst_programicon.moc"
