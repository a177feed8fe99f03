// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "printspool.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <utility>

QStringList spooledJobs(const QString &jobsFolder)
{
    // Files only, sorted by name, so each call lists the same jobs in the same order.
    return QDir(jobsFolder).entryList({QStringLiteral("job-*.pdf")}, QDir::Files, QDir::Name);
}

QStringList printedWords(const QString &pdfText)
{
    // NFKC turns a ligature such as "ﬁ" into "f" and "i"; pdftotext ends each page with a form
    // feed, so the split gives one entry per page.
    QStringList pages = pdfText.normalized(QString::NormalizationForm_KC).split(u'\f');
    QString lastLine; // of the page before
    for (qsizetype page = 0; page < pages.size(); ++page) {
        QStringList lines = pages[page].split(u'\n');
        while (!lines.isEmpty() && lines.constLast().trimmed().isEmpty())
            lines.removeLast();
        // Index 0 is page 1, so on the third page a last line "3" is dropped.
        if (!lines.isEmpty() && lines.constLast().trimmed() == QString::number(page + 1))
            lines.removeLast();
        // A line that the page break cuts is drawn whole at the top of the next page and,
        // cut off to a sliver, at the foot of its own, where pdftotext reads it too.
        const QString cutLine =
            std::exchange(lastLine, lines.isEmpty() ? QString() : lines.constLast());
        // std::exchange hands over the last line of the page before, its number already gone, and
        // keeps this page's last line for the next page.
        if (!lines.isEmpty() && !cutLine.isEmpty() && lines.constFirst() == cutLine)
            lines.removeFirst();
        pages[page] = lines.join(u'\n');
    }
    // simplified collapses the line breaks and spaces into single spaces; an empty text gives one
    // empty word.
    return pages.join(u' ').simplified().split(u' ');
}

QString nextPrintedJob(const QString &jobsFolder, const QStringList &before)
{
    // Waits for the count to be exactly one more than before.
    if (!QTest::qWaitFor([&] { return spooledJobs(jobsFolder).size() == before.size() + 1; },
                         30000))
        return QString();
    QString job;
    // The last name not in before, in name order.
    for (const QString &name : spooledJobs(jobsFolder)) {
        if (!before.contains(name))
            job = name;
    }
    return pdfText(jobsFolder + u'/' + job);
}

QString pdfText(const QString &pdfFile)
{
    QProcess pdftotext;
    // "-" makes pdftotext write the text to its standard output.
    pdftotext.start(QStringLiteral("pdftotext"), {pdfFile, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return QString();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

int pdfPageCount(const QString &pdfFile)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {pdfFile});
    if (!pdfinfo.waitForFinished(30000) || pdfinfo.exitCode() != 0)
        return -1;
    const QStringList lines = QString::fromUtf8(pdfinfo.readAllStandardOutput()).split(u'\n');
    for (const QString &line : lines) {
        // For "Pages:          3", mid(6) leaves the spaces and 3, which trimmed and toInt make 3.
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

QByteArray spoolerHelperServer(const QString &spoolerFolder, const QString &name)
{
    QFile port(spoolerFolder + u'/' + name + QStringLiteral("/port"));
    if (!port.open(QIODevice::ReadOnly))
        return {};
    return "127.0.0.1:" + port.readAll().trimmed();
}
