// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "programtest.h"
#include "widgets/programicon.h"
#include "widgets/programlook.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTest>

// The program icon, built into the program, against the PNGs in data/icons.
class TestProgramIcon : public ProgramTest
{
    Q_OBJECT

private Q_SLOTS:
    // First: once any image format plugin is loaded, it stays.
    void loadsNoImageFormatPlugin();
    void matchesPng_data();
    void matchesPng();
    void offersOnlyWindowSizes();
};

namespace {

// The image format plugins this process has loaded.
QStringList imageFormatPluginsLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read /proc/self/maps");
    QStringList loaded;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype at = line.indexOf("/imageformats/");
        if (at >= 0 && !loaded.contains(QString::fromUtf8(line.mid(at))))
            loaded.append(QString::fromUtf8(line.mid(at)));
    }
    return loaded;
}

} // namespace

void TestProgramIcon::loadsNoImageFormatPlugin()
{
    QVERIFY2(imageFormatPluginsLoaded().isEmpty(),
             qPrintable(imageFormatPluginsLoaded().join(u' ')));
    const QIcon icon = programIcon();
    QVERIFY(!icon.pixmap(QSize(32, 32)).isNull());
    QVERIFY2(imageFormatPluginsLoaded().isEmpty(),
             qPrintable(imageFormatPluginsLoaded().join(u' ')));

    // The check sees plugins: the same picture read with its format left to guess loads
    // them (Qt's own GIF, ICO and JPEG readers are plugins).
    QImageReader guessing(QStringLiteral(":/icons/rodezizoviz-32.png"));
    QVERIFY2(!guessing.read().isNull(), qPrintable(guessing.errorString()));
    QVERIFY(!imageFormatPluginsLoaded().isEmpty());
}

void TestProgramIcon::matchesPng_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 22, 24, 32, 48, 64})
        QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(size))) << size;
}

void TestProgramIcon::matchesPng()
{
    QFETCH(int, size);
    QImageReader reader(QStringLiteral(RDZ_ICON_DIR "/rodezizoviz-%1.png").arg(size));
    const QImage png = reader.read();
    QVERIFY2(!png.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(png.size(), QSize(size, size));

    // What a window shows, at its own size: both sides through the same conversion to a
    // pixmap.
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
