// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QStringView>
#include <QUrl>

// The longest web address that still counts as a link, counting punctuation and brackets
// right after it.
inline constexpr int MaxLinkLength = 1024;

// A web address found in a paragraph: where it stands and the address it opens.
struct WebLink
{
    int start = 0;
    int length = 0;
    QUrl url;
};

// The web addresses in one paragraph of text, in the order of the text. Only http://,
// https:// and www. addresses count (www. opens over http), and not straight after a
// letter or digit of a script written with spaces. An address ends where a reader of any
// script sees it end: at white space or a Unicode separator, at control characters and
// invisible format characters (direction marks, the zero-width space), at quotation marks
// and brackets other than ASCII ones, at ideographic and full-width punctuation, and where
// a host name of Latin letters runs into Chinese, Japanese, Korean, Arabic or Devanagari
// letters. Punctuation of any script and closing ASCII brackets without a partner at its
// end are left out, and an address longer than MaxLinkLength is dropped whole. Takes time
// in proportion to the paragraph.
QList<WebLink> findWebLinks(QStringView paragraph);
