// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "windows/aboutbox.h"

#include "design/designlayout.h"
#include "engine/appidentity.h"
#include "widgets/caption.h"
#include "widgets/formstyle.h"
#include "widgets/linklabel.h"
#include "widgets/programicon.h"
#include "widgets/webpage.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

// Sizes are in twips: at 15 twips to a pixel, Picture1's 480 is the 32 pixels of the icon drawn in
// it, and the 30 of Line1 its two-pixel line.
const Design::Window &AboutBox::design()
{
    using Design::Sizing;
    // Built once, on the first call, and shared by every box. Its entries carry the object names
    // the build methods give the controls.
    static const Design::Window window{
        {7035, 3420},
        {
            {"Picture1", {150, 150, 480, 480}},
            {"Label2", {1080, 150, 3345, 240}, nullptr, Sizing::Text},
            {"Label1", {1110, 390, 5895, 1425}},
            {"lblHomePage", {2955, 1710, 4050, 195}, nullptr, Sizing::Text},
            {"Label3", {120, 2070, 6885, 435}},
            {"lblCoBrand", {4650, 2565, 2355, 195}, nullptr, Sizing::Text},
            // From -60 to 7080 on the row at 2910: two pixels thick, centred on the row.
            {"Line1", {-60, 2895, 7140, 30}},
            {"cmdOK", {5745, 3000, 1260, 345}},
        },
        Design::Fit::Fixed};
    return window;
}

AboutBox::AboutBox(QWidget *opener) : QDialog(opener)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(windowCaption());
    setWindowIcon(programIcon());
    setFont(FormStyle::font(8.25));
    // The palette is changed after the orange background is painted.
    FormStyle::paintBackground(this, FormStyle::Orange);
    // Every text of the box is white; the labels draw no background of their own.
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);

    // Each control is made before the layout, which comes last, once every named control exists.
    buildTexts();
    buildLinks();
    buildLineAndButton();
    new DesignLayout(this, design());
}

void AboutBox::buildTexts()
{
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setAccessibleName(QStringLiteral("RO Dezizoviz Izuvaded"));
    picture->setPixmap(programIcon().pixmap(32, 32));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The heading repeats the window's caption, in a larger bold type.
    Caption::create(
        this, QStringLiteral("Label2"), windowCaption(),
        {.font = FormStyle::font(9.75, true), .alignment = Qt::AlignLeft | Qt::AlignTop});

    Caption::create(this, QStringLiteral("Label1"),
                    tr("RO Dezizoviz Izuvaded is an interactive and interesting tool to judge your "
                       "personality and analyze your nature. It is principally a diagnostic tool "
                       "for one's emotional and expressive outlook on life, which empowers to "
                       "understand better about self and others. It plots the 9 distinct "
                       "personality types and depicts how these types move during stressful and "
                       "under flourishing situations."),
                    {.font = FormStyle::font(8.25),
                     .alignment = Qt::AlignLeft | Qt::AlignTop,
                     .wordWrap = true});

    Caption::create(this, QStringLiteral("Label3"),
                    tr("Home Business Opportunity. Start your own Internet business and make money "
                       "online. Get this software fully branded for your website."),
                    {.font = FormStyle::font(8.25, true),
                     .alignment = Qt::AlignLeft | Qt::AlignTop,
                     .wordWrap = true});
}

void AboutBox::buildLinks()
{
    // Each link is a child of the box, so the box deletes it; only the page key decides which page
    // a click opens.
    const auto makeLink = [this](const QString &name, const QString &caption,
                                 const QString &pageKey) {
        auto *link = new LinkLabel(caption, this);
        link->setObjectName(name);
        link->setFont(FormStyle::font(8.25));
        link->opensPage(pageKey);
    };
    // Only the prefix is translated; the site address is added to it unchanged.
    makeLink(QStringLiteral("lblHomePage"), tr("Click here to visit ") + makerSiteAddress(),
             QStringLiteral("home-page"));
    // Under the offer text: the fully branded copy, not co-branding.
    makeLink(QStringLiteral("lblCoBrand"), tr("Click here for more details."),
             QStringLiteral("fully-branded"));
}

void AboutBox::buildLineAndButton()
{
    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(2);
    // Drawn in the ordinary text colour.
    QPalette palette = line->palette();
    // The box set white as every child's text colour; without this the line would take it too, so
    // it is set back to the application's own colour.
    palette.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
    line->setPalette(palette);

    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    // accept() ends the modal loop of the caller's exec().
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Enter closes the box as OK does; the links are there for Tab and a click.
    ok->setDefault(true);
    // Asked for before the box is shown, so it opens with OK focused rather than the first link.
    ok->setFocus();
}
