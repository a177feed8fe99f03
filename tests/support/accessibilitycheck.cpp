// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "accessibilitycheck.h"

#include "passes.h"

#include "urlcatcher.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QWidget>

#include <cmath>

// Each QVERIFY or QCOMPARE inside the lambda returns from it at its first failure, so the later
// checks only run on a link that passed the earlier ones. The press must open exactly one page,
// pageKey; a press that opens nothing or opens two pages fails the comparison.
bool verifyReadAsLink(QWidget *link, const QString &caption, const QString &pageKey)
{
    return passes([&] {
        QVERIFY(link);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(link);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Link);
        QCOMPARE(accessible->text(QAccessible::Name), caption);
        QVERIFY(accessible->state().focusable);
        QAccessibleActionInterface *actions = accessible->actionInterface();
        QVERIFY2(actions, "a link has actions");
        QVERIFY2(actions->actionNames().contains(QAccessibleActionInterface::pressAction()),
                 qPrintable(actions->actionNames().join(u", ")));
        UrlCatcher catcher;
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(catcher.pageKeys(), QStringList{pageKey});
    });
}

// A null button gives no interface, so the result is false without any press. Otherwise the press
// goes through the accessible action, and the wait returns true once isDown() turns false. It
// returns false if the button is still held when QTest::qWaitFor gives up.
bool pressAccessibly(QAbstractButton *button)
{
    QAccessibleInterface *face = button ? QAccessible::queryAccessibleInterface(button) : nullptr;
    if (!face || !face->actionInterface())
        return false;
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return QTest::qWaitFor([button] { return !button->isDown(); });
}

// The menu's accessible children are compared by their backing object with the QAction. A menu
// with no interface skips the loop and yields null, as does an action that is not among its
// children.
QAccessibleInterface *accessibleMenuEntry(QMenu *menu, QAction *entry)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(menu);
    for (int index = 0; accessible && index < accessible->childCount(); ++index) {
        if (accessible->child(index)->object() == entry)
            return accessible->child(index);
    }
    return nullptr;
}

QStringList accessibleChildren(QWidget *container)
{
    QStringList names;
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(container);
    if (!accessible)
        return {QStringLiteral("<no interface>")};
    for (int index = 0; index < accessible->childCount(); ++index) {
        QAccessibleInterface *child = accessible->child(index);
        names.append(child && child->object() ? child->object()->objectName()
                                              : QStringLiteral("<none>"));
        // The way back up leads to the container too.
        if (child && accessible->indexOfChild(child) != index)
            names.last() += QStringLiteral("<index %1>").arg(accessible->indexOfChild(child));
    }
    return names;
}

// The application palette is saved into m_before before it is replaced, and the destructor puts it
// back. Only the Active and Inactive groups get the dark colours; the Disabled group keeps a
// default QPalette's.
ScopedDarkPalette::ScopedDarkPalette() : m_before(QApplication::palette())
{
    // Colours of a typical dark theme (as qt6ct's "darker" scheme or Adwaita-dark give).
    QPalette dark;
    const QColor window(53, 53, 53);
    const QColor base(42, 42, 42);
    const QColor text(220, 220, 220);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::AlternateBase, window);
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::Button, window);
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
        dark.setColor(group, QPalette::HighlightedText, Qt::black);
        dark.setColor(group, QPalette::Link, QColor(42, 130, 218));
    }
    QApplication::setPalette(dark);
}

ScopedDarkPalette::~ScopedDarkPalette()
{
    QApplication::setPalette(m_before);
}

// Black against white gives luminances 0 and 1, so the ratio is (1 + 0.05) / (0 + 0.05) = 21. Two
// equal colours give 1. The order of the arguments does not matter, because the lighter one always
// goes on top.
double contrastRatio(const QColor &first, const QColor &second)
{
    // Relative luminance of sRGB colours (WCAG 2.x).
    const auto luminance = [](const QColor &colour) {
        double sum = 0;
        const double weights[] = {0.2126, 0.7152, 0.0722};
        const int channels[] = {colour.red(), colour.green(), colour.blue()};
        for (int index = 0; index < 3; ++index) {
            const double value = channels[index] / 255.0;
            sum += weights[index] *
                   (value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4));
        }
        return sum;
    };
    const double lighter = std::max(luminance(first), luminance(second));
    const double darker = std::min(luminance(first), luminance(second));
    return (lighter + 0.05) / (darker + 0.05);
}

// Every pixel of the grabbed image is counted by its QRgb value, and the value with the highest
// count is returned. Because mostCount starts at -1, the first entry always replaces the starting
// value.
QColor drawnBackground(QWidget *widget)
{
    const QImage image = widget->grab().toImage();
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb most = 0;
    int mostCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > mostCount) {
            most = it.key();
            mostCount = it.value();
        }
    }
    return QColor::fromRgb(most);
}
