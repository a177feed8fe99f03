// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "windowcheck.h"

#include "passes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

using namespace Qt::StringLiterals;

// A window with no object name is listed under its class name, so an unnamed dialog still shows
// up.
QStringList visibleTopLevelWindows()
{
    QStringList names;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            names.append(widget->objectName().isEmpty()
                             ? QString::fromLatin1(widget->metaObject()->className())
                             : widget->objectName());
    }
    return names;
}

// The names are taken before closing, because closed windows are no longer visible; the deferred
// deletes are then delivered at once, so the windows are gone before the next test starts.
QStringList disposeTopLevelWindows()
{
    const QStringList left = visibleTopLevelWindows();
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        widget->close();
        widget->deleteLater();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return left;
}

bool noWindowsLeft()
{
    return passes([] {
        const QStringList left = disposeTopLevelWindows();
        QVERIFY2(left.isEmpty(), qPrintable(u"left open: "_s + left.join(u", ")));
    });
}
