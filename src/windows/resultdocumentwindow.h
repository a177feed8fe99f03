// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "design/design.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <array>
#include <chrono>
#include <optional>

struct ProgramState;
class PrintJob;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class RichTextBox;

// The result document window: composes the result as a formatted document that
// the user can save (as RTF, PDF or OpenDocument text) or print. Opened modally and created anew
// each time.
class ResultDocumentWindow : public QDialog
{
    Q_OBJECT
public:
    // personalityDescription is the result window's description caption.
    ResultDocumentWindow(const ProgramState &state, const QString &personalityDescription,
                         QWidget *parent = nullptr);

    // Print writes the document to this PDF file instead of the default printer, and
    // asks the print system nothing (tests and the benchmark print where no printer is).
    void setPdfPrintTarget(const QString &pdfFile);
    // How long Print waits for the print system to name the default printer, and for
    // each step of handing the document over.
    void setPrintLimits(std::chrono::milliseconds findPrinter,
                        std::chrono::milliseconds noProgress);
    bool isPrinting() const;

    // Where its controls stand.
    static const Design::Window &design();

Q_SIGNALS:
    // A print ended, whichever way (after its message, if it has one).
    void printEnded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The two links above the document and the offer below it.
    std::array<QWidget *, 3> buildLinks();
    void buildDocumentBox();
    // Save and Print.
    std::array<QPushButton *, 2> buildButtons();
    void guardClipboard();
    void saveResultDocument();
    void buildPrintProgress();
    void printResultDocument();
    void showPrintProgress(int pagesDone, int pages);
    void askPrintPassword(const QString &server, const QString &user);
    void endPrint();
    void cancelPrint();
    void tellUser(const QString &text);

    RichTextBox *m_rtb = nullptr;
    QWidget *m_printButton = nullptr;
    // The running print, if any; a child of the window, so closing the window ends it.
    QPointer<PrintJob> m_printJob;
    QString m_pdfPrintTarget;
    std::chrono::milliseconds m_findPrinterLimit{std::chrono::seconds(3)};
    std::chrono::milliseconds m_noProgressLimit{std::chrono::seconds(30)};
    // Shown over the document when a print takes longer than a moment.
    QFrame *m_progressBox = nullptr;
    QLabel *m_progressText = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QTimer m_progressDelay;
};
