#!/usr/bin/env python3
"""The converter page's help and texts as the site assembly makes them from the page's own help
files (web/help/) and the .ts files: every language has the English topics, each topic the same
links and pictures, each language's pictures its own, every picture in the site at the size it
claims, and every page text there in every language, those the page's modules and HTML ask for
included (lupdate reads neither). The window's help files are held in step by help_test.

Usage: help_site_test.py   (runs scripts/lib/web-help.py into a temporary folder)
"""

import importlib.util
import html
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
REFERENCE = re.compile(r'(?:href|src)="([^"]*)"')
SRCSET = re.compile(r'srcset="([^"]*)"')
IMAGE = re.compile(r"<img\b[^>]*>")
# The title's and the description's one English copy, the call up to its text.
PLANTED_NAME = re.compile(r'^(var (pageTitle|pageDescription) = QT_TRANSLATE_NOOP\("Page",\s*)'
                          r'"(?:[^"\\]|\\.)*"\);', re.MULTILINE)
PAGE_TEXT = re.compile(r'QT_TRANSLATE_NOOP\("Page",\s*"((?:[^"\\]|\\.)*)"\)')
# Where the page asks for a text by its context and English words: marked elements, the form's
# status line (context "Page"), and calls with the context first.
ASKED_FOR = [
    re.compile(r'data-tr="(\w+)"[^>]*>([^<]+)<'),
    re.compile(r'aria-label="([^"]+)"[^>]*data-tr-label="(\w+)"'),
    re.compile(r"showStatus\('([^']+)'\)"),
    re.compile(r"(?:\btr|button)\('(\w+)', '([^']+)'"),
    re.compile(r"(?:\btr|button)\('(\w+)', \"([^\"]+)\""),
]


def own_picture(name, language):
    """A language's picture of the page: the English one's name with "_de" before its
    extension, where the page's help has one for that language."""
    path = Path(name)
    own = path.with_name(f"{path.stem}_{language}{path.suffix}")
    return str(own) if (ROOT / "web" / own).is_file() else name


def references(topic, language):
    """A topic's links and pictures, each picture named as the English topic names it after
    checking that the language shows its own where it has one."""
    found = set()
    for reference in REFERENCE.findall(topic["html"]):
        if reference.startswith("help/") and language != "en":
            english = reference.replace(f"_{language}.", ".")
            if own_picture(english, language) != reference:
                return [f"{reference} in place of {own_picture(english, language)}"]
            reference = english
        found.add(reference)
    return sorted(found)


def page_texts():
    return PAGE_TEXT.findall((ROOT / "web" / "page_texts.js").read_text(encoding="utf-8"))


def script(name):
    """One of the site build's Python scripts in scripts/lib, as a module."""
    spec = importlib.util.spec_from_file_location(name.replace("-", "_"),
                                                  ROOT / "scripts" / "lib" / f"{name}.py")
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def page_with_rows(folder):
    """web/index.html with the form's rows as the site's build makes them, from the names
    box_names_module writes (PELLOWIND_BOX_NAMES_MODULE: the program, or a command split at its
    spaces)."""
    command = os.environ.get("PELLOWIND_BOX_NAMES_MODULE", "").split()
    if not command:
        sys.exit("help_site_test: PELLOWIND_BOX_NAMES_MODULE names no box_names_module")
    module = Path(folder) / "box-names.js"
    subprocess.run(command + [module], check=True)
    rows = script("web-form-rows")
    return rows.with_rows((ROOT / "web" / "index.html").read_text(encoding="utf-8"),
                          rows.box_names(module.read_text(encoding="utf-8")))


class HelpSiteTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.site = Path(cls.folder.name)
        (cls.site / "manifest.webmanifest").write_text(
            json.dumps({"short_name": "Pellowind", "icons": []}), encoding="utf-8")
        subprocess.run([sys.executable, ROOT / "scripts" / "lib" / "web-help.py", cls.site],
                       check=True)
        text = (cls.site / "i18n" / "languages.js").read_text(encoding="utf-8")
        cls.languages = json.loads(re.search(r"languages = (\[.*\]);", text).group(1))
        cls.help = {language: json.loads((cls.site / "help" / f"{language}.json")
                                         .read_text(encoding="utf-8"))
                    for language in cls.languages}

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_the_help_is_read_as_the_window_reads_it(self):
        """The last topic ends at "</body>", or with the file where it has none, and a title's
        character references stand for their characters, as in the window (help_test.cpp has the
        same cases)."""
        web_help = script("web-help")
        cases = [
            ("no </body>: read to the last byte", "<!-- topic 1000: Last -->\n<p>Last</p>",
             "Last", "<p>Last</p>\n"),
            ("</body>: cut before it",
             "<html><body>\n<!-- topic 1000: Last -->\n<p>Last</p>\n</body></html>\n",
             "Last", "<p>Last</p>\n"),
            ("escaped title",
             "<!-- topic 1000: Fabric &amp; thread &#8211; &lt;rules&gt; &#x2019;s -->\n<p>x</p>\n",
             "Fabric & thread \u2013 <rules> \u2019s", "<p>x</p>\n"),
            ("reference not known: as written", "<!-- topic 1000: &copy; &amp -->\n<p>x</p>\n",
             "&copy; &amp", "<p>x</p>\n"),
        ]
        for name, text, title, html in cases:
            with self.subTest(name):
                path = self.site / "case.hlp"
                path.write_text(text, encoding="utf-8")
                topic = web_help.help_topics(path, set())["1000"]
                self.assertEqual(topic["title"], title)
                self.assertEqual(topic["html"], html)

    def test_the_languages_are_the_translations_english_first(self):
        ts_languages = sorted(path.stem.split("_")[1]
                              for path in (ROOT / "translations").glob("pellowind_*.ts"))
        self.assertEqual(self.languages[0], "en")
        self.assertEqual(sorted(self.languages[1:]), ts_languages)

    def test_every_language_has_the_english_topics_links_and_pictures(self):
        english = self.help["en"]
        self.assertIn("contents", english)
        self.assertIn("1000", english)  # what F1 opens
        for language, topics in self.help.items():
            with self.subTest(language=language):
                self.assertEqual(sorted(topics), sorted(english))
                for key, topic in topics.items():
                    self.assertTrue(topic["title"], key)
                    self.assertEqual(references(topic, language),
                                     references(english[key], "en"), key)
                    if language != "en":
                        self.assertNotEqual(topic["html"], english[key]["html"], key)

    def test_every_language_shows_pictures_of_the_page_in_that_language(self):
        for language, topics in self.help.items():
            if language == "en":
                continue
            for key, topic in topics.items():
                for picture in REFERENCE.findall(topic["html"]):
                    if not picture.startswith("help/"):
                        continue
                    with self.subTest(language=language, picture=picture):
                        self.assertIn(f"_{language}.", picture)
                        english = picture.replace(f"_{language}.", ".")
                        self.assertNotEqual((self.site / picture).read_bytes(),
                                            (self.site / english).read_bytes())

    def test_every_link_leads_to_a_topic(self):
        for language, topics in self.help.items():
            for key, topic in topics.items():
                links = [target for target in REFERENCE.findall(topic["html"])
                         if not target.startswith("help/")]
                for target in links:
                    self.assertTrue(target.startswith("?help="), f"{language} {key}: {target}")
                    self.assertIn(target[len("?help="):], topics, f"{language} {key}: {target}")

    def test_pictures_are_in_the_site_at_their_size(self):
        for language, topics in self.help.items():
            for key, topic in topics.items():
                for image in IMAGE.findall(topic["html"]):
                    where = f"{language} {key}: {image[:80]}"
                    self.assertRegex(image, r'\balt="[^"]+"', where)
                    names = [REFERENCE.search(image).group(1)]
                    srcset = SRCSET.search(image)
                    if srcset:
                        names += [part.split()[0] for part in srcset.group(1).split(",")]
                    for name in names:
                        self.assertTrue((self.site / name).is_file(), where + name)
                    with open(self.site / names[0], "rb") as file:
                        width, height = struct.unpack(">II", file.read(24)[16:24])
                    self.assertIn(f'width="{width}" height="{height}"', image, where)

    def test_topic_headings_stay_below_the_pages_own(self):
        for language, topics in self.help.items():
            for key, topic in topics.items():
                self.assertNotIn("<h1", topic["html"], f"{language} {key}")
                self.assertIn("<h2", topic["html"], f"{language} {key}")

    def test_every_page_text_is_translated_in_every_language(self):
        texts = page_texts()
        self.assertIn("Pellowind – fabric length converter", texts)
        for language in self.languages[1:]:
            with self.subTest(language=language):
                dictionary = json.loads((self.site / "i18n" / f"{language}.json")
                                        .read_text(encoding="utf-8"))
                for text in texts:
                    self.assertIn(text, dictionary.get("Page", {}))
                for caption in ("From", "To", "Yards", "Calculate", "Clear", "Help"):
                    self.assertIn(caption, dictionary["TForm1"])
                self.assertIn("Error in %1 box", dictionary["ErrorDisplay"])

    def test_every_text_the_page_asks_for_is_in_the_translations(self):
        asked = set()
        sources = [page_with_rows(self.site)] + [path.read_text(encoding="utf-8")
                                                for path in sorted((ROOT / "web").glob("*.js"))]
        for text in sources:
            for pattern in ASKED_FOR:
                for match in pattern.finditer(text):
                    groups = match.groups()
                    if len(groups) == 1:
                        asked.add(("Page", groups[0]))
                    elif pattern is ASKED_FOR[1]:
                        asked.add((groups[1], groups[0]))
                    else:
                        asked.add(groups)
        self.assertIn(("Page", "Loading the converter…"), asked)
        self.assertIn(("TForm1", "Yards, exact"), asked)
        dictionary = json.loads((self.site / "i18n" / "de.json").read_text(encoding="utf-8"))
        missing = sorted(f"{context}: {source}" for context, source in asked
                         if source not in dictionary.get(context, {}))
        self.assertEqual(missing, [])

    def test_each_language_has_a_manifest_with_its_name(self):
        for language in self.languages:
            with self.subTest(language=language):
                manifest = json.loads((self.site / f"manifest_{language}.webmanifest")
                                      .read_text(encoding="utf-8"))
                self.assertEqual(manifest["lang"], language)
                self.assertEqual(manifest["short_name"], "Pellowind")
                if language == "en":
                    self.assertEqual(manifest["name"], "Pellowind – fabric length converter")
                else:
                    dictionary = json.loads((self.site / "i18n" / f"{language}.json")
                                            .read_text(encoding="utf-8"))
                    self.assertEqual(
                        manifest["name"],
                        dictionary["Page"]["Pellowind – fabric length converter"])


def head_text(page, pattern):
    return html.unescape(re.search(pattern, page).group(1))


class PageNameTest(unittest.TestCase):
    """The page's title and description have one English copy, in page_texts.js: a change there
    reaches the page's head, the manifest the page names before any script ran, and each
    language's manifest until that language translates it."""

    def test_a_changed_title_and_description_reach_the_page_and_its_manifests(self):
        title = 'Pellowind "planted" & <co>'
        description = "Planted: yards & metres, <b>not</b> bold."
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            (root / "scripts" / "lib").mkdir(parents=True)
            shutil.copy(ROOT / "scripts" / "lib" / "web-help.py", root / "scripts" / "lib")
            (root / "web").mkdir()
            (root / "web" / "help").symlink_to(ROOT / "web" / "help")
            (root / "translations").symlink_to(ROOT / "translations")
            texts = (ROOT / "web" / "page_texts.js").read_text(encoding="utf-8")
            planted_texts = {"pageTitle": title, "pageDescription": description}
            planted = PLANTED_NAME.sub(
                lambda m: m.group(1) + json.dumps(planted_texts[m.group(2)], ensure_ascii=False)
                + ");", texts)
            self.assertEqual(len(PLANTED_NAME.findall(texts)), 2)
            (root / "web" / "page_texts.js").write_text(planted, encoding="utf-8")
            site = root / "site"
            site.mkdir()
            for name in ("index.html", "manifest.webmanifest"):
                shutil.copy(ROOT / "web" / name, site)
            subprocess.run([sys.executable, root / "scripts" / "lib" / "web-help.py", site],
                           check=True)

            page = (site / "index.html").read_text(encoding="utf-8")
            self.assertEqual(head_text(page, r"<title>([^<]*)</title>"), title)
            self.assertEqual(head_text(page, r'<meta name="description" content="([^"]*)">'),
                             description)
            self.assertNotIn("@PAGE_", page)
            for name in ["manifest.webmanifest"] + [
                    f"manifest_{language}.webmanifest"
                    for language in ["en"] + (ROOT / "translations" / "languages")
                    .read_text(encoding="utf-8").split()]:
                with self.subTest(manifest=name):
                    manifest = json.loads((site / name).read_text(encoding="utf-8"))
                    self.assertEqual(manifest["name"], title)
                    self.assertEqual(manifest["description"], description)
                    self.assertEqual(manifest["short_name"], "Pellowind")


if __name__ == "__main__":
    unittest.main()
