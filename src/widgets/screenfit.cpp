// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "widgets/screenfit.h"

#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// A widget of the window's size and look that takes over the window's content.
QWidget *takeContent(QWidget *window)
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("fittedContent"));
    content->setFont(window->font());
    content->setPalette(window->palette());
    content->setBackgroundRole(window->backgroundRole());
    content->setFixedSize(window->size());
    if (QLayout *layout = window->layout()) {
        // Takes the layout with the widgets it manages.
        content->setLayout(layout);
    } else {
        for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow())
                child->setParent(content);
        }
    }
    // A scroll area fills the background of what it scrolls; the window may paint its own.
    content->setAutoFillBackground(window->autoFillBackground());
    return content;
}

} // namespace

namespace ScreenFit {

void fitFixedDesign(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // The window manager's frame is not known before the first showing: leave room for a
    // title bar and borders.
    const int border =
        window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
    const QMargins frame(
        border, window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window) + border,
        border, border);
    const QSize room = available.marginsRemoved(frame).size();
    const QSize design = window->size();
    if (design.width() <= room.width() && design.height() <= room.height())
        return;

    // Moving widgets to another parent appends them to its tab order: the window's own
    // order is put back afterwards.
    QList<QWidget *> tabOrder;
    for (QWidget *next = window->nextInFocusChain(); next != window;
         next = next->nextInFocusChain())
        tabOrder.append(next);

    auto *mainWindow = qobject_cast<QMainWindow *>(window);
    QWidget *content = mainWindow ? mainWindow->takeCentralWidget() : takeContent(window);
    if (!content)
        return;
    // What stays around the scrolled part: a main window's menu bar.
    const QSize around = design - content->size();
    const QSize contentRoom = room - around;

    auto *area = new QScrollArea;
    area->setObjectName(QStringLiteral("fittingArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    const bool paints = content->autoFillBackground();
    area->setWidget(content);
    content->setAutoFillBackground(paints);

    const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    bool vertical = content->height() > contentRoom.height();
    const bool horizontal = content->width() + (vertical ? bar : 0) > contentRoom.width();
    vertical = vertical || content->height() + (horizontal ? bar : 0) > contentRoom.height();
    const QSize viewport(qMin(content->width() + (vertical ? bar : 0), contentRoom.width()),
                         qMin(content->height() + (horizontal ? bar : 0), contentRoom.height()));

    if (mainWindow) {
        mainWindow->setCentralWidget(area);
    } else {
        auto *layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(area);
    }
    for (qsizetype index = 1; index < tabOrder.size(); ++index)
        QWidget::setTabOrder(tabOrder[index - 1], tabOrder[index]);
    window->setFixedSize(viewport + around);
    // Centred on the available area, frame included.
    window->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                            window->size() + QSize(frame.left() + frame.right(),
                                                                   frame.top() + frame.bottom()),
                                            available)
                            .marginsRemoved(frame));
}

} // namespace ScreenFit
