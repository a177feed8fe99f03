#pragma once

#include "engine/richtextsink.h"

#include <QTextEdit>

#include <functional>

class QPrinter;

// The program's rich-text box on Qt's editor: styled insertion at the caret,
// selection control, save as RTF and printing. Read-only boxes still scroll,
// select and open links; editable ones accept typing.
class RichTextBox : public QTextEdit, public RichTextSink
{
    Q_OBJECT
public:
    explicit RichTextBox(QWidget *parent = nullptr);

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
    // Writes toRtf() atomically; on failure the old file is untouched and the reason
    // goes to errorMessage.
    bool saveRtf(const QString &fileName, QString *errorMessage = nullptr) const;

    // The text with the program's CRLF line ends.
    QString plainTextCrlf() const;

    // Prints the whole content (regardless of selection) on the printer.
    void printAll(QPrinter *printer) const;

protected:
    bool event(QEvent *event) override;

private:
    int lastPosition() const;
};
