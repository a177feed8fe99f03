// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>

#include <functional>

class QPdfWriter;
class QTextDocument;

// The page the result document is printed on: A4, or Letter where the locale measures
// in inches, upright, with margins of 15 mm.
QPageLayout resultPageLayout();

// What the painting of a long document asks and tells while it runs; either may be empty.
struct PagePaintingHooks
{
    // Asked between two paragraphs of the layout and before each new page: true stops it.
    std::function<bool()> cancelled;
    // pagesDone of pages are painted; pages is 0 until the document is laid out.
    std::function<void(int pagesDone, int pages)> progress;
};

enum class PagePainting
{
    Painted,
    Cancelled,
    Failed,
};

// Lays the document out once on the writer's pages, in the writer's own units, and
// paints it line by line, each line on the page where it falls. The document's layout
// is changed for the writer: hand it a copy of a document that is shown.
PagePainting paintDocumentPages(QTextDocument &document, QPdfWriter &writer,
                                const PagePaintingHooks &hooks = {});

// The document as a PDF file on the result's pages, with its fonts embedded, made in
// memory: empty when the painting failed. The document itself is left as it was.
QByteArray writePdf(const QTextDocument &document, const QString &title);
