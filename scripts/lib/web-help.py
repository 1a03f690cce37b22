#!/usr/bin/env python3
"""The page's help and languages, made from the window's own sources at build time.

    PELLOWIND_HELP_TOPICS=READER web-help.py SITE_DIR

READER is the help files' one reader, pellowind-help-topics (build-web/pellowind-help-topics.js
under node, or a native build's), which the window's help viewer reads them through too.
writes into SITE_DIR:
  help/LANG.json        each of the page's own help files (web/help/pellowind-page[_LANG].hlp, in
                        the window's help format) as its topics, keyed as the window keys them
                        ("contents", "1000", ...): {"title": ..., "html": ...}
  help/*.png            the pictures the help files show
  i18n/LANG.json        each .ts file's finished translations: {context: {source: translation}}
  i18n/languages.js     the languages, English first, as a module the page imports
  manifest_LANG.webmanifest
                        the site's manifest.webmanifest (when there is one) with its name and
                        description in that language; manifest.webmanifest itself gets the
                        English ones
  index.html            (when there is one) the English title and description in its head

The title and description come from web/page_texts.js (pageTitle, pageDescription).

Nothing here is kept in git: the help files and the .ts files stay the only copies.
"""

import html
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
# The page's own help, in the format of the window's help files; the window's help describes the
# window.
HELP_DIR = ROOT / "web" / "help"
TS_DIR = ROOT / "translations"

IMAGE = re.compile(r'<img\b([^>]*?)\bsrc="([^"]*)"([^>]*)>', re.DOTALL)
HEADING = re.compile(r"<(/?)h([1-5])\b")
TOPIC_LINK = re.compile(r'href="#([^"]*)"')

# The page's title, which names the installed app too, and its description: page texts whose one
# English copy is in the file lupdate reads them from.
PAGE_CONTEXT = "Page"
PAGE_TEXTS = ROOT / "web" / "page_texts.js"
PAGE_NAME = re.compile(r'^var (pageTitle|pageDescription) = QT_TRANSLATE_NOOP\("Page",\s*'
                       r'("(?:[^"\\\n]|\\.)*")\);', re.MULTILINE)


def languages():
    """English, then the project's languages as translations/languages lists them."""
    listed = (TS_DIR / "languages").read_text(encoding="utf-8").split()
    if not listed:
        sys.exit("web-help: no languages in translations/languages")
    return ["en"] + listed


def page_name():
    """The page's English title and description."""
    found = {name: json.loads(literal)
             for name, literal in PAGE_NAME.findall(PAGE_TEXTS.read_text(encoding="utf-8"))}
    if set(found) != {"pageTitle", "pageDescription"}:
        sys.exit(f"web-help: {PAGE_TEXTS} names no pageTitle or no pageDescription")
    return found["pageTitle"], found["pageDescription"]


def write_page_name(path, title, description):
    """The site's page with the English title and description in its head."""
    text = path.read_text(encoding="utf-8")
    for placeholder, value in (("@PAGE_TITLE@", title), ("@PAGE_DESCRIPTION@", description)):
        if placeholder not in text:
            sys.exit(f"web-help: {path} has no {placeholder}")
        text = text.replace(placeholder, html.escape(value))
    path.write_text(text, encoding="utf-8")


def png_size(path):
    with open(path, "rb") as file:
        header = file.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"web-help: {path} is not a PNG picture")
    return struct.unpack(">II", header[16:24])


def page_html(text, pictures):
    """A topic's HTML as the page shows it: its headings one level down, under the page's own
    heading; links to other topics as the page's address with the topic ("?help=1000"), which the
    page opens in its help, rather than as fragments no element of the page carries; and each
    picture with its size and its sharper copy for high-density screens."""
    text = HEADING.sub(lambda m: f"<{m.group(1)}h{int(m.group(2)) + 1}", text)
    text = TOPIC_LINK.sub(r'href="?help=\1"', text)

    def picture(match):
        before, source, after = match.groups()
        path = HELP_DIR / source
        if not path.is_file():
            sys.exit(f"web-help: the help shows {source}, which is not in {HELP_DIR}")
        pictures.add(source)
        width, height = png_size(path)
        sharper = path.with_name(path.stem + "@2x" + path.suffix)
        # The pictures go into the site's help folder; the page lies one folder up.
        srcset = ""
        if sharper.is_file():
            pictures.add(sharper.name)
            srcset = f' srcset="help/{source} 1x, help/{sharper.name} 2x"'
        return (f'<img{before}src="help/{source}"{srcset} width="{width}" height="{height}"'
                f'{after}>')

    return IMAGE.sub(picture, text).strip() + "\n"


def read_help(path):
    """A help file's head and topics as the window's help viewer reads them: through the one reader
    of help files, pellowind-help-topics (app/help_reader/), given as a command in
    PELLOWIND_HELP_TOPICS (a path, or a command split at its spaces)."""
    command = os.environ.get("PELLOWIND_HELP_TOPICS", "").split()
    if not command:
        sys.exit("web-help: PELLOWIND_HELP_TOPICS names no help reader")
    with open(path, "rb") as file:
        done = subprocess.run(command, stdin=file, capture_output=True, check=False)
    if done.returncode != 0:
        sys.exit(f"web-help: the help reader failed on {path}: {done.stderr.decode(errors='replace')}")
    return json.loads(done.stdout.decode("utf-8"))


def help_topics(path, pictures):
    topics = {topic["key"]: {"title": topic["title"], "html": page_html(topic["text"], pictures)}
              for topic in read_help(path)["topics"]}
    if not topics:
        sys.exit(f"web-help: {path} contains no help topics")
    return topics


def translations(path):
    """The finished translations of a .ts file; an unfinished one is left to English."""
    contexts = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            if translation.text:
                contexts.setdefault(name, {})[message.findtext("source")] = translation.text
    return contexts


def write_json(path, value):
    path.write_text(json.dumps(value, ensure_ascii=False, separators=(",", ":")) + "\n",
                    encoding="utf-8")


def main(site):
    (site / "help").mkdir(parents=True, exist_ok=True)
    (site / "i18n").mkdir(parents=True, exist_ok=True)
    manifest_path = site / "manifest.webmanifest"
    manifest = (json.loads(manifest_path.read_text(encoding="utf-8"))
                if manifest_path.is_file() else None)
    title, description = page_name()
    if (site / "index.html").is_file():
        write_page_name(site / "index.html", title, description)

    pictures = set()
    for language in languages():
        suffix = "" if language == "en" else "_" + language
        write_json(site / "help" / f"{language}.json",
                   help_topics(HELP_DIR / f"pellowind-page{suffix}.hlp", pictures))
        texts = {} if language == "en" else translations(TS_DIR / f"pellowind_{language}.ts")
        if language != "en":
            write_json(site / "i18n" / f"{language}.json", texts)
        if manifest is not None:
            page = texts.get(PAGE_CONTEXT, {})
            own = dict(manifest, lang=language, name=page.get(title, title),
                       description=page.get(description, description))
            write_json(site / f"manifest_{language}.webmanifest", own)
            # The manifest the page names before any script ran is the English one.
            if language == "en":
                write_json(manifest_path, own)
    for picture in sorted(pictures):
        shutil.copyfile(HELP_DIR / picture, site / "help" / picture)
    (site / "i18n" / "languages.js").write_text(
        "// Made by scripts/lib/web-help.py from the list of translations.\n"
        f"export const languages = {json.dumps(languages())};\n", encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: web-help.py SITE_DIR")
    main(Path(sys.argv[1]))
