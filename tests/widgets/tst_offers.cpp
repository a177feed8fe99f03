// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "widgets/linklabel.h"
#include "widgets/offers.h"
#include "widgets/programlook.h"

#include "accessibilitycheck.h"
#include "programtest.h"
#include "urlcatcher.h"
#include "windowcheck.h"

#include <QApplication>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using Offer = OfferPair::Offer;

namespace {

// A band with the pair and a button beside it, shown.
struct Band
{
    Band(Offer front, QPalette::ColorRole ground)
    {
        window->resize(400, 120);
        auto *band = new QWidget(window.get());
        band->setObjectName(QStringLiteral("band"));
        band->setGeometry(0, 0, 400, 120);
        offers = std::make_unique<OfferPair>(band, front, OfferPair::Look{.ground = ground});
        // Where a window's design would place them: one rectangle for both.
        for (const Offer offer : {Offer::Cobrand, Offer::FullBrand})
            offers->caption(offer)->setGeometry(10, 10, 300, 60);
        auto *button = new QPushButton(QStringLiteral("Donate"), band);
        button->setObjectName(QStringLiteral("button"));
        button->setGeometry(320, 10, 60, 30);
        window->show();
        this->band = band;
    }
    ~Band() = default;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QWidget *band = nullptr;
    std::unique_ptr<OfferPair> offers;

    // The widget a click in the middle of the pair reaches.
    QWidget *seen() const { return band->childAt(QPoint(160, 40)); }
};

QString nameOf(Offer offer)
{
    return offer == Offer::Cobrand ? QStringLiteral("lblCobrand") : QStringLiteral("lblFullBrand");
}

QString pageOf(Offer offer)
{
    return offer == Offer::Cobrand ? QStringLiteral("co-brand") : QStringLiteral("fully-branded");
}

Offer other(Offer offer)
{
    return offer == Offer::Cobrand ? Offer::FullBrand : Offer::Cobrand;
}

} // namespace

Q_DECLARE_METATYPE(OfferPair::Offer)

class TestOffers : public ProgramTest
{
    Q_OBJECT

private Q_SLOTS:
    // The rows carry the offer put in front when the pair is built, and the one brought to
    // the front afterwards (the welcome window's rotation).
    void onlyTheOfferInFrontCounts_data()
    {
        QTest::addColumn<Offer>("built");
        QTest::addColumn<Offer>("front");
        QTest::newRow("co-branding, left") << Offer::Cobrand << Offer::Cobrand;
        QTest::newRow("fully branded, left") << Offer::FullBrand << Offer::FullBrand;
        QTest::newRow("co-branding, then fully branded") << Offer::Cobrand << Offer::FullBrand;
        QTest::newRow("fully branded, then co-branding") << Offer::FullBrand << Offer::Cobrand;
    }
    void onlyTheOfferInFrontCounts()
    {
        QFETCH(Offer, built);
        QFETCH(Offer, front);
        Band band(built, QPalette::Button);
        band.offers->bringToFront(front);
        QCOMPARE(band.offers->front(), front);
        LinkLabel *shown = band.offers->caption(front);
        LinkLabel *behind = band.offers->caption(other(front));
        QCOMPARE(shown->objectName(), nameOf(front));
        QCOMPARE(shown->geometry(), behind->geometry());

        // Seen and clicked.
        QCOMPARE(band.seen(), shown);
        UrlCatcher catcher;
        QTest::mouseClick(band.seen(), Qt::LeftButton);
        QCOMPARE(catcher.pageKeys(), QStringList{pageOf(front)});
        // Reached by Tab, read as a link; the one behind neither.
        QCOMPARE(shown->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(behind->focusPolicy(), Qt::NoFocus);
        QVERIFY(verifyReadAsLink(shown, shown->text(), pageOf(front)));
        QStringList listed = accessibleChildren(band.band);
        listed.sort();
        QStringList expected{nameOf(front), QStringLiteral("button")};
        expected.sort();
        QCOMPARE(listed, expected);
    }

    // Blue captions on the desktop's ground, or a light one where a dark theme would hide them.
    void legibleUnderADarkTheme_data()
    {
        QTest::addColumn<int>("ground");
        QTest::newRow("on the button colour") << int(QPalette::Button);
        QTest::newRow("on the window colour") << int(QPalette::Window);
    }
    void legibleUnderADarkTheme()
    {
        QFETCH(int, ground);
        const ScopedDarkPalette dark;
        Band band(Offer::Cobrand, QPalette::ColorRole(ground));
        QVERIFY(QTest::qWaitForWindowExposed(band.window.get()));
        for (Offer offer : {Offer::Cobrand, Offer::FullBrand}) {
            band.offers->bringToFront(offer);
            LinkLabel *caption = band.offers->caption(offer);
            QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(0, 0, 255));
            const QColor drawn = drawnBackground(caption);
            QVERIFY2(contrastRatio(QColor(0, 0, 255), drawn) >= 4.5, qPrintable(drawn.name()));
        }
    }
};

QTEST_MAIN(TestOffers)
#include "tst_offers.moc"
