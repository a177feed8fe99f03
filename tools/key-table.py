#!/usr/bin/env python3
# SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
# SPDX-License-Identifier: MIT

"""The question wizard's keys in every language, read from the .ts files.

key-table.py [--format markdown|man] [--check FILE] TS...

Prints the keys that pick "Yes", "No" and "May Be" and the access keys of Next and
Back, English first (the source texts), then each .ts file in the order given: as a
Markdown table for the README, or as manual page paragraphs. With --check, prints
nothing on success and fails, showing the expected text, when FILE does not hold the
table word for word.
"""

import argparse
import sys
import xml.etree.ElementTree as ElementTree

LANGUAGE_NAMES = {
    "en": "English",
    "de": "German",
    "fr": "French",
    "es": "Spanish",
    "it": "Italian",
    "pt_BR": "Brazilian Portuguese",
    "nl": "Dutch",
    "pl": "Polish",
    "ru": "Russian",
    "ja": "Japanese",
    "zh_CN": "Simplified Chinese",
    "ar": "Arabic",
}
ANSWER_KEYS = ("Y", "N", "M")
NEXT, BACK = "&Next >>", "<< &Back"


def access_key(text):
    """The letter after the single '&' of a caption, upper case ('&&' is an ampersand)."""
    index = 0
    while index < len(text) - 1:
        if text[index] == "&":
            if text[index + 1] != "&":
                return text[index + 1].upper()
            index += 1
        index += 1
    raise ValueError(f"no access key in {text!r}")


def wizard_keys(path):
    """(language, answer keys, Next's key, Back's key) of one .ts file."""
    root = ElementTree.parse(path).getroot()
    language = root.get("language")
    texts = {}
    for context in root.iter("context"):
        if context.findtext("name") != "QuestionWizard":
            continue
        for message in context.iter("message"):
            source = message.findtext("source")
            comment = message.findtext("comment") or ""
            translation = message.findtext("translation") or ""
            texts[(source, comment)] = translation
    answers = [texts[(key, "answer key")].upper() for key in ANSWER_KEYS]
    return language, answers, access_key(texts[(NEXT, "")]), access_key(texts[(BACK, "")])


def rows(paths):
    yield "en", list(ANSWER_KEYS), access_key(NEXT), access_key(BACK)
    for path in paths:
        yield wizard_keys(path)


def markdown(paths):
    lines = ['| Language | "Yes", "No", "May Be" | Next, Back |', "|---|---|---|"]
    for language, answers, next_key, back_key in rows(paths):
        name = LANGUAGE_NAMES.get(language, language)
        lines.append(f"| {name} | {', '.join(answers)} | Alt+{next_key}, Alt+{back_key} |")
    return "\n".join(lines) + "\n"


def man(paths):
    lines = []
    for language, answers, next_key, back_key in rows(paths):
        lines += [".TP 24", LANGUAGE_NAMES.get(language, language),
                  f"{', '.join(answers)}; Alt+{next_key}, Alt+{back_key}"]
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--format", choices=("markdown", "man"), default="markdown")
    parser.add_argument("--check", metavar="FILE")
    parser.add_argument("ts", nargs="+")
    arguments = parser.parse_args()
    table = (markdown if arguments.format == "markdown" else man)(arguments.ts)
    if not arguments.check:
        sys.stdout.write(table)
        return 0
    with open(arguments.check, encoding="utf-8") as file:
        text = file.read()
    if table in text:
        print(f"{arguments.check}: the key table matches the .ts files")
        return 0
    print(f"FAIL: {arguments.check} does not hold the key table the .ts files give; "
          f"it should read (tools/key-table.py --format {arguments.format} prints it):\n")
    sys.stdout.write(table)
    return 1


if __name__ == "__main__":
    sys.exit(main())
