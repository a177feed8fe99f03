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

// The program's rich-text box on Qt's editor: styled insertion at the caret,
// selection control and save as RTF (Print hands a copy of its document to the print
// job). Read-only boxes still scroll, select and open links; editable ones accept
// typing, pastes and drops. In a right-to-left window every paragraph reads right to left,
// on screen, in print and in the saved RTF.
class RichTextBox : public QTextEdit, public RichTextSink
{
    Q_OBJECT
public:
    // The most characters one paste or drop inserts; the rest is left out. At this size the
    // worst case, 16 384 one-letter lines, takes about 0.25 s to insert and lay out here;
    // 1.2 MB of such lines took more than five minutes.
    static constexpr int MaxPasteLength = 32768;
    // The most characters (a line end counts one) pastes, drops and typing fill the
    // document with; what goes beyond is left out, as from a paste that is too long.
    // Laying out again after an edit is what grows: one unbroken line of 65 536 characters
    // took 0.26 s after a paste here, 131 072 took 1.1 s and 262 144 over 4 s (it grows
    // with the square), and past 520 000 empty lines one more paste took minutes.
    static constexpr int MaxDocumentLength = 2 * MaxPasteLength;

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

    // While on, the web addresses in the text show as links and open on a left
    // button-down (see LinkHook). Off at first; switching on (or off) again changes nothing.
    void setWebLinksActive(bool active);
    bool webLinksActive() const { return m_linkHook != nullptr; }

    // Whether the clipboard holds, right now, what this box copied or cut to it last.
    bool clipboardHoldsOwnCopy() const;

protected:
    bool event(QEvent *event) override;
    // Pastes and drops insert plain text only, in the caret's style, at most MaxPasteLength
    // characters of it and no more than the document has room for; once a paste or drop is
    // complete, a message box over the box's window says when text was left out. A source
    // that offers no formats or no text inserts nothing.
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    // A full document takes no more typed text; keys that edit otherwise still work.
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;

private:
    // The document's paragraphs read the way the box is laid out.
    void followLayoutDirection();
    int lastPosition() const;
    // How many more characters the document takes in place of the selection.
    int roomLeft() const;

    std::unique_ptr<LinkHook> m_linkHook;
    // The clipboard owns the data and deletes it once replaced.
    mutable QPointer<QMimeData> m_lastCopy;
};
