#pragma once

#include <QDialog>

struct ProgramState;
class RichTextBox;

// The result document window: composes the result as a formatted document that
// the user can save as RTF or print. Opened modally and created anew each time.
class FrmSave : public QDialog
{
    Q_OBJECT
public:
    // personalityDescription is the result window's description caption.
    FrmSave(const ProgramState &state, const QString &personalityDescription,
            QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLinks();
    void buildDocumentBox();
    void buildButtons();
    void GuardClipboard();
    void SaveResultDocument();
    void PrintResultDocument();
    void tellUser(const QString &text);

    RichTextBox *m_rtb = nullptr;
};
