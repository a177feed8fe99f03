// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "designcheck.h"

#include "passes.h"

#include "engine/twips.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QTest>

bool verifyAsDesigned(QWidget *widget, const QString &caption, const QRect &twips,
                      const QString &spoken)
{
    return passes([&] {
        QVERIFY(widget);
        QVERIFY(widget->isVisible());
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
