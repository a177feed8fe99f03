// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "windows/aboutbox.h"

#include "engine/appidentity.h"
#include "engine/twips.h"
#include "widgets/caption.h"
#include "widgets/fixeddesign.h"
#include "widgets/formstyle.h"
#include "widgets/linklabel.h"
#include "widgets/mirroring.h"
#include "widgets/programicon.h"
#include "widgets/screenfit.h"
#include "widgets/webpage.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

AboutBox::AboutBox(QWidget *opener) : QDialog(opener)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(windowCaption());
    setWindowIcon(programIcon());
    setFont(FormStyle::font(8.25));
    setFixedSize(Twips::size(7035, 3420));
    FormStyle::paintBackground(this, FormStyle::Orange);
    // Every text of the box is white; the labels draw no background of their own.
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);

    buildTexts();
    buildLinks();
    buildLineAndButton();
    FixedDesign::growToTexts(this);
    Mirroring::mirrorFixedDesign(this);
    ScreenFit::fitFixedDesign(this);
}

void AboutBox::buildTexts()
{
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setAccessibleName(QStringLiteral("RO Dezizoviz Izuvaded"));
    picture->setPixmap(programIcon().pixmap(32, 32));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setGeometry(Twips::rect(150, 150, 480, 480));

    Caption::create(this, QStringLiteral("Label2"), windowCaption(),
                    Twips::rect(1080, 150, 3345, 240),
                    {.font = FormStyle::font(9.75, true),
                     .alignment = Qt::AlignLeft | Qt::AlignTop,
                     .sizedToText = true});

    Caption::create(this, QStringLiteral("Label1"),
                    tr("RO Dezizoviz Izuvaded is an interactive and interesting tool to judge your "
                       "personality and analyze your nature. It is principally a diagnostic tool "
                       "for one's emotional and expressive outlook on life, which empowers to "
                       "understand better about self and others. It plots the 9 distinct "
                       "personality types and depicts how these types move during stressful and "
                       "under flourishing situations."),
                    Twips::rect(1110, 390, 5895, 1425),
                    {.font = FormStyle::font(8.25),
                     .alignment = Qt::AlignLeft | Qt::AlignTop,
                     .wordWrap = true});

    Caption::create(this, QStringLiteral("Label3"),
                    tr("Home Business Opportunity. Start your own Internet business and make money "
                       "online. Get this software fully branded for your website."),
                    Twips::rect(120, 2070, 6885, 435),
                    {.font = FormStyle::font(8.25, true),
                     .alignment = Qt::AlignLeft | Qt::AlignTop,
                     .wordWrap = true});
}

void AboutBox::buildLinks()
{
    const auto makeLink = [this](const QString &name, const QString &caption, int left, int top,
                                 const QString &pageKey) {
        auto *link = new LinkLabel(caption, this);
        link->setObjectName(name);
        link->setFont(FormStyle::font(8.25));
        link->move(Twips::toPixels(left), Twips::toPixels(top));
        link->adjustSize();
        link->opensPage(pageKey);
    };
    makeLink(QStringLiteral("lblHomePage"), tr("Click here to visit ") + makerSiteAddress(), 2955,
             1710, QStringLiteral("home-page"));
    // Under the offer text: the fully branded copy, not co-branding.
    makeLink(QStringLiteral("lblCoBrand"), tr("Click here for more details."), 4650, 2565,
             QStringLiteral("fully-branded"));
}

void AboutBox::buildLineAndButton()
{
    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(2);
    // Two pixels thick, centred on its row; drawn in the ordinary text colour.
    const QRect span = Twips::rect(-60, 2910, 7140, 0);
    line->setGeometry(span.left(), span.top() - 1, span.width(), 2);
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
    line->setPalette(palette);

    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(Twips::rect(5745, 3000, 1260, 345));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Enter closes the box as OK does; the links are there for Tab and a click.
    ok->setDefault(true);
    ok->setFocus();
}
