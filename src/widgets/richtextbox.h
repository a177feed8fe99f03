// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "engine/richtextsink.h"

#include <QPointer>
#include <QTextEdit>

#include <functional>
#include <memory>

class LinkHook;
class QMimeData;
class QPrinter;
struct PrintedDocument;

// The program's rich-text box on Qt's editor: styled insertion at the caret,
// selection control, save as RTF and printing. Read-only boxes still scroll,
// select and open links; editable ones accept typing, pastes and drops.
class RichTextBox : public QTextEdit, public RichTextSink
{
    Q_OBJECT
public:
    // The most characters one paste or drop inserts; the rest is left out. At this size the
    // worst case, 16 384 one-letter lines, takes about 0.25 s to insert and lay out here;
    // 1.2 MB of such lines took more than five minutes.
    static constexpr int MaxPasteLength = 32768;

    explicit RichTextBox(QWidget *parent = nullptr);
    ~RichTextBox() override;

    // RichTextSink: the next inserted text takes this style; CRLF (or a lone CR or LF)
    // in inserted text becomes one line end.
    void setInsertionStyle(bool bold, Rgb colour) override;
    void insertText(const QString &text) override;

    // Runs write(*this), which inserts a whole text run by run, as one change of the
    // document (and one step of undo): the text is laid out once, when it is complete,
    // rather than after every run. The caret then stands after the text and in view, as
    // after single insertions.
    void insertAll(const std::function<void(RichTextSink &)> &write);

    // 0 puts the caret at the start of the text and scrolls to the top.
    void setSelectionStart(int position);
    // 0 leaves nothing selected (the caret stays where the selection started).
    void setSelectionLength(int length);

    // The whole content as standard RTF, runs with their bold flags and colours.
    QByteArray toRtf() const;

    // Prints the whole content (regardless of selection) on the printer: a copy made
    // here is laid out and painted in a worker thread while this thread waits, painting
    // but taking no user input (printInWorker).
    PrintedDocument printAll(QPrinter *printer) const;

    // Runs, before the paste returns, whenever a paste or drop was cut to MaxPasteLength.
    // Unless replaced, it tells the user so in a message box over the box's window once
    // the paste is complete.
    void setPasteShortenedNotice(std::function<void()> notice);

    // While on, the web addresses in the text show as links and open on a left
    // button-down (see LinkHook). Off at first; switching on (or off) again changes nothing.
    void setWebLinksActive(bool active);
    bool webLinksActive() const { return m_linkHook != nullptr; }

    // Whether the clipboard holds, right now, what this box copied or cut to it last.
    bool clipboardHoldsOwnCopy() const;

protected:
    bool event(QEvent *event) override;
    // Pastes and drops insert plain text only, in the caret's style, at most MaxPasteLength
    // characters of it. A source that offers no formats or no text inserts nothing.
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    QMimeData *createMimeDataFromSelection() const override;

private:
    int lastPosition() const;

    std::function<void()> m_pasteShortenedNotice;
    std::unique_ptr<LinkHook> m_linkHook;
    // The clipboard owns the data and deletes it once replaced.
    mutable QPointer<QMimeData> m_lastCopy;
};
