// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "windows/framewindow.h"

#include "access/accessibility.h"
#include "access/keyboardaccess.h"
#include "design/designlayout.h"
#include "engine/appidentity.h"
#include "widgets/formstyle.h"
#include "widgets/linklabel.h"
#include "widgets/menuentries.h"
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
#include <QStyle>

namespace {

QPushButton *makeButton(const QString &name, const QString &caption, QWidget *band, bool bold)
{
    auto *button = new QPushButton(caption, band);
    button->setObjectName(name);
    button->setFont(FormStyle::font(8.25, bold));
    return button;
}

} // namespace

const Design::Window &FrameWindow::design()
{
    using Design::Edge;
    // The buttons keep 300 twips from the frame's outer right edge and from each other, each
    // 1290 wide; at the restored width of 9135 they stand here. A very narrow frame slides
    // them off its left edge.
    static const Design::Window window{
        {9135, 3195},
        {
            {.name = "picTop", .twips = {0, 0, 9135, 1005}, .anchors = Edge::Left | Edge::Right},
            {.name = "mdiArea",
             .twips = {0, 1005, 9135, 1545},
             .anchors = Edge::Left | Edge::Right | Edge::Top | Edge::Bottom},
            {.name = "picBottom",
             .twips = {0, 2550, 9135, 645},
             .anchors = Edge::Left | Edge::Right},
            {.name = "cmdSave",
             .twips = {5955, 90, 1290, 765},
             .in = "picTop",
             .anchors = Edge::Right,
             .outerEdge = true},
            {.name = "cmdStart",
             .twips = {7545, 90, 1290, 375},
             .in = "picTop",
             .anchors = Edge::Right,
             .outerEdge = true},
            {.name = "cmdDonate",
             .twips = {7545, 510, 1290, 375},
             .in = "picTop",
             .anchors = Edge::Right,
             .outerEdge = true},
            // The offers share one rectangle; Exit lies over their far end where the frame is
            // narrow, and their lines end where it begins.
            {.name = "lblCobrand",
             .twips = {0, 0, 7785, 615},
             .in = "picBottom",
             .clearOf = "cmdExit"},
            {.name = "lblFullBrand",
             .twips = {0, 0, 7785, 615},
             .in = "picBottom",
             .clearOf = "cmdExit"},
            {.name = "cmdExit",
             .twips = {7545, 60, 1290, 465},
             .in = "picBottom",
             .anchors = Edge::Right,
             .outerEdge = true},
        },
        Design::Fit::Given,
        // Restored, the design area, bands included, is centred on the screen, with the menu
        // bar above it.
        Design::Opening::DesignCentred,
        false};
    return window;
}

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
    new DesignLayout(centralWidget(), design());
}

void FrameWindow::buildBands()
{
    auto *client = new QWidget(this);

    m_topBand = new QWidget(client);
    m_topBand->setObjectName(QStringLiteral("picTop"));
    FormStyle::paintBackground(m_topBand, FormStyle::Orange);

    m_documentArea = new QMdiArea(client);
    m_documentArea->setObjectName(QStringLiteral("mdiArea"));
    // The result window's height follows the area's, so the area's own resizes count too;
    // the area's width decides its scroll bar.
    m_documentArea->installEventFilter(this);
    m_documentArea->viewport()->installEventFilter(this);

    m_bottomBand = new QWidget(client);
    m_bottomBand->setObjectName(QStringLiteral("picBottom"));
    FormStyle::paintBackground(m_bottomBand, FormStyle::Orange);
    setCentralWidget(client);
}

void FrameWindow::buildButtons()
{
    m_save = makeButton(QStringLiteral("cmdSave"), tr("&Save"), m_topBand, false);
    m_startAgain = makeButton(QStringLiteral("cmdStart"), tr("&Start Again"), m_topBand, false);
    m_donate = makeButton(QStringLiteral("cmdDonate"), tr("&Donate"), m_topBand, true);
    m_exit = makeButton(QStringLiteral("cmdExit"), tr("E&xit"), m_bottomBand, false);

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
    const OfferPair offers(m_bottomBand, OfferPair::Offer::FullBrand,
                           {.alignment = Qt::AlignLeft | Qt::AlignTop, .ground = QPalette::Window});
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
    if (m_document)
        m_document->move(QStyle::visualRect(layoutDirection(), m_documentArea->viewport()->rect(),
                                            QRect(QPoint(0, 0), m_document->size()))
                             .topLeft());
    returnToDocument();
}

void FrameWindow::arrangeFrame()
{
    arrangeScrollBar();
    arrangeResultHeight();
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
    const QSize area = m_documentArea->viewport()->size();
    if (area.height() < 0)
        return;
    // Restored, the frame scrolls a wider document; so it does on its way to maximised,
    // while it still has its restored size.
    const bool filling = (isMaximized() || isFullScreen()) && size() != normalGeometry().size();
    Q_EMIT documentAreaResized(area, filling);
    // A document that keeps more height than the area has (a few lines of its report)
    // scrolls as a whole.
    const bool tall = m_document->height() > m_documentArea->maximumViewportSize().height();
    m_documentArea->setVerticalScrollBarPolicy(tall ? Qt::ScrollBarAsNeeded
                                                    : Qt::ScrollBarAlwaysOff);
}

void FrameWindow::arrangeDocument()
{
    // Right to left, the document keeps to the area's right-hand edge as the area widens or
    // narrows; left to right it stays where it was put, at the left.
    if (m_document && isRightToLeft())
        m_document->move(m_documentArea->viewport()->width() - m_document->width(),
                         m_document->y());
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
