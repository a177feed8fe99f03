// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "output/pdfpages.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>

QPageLayout resultPageLayout()
{
    const QPageSize paper(QLocale().measurementSystem() == QLocale::ImperialUSSystem
                              ? QPageSize::Letter
                              : QPageSize::A4);
    return QPageLayout(paper, QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

PagePainting paintDocumentPages(QTextDocument &document, QPdfWriter &writer,
                                const PagePaintingHooks &hooks)
{
    const auto cancelled = [&hooks] { return hooks.cancelled && hooks.cancelled(); };
    const auto progress = [&hooks](int pagesDone, int pages) {
        if (hooks.progress)
            hooks.progress(pagesDone, pages);
    };
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    layout->setPaintDevice(&writer);
    const QRectF page = writer.pageLayout().paintRectPixels(writer.resolution());
    document.setPageSize(page.size());
    // Paragraph after paragraph, so that a cancel is seen between two of them: asked for
    // its page count at once, Qt lays the whole document out in one go.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (cancelled())
            return PagePainting::Cancelled;
        layout->blockBoundingRect(block);
    }
    const int pages = document.pageCount();
    if (cancelled())
        return PagePainting::Cancelled;
    progress(0, pages);

    QPainter painter(&writer);
    if (!painter.isActive())
        return PagePainting::Failed;
    // Line by line, each on its page: Qt's own page-by-page drawing walks the whole
    // document (and lays a long paragraph's text out again) for every page.
    int current = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *lines = block.layout();
        const QPointF origin = lines->position();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const int onPage = qBound(0, int((origin.y() + line.y()) / page.height()), pages - 1);
            while (current < onPage) {
                ++current;
                progress(current, pages);
                if (cancelled())
                    return PagePainting::Cancelled;
                writer.newPage();
                painter.resetTransform();
                painter.translate(0, -current * page.height());
            }
            line.draw(&painter, origin);
        }
    }
    if (!painter.end())
        return PagePainting::Failed;
    progress(pages, pages);
    return cancelled() ? PagePainting::Cancelled : PagePainting::Painted;
}

QByteArray writePdf(const QTextDocument &document, const QString &title)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    // A copy: laying the document out on the page would change the shown one's layout.
    const std::unique_ptr<QTextDocument> copy(document.clone());
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(title);
        writer.setPageLayout(resultPageLayout());
        if (paintDocumentPages(*copy, writer) != PagePainting::Painted)
            return {};
    }
    return pdf;
}
