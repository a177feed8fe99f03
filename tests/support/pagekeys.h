// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QTest>

// Columns "name" (a menu entry or a caption) and "pageKey" (the web page it opens),
// with the rows every window with the Help menu shares: the menu's web entries and
// the home-page caption. A window adds its own rows after these.
inline void addSharedPageKeyRows()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pageKey");
    const struct
    {
        const char *name;
        const char *pageKey;
    } rows[] = {{"Label61", "home-page"},
                {"mnuOnline", "help-web-page"},
                {"mnuVisit", "home-page"},
                {"mnuUpdate", "download-web-page"},
                {"mnuDonate", "donate"}};
    for (const auto &row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.name)
                                << QString::fromLatin1(row.pageKey);
}
