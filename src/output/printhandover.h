// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QPrinterInfo>
#include <QString>

#include <chrono>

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
    ~ScopedPdfPrintTarget();

    ScopedPdfPrintTarget(const ScopedPdfPrintTarget &) = delete;
    ScopedPdfPrintTarget &operator=(const ScopedPdfPrintTarget &) = delete;

private:
    QString m_previous;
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
