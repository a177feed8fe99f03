// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The private spooler's queue keeps every job as a PDF file "job-*.pdf" in its jobs folder.
QStringList spooledJobs(const QString &jobsFolder);

// The printed words without the page numbers that Qt puts at the foot of each page, and a
// line cut by a page break once; ligatures of the printed font ("ﬁ") as their letters.
QStringList printedWords(const QString &pdfText);

// A PDF file's text as pdftotext reads it; a null text when pdftotext failed.
QString pdfText(const QString &pdfFile);
// The number of pages of a PDF file (pdfinfo, poppler-utils), or -1.
int pdfPageCount(const QString &pdfFile);

// Waits (up to 30 s) for one job more than those listed before and returns its text as
// pdftotext reads it; a null text when no job came or pdftotext failed.
QString nextPrintedJob(const QString &jobsFolder, const QStringList &before);

// The address (for CUPS_SERVER) of a print server that runs beside the private spooler
// kept in spoolerFolder: "stall" (never answers a new job) or "locked" (asks for a
// password); empty when it does not run.
QByteArray spoolerHelperServer(const QString &spoolerFolder, const QString &name);
