// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "widgets/weblinks.h"

#include <QRegularExpression>

#include <utility>

namespace {

// Punctuation that ends a sentence rather than an address: any punctuation of another
// script (the Arabic comma, the Devanagari danda, the Armenian full stop, small and
// vertical forms...), and the ASCII sentence marks. The other ASCII punctuation is part
// of an address's syntax ("/", "#", "%", "&", "*", "@", "-", "_") and stays.
bool isTrailingPunctuation(char32_t c)
{
    if (c < 0x80)
        return QStringView(u".,;:!?'\"").contains(QChar(c));
    switch (QChar::category(c)) {
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
        return true;
    default:
        return false;
    }
}

// The last character of a text and its length in UTF-16 units (a pair of surrogates for
// the characters beyond the first plane, such as the danda of Brahmi).
std::pair<char32_t, qsizetype> lastCharacter(QStringView text)
{
    const QChar last = text.back();
    if (last.isLowSurrogate() && text.size() > 1 && text[text.size() - 2].isHighSurrogate())
        return {QChar::surrogateToUcs4(text[text.size() - 2], last), 2};
    return {last.unicode(), 1};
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
        const auto [last, units] = lastCharacter(text);
        const qsizetype kind = last < 0x80 ? closings.indexOf(QChar(last)) : -1;
        const bool unbalanced = kind >= 0 && opened[kind] < closed[kind];
        if (!isTrailingPunctuation(last) && !unbalanced)
            break;
        if (kind >= 0)
            --closed[kind];
        text.chop(units);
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

// The pattern of a candidate address, before its trailing punctuation is trimmed.
QString candidatePattern()
{
    // An address starts at a word boundary that is not inside a path, a host name or
    // another scheme's address (file:///www.x, foo.www.x, user@www.x) or a word of any
    // script (éhttp://x). Scripts written without spaces between words (Chinese, Japanese,
    // Thai and the like) run straight into an address, so their letters do not count.
    const QString start =
        QStringLiteral(R"((?<!(?![\p{Han}\p{Hiragana}\p{Katakana}\p{Bopomofo}\p{Thai}\p{Lao})"
                       R"(\p{Khmer}\p{Myanmar}])[\p{L}\p{N}\p{M}_]|[.@/\\-]))"
                       R"((?:https?://|www\.))");
    // It ends where a reader sees it end: at white space or any separator (no-break,
    // ideographic and other Unicode spaces, line separators, next line) and at control
    // characters; at the invisible format characters (direction marks and embeddings, the
    // zero-width space, the word joiner, the byte order mark), but not at the zero-width
    // joiner and non-joiner, which belong inside words of Persian, Indic scripts and emoji,
    // nor at a soft hyphen; at brackets and quotation marks other than ASCII ones (“x”,
    // „x“, «x», （x）, 「x」), at an ellipsis and at ideographic and full-width punctuation
    // (。，、！？：；). No address holds these: IDNA would even read "。" in a host name as a
    // dot. ASCII brackets may belong to an address and are paired when it is trimmed.
    const QString character =
        QStringLiteral(R"((?:[()\[\]{}]|(?![\p{Ps}\p{Pe}\p{Pi}\p{Pf}\x{2026}\x{3001}-\x{3003})"
                       R"(\x{FF01}-\x{FF0F}\x{FF1A}-\x{FF20}\x{FF3B}-\x{FF40}\x{FF5B}-\x{FF65}]))"
                       R"((?!(?![\x{AD}\x{200C}\x{200D}])\p{Cf})[^\s\p{Z}\p{Cc}<>"\\]))");
    // The host name ends at the first "/", "?" or "#", and where a name of Latin letters
    // runs straight into Chinese, Japanese, Korean, Arabic or Devanagari letters with no dot
    // between them ("请访问http://example.de了解更多"): a label that has a Latin letter takes
    // no letter of those scripts after it, a label of those scripts may hold Latin letters
    // after its own (日本example.jp).
    const QString hostCharacter = QStringLiteral("(?![./?#])") + character;
    const QString otherScriptLetter = QStringLiteral(
        R"((?=\p{L})[\p{Han}\p{Hiragana}\p{Katakana}\p{Hangul}\p{Arabic}\p{Devanagari}])");
    const QString label = QStringLiteral(R"((?:(?!\p{Latin}))") + hostCharacter +
                          QStringLiteral(R"()*+(?:\p{Latin}(?:(?!)") + otherScriptLetter +
                          QStringLiteral(")") + hostCharacter + QStringLiteral(")*+)?");
    const QString host = label + QStringLiteral(R"((?:\.)") + label + QStringLiteral(")*+");
    // Every quantifier is possessive: the match never backtracks, so finding takes time in
    // proportion to the text.
    return start + host + QStringLiteral("(?:[/?#]") + character + QStringLiteral("*+)?");
}

} // namespace

QList<WebLink> findWebLinks(QStringView paragraph)
{
    static const QRegularExpression candidate(candidatePattern(),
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
