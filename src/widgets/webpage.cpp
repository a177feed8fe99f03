// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "widgets/webpage.h"

#include <QDesktopServices>

QString makerSiteAddress()
{
    return QStringLiteral(RDZ_SITE_HOST);
}

QUrl webPageAddress(const QString &pageKey)
{
    return QUrl(QStringLiteral("http://") + makerSiteAddress() +
                QStringLiteral("/qz-free-rizuvizur-software/ssd.php?page=") + pageKey);
}

void openWebPage(const QString &pageKey)
{
    // A missing browser or network is not the caller's concern: the window carries on.
    QDesktopServices::openUrl(webPageAddress(pageKey));
}
