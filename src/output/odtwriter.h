// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

class QTextDocument;

// Writes the document as an OpenDocument text (ODT) with Qt's own ODF writer: one
// paragraph per block, each run with its weight, colour and font, the weight also for
// Asian and Arabic script. A paragraph that reads right to left (Arabic, or any paragraph
// of a document laid out right to left) is marked so. Made in memory: empty when the
// document could not be written.
QByteArray writeOdt(const QTextDocument &document);
