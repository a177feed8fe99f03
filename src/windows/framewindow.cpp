// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "windows/framewindow.h"

#include "access/accessibility.h"
#include "access/keyboardaccess.h"
#include "engine/appidentity.h"
#include "engine/twips.h"
#include "widgets/formstyle.h"
#include "widgets/linklabel.h"
#include "widgets/menuentries.h"
#include "widgets/mirroring.h"
#include "widgets/offers.h"
#include "widgets/programicon.h"
#include "widgets/webpage.h"

#include <QCloseEvent>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

const int ButtonWidth = 1290;
// Gap between the buttons and from the frame's right edge.
const int ButtonGap = 300;

QPushButton *makeButton(const QString &name, const QString &caption, QWidget *band, int top,
                        int height, bool bold)
{
    auto *button = new QPushButton(caption, band);
    button->setObjectName(name);
    button->setFont(FormStyle::font(8.25, bold));
    button->setGeometry(Twips::rect(0, top, ButtonWidth, height));
    return button;
}

// Right to left the band is read from its other edge: the Left is mirrored.
void setLeft(QWidget *widget, int leftTwips)
{
    Mirroring::place(widget,
                     QRect(QPoint(Twips::toPixels(leftTwips), widget->y()), widget->size()));
}

// Where the bottom band's offer stands in the design.
QRect offerDesign()
{
    return Twips::rect(0, 0, 7785, 615);
}

} // namespace

FrameWindow::FrameWindow(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMDI"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(windowCaption());
    setWindowIcon(programIcon());
    setFont(FormStyle::font(8.25));

    buildBands();
    buildButtons();
    buildLinks();
    buildMenus();
    KeyboardAccess::pressButtonsOnEnter(this);
    placeRestoredGeometry();
}

void FrameWindow::buildBands()
{
    auto *client = new QWidget(this);
    auto *layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_topBand = new QWidget(client);
    m_topBand->setObjectName(QStringLiteral("picTop"));
    m_topBand->setFixedHeight(Twips::toPixels(1005));
    FormStyle::paintBackground(m_topBand, FormStyle::Orange);

    m_documentArea = new QMdiArea(client);
    m_documentArea->setObjectName(QStringLiteral("mdiArea"));
    // The result window's height follows the area's, so the area's own resizes count too;
    // the area's width decides its scroll bar.
    m_documentArea->installEventFilter(this);
    m_documentArea->viewport()->installEventFilter(this);

    m_bottomBand = new QWidget(client);
    m_bottomBand->setObjectName(QStringLiteral("picBottom"));
    m_bottomBand->setFixedHeight(Twips::toPixels(645));
    FormStyle::paintBackground(m_bottomBand, FormStyle::Orange);

    layout->addWidget(m_topBand);
    layout->addWidget(m_documentArea, 1);
    layout->addWidget(m_bottomBand);
    setCentralWidget(client);
}

void FrameWindow::buildButtons()
{
    m_save = makeButton(QStringLiteral("cmdSave"), tr("&Save"), m_topBand, 90, 765, false);
    m_startAgain =
        makeButton(QStringLiteral("cmdStart"), tr("&Start Again"), m_topBand, 90, 375, false);
    m_donate = makeButton(QStringLiteral("cmdDonate"), tr("&Donate"), m_topBand, 510, 375, true);
    m_exit = makeButton(QStringLiteral("cmdExit"), tr("E&xit"), m_bottomBand, 60, 465, false);

    connect(m_save, &QPushButton::clicked, this, [this] { request(&FrameWindow::saveRequested); });
    connect(m_startAgain, &QPushButton::clicked, this,
            [this] { request(&FrameWindow::startAgainRequested); });
    connect(m_donate, &QPushButton::clicked, this, [] { openWebPage(QStringLiteral("donate")); });
    // The button runs the menu entry, so both take one path.
    connect(m_exit, &QPushButton::clicked, this, [this] { m_exitEntry->trigger(); });
}

void FrameWindow::buildLinks()
{
    // Blue on the ordinary control background, not on the band's orange; the fully-branded
    // offer is the one seen, clicked and reached by Tab.
    const OfferPair offers(m_bottomBand, offerDesign(), OfferPair::Offer::FullBrand,
                           {.alignment = Qt::AlignLeft | Qt::AlignTop, .ground = QPalette::Window});
    m_offers = {offers.caption(OfferPair::Offer::Cobrand),
                offers.caption(OfferPair::Offer::FullBrand)};
    // Buttons lie above captions: in a narrow frame Exit slides over the offer, not under it.
    m_exit->raise();
}

void FrameWindow::buildMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    file->menuAction()->setObjectName(QStringLiteral("mnuFile"));
    QAction *save = MenuEntries::add(file, QStringLiteral("mnuSave"), tr("Save &As"));
    // "&Save" and "&Start Again" share their access key; Save has a key of its own.
    save->setShortcut(MenuEntries::SaveKey);
    connect(save, &QAction::triggered, this, [this] { request(&FrameWindow::saveRequested); });
    MenuEntries::addSeparator(file, QStringLiteral("mnuFileSep1"));
    connect(MenuEntries::add(file, QStringLiteral("mnuStart"), tr("&Start Again")),
            &QAction::triggered, this, [this] { request(&FrameWindow::startAgainRequested); });
    MenuEntries::addSeparator(file, QStringLiteral("mnuFileSep2"));
    m_exitEntry = MenuEntries::add(file, QStringLiteral("mnuExit"), tr("&Exit"));
    m_exitEntry->setShortcut(MenuEntries::ExitKey);
    connect(m_exitEntry, &QAction::triggered, this, &QWidget::close);

    QMenu *help = MenuEntries::addHelpMenu(menuBar());
    help->menuAction()->setObjectName(QStringLiteral("mnuHelp"));
    connect(MenuEntries::addAbout(help), &QAction::triggered, this,
            [this] { request(&FrameWindow::aboutRequested); });

    MenuEntries::addDonate(menuBar());
    MenuEntries::addMakeMoney(menuBar());
}

void FrameWindow::placeRestoredGeometry()
{
    // The size and place the frame returns to when restored from maximised: the client
    // area, bands included, centred on the screen, with the menu bar above it. The
    // geometry leaves out the window manager's frame, so the title bar does not push the
    // client area down.
    QRect restored = FormStyle::centredOnScreen(Twips::size(9135, 3195));
    restored.setTop(restored.top() - menuBar()->sizeHint().height());
    setGeometry(restored);
}

void FrameWindow::setDocument(QMdiSubWindow *document)
{
    m_document = document;
    m_documentArea->addSubWindow(document);
}

void FrameWindow::showFrame()
{
    showMaximized();
    raise();
    activateWindow();
    arrangeFrame();
    returnToDocument();
}

void FrameWindow::arrangeFrame()
{
    arrangeScrollBar();
    arrangeResultHeight();
    arrangeBands();
    arrangeDocument();
}

void FrameWindow::arrangeScrollBar()
{
    // A frame narrower than the result window lets the user scroll to its right-hand part.
    // Decided here on the area's own width rather than left to the area: the frame is laid
    // out at its restored size, narrower than the result window, before it is maximised,
    // and the area would hide that bar only an event later, laying the result out again.
    const bool fits =
        !m_document || m_documentArea->maximumViewportSize().width() >= m_document->width();
    const Qt::ScrollBarPolicy policy = fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    if (m_documentArea->horizontalScrollBarPolicy() == policy)
        return;
    // Back to the start first, or a window scrolled while the frame was narrow would stay
    // shifted with no bar to bring it back.
    if (fits) {
        QScrollBar *bar = m_documentArea->horizontalScrollBar();
        bar->setValue(bar->minimum());
    }
    m_documentArea->setHorizontalScrollBarPolicy(policy);
}

void FrameWindow::arrangeResultHeight()
{
    // A minimised frame has no document area to fill; its heights stay as they are.
    if (!m_document || isMinimized())
        return;
    // What remains of the frame's height after the title bar, the menu bar, the borders
    // and both bands is exactly the document area.
    const int height = m_documentArea->viewport()->height();
    if (height < 0)
        return;
    Q_EMIT documentHeightChanged(height);
}

void FrameWindow::arrangeBands()
{
    // Measured on the frame's outer width; a very narrow frame gives negative Lefts,
    // which slide the buttons off the left edge.
    const int frameWidth = Twips::fromPixels(frameGeometry().width());
    const int exitLeft = frameWidth - ButtonWidth - ButtonGap;
    const int startLeft = frameWidth - ButtonWidth - ButtonGap;
    const int saveLeft = startLeft - ButtonWidth - ButtonGap;
    const int donateLeft = frameWidth - ButtonWidth - ButtonGap;
    setLeft(m_exit, exitLeft);
    setLeft(m_startAgain, startLeft);
    setLeft(m_save, saveLeft);
    setLeft(m_donate, donateLeft);
    // The offer stays at the band's edge the text starts from. Exit lies over the offers'
    // far end: their lines end where it begins, so that a longer translation wraps before
    // it instead of running under it.
    for (QLabel *offer : std::as_const(m_offers)) {
        Mirroring::place(offer, offerDesign());
        if (isRightToLeft())
            offer->setContentsMargins(std::max(0, m_exit->geometry().right() + 1 - offer->x()), 0,
                                      0, 0);
        else
            offer->setContentsMargins(0, 0,
                                      std::max(0, offer->geometry().right() + 1 - m_exit->x()), 0);
    }
}

void FrameWindow::arrangeDocument()
{
    // Right to left, the document keeps to the area's right-hand edge as the area widens or
    // narrows; left to right it stays where it was put, at the left.
    if (m_document && isRightToLeft())
        Mirroring::place(m_document, QRect(QPoint(0, m_document->y()), m_document->size()));
}

void FrameWindow::returnToDocument()
{
    if (m_document)
        Q_EMIT returnedToDocument();
}

bool FrameWindow::hasOpenDialog() const
{
    const QList<QDialog *> dialogs = findChildren<QDialog *>();
    return std::any_of(dialogs.begin(), dialogs.end(), [](const QDialog *dialog) {
        return dialog->isModal() && dialog->isVisible();
    });
}

void FrameWindow::request(void (FrameWindow::*signal)())
{
    if (!hasOpenDialog())
        Q_EMIT(this->*signal)();
}

void FrameWindow::closeEvent(QCloseEvent *event)
{
    // Closing would delete the open dialog under its own event loop.
    if (hasOpenDialog()) {
        event->ignore();
        return;
    }
    // The result window goes first, with its own closing handling.
    m_documentArea->closeAllSubWindows();
    event->accept();
    Q_EMIT closed();
}

void FrameWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    arrangeFrame();
}

bool FrameWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == m_documentArea)
            arrangeScrollBar();
        else if (watched == m_documentArea->viewport())
            arrangeResultHeight();
    }
    return QMainWindow::eventFilter(watched, event);
}
