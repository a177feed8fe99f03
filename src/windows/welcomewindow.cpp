// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "windows/welcomewindow.h"

#include "access/accessibility.h"
#include "access/keyboardaccess.h"
#include "design/designlayout.h"
#include "engine/appidentity.h"
#include "engine/scoring.h"
#include "engine/teststate.h"
#include "widgets/formstyle.h"
#include "widgets/linklabel.h"
#include "widgets/menuentries.h"
#include "widgets/offers.h"
#include "widgets/programicon.h"
#include "widgets/webpage.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

namespace {

const QColor BandBlue{0, 0, 255};

QString descriptionText()
{
    // The run of blanks pushes the last sentence onto a line of its own.
    return WelcomeWindow::tr(
               "RO Dive Ruvazaruv Ivodevod is a wonderful and meaningful software that helps "
               "people understand their personality type and analyze their nature. It generates "
               "your more dominant personality thus helping you in your dealings and profession. "
               "It helps people understand their relations with others thus developing much "
               "stronger bonds between people. RO Dive Ruvazaruv Ivodevod uses the 9 distinct "
               "personality types and shows how these types react and behave in happy and "
               "stressful situations. ") +
           QString(182, u' ') +
           WelcomeWindow::tr(
               "There are 54 Questions which need to be answered to recognize your personality "
               "type.");
}

} // namespace

const Design::Window &WelcomeWindow::design()
{
    using Design::Sizing;
    static const Design::Window window{
        {9315, 4515},
        {
            {"frmMainClient", {0, 0, 9315, 4515}},
            {"Label61", {1890, 90, 5610, 435}, "frmMainClient"},
            {"Label1", {2655, 540, 4005, 345}, "frmMainClient", Sizing::TextCentred},
            {"Frame1", {90, 1050, 9165, 1725}, "frmMainClient"},
            {"Label3", {60, 210, 9045, 1425}, "Frame1"},
            {"cmdTest", {3510, 2970, 2205, 465}, "frmMainClient"},
            {"Frame5", {-60, 3630, 9375, 1125}, "frmMainClient"},
            // The two offers share one rectangle; the one in front is seen.
            {"lblFullBrand", {60, 200, 6945, 615}, "Frame5"},
            {"lblCobrand", {60, 200, 6945, 615}, "Frame5"},
            {"Command3", {7020, 510, 1092, 312}, "Frame5"},
            {"cmdNav_1", {8190, 510, 1092, 312}, "Frame5"},
        },
        Design::Fit::Fixed,
        // Centred at every showing: the window manager would put a window opened over the
        // maximised frame (after Start Again) in a corner.
        Design::Opening::Centred};
    return window;
}

WelcomeWindow::WelcomeWindow(QWidget *parent) : QWidget(parent)
{
    // Read as a window by assistive technology: in place before the title asks for it.
    Accessibility::install();
    setObjectName(QStringLiteral("frmMain"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(programIcon());
    setWindowTitle(windowCaption());
    setFont(FormStyle::font(8.25));

    QMenuBar *menus = buildMenus();
    buildClient();
    // A fixed-size window: it can be minimised and closed, but there is nothing to maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    KeyboardAccess::pressButtonsOnEnter(this);
    // The first focus, on "Test Yourself Now", is seen before the first key press.
    KeyboardAccess::drawFocusFromTheStart(this);
    new DesignLayout(this, design(), menus);
}

WelcomeWindow::~WelcomeWindow() = default;

void WelcomeWindow::buildClient()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("frmMainClient"));
    FormStyle::paintBackground(client, FormStyle::Orange);

    LinkLabel::create(QStringLiteral("Label61"),
                      tr("The Most Popular Online Orvane Discussion Board. Best "
                         "Resource For Everything Orvane. Visit ") +
                          makerSiteAddress() + tr(" Now"),
                      QStringLiteral("home-page"), client,
                      {.alignment = Qt::AlignHCenter | Qt::AlignTop});
    buildTitle(client);
    buildDescription(client);

    auto *test = new QPushButton(tr("Test Yourself Now"), client);
    test->setObjectName(QStringLiteral("cmdTest"));
    connect(test, &QPushButton::clicked, this, &WelcomeWindow::testRequested);
    // The window is there to start the test: Space starts it right away.
    test->setFocus();

    buildOfferBand(client);
}

void WelcomeWindow::buildTitle(QWidget *client)
{
    const QString caption = QStringLiteral("RO Dezizoviz Izuvaded");
    auto *title = new QLabel(caption, client);
    title->setObjectName(QStringLiteral("Label1"));
    title->setAccessibleName(caption);
    title->setFont(FormStyle::font(14.25, true));
    title->setAlignment(Qt::AlignCenter);
    FormStyle::setTextColour(title, Qt::white);
}

void WelcomeWindow::buildDescription(QWidget *client)
{
    auto *frame = new QGroupBox(client);
    frame->setObjectName(QStringLiteral("Frame1"));

    const QString text = descriptionText();
    auto *description = new QLabel(text, frame);
    description->setObjectName(QStringLiteral("Label3"));
    description->setAccessibleName(text);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    description->setWordWrap(true);
    FormStyle::setTextColour(description, Qt::white);
}

void WelcomeWindow::buildOfferBand(QWidget *client)
{
    auto *band = new QFrame(client);
    band->setObjectName(QStringLiteral("Frame5"));
    band->setFont(FormStyle::font(8.25, true));
    FormStyle::paintBackground(band, BandBlue);

    // Captions read from the top-left corner, as in the frame; only the banner is centred.
    m_offers = std::make_unique<OfferPair>(
        band, OfferPair::Offer::Cobrand,
        OfferPair::Look{.alignment = Qt::AlignLeft | Qt::AlignTop, .ground = QPalette::Button});

    auto *donate = new QPushButton(tr("Donate"), band);
    donate->setObjectName(QStringLiteral("Command3"));
    connect(donate, &QPushButton::clicked, this, [] { openWebPage(QStringLiteral("donate")); });

    auto *exit = new QPushButton(tr("Exit"), band);
    exit->setObjectName(QStringLiteral("cmdNav_1"));
    // In the form's font: only Donate takes the band's bold.
    exit->setFont(FormStyle::font(8.25));
    connect(exit, &QPushButton::clicked, m_exit, &QAction::trigger);
}

QMenuBar *WelcomeWindow::buildMenus()
{
    auto *bar = new QMenuBar(this);
    QMenu *file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    m_exit = MenuEntries::add(file, QStringLiteral("mnuExit"), tr("&Exit"));
    m_exit->setShortcut(MenuEntries::ExitKey);
    connect(m_exit, &QAction::triggered, this, &QWidget::close);

    QMenu *help = MenuEntries::addHelpMenu(bar);
    connect(MenuEntries::addAbout(help), &QAction::triggered, this, &WelcomeWindow::aboutRequested);

    MenuEntries::addDonate(bar);
    MenuEntries::addMakeMoney(bar);
    return bar;
}

int WelcomeWindow::offerDraw(double random)
{
    // Single precision as the offers were designed with: it decides the rare ties.
    const float drawn = static_cast<float>(random) * 6.0f + 1.0f;
    return round16(drawn);
}

void WelcomeWindow::rotateOffers(RandomSource &random)
{
    switch (offerDraw(random.next())) {
    case 1:
    case 3:
    case 5:
        m_offers->bringToFront(OfferPair::Offer::Cobrand);
        break;
    case 2:
    case 4:
    case 6:
        m_offers->bringToFront(OfferPair::Offer::FullBrand);
        break;
    default:
        break;
    }
}

void WelcomeWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    Q_EMIT closed();
}
