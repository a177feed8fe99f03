// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QPrinterInfo>
#include <QScopedValueRollback>
#include <QString>

#include <chrono>
#include <memory>

class QPrinter;
class QTextDocument;

// Why the print system refused the last job that this thread handed to it; empty
// when it took the job, or when printing does not go through CUPS.
QString lastPrintJobRefusal();

// The PDF file Print writes instead of handing the document to the default printer, or
// an empty text (then Print goes to the default printer, as it does for the user).
QString pdfPrintTarget();

// Sends Print to a PDF file for as long as it lives, without asking the print system
// (tests and the benchmark print where no printer is set up).
class ScopedPdfPrintTarget
{
public:
    explicit ScopedPdfPrintTarget(const QString &pdfFile);

private:
    QScopedValueRollback<QString> m_replaced;
};

// What the print system says of the default printer.
struct DefaultPrinter
{
    enum Outcome
    {
        Found,
        NoPrinter,  // the print system runs and has no default printer
        NotRunning, // the print system could not be reached
        NoAnswer,   // it did not answer in time
    };
    Outcome outcome = NoAnswer;
    QPrinterInfo printer;
    // The print system's own words when it could not be reached.
    QString detail;
};

// Asks the print system for the default printer in a worker thread, so that a print
// system that hangs cannot freeze the program: the window keeps painting (no user
// input reaches it meanwhile) and the wait ends after `patience` at the latest.
DefaultPrinter askForDefaultPrinter(std::chrono::milliseconds patience);

// What came of printing a document in a worker thread.
struct PrintedDocument
{
    // The printer reported an error: the job could not be created.
    bool failed = false;
    // lastPrintJobRefusal() as the thread that printed saw it (CUPS keeps it per thread).
    QString refusal;
};

// Lays `document` out and paints it on `printer` in a worker thread, so that a long
// document cannot freeze the program. Meanwhile this thread waits in a local event loop:
// the windows keep painting and timers run, but no user input is delivered until the
// print has ended. The document must have no parent: from here on the worker alone uses
// it, and deletes it. Nothing else may touch the printer until this returns.
PrintedDocument printInWorker(std::unique_ptr<QTextDocument> document, QPrinter &printer);
