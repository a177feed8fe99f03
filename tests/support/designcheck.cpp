// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "designcheck.h"

#include "passes.h"

#include "engine/twips.h"

#include "design/designlayout.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QWidget>

using namespace Qt::StringLiterals;

// A name the design does not know gives an invalid QRect. verifyAsDesigned rejects that through
// its twips.isValid() check.
QRect designedTwips(const Design::Window &design, const char *name)
{
    const qsizetype index = Design::indexOf(design, name);
    return index >= 0 ? design.controls[index].twips : QRect();
}

bool verifyAsDesigned(QWidget *widget, const QString &caption, const QRect &twips,
                      const QString &spoken)
{
    // The twips are converted to pixels before they are compared with the widget's geometry. When
    // the caption is empty, only the geometry is checked. Otherwise a widget that is not a button
    // is cast to QLabel, so it must be one of the two.
    return passes([&] {
        QVERIFY(widget);
        QVERIFY(widget->isVisible());
        QVERIFY(twips.isValid());
        QCOMPARE(widget->geometry(),
                 Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
        if (caption.isEmpty())
            return;
        auto *button = qobject_cast<QAbstractButton *>(widget);
        if (button)
            QCOMPARE(button->text(), caption);
        else
            QCOMPARE(qobject_cast<QLabel *>(widget)->text(), caption);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        // A button's access-key marker is not part of its name.
        if (!spoken.isEmpty())
            QCOMPARE(accessible->text(QAccessible::Name), spoken);
        else
            QCOMPARE(accessible->text(QAccessible::Name),
                     button ? QString(caption).remove(u'&') : caption);
    });
}

// The function returns one line of text for each mismatch; an empty list means the window matches
// its design. The position checks run only when atDesignedSize is set, since other window sizes
// move the controls.
QStringList designFaults(QWidget *window, const Design::Window &design, bool atDesignedSize)
{
    QStringList faults;
    // The design's own controls stand on the surface below what the window adds (a menu bar).
    const DesignLayout *layout = DesignLayout::placing(window);
    // Controls placed inside a named container are laid out relative to it, so only the other
    // controls get shifted by the layout's top-left.
    const QPoint origin = layout ? layout->geometry().topLeft() : QPoint();
    for (const Design::Control &control : design.controls) {
        const QString name = QString::fromLatin1(control.name);
        auto *widget = window->findChild<QWidget *>(name);
        if (!widget) {
            faults << name + u" missing"_s;
            continue;
        }
        if (control.in && widget->parentWidget()->objectName() != QLatin1String(control.in))
            faults << u"%1 in %2, not in %3"_s.arg(name, widget->parentWidget()->objectName(),
                                                   QLatin1String(control.in));
        // A control marked as under is allowed to be hidden.
        if (!control.under && !widget->isVisibleTo(window))
            faults << name + u" hidden"_s;
        if (!atDesignedSize)
            continue;
        const QRect designed = Twips::rect(control.twips.x(), control.twips.y(),
                                           control.twips.width(), control.twips.height())
                                   .translated(control.in ? QPoint() : origin);
        // A Text control's width follows its text, so only its top-left is compared. TextCentred
        // and Share controls skip the place check entirely.
        const bool sized = control.sizing == Design::Sizing::Text;
        const bool placed =
            sized ? widget->pos() == designed.topLeft() : widget->geometry() == designed;
        if (control.sizing != Design::Sizing::TextCentred &&
            control.sizing != Design::Sizing::Share && !placed)
            faults << u"%1 at %2,%3 %4x%5, designed %6,%7 %8x%9"_s.arg(name)
                          .arg(widget->x())
                          .arg(widget->y())
                          .arg(widget->width())
                          .arg(widget->height())
                          .arg(designed.x())
                          .arg(designed.y())
                          .arg(designed.width())
                          .arg(designed.height());
    }
    return faults;
}

namespace {

// A widget counts as opaque when it fills its own background, or when it promises to paint every
// pixel of its own area.
bool opaque(const QWidget *widget)
{
    return widget->autoFillBackground() || widget->testAttribute(Qt::WA_OpaquePaintEvent);
}

// Wholly behind an opaque sibling in front of it.
bool behindASibling(const QWidget *widget)
{
    // Later children are stacked above earlier ones, so only siblings after the widget in the list
    // can cover it. To count, a sibling must be shown and opaque, and must contain the widget's
    // whole geometry.
    const QObjectList &siblings = widget->parentWidget()->children();
    for (qsizetype index = siblings.indexOf(widget) + 1; index < siblings.size(); ++index) {
        const auto *sibling = qobject_cast<const QWidget *>(siblings.at(index));
        if (sibling && !sibling->isHidden() && opaque(sibling) &&
            sibling->geometry().contains(widget->geometry()))
            return true;
    }
    return false;
}

} // namespace

// Only the widgets that should be invisible are tested: those covered by a sibling and those
// marked under. Each one is hidden and the window grabbed again, and then the widget is shown
// again. Any difference between the two images means the widget was visible, and it is reported by
// object name.
QStringList showingThrough(QWidget *window, const Design::Window &design)
{
    QStringList faults;
    const QImage shown = window->grab().toImage();
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        const qsizetype index =
            Design::indexOf(design, widget->objectName().toLatin1().constData());
        const bool under = index >= 0 && design.controls[index].under;
        if (widget->isWindow() || !widget->isVisibleTo(window) ||
            !(behindASibling(widget) || under))
            continue;
        widget->hide();
        const QImage without = window->grab().toImage();
        widget->show();
        if (without != shown)
            faults << widget->objectName() + u" shows through"_s;
    }
    return faults;
}

namespace {

// The part of the widget, on the screen, that its parents up to last do not cut off (all
// of them when last is none).
QRect unclippedOnScreen(const QWidget *widget, const QWidget *last = nullptr)
{
    // The widget's global rectangle is cut by each ancestor up to, but not including, last, and
    // the walk stops at the top-level window. For example, a 100x30 widget at 0,0 inside a parent
    // 80 pixels wide, also at 0,0, leaves 80x30.
    QRect part(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    for (const QWidget *child = widget; !child->isWindow() && child->parentWidget() != last;
         child = child->parentWidget()) {
        const QWidget *parent = child->parentWidget();
        part &= QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size());
    }
    return part;
}

// Where the content of the control's window shows, on the screen: the surface its design
// places it on, less the scroll bars over it.
QRect viewOnScreen(const QWidget *control, const QWidget **surface)
{
    // A horizontal bar cuts the view's bottom. A vertical bar cuts the left edge when it lies at
    // or left of that edge, and the right edge otherwise. For example, with the view spanning x 0
    // to 499 and a bar at 484 to 499, the view's right edge becomes 483.
    const DesignLayout *layout = DesignLayout::placing(control);
    *surface = layout ? layout->parentWidget() : control->window();
    QRect view((*surface)->mapToGlobal(QPoint(0, 0)), (*surface)->size());
    if (!layout)
        return view;
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        const QScrollBar *bar = layout->scrollBar(orientation);
        if (!bar || bar->isHidden())
            continue;
        const QRect covered(bar->mapToGlobal(QPoint(0, 0)), bar->size());
        if (orientation == Qt::Horizontal)
            view.setBottom(covered.top() - 1);
        else if (covered.left() <= view.left())
            view.setLeft(covered.right() + 1);
        else
            view.setRight(covered.left() - 1);
    }
    return view;
}

QString rectText(const QRect &r)
{
    return u"%1,%2 %3x%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Whether the control shows whole (all its design shows of it) on the screen; otherwise why.
QString placeProblem(const QWidget *control)
{
    // The designed part is clipped only up to the surface and to the design's content, while the
    // seen part is clipped by every ancestor and by the view. The control passes when the two are
    // equal, not empty, and inside the screen's available area. A pass returns an empty string.
    const QWidget *surface = nullptr;
    const QRect view = viewOnScreen(control, &surface);
    QRect designed = unclippedOnScreen(control, surface);
    // The design cuts its controls at its own edges.
    if (const DesignLayout *layout = DesignLayout::placing(control))
        designed &= layout->contentRect().translated(surface->mapToGlobal(QPoint(0, 0)));
    const QRect seen = unclippedOnScreen(control) & view;
    const QRect available = control->screen()->availableGeometry();
    if (!seen.isEmpty() && seen == designed && available.contains(seen))
        return {};
    return u"%1: designed to show %2, seen %3, screen %4"_s.arg(
        control->objectName(), rectText(designed), rectText(seen), rectText(available));
}

bool worksWith(const QWidget *widget)
{
    // Only buttons, labels, scroll areas and menu bars are checked, and only when they are shown,
    // have a size, and carry an object name that does not start with "qt_".
    const bool control =
        qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLabel *>(widget) ||
        qobject_cast<const QAbstractScrollArea *>(widget) || qobject_cast<const QMenuBar *>(widget);
    // An empty caption sized to its text shows nothing to reach.
    return control && widget->isVisible() && !widget->rect().isEmpty() &&
           !widget->objectName().isEmpty() &&
           !widget->objectName().startsWith(QLatin1String("qt_")) &&
           !qobject_cast<const QScrollBar *>(widget);
}

// A control inside a document area (a document window in the frame) is scrolled into the
// area's view, as the user would with the area's scroll bars.
void bringIntoArea(const QWidget *control)
{
    // Only the nearest QMdiArea is scrolled. Events are processed afterwards so that the new
    // scroll position is in place before anything is measured.
    for (QWidget *at = control->parentWidget(); at; at = at->parentWidget()) {
        auto *area = qobject_cast<QMdiArea *>(at);
        if (!area)
            continue;
        const QWidget *view = area->viewport();
        const QRect place(control->mapTo(view, QPoint(0, 0)), control->size());
        // When start is negative, the bar moves back by that amount. When end passes size, the bar
        // moves forward by the overflow, but never by more than start, so the leading edge stays
        // in view. For example, start 300, end 700 and size 500 scroll forward by min(200, 300) =
        // 200.
        const auto bring = [](QScrollBar *bar, int start, int end, int size) {
            if (start < 0)
                bar->setValue(bar->value() + start);
            else if (end > size)
                bar->setValue(bar->value() + std::min(end - size, start));
        };
        bring(area->horizontalScrollBar(), place.left(), place.right() + 1, view->width());
        bring(area->verticalScrollBar(), place.top(), place.bottom() + 1, view->height());
        QCoreApplication::processEvents();
        return;
    }
}

} // namespace

QStringList unreachable(QWidget *window)
{
    QStringList faults;
    QList<QWidget *> controls;
    // Controls that belong to dialogs or other top-level windows under this one are left out.
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (worksWith(widget) && widget->window() == window)
            controls << widget;
    }
    // Each control is first scrolled into view by its layout and by any document area, the way a
    // user would, and only then is its place checked.
    for (QWidget *control : std::as_const(controls)) {
        if (DesignLayout *layout = DesignLayout::placing(control))
            layout->ensureVisible(control);
        bringIntoArea(control);
        faults << placeProblem(control);
    }
    // Tab from the first control to the last: each one Tab reaches comes into view.
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return faults << u"the window does not become active"_s;
    // The chain is walked to the first widget that accepts Tab. If none does, the walk ends back
    // at the window itself.
    QWidget *first = window->nextInFocusChain();
    while (first != window && !(first->focusPolicy() & Qt::TabFocus))
        first = first->nextInFocusChain();
    first->setFocus(Qt::TabFocusReason);
    // Stepping ends when focus comes back to a widget already reached (the chain has wrapped, or
    // Tab did not move the focus) or when no widget has focus.
    QSet<QWidget *> seen;
    for (QWidget *reached = QApplication::focusWidget(); reached && !seen.contains(reached);
         reached = QApplication::focusWidget()) {
        seen.insert(reached);
        if (controls.contains(reached)) {
            const QString problem = placeProblem(reached);
            if (!problem.isEmpty())
                faults << u"by Tab: "_s + problem;
        }
        QTest::keyClick(reached, Qt::Key_Tab);
    }
    // The empty strings that passing controls added are dropped, so only real problems remain.
    faults.removeAll(QString());
    return faults;
}

QString outsideScreen(const QWidget *window)
{
    // A pixel of rounding where the platform maximises a window at a fractional scale.
    const QRect available = window->screen()->availableGeometry().adjusted(-1, -1, 1, 1);
    // Where the window system has not told the frame yet, the window itself.
    const QRect frame =
        window->frameGeometry().isEmpty() ? window->geometry() : window->frameGeometry();
    // An empty string means the frame lies within the widened available area of the window's
    // screen.
    if (available.contains(frame))
        return {};
    return u"%1: frame %2 (window %3) outside %4"_s.arg(
        window->objectName(), rectText(frame), rectText(window->geometry()), rectText(available));
}
