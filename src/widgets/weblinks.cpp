// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "widgets/weblinks.h"

#include <QRegularExpression>

namespace {

// Punctuation that ends a sentence rather than an address ("see www.x.example.").
bool isTrailingPunctuation(QChar c)
{
    return QStringView(u".,;:!?'\"").contains(c);
}

// Drops trailing punctuation and closing brackets that have no opening partner in the address.
QStringView trimmedAddress(QStringView text)
{
    // The brackets are counted once; dropping a closing bracket takes one off its count,
    // so the whole trim is one pass over the text.
    const QStringView openings = u"([{";
    const QStringView closings = u")]}";
    qsizetype opened[3] = {};
    qsizetype closed[3] = {};
    for (const QChar c : text) {
        for (int kind = 0; kind < 3; ++kind) {
            opened[kind] += c == openings[kind];
            closed[kind] += c == closings[kind];
        }
    }
    while (!text.isEmpty()) {
        const QChar last = text.back();
        const qsizetype kind = closings.indexOf(last);
        const bool unbalanced = kind >= 0 && opened[kind] < closed[kind];
        if (!isTrailingPunctuation(last) && !unbalanced)
            break;
        if (kind >= 0)
            --closed[kind];
        text.chop(1);
    }
    return text;
}

// The address to open for a candidate text, or an empty URL when it is not a web address.
QUrl webAddress(QStringView text)
{
    const bool bare = text.startsWith(u"www.", Qt::CaseInsensitive);
    const qsizetype prefixLength = bare ? 4 : text.indexOf(u"://") + 3;
    if (text.size() <= prefixLength || text.size() > MaxLinkLength)
        return {};
    QUrl url(bare ? QStringLiteral("http://") + text : text.toString(), QUrl::TolerantMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QStringLiteral("http") && scheme != QStringLiteral("https")))
        return {};
    return url;
}

} // namespace

QList<WebLink> findWebLinks(QStringView paragraph)
{
    // An address starts at a word boundary that is not inside a path, a host name or
    // another scheme's address (file:///www.x, foo.www.x, user@www.x) or a word of any
    // script (éhttp://x). Scripts written without spaces between words (Chinese, Japanese,
    // Thai and the like) run straight into an address, so their letters do not count.
    //
    // It ends where a reader sees it end: at white space or any separator (no-break,
    // ideographic and other Unicode spaces, line separators, next line), at brackets and
    // quotation marks other than ASCII ones (“x”, „x“, «x», （x）, 「x」), at an ellipsis and
    // at ideographic and full-width punctuation (。，、！？：；). No address holds these:
    // IDNA would even read "。" in a host name as a dot. ASCII brackets may belong to an
    // address and are paired when it is trimmed.
    static const QRegularExpression candidate(
        QStringLiteral(R"((?<!(?![\p{Han}\p{Hiragana}\p{Katakana}\p{Bopomofo}\p{Thai}\p{Lao})"
                       R"(\p{Khmer}\p{Myanmar}])[\p{L}\p{N}\p{M}_]|[.@/\\-]))"
                       R"((?:https?://|www\.))"
                       R"((?:[()\[\]{}]|(?![\p{Ps}\p{Pe}\p{Pi}\p{Pf}\x{2026}\x{3001}-\x{3003})"
                       R"(\x{FF01}-\x{FF0F}\x{FF1A}-\x{FF20}\x{FF3B}-\x{FF40}\x{FF5B}-\x{FF65}]))"
                       R"([^\s\p{Z}\x{85}<>"\\])+)"),
        QRegularExpression::CaseInsensitiveOption);
    QList<WebLink> links;
    for (const QRegularExpressionMatch &match : candidate.globalMatch(paragraph)) {
        // A candidate longer than a link may be is dropped whole, trailing punctuation
        // and brackets included, so no candidate costs more than a link's length.
        if (match.capturedLength() > MaxLinkLength)
            continue;
        const QStringView text = trimmedAddress(match.capturedView());
        const QUrl url = webAddress(text);
        if (!url.isEmpty())
            links.append({int(match.capturedStart()), int(text.size()), url});
    }
    return links;
}
