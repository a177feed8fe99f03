// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "widgets/offers.h"

#include "access/accessibility.h"
#include "widgets/formstyle.h"
#include "widgets/linklabel.h"

#include <QCoreApplication>

OfferPair::OfferPair(QWidget *band, Offer front, const Look &look)
{
    // The colour is left at LinkBlue, so the legibility check below tests the same blue the
    // captions are drawn in.
    const LinkLabel::Look offer{.bold = true, .alignment = look.alignment};
    m_fullBrand = LinkLabel::create(QStringLiteral("lblFullBrand"), Offers::fullBrandCaption(),
                                    QStringLiteral("fully-branded"), band, offer);
    m_cobrand = LinkLabel::create(QStringLiteral("lblCobrand"), Offers::cobrandCaption(),
                                  QStringLiteral("co-brand"), band, offer);
    // Both captions get an opaque ground, so the one behind cannot show through the one in front.
    for (LinkLabel *label : {m_fullBrand, m_cobrand})
        FormStyle::paintBackground(label,
                                   FormStyle::legibleBackground(look.ground, FormStyle::LinkBlue));
    // The stacking is settled first, so the caption behind is already covered when the band's
    // covered children are left out.
    bringToFront(front);
    Accessibility::leaveOutCoveredChildren(band);
}

void OfferPair::bringToFront(Offer offer)
{
    m_front = offer;
    LinkLabel *shown = caption(offer);
    shown->raise();
    // Only the caption in front takes the focus. The one behind gets NoFocus, so Tab never lands
    // on a caption that cannot be seen.
    m_cobrand->setFocusPolicy(shown == m_cobrand ? Qt::StrongFocus : Qt::NoFocus);
    m_fullBrand->setFocusPolicy(shown == m_fullBrand ? Qt::StrongFocus : Qt::NoFocus);
}

LinkLabel *OfferPair::caption(Offer offer) const
{
    // Any offer other than Cobrand gives the full-brand caption.
    return offer == Offer::Cobrand ? m_cobrand : m_fullBrand;
}

namespace Offers {

QString cobrandCaption()
{
    // "&&" shows as one "&" after LinkLabel::displayText. A single "&" would be taken as an access
    // key and dropped.
    return QCoreApplication::translate(
        "Offers", "Co-brand this software for your site.  Increase loyalty and traffic to "
                  "your site. Put your site's name &&  link here. See \"Help\" for "
                  "details.    Click Here for more info on co-branding.");
}

QString fullBrandCaption()
{
    return QCoreApplication::translate(
        "Offers", "Home Business Opportunity. Start your own Internet business and make "
                  "money online. Get this software fully branded for your website. Click "
                  "here for more details.");
}

} // namespace Offers
