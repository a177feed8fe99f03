// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "access/accessibility.h"

#include <QAccessibleWidget>
#include <QGroupBox>
#include <QSet>

namespace {

// Widgets marked for a way of reading, each for as long as it lives.
class Marks
{
public:
    void mark(QObject *object)
    {
        m_marked.insert(object);
        QObject::connect(object, &QObject::destroyed,
                         [this](QObject *gone) { m_marked.remove(gone); });
    }
    bool contains(const QObject *object) const { return m_marked.contains(object); }

private:
    QSet<const QObject *> m_marked;
};

// The containers whose covered children are left out.
Marks &leavingOutCovered()
{
    static Marks containers;
    return containers;
}

// Decorations left out.
Marks &leftOut()
{
    static Marks decorations;
    return decorations;
}

// Boxes read as notifications.
Marks &notifications()
{
    static Marks boxes;
    return boxes;
}

// Wholly below or right of the container's edges, or above or left of them: cut off.
// An empty child inside (a bar of height 0) stays.
bool liesOutside(const QWidget *child, const QWidget *container)
{
    const QRect area = child->geometry();
    return area.top() >= container->height() || area.left() >= container->width() ||
           area.bottom() < 0 || area.right() < 0;
}

bool isOpaque(const QWidget *widget)
{
    return widget->autoFillBackground() || widget->testAttribute(Qt::WA_OpaquePaintEvent);
}

class UncoveredChildren : public QAccessibleWidget
{
public:
    explicit UncoveredChildren(QWidget *container)
        : QAccessibleWidget(container, qobject_cast<QGroupBox *>(container) ? QAccessible::Grouping
                                                                            : QAccessible::Client)
    {
    }

    int childCount() const override { return int(shownChildren().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = shownChildren();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(shownChildren().indexOf(static_cast<QWidget *>(child->object())));
    }

private:
    // The children as Qt lists them, without those an opaque sibling covers whole.
    // Later children lie in front of earlier ones.
    QList<QWidget *> shownChildren() const
    {
        QList<QWidget *> children;
        for (QObject *object : widget()->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (child && !child->isWindow())
                children.append(child);
        }
        QList<QWidget *> shown;
        for (qsizetype index = 0; index < children.size(); ++index) {
            const QWidget *child = children.at(index);
            bool covered = leftOut().contains(child) || liesOutside(child, widget());
            for (qsizetype front = index + 1; front < children.size() && !covered; ++front) {
                const QWidget *sibling = children.at(front);
                covered = !sibling->isHidden() && isOpaque(sibling) &&
                          sibling->geometry().contains(child->geometry());
            }
            if (!covered)
                shown.append(children.at(index));
        }
        return shown;
    }
};

QAccessibleInterface *programInterfaces(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (notifications().contains(object))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (leavingOutCovered().contains(object))
        return new UncoveredChildren(widget);
    // A window made of a plain QWidget reads as a window, not as a filler; only while its
    // own class lives (a widget being destroyed has no interface made any more).
    if (className == QLatin1String("QWidget") && widget->isWindow() &&
        widget->metaObject() != &QWidget::staticMetaObject)
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

namespace Accessibility {

void install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(programInterfaces);
}

void leaveOutCoveredChildren(QWidget *container)
{
    install();
    leavingOutCovered().mark(container);
}

void readAsNotification(QWidget *box)
{
    install();
    notifications().mark(box);
    // With a screen reader on, Qt may have made the box's interface already, while the
    // box was being built: it gives way to the notification's.
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(box);
    if (made && made->role() != QAccessible::Notification)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void readFocusAgain(QWidget *focused)
{
    if (!focused || !QAccessible::isActive())
        return;
    // Orca 43 reads a control again only when the focus comes to another object: it
    // drops a second focus event for the object it is on, and the description and name
    // changes Qt 6.4 sends it carry no text. The widget gets a new accessible object, so
    // assistive technology sees the focus come to it afresh and reads what it says now.
    if (QAccessibleInterface *current = QAccessible::queryAccessibleInterface(focused))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
    QAccessibleEvent focus(focused, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void leaveOut(QWidget *decoration)
{
    leftOut().mark(decoration);
}

} // namespace Accessibility
