// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QUrl>

// The maker's website address as shown in captions ("www.orvane.example" by default).
QString makerSiteAddress();

// "http://<host>/qz-free-rizuvizur-software/ssd.php?page=<key>"
QUrl webPageAddress(const QString &pageKey);

// Hands the page's address to the desktop's default browser; failures are ignored.
void openWebPage(const QString &pageKey);
