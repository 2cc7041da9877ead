#!/usr/bin/env python3
"""Imports the copied tables into LibreOffice Calc and Gnumeric, each in an
en_US and a de_DE locale, and compares every imported cell with the text the
window shows (the plain-text form): masses as numbers equal to the shown
ones, rates as percentages of the shown value, texts as they are.

The CSV files that the windows' "Export CSV…" buttons save are read back with
Python's csv module, held against the copied tables' shown texts, and
imported into Calc in both locales as a CSV file with points as decimal
separators is imported: its language set to English (USA), whatever the
desktop's."""

import argparse
import csv
import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET
from decimal import Decimal

LOCALES = ["en_US.UTF-8", "de_DE.UTF-8"]
PAYLOADS = ["results_table", "results_row", "flow_table", "flow_rows"]
MASS = re.compile(r"^\d+(\.\d+)?$")
RATE = re.compile(r"^(\d+(\.\d+)?)%$")

NS = {
    "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
    "gnm": "http://www.gnumeric.org/v10.dtd",
}


def attr(prefix, name):
    return "{%s}%s" % (NS[prefix], name)


def make_locales(folder):
    """Compiles both locales into `folder`, for LOCPATH: no root needed and
    the system's locale set stays untouched."""
    os.makedirs(folder, exist_ok=True)
    for name in LOCALES:
        if not os.path.isdir(os.path.join(folder, name)):
            source = name.split(".")[0]
            subprocess.run(["localedef", "-i", source, "-f", "UTF-8", os.path.join(folder, name)], check=True)


def environment(locale, locales, home):
    env = dict(os.environ)
    for key in list(env):
        if key.startswith("LC_") or key == "LANGUAGE":
            del env[key]
    env.update(LOCPATH=locales, LANG=locale, LC_ALL=locale, HOME=home)
    return env


def expected_rows(path):
    with open(path, encoding="utf-8") as file:
        return [line.split("\t") for line in file.read().split("\n")[:-1]]


def read_fods(path):
    """Cells of the first sheet of a flat ODF spreadsheet: (type, value, text)."""
    rows = []
    sheet = ET.parse(path).getroot().find(".//table:table", NS)
    for row in sheet.iter(attr("table", "table-row")):
        cells = []
        for cell in row:
            if cell.tag not in (attr("table", "table-cell"), attr("table", "covered-table-cell")):
                continue
            repeat = int(cell.get(attr("table", "number-columns-repeated"), "1"))
            kind = cell.get(attr("office", "value-type"))
            text = "\n".join("".join(p.itertext()) for p in cell.findall("text:p", NS))
            cells.extend([(kind, cell.get(attr("office", "value")), text)] * min(repeat, 64))
        while cells and cells[-1][0] is None:
            cells.pop()
        repeat = int(row.get(attr("table", "number-rows-repeated"), "1"))
        rows.extend([cells] * min(repeat, 64))
    while rows and not rows[-1]:
        rows.pop()
    return rows


def read_gnumeric(path):
    """Cells of the first sheet of an uncompressed Gnumeric file: (type, value, format)."""
    sheet = ET.parse(path).getroot().find(".//gnm:Sheet", NS)
    grid = {}
    for cell in sheet.iter(attr("gnm", "Cell")):
        grid[(int(cell.get("Row")), int(cell.get("Col")))] = (
            cell.get("ValueType"), cell.text or "", cell.get("ValueFormat", ""))
    if not grid:
        return []
    rows = []
    for r in range(max(row for row, _ in grid) + 1):
        columns = [col for row, col in grid if row == r]
        rows.append([grid.get((r, c), (None, "", "")) for c in range(max(columns) + 1)] if columns else [])
    return rows


def same_number(value, shown):
    """An imported double equals the double of the shown decimal text."""
    return value is not None and float(value) == float(shown)


def check_calc_cell(cell, shown):
    kind, value, text = cell if cell else (None, None, "")
    if MASS.match(shown):
        return kind == "float" and same_number(value, shown)
    rate = RATE.match(shown)
    if rate:
        return kind == "percentage" and same_number(value, str(Decimal(rate.group(1)) / 100))
    if shown == "":
        return kind is None
    return kind == "string" and text == shown


def check_gnumeric_cell(cell, shown):
    kind, value, value_format = cell if cell else (None, "", "")
    if MASS.match(shown):
        return kind == "40" and same_number(value, shown)
    rate = RATE.match(shown)
    if rate:
        return kind == "40" and "%" in value_format and same_number(value, str(Decimal(rate.group(1)) / 100))
    if shown == "":
        return kind is None
    return kind == "60" and value == shown


def compare(rows, expected, check_cell):
    """Mismatches between imported rows and shown rows, and counts of each kind."""
    problems = []
    counts = {"mass": 0, "rate": 0, "text": 0}
    for r in range(max(len(rows), len(expected))):
        shown_row = expected[r] if r < len(expected) else []
        imported = rows[r] if r < len(rows) else []
        for c in range(max(len(shown_row), len(imported))):
            shown = shown_row[c] if c < len(shown_row) else ""
            cell = imported[c] if c < len(imported) else None
            if not check_cell(cell, shown):
                problems.append("row %d column %d: shown %r, imported %r" % (r + 1, c + 1, shown, cell))
            elif shown:
                counts["mass" if MASS.match(shown) else "rate" if RATE.match(shown) else "text"] += 1
    return problems, counts


CSV_FILES = ["results", "flows", "comparison"]
# Comma-separated, double quotes, UTF-8 (76), from the first line, standard
# columns, English (USA) (1033) for reading numbers.
CSV_FILTER = "CSV:44,34,76,1,,1033"
RESULTS_HEADER = ["cell", "configuration", "process", "slag", "dismantling", "element", "initial_g", "recycled_g",
                  "rate"]
FLOWS_HEADER = ["cell", "configuration", "process", "slag", "dismantling", "element", "step", "quantity", "mass_g",
                "percent"]


def read_csv(path):
    with open(path, encoding="utf-8", newline="") as file:
        return list(csv.reader(file, strict=True))


def check_csv_files(folder):
    """The saved CSV files against the copied tables: the same texts, in the
    command line's columns. Returns the problems."""
    problems = []
    results = read_csv(os.path.join(folder, "results.csv"))
    table = expected_rows(os.path.join(folder, "results_table.txt"))
    if results[0] != RESULTS_HEADER:
        problems.append("results.csv header %r" % results[0])
    # The copied table: description, headings, element rows (element,
    # initial, rate, recycled), then each basis as its heading and three
    # rows of caption and figure.
    elements = [row for row in table[2:] if len(row) == 4]
    bases = [i for i, row in enumerate(table) if len(row) == 1 and i > 0]
    shown = [[row[0], row[1], row[3], row[2]] for row in elements]
    for i in bases:
        shown.append([table[i][0], table[i + 1][1], table[i + 2][1], table[i + 3][1]])
    if [row[5:] for row in results[1:]] != shown:
        problems.append("results.csv rows %r differ from the shown %r" % (results[1:], shown))
    if any(row[:5] != ["LG INR21700 M50", "Renault ZOE", "4", "yes", "module"] for row in results[1:]):
        problems.append("results.csv names another scenario")

    flows = read_csv(os.path.join(folder, "flows.csv"))
    if flows[0] != FLOWS_HEADER:
        problems.append("flows.csv header %r" % flows[0])
    # The copied flow table is that of "Al (module/pack)": its rows there.
    flow_table = expected_rows(os.path.join(folder, "flow_table.txt"))
    element = flow_table[1][0]
    boxes = [row + [""] * (4 - len(row)) for row in flow_table[3:]]
    if [row[6:] for row in flows[1:] if row[5] == element] != boxes:
        problems.append("flows.csv rows of %s differ from the copied flow" % element)
    if len({len(row) for row in flows}) != 1:
        problems.append("flows.csv records differ in their field count")
    comparison = read_csv(os.path.join(folder, "comparison.csv"))
    if len({len(row) for row in comparison}) != 1 or comparison[0][1:] != [
            "Recycling process %d" % n for n in range(1, 5)]:
        problems.append("comparison.csv header %r" % comparison[0])
    return problems


def control_html(path):
    """A bare number text without a value: read as 1.5 only where the comma
    is the decimal separator, which shows the importer ran in the locale."""
    with open(path, "w", encoding="utf-8") as file:
        file.write("<html><body><table><tr><td>1,5</td></tr></table></body></html>\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--writer", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    soffice = shutil.which("soffice")
    ssconvert = shutil.which("ssconvert")
    if not soffice or not ssconvert or not shutil.which("localedef"):
        print("soffice, ssconvert and localedef are needed (scripts/setup.sh installs them)")
        return 1
    shutil.rmtree(args.work, ignore_errors=True)
    locales = os.path.join(os.path.dirname(os.path.abspath(args.work)), "locales")
    make_locales(locales)

    failures = 0
    for locale in LOCALES:
        folder = os.path.join(args.work, locale)
        home = os.path.join(folder, "home")
        os.makedirs(home)
        env = environment(locale, locales, home)
        subprocess.run([args.writer, folder], env=env, check=True)
        control_html(os.path.join(folder, "control.html"))
        sources = [os.path.join(folder, name + ".html") for name in PAYLOADS + ["control"]]

        calc = os.path.join(folder, "calc")
        subprocess.run([soffice, "-env:UserInstallation=file://" + os.path.join(folder, "profile"), "--headless",
                        "--norestore", "--infilter=HTML (StarCalc)", "--convert-to", "fods", "--outdir", calc]
                       + sources, env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        gnumeric = os.path.join(folder, "gnumeric")
        os.makedirs(gnumeric)
        for source in sources:
            target = os.path.join(gnumeric, os.path.basename(source)[:-5] + ".xml")
            subprocess.run([ssconvert, "-I", "Gnumeric_html:html", "-T", "Gnumeric_XmlIO:sax:0", source, target],
                           env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        for problem in check_csv_files(folder):
            failures += 1
            print("FAIL csv %s: %s" % (locale, problem))
        csv_out = os.path.join(folder, "calc_csv")
        subprocess.run([soffice, "-env:UserInstallation=file://" + os.path.join(folder, "profile"), "--headless",
                        "--norestore", "--infilter=" + CSV_FILTER, "--convert-to", "fods", "--outdir", csv_out]
                       + [os.path.join(folder, name + ".csv") for name in CSV_FILES],
                       env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for name in CSV_FILES:
            expected = read_csv(os.path.join(folder, name + ".csv"))
            rows = read_fods(os.path.join(csv_out, name + ".fods"))
            problems, counts = compare(rows, expected, check_calc_cell)
            print("%s LibreOffice Calc %s %s.csv: %d rows, %d masses as numbers, %d rates as percentages, %d texts"
                  % ("ok  " if not problems else "FAIL", locale, name, len(expected), counts["mass"], counts["rate"],
                     counts["text"]))
            for problem in problems:
                print("     " + problem)
            failures += bool(problems)

        comma_decimal = locale.startswith("de_")
        for spreadsheet, read, check_cell, extension in (
                ("LibreOffice Calc", read_fods, check_calc_cell, ".fods"),
                ("Gnumeric", read_gnumeric, check_gnumeric_cell, ".xml")):
            out = calc if extension == ".fods" else gnumeric
            control = read(os.path.join(out, "control" + extension))
            control_value = control[0][0][1] if control and control[0] else None
            read_as_comma = control_value is not None and control_value not in ("", None) and \
                control[0][0][0] in ("float", "40") and float(control_value) == 1.5
            if read_as_comma != comma_decimal:
                failures += 1
                print("FAIL %s %s: the locale did not take effect (\"1,5\" read as %r)"
                      % (spreadsheet, locale, control[0][0] if control and control[0] else None))
            for name in PAYLOADS:
                expected = expected_rows(os.path.join(folder, name + ".txt"))
                rows = read(os.path.join(out, name + extension))
                problems, counts = compare(rows, expected, check_cell)
                status = "ok  " if not problems else "FAIL"
                print("%s %s %s %s: %d rows, %d masses as numbers, %d rates as percentages, %d texts"
                      % (status, spreadsheet, locale, name, len(expected), counts["mass"], counts["rate"],
                         counts["text"]))
                for problem in problems:
                    print("     " + problem)
                failures += bool(problems)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
