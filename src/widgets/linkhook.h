// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "widgets/weblinks.h"

#include <QCursor>
#include <QObject>

#include <memory>
#include <optional>

class QSyntaxHighlighter;
class QTextBlock;
class RichTextBox;

// Makes the web addresses in a box (see findWebLinks) work as links for as long as it
// lives: they show in link style and a left button-down on one opens it in the default
// browser. Every mouse event still reaches the box, so a click on a link also moves the
// caret as usual. A box holds its own hook while its web links are on
// (RichTextBox::setWebLinksActive), so several boxes can have links at once.
class LinkHook : public QObject
{
public:
    explicit LinkHook(RichTextBox *box);
    // Takes the link style off and gives the viewport back its mouse tracking and cursor.
    ~LinkHook() override;

    // Ends the hook of a box that is going away with its document. The link style stays
    // on the text instead of being taken off block by block, which would lay the whole
    // document out again just before it is deleted (a long freeze for a long text).
    static void endWithDocument(std::unique_ptr<LinkHook> hook);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QUrl linkAt(QPointF viewportPoint) const;
    const QList<WebLink> &linksOf(const QTextBlock &block) const;
    void showHandCursor(bool overLink);

    RichTextBox *m_box;
    QWidget *m_viewport;
    std::unique_ptr<QSyntaxHighlighter> m_highlighter;
    bool m_hadMouseTracking = false;
    std::optional<QCursor> m_cursorBeforeLink;
    mutable int m_scannedBlock = -1;
    mutable int m_scannedRevision = -1;
    mutable int m_scannedLength = -1;
    mutable QList<WebLink> m_scannedLinks;
};
