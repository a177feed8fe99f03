// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QPalette>

class LinkLabel;
class QString;
class QWidget;

// The maker's two offers, shown as link captions in several windows.
namespace Offers {

QString cobrandCaption();
QString fullBrandCaption();

} // namespace Offers

// The maker's two offers ("lblCobrand", "lblFullBrand") as bold link captions that share
// one rectangle of a band. Both are opaque: only the one in front can be seen and clicked,
// so only it takes the focus, and a screen reader does not find the one behind.
class OfferPair
{
public:
    enum class Offer
    {
        Cobrand,
        FullBrand
    };

    struct Look
    {
        Qt::Alignment alignment = Qt::AlignCenter;
        // The desktop colour the captions stand on, unless the blue would not be legible on it.
        QPalette::ColorRole ground = QPalette::Button;
    };

    // Builds both captions on the band with the given one in front; the band's window
    // places them, in one rectangle.
    OfferPair(QWidget *band, Offer front, const Look &look);

    void bringToFront(Offer offer);
    Offer front() const { return m_front; }
    LinkLabel *caption(Offer offer) const;

private:
    LinkLabel *m_cobrand = nullptr;
    LinkLabel *m_fullBrand = nullptr;
    Offer m_front = Offer::Cobrand;
};
