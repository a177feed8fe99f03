// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "urlcatcher.h"

#include <QDesktopServices>
#include <QUrlQuery>

// Takes over the desktop's http, https and file openers, so QDesktopServices::openUrl() calls
// open() instead of starting a browser.
UrlCatcher::UrlCatcher()
{
    for (const char *scheme : {"http", "https", "file"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
}

UrlCatcher::~UrlCatcher()
{
    for (const char *scheme : {"http", "https", "file"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void UrlCatcher::open(const QUrl &url)
{
    urls.append(url);
    Q_EMIT opened(url);
}

// A URL with no page query item gives an empty string, keeping one key per caught URL.
QStringList UrlCatcher::pageKeys() const
{
    QStringList keys;
    for (const QUrl &url : urls)
        keys.append(QUrlQuery(url).queryItemValue(QStringLiteral("page")));
    return keys;
}
