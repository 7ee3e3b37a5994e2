#!/usr/bin/env python3
"""Writes the converter's benchmark workbooks as a spreadsheet program saves them.

A flat OpenDocument spreadsheet (a definitions sheet and one sheet of 100,000 or 1,000,000 cells: texts,
numbers, percentages, dates, date-times and formulas with their results) is handed to LibreOffice headless
(Debian: libreoffice-calc-nogui), which saves it as .xlsx with its own shared strings and styles.

    bench/exceltojson/make-libreoffice-workbooks.py OUT_DIR

leaves OUT_DIR/lo100000.xlsx and lo1000000.xlsx; exceltojson_bench reads them from
the folder named by BRAKMOOR_LIBREOFFICE_WORKBOOKS.
"""

import datetime
import pathlib
import shutil
import subprocess
import sys
import tempfile
from xml.sax.saxutils import escape

SIZES = (100_000, 1_000_000)
COLUMNS = 11
NAMES = ["Ari", "Kest", "Bram", "Olin", "Tessa", "Wren", "Doran", "Mila", "Rook", "Sable"]
TAGS = ["fire", "ice", "wind", "earth", "light", "dark", "rare", "cheap"]
EPOCH = datetime.datetime(1899, 12, 30)

HEAD = """<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:automatic-styles>
 <number:percentage-style style:name="Npct"><number:number number:decimal-places="1" number:min-integer-digits="1"/><number:text>%</number:text></number:percentage-style>
 <number:number-style style:name="Nmoney"><number:number number:decimal-places="2" number:min-integer-digits="1" number:grouping="true"/></number:number-style>
 <number:date-style style:name="Nday"><number:month number:style="long"/><number:text>/</number:text><number:day number:style="long"/><number:text>/</number:text><number:year/></number:date-style>
 <number:date-style style:name="Nstamp"><number:year number:style="long"/><number:text>-</number:text><number:month number:style="long"/><number:text>-</number:text><number:day number:style="long"/><number:text> </number:text><number:hours number:style="long"/><number:text>:</number:text><number:minutes number:style="long"/></number:date-style>
 <style:style style:name="Cpct" style:family="table-cell" style:data-style-name="Npct"/>
 <style:style style:name="Cmoney" style:family="table-cell" style:data-style-name="Nmoney"/>
 <style:style style:name="Cday" style:family="table-cell" style:data-style-name="Nday"/>
 <style:style style:name="Cstamp" style:family="table-cell" style:data-style-name="Nstamp"/>
</office:automatic-styles>
<office:body><office:spreadsheet>
"""
TAIL = "</office:spreadsheet></office:body></office:document>\n"


def text(value):
    return f'<table:table-cell office:value-type="string"><text:p>{escape(value)}</text:p></table:table-cell>'


def number(value, style=None, kind="float"):
    styled = f' table:style-name="{style}"' if style else ""
    return f'<table:table-cell{styled} office:value-type="{kind}" office:value="{value!r}"/>'


def date(serial, style):
    when = EPOCH + datetime.timedelta(days=serial)
    return (f'<table:table-cell table:style-name="{style}" office:value-type="date" '
            f'office:date-value="{when.isoformat(timespec="seconds")}"/>')


def row(cells):
    return "<table:table-row>" + "".join(cells) + "</table:table-row>\n"


def unit_row(index, sheet_row):
    level = index % 90 + 1
    price = 0.25 * (index % 4000)
    name = NAMES[index % 10]
    r = sheet_row + 1
    return row([
        text(f"u{index}"),
        text(name),
        number(level),
        number((index % 1000) / 1000.0, "Cpct", "percentage"),
        number(price, "Cmoney"),
        date(40000 + index % 9000, "Cday"),
        date(45000 + index % 5000 + (index % 96) / 96.0, "Cstamp"),
        f'<table:table-cell table:style-name="Cmoney" table:formula="of:=[.C{r}]*[.E{r}]" '
        f'office:value-type="float" office:value="{level * price!r}"/>',
        f'<table:table-cell table:formula="of:=[.B{r}]&amp;&quot;-&quot;&amp;[.C{r}]" '
        f'office:value-type="string" office:string-value="{name}-{level}"/>',
        text(TAGS[index % 8]),
        text(TAGS[(index // 8) % 8]),
    ])


def write_fods(path, cells):
    definition = ("id = 0, name = 1, level = 2, stats.rate = 3, stats.price = 4, born = 5, seen = 6, "
                  "total = 7, label = 8, tags = 9-10")
    rows = (cells - 1 - COLUMNS) // COLUMNS
    with open(path, "w", encoding="utf-8") as out:
        out.write(HEAD)
        out.write('<table:table table:name="Definitions">\n')
        out.write(row([text("Model"), text("Definition")]))
        out.write(row([text("#Unit"), text(definition)]))
        out.write("</table:table>\n")
        out.write('<table:table table:name="Units">\n')
        out.write(row([text("#Unit = data.units")]))
        out.write(row([text(h) for h in
                       ("id", "name", "level", "rate", "price", "born", "seen", "total", "label", "tag", "tag")]))
        for i in range(rows):
            out.write(unit_row(i + 2, i + 2))
        out.write("</table:table>\n")
        out.write(TAIL)


def convert(source, out_dir, target, profile):
    subprocess.run(["soffice", "--headless", "--norestore", f"-env:UserInstallation={profile.as_uri()}",
                    "--convert-to", target, "--outdir", str(out_dir), str(source)],
                   check=True, stdout=subprocess.DEVNULL)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    if shutil.which("soffice") is None:
        sys.exit("soffice not found: apt-get install libreoffice-calc-nogui")
    out_dir = pathlib.Path(sys.argv[1]).resolve()
    out_dir.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        scratch = pathlib.Path(scratch)
        for cells in SIZES:
            source = scratch / f"lo{cells}.fods"
            write_fods(source, cells)
            convert(source, out_dir, 'xlsx:Calc MS Excel 2007 XML', scratch / "profile")
            print(f"wrote {out_dir}/lo{cells}.xlsx")


if __name__ == "__main__":
    main()
