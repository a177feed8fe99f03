#include "web/webpage.h"

#include <QDesktopServices>

QString MakerSiteAddress()
{
    return QStringLiteral(RDZ_SITE_HOST);
}

QUrl WebPageAddress(const QString &pageKey)
{
    return QUrl(QStringLiteral("http://") + MakerSiteAddress() +
                QStringLiteral("/qz-free-rizuvizur-software/ssd.php?page=") + pageKey);
}

void OpenWebPage(const QString &pageKey)
{
    // A missing browser or network is not the caller's concern: the window carries on.
    QDesktopServices::openUrl(WebPageAddress(pageKey));
}
