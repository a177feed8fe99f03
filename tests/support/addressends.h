// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

// Web addresses in text of many scripts, each where a reader of that script sees it end:
// the text, the address as it stands there, and the address it opens. Found in the text
// alone (tst_weblinks) and clicked on a real display (tst_x11).
struct AddressEnd
{
    const char *name;
    const char16_t *text;
    const char16_t *address;
    const char16_t *opens;
};

inline constexpr AddressEnd AddressEnds[] = {
    // Punctuation of other scripts at the end is the sentence's, not the address's.
    {"Arabic comma",
     u"\u0632\u0648\u0631\u0648\u0627 http://example.com\u060c "
     u"\u0634\u0643\u0631\u0627",
     u"http://example.com", u"http://example.com"},
    {"Arabic question mark", u"http://a.example/path\u061f", u"http://a.example/path",
     u"http://a.example/path"},
    {"Devanagari danda", u"http://a.example/page\u0964 \u092b\u093f\u0930",
     u"http://a.example/page", u"http://a.example/page"},
    {"Urdu full stop", u"http://a.example/page\u06d4", u"http://a.example/page",
     u"http://a.example/page"},
    {"Armenian full stop", u"http://a.example/page\u0589", u"http://a.example/page",
     u"http://a.example/page"},
    {"Ethiopic full stop", u"http://a.example/page\u1362", u"http://a.example/page",
     u"http://a.example/page"},
    {"Hebrew sof pasuq", u"http://a.example/page\u05c3", u"http://a.example/page",
     u"http://a.example/page"},
    {"small comma", u"http://a.example/page\ufe50 then", u"http://a.example/page",
     u"http://a.example/page"},
    {"vertical ideographic full stop", u"http://a.example/page\ufe12", u"http://a.example/page",
     u"http://a.example/page"},
    {"Brahmi danda, beyond the first plane", u"http://a.example/page\U00011047",
     u"http://a.example/page", u"http://a.example/page"},
    {"Arabic comma, then a closing bracket without a partner", u"http://a.example/x)\u060c",
     u"http://a.example/x", u"http://a.example/x"},

    // Direction marks, embeddings and zero-width characters are no part of it.
    {"right-to-left mark", u"\u0632\u0631 http://a.example/ar\u200f \u0627\u0644\u0622",
     u"http://a.example/ar", u"http://a.example/ar"},
    {"left-to-right mark and a full stop", u"see http://a.example/x\u200e.", u"http://a.example/x",
     u"http://a.example/x"},
    {"Arabic letter mark", u"http://a.example/x\u061c\u0632", u"http://a.example/x",
     u"http://a.example/x"},
    {"embedding and pop directional formatting", u"\u202bhttp://a.example/x\u202c",
     u"http://a.example/x", u"http://a.example/x"},
    {"isolates", u"\u2067http://a.example/x\u2069", u"http://a.example/x", u"http://a.example/x"},
    {"zero-width space", u"http://a.example/x\u200bnext", u"http://a.example/x",
     u"http://a.example/x"},
    {"word joiner", u"http://a.example/x\u2060next", u"http://a.example/x", u"http://a.example/x"},
    // The joiners belong inside words (Persian "mi-khaham" here).
    {"zero-width non-joiner inside a Persian path",
     u"http://fa.example/\u0645\u06cc\u200c\u062e\u0648\u0627\u0647\u0645",
     u"http://fa.example/\u0645\u06cc\u200c\u062e\u0648\u0627\u0647\u0645",
     u"http://fa.example/\u0645\u06cc\u200c\u062e\u0648\u0627\u0647\u0645"},

    // A host name of Latin letters ends where letters of another script follow
    // without a dot.
    {"Chinese straight after the host",
     u"\u8bf7\u8bbf\u95eehttp://example.de\u4e86\u89e3\u66f4\u591a", u"http://example.de",
     u"http://example.de"},
    {"hiragana straight after the host", u"http://example.jp\u306e\u30da\u30fc\u30b8",
     u"http://example.jp", u"http://example.jp"},
    {"katakana straight after the host", u"www.example.jp\u30b5\u30a4\u30c8", u"www.example.jp",
     u"http://www.example.jp"},
    {"Hangul straight after the host", u"http://example.kr\uc5d0\uc11c", u"http://example.kr",
     u"http://example.kr"},
    {"Arabic straight after the host", u"http://example.com\u0634\u0643\u0631\u0627",
     u"http://example.com", u"http://example.com"},
    {"Devanagari straight after the host", u"http://example.in\u092a\u0930", u"http://example.in",
     u"http://example.in"},
    {"Chinese after the host and its port", u"http://example.de:8080\u4e86\u89e3",
     u"http://example.de:8080", u"http://example.de:8080"},
    // Those scripts stay where they belong to the address.
    {"Chinese in a path", u"http://a.example/wiki/\u4e1c\u4eac",
     u"http://a.example/wiki/\u4e1c\u4eac", u"http://a.example/wiki/\u4e1c\u4eac"},
    {"Chinese name after a dot", u"http://example.\u4e2d\u56fd/x", u"http://example.\u4e2d\u56fd/x",
     u"http://example.\u4e2d\u56fd/x"},
    {"Latin letters after Japanese in one name", u"http://\u65e5\u672cexample.jp/x",
     u"http://\u65e5\u672cexample.jp/x", u"http://\u65e5\u672cexample.jp/x"},
};
