// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Catches every web page the program asks the desktop to open, instead of a browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    UrlCatcher();
    ~UrlCatcher() override;

    QList<QUrl> urls;

    // The page keys of the caught addresses, in order.
    QStringList pageKeys() const;

public Q_SLOTS:
    void open(const QUrl &url);

Q_SIGNALS:
    void opened(const QUrl &url);
};
