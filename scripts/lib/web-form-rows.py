#!/usr/bin/env python3
"""The form's four rows in the site's page, made at build time from the one row web/index.html
writes and the names of the boxes and units the web build wrote from the engine's
(engine/box-names.js, from engine/box_names.h):

    web-form-rows.py SITE_DIR

SITE_DIR/index.html's <template data-each-unit data-labels="..."> is replaced by its row, once
for each unit in the order of UNITS, with
  @UNIT@         the unit ("Yards"): its caption, and the words of its boxes' spoken names
  @ENTRY_BOX@    its entry box ("FromYards")
  @ROUNDED_BOX@  its rounded-up box ("RoundedYards")
  @LABEL@        its caption's name in the window's form, data-labels giving one for each unit
so that the built page has the rows as plain HTML, there before any script runs, and names each
box and unit as the window and the engine do.
"""

import html
import re
import sys
from pathlib import Path

LIST = re.compile(r"^export const (UNITS|ENTRY_BOXES|ROUNDED_BOXES) = \[(.*)\];$", re.MULTILINE)
TEMPLATE = re.compile(r'^<template data-each-unit data-labels="([^"]*)">\n(.*?)^</template>\n',
                      re.MULTILINE | re.DOTALL)
PLACEHOLDER = re.compile(r"@[A-Z_]+@")


def box_names(module):
    """UNITS, ENTRY_BOXES and ROUNDED_BOXES of box-names.js's text, each a list of names."""
    lists = {name: re.findall(r"'(\w+)'", items) for name, items in LIST.findall(module)}
    if set(lists) != {"UNITS", "ENTRY_BOXES", "ROUNDED_BOXES"}:
        sys.exit("web-form-rows: box-names.js lacks UNITS, ENTRY_BOXES or ROUNDED_BOXES")
    if not lists["UNITS"] or len({len(names) for names in lists.values()}) != 1:
        sys.exit("web-form-rows: box-names.js's lists are not one name for each unit")
    return lists


def with_rows(page, names):
    """`page` with its template of a row replaced by the row for each unit of `names`."""
    templates = TEMPLATE.findall(page)
    if len(templates) != 1:
        sys.exit(f"web-form-rows: the page has {len(templates)} templates of the form's rows, not 1")
    labels, row = templates[0]
    labels = labels.split()
    if len(labels) != len(names["UNITS"]):
        sys.exit(f"web-form-rows: data-labels names {len(labels)} captions for "
                 f"{len(names['UNITS'])} units")
    rows = ""
    for unit, entry, rounded, label in zip(names["UNITS"], names["ENTRY_BOXES"],
                                           names["ROUNDED_BOXES"], labels):
        values = {"@UNIT@": unit, "@ENTRY_BOX@": entry, "@ROUNDED_BOX@": rounded, "@LABEL@": label}
        unknown = set(PLACEHOLDER.findall(row)) - set(values)
        if unknown:
            sys.exit(f"web-form-rows: the row has {', '.join(sorted(unknown))}, which names nothing")
        rows += PLACEHOLDER.sub(lambda match: html.escape(values[match.group(0)]), row)
    return TEMPLATE.sub(lambda match: rows, page)


def main(site):
    names = box_names((site / "engine" / "box-names.js").read_text(encoding="utf-8"))
    page = site / "index.html"
    page.write_text(with_rows(page.read_text(encoding="utf-8"), names), encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: web-form-rows.py SITE_DIR")
    main(Path(sys.argv[1]))
