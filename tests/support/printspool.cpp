#include "printspool.h"

#include <QDir>
#include <QProcess>
#include <QTest>

QStringList spooledJobs(const QString &jobsFolder)
{
    return QDir(jobsFolder).entryList({QStringLiteral("job-*.pdf")}, QDir::Files, QDir::Name);
}

QString nextPrintedJob(const QString &jobsFolder, const QStringList &before)
{
    if (!QTest::qWaitFor([&] { return spooledJobs(jobsFolder).size() == before.size() + 1; },
                         30000))
        return QString();
    QString job;
    for (const QString &name : spooledJobs(jobsFolder)) {
        if (!before.contains(name))
            job = name;
    }
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {jobsFolder + u'/' + job, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return QString();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}
