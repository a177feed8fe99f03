// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "widgets/formstyle.h"

#include <QLabel>

// A caption that acts as a link: hand cursor, clickable with the left button,
// and reachable from the keyboard (Space or Enter) with its caption as accessible name.
class LinkLabel : public QLabel
{
    Q_OBJECT
public:
    explicit LinkLabel(const QString &caption, QWidget *parent = nullptr);

    // The text a designer caption shows: "&&" becomes "&", a single access-key "&" is dropped.
    static QString displayText(const QString &caption);
    // Shows the caption (see displayText) and makes it the accessible name.
    void setCaption(const QString &caption);

    // Opens the given page of the maker's website when clicked.
    void opensPage(const QString &pageKey);

    // How a window shows its link captions: Verdana 8.25, underlined, wrapping.
    struct Look
    {
        QColor colour = FormStyle::LinkBlue;
        bool bold = false;
        Qt::Alignment alignment = Qt::AlignCenter;
    };
    // A named caption that opens the page when clicked; its window's design places it.
    static LinkLabel *create(const QString &name, const QString &caption, const QString &pageKey,
                             QWidget *parent, const Look &look);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
