#!/usr/bin/env python3
"""The almanac edition's HTML page (--format=html): parsed as HTML5 by
html5lib in its strict mode, every day's cell held to the CSV of that day
and to its text line, and printed by a headless chromium to PNG and to PDF,
whose pages (pdfinfo) and text (pdftotext) are held to the view's days.

    html_check.py NANOKA KIND_TABLE [FAKE_CLOCK_LIBRARY]

KIND_TABLE is tests/kind_table.c built. With the preloaded clock library,
today (2026-12-20) is checked marked. chromium, html5lib, pdfinfo,
pdftotext and a Japanese font are needed: without one the check fails.
"""
import csv
import io
import os
import re
import shutil
import subprocess
import sys
import tempfile

nanoka, kind_table = sys.argv[1], sys.argv[2]
clock_library = sys.argv[3] if len(sys.argv) > 3 else None
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


# What the check needs, each missing one a failure and not a skip.
missing = [tool for tool in ("chromium", "pdfinfo", "pdftotext", "fc-list") if shutil.which(tool) is None]
try:
    import html5lib
except ImportError:
    missing.append("html5lib (python3-html5lib)")
if not missing and subprocess.run(["fc-list", ":lang=ja"], capture_output=True, text=True).stdout.strip() == "":
    missing.append("a Japanese font (fonts-ipafont-gothic)")
if missing:
    print("html_check: missing " + ", ".join(missing), file=sys.stderr)
    sys.exit(1)

KINDS = {field: several == "1" for _, field, _, _, several in
         (line.split() for line in subprocess.run([kind_table], capture_output=True, check=True,
                                                  text=True).stdout.splitlines())}
USUAL = {"moon", "term", "zassetsu", "holiday"}
REKICHU = USUAL | {"kanshi", "choku", "shuku", "senjitsu"}
SKY = {"sunrise": "日の出", "sun_transit": "南中", "sunset": "日の入", "moonrise": "月の出",
       "moon_transit": "月南中", "moonset": "月の入", "moon_age": "月齢", "yoake": "夜明", "higure": "日暮",
       "sunrise_azimuth": "日の出方位", "sunset_azimuth": "日の入方位", "sun_altitude": "南中高度"}
SUN_MOON = ["sunrise", "sun_transit", "sunset", "moonrise", "moon_transit", "moonset", "moon_age"]
TWILIGHT_LINE = ["yoake", "higure", "sunrise_azimuth", "sunset_azimuth", "sun_altitude"]
MOON_MARKS = {"●新月": "新月", "○満月": "満月"}
CLOCK = "1797728400"  # 2026-12-20 10:00 JST
TODAY = "2026-12-20"


def run(*args, env=None):
    done = subprocess.run([nanoka, *args], capture_output=True, check=False, env=env)
    check(done.returncode == 0, f"nanoka {' '.join(args)} exits {done.returncode}: {done.stderr!r}")
    return done.stdout


def clock_env():
    return dict(os.environ, TZ="JST-9", LD_PRELOAD=clock_library, NANOKA_TEST_CLOCK=CLOCK)


def classes(element):
    return set((element.get("class") or "").split())


def text_of(element):
    return "".join(element.itertext())


def parse(data, what):
    """The page parsed strictly (a parse error is a failure), or None."""
    try:
        return html5lib.HTMLParser(strict=True, namespaceHTMLElements=False).parse(data)
    except Exception as error:  # html5lib's ParseError, raised at the first fault
        check(False, f"{what}: not HTML5: {error}")
        return None


def check_page(tree, data, what):
    """What every page holds: lang, charset, one style, nothing fetched and
    nothing run, every table captioned and its header cells scoped."""
    root = tree if tree.tag == "html" else tree.getroot()
    check(data.startswith(b"<!DOCTYPE html>\n"), f"{what}: no doctype first")
    check(root.get("lang") == "ja", f"{what}: lang is {root.get('lang')}")
    check([m.get("charset") for m in root.iter("meta") if m.get("charset")] == ["utf-8"], f"{what}: charset")
    check(len(list(root.iter("style"))) == 1, f"{what}: not one <style>")
    for tag in ("script", "link", "img", "iframe", "object", "embed", "base"):
        check(next(root.iter(tag), None) is None, f"{what}: has <{tag}>")
    lowered = data.lower()
    for fetched in (b"url(", b"@import", b"http:", b"https:", b" src=", b" href=", b"@font-face"):
        check(fetched not in lowered, f"{what}: holds {fetched!r}")
    check(re.search(rb"\son[a-z]+=", lowered) is None, f"{what}: holds an event handler")
    check(root.find("head/title") is not None and text_of(root.find("head/title")), f"{what}: no title")
    for table in root.iter("table"):
        check(len(table) > 0 and table[0].tag == "caption" and text_of(table[0]), f"{what}: a table uncaptioned")
    for th in root.iter("th"):
        check(th.get("scope") in ("col", "row"), f"{what}: a <th> without scope: {text_of(th)}")
    data.decode("utf-8")
    return root


def old_of(text):
    """旧暦閏04/01, 11/12 -> (month, day, leap) as the CSV writes them."""
    found = re.fullmatch(r"(?:旧暦)?(閏)?(\d\d)/(\d\d)", text)
    check(found is not None, f"an old date {text!r}")
    return (str(int(found.group(2))), str(int(found.group(3))), "1" if found.group(1) else "0") if found else None


def cells_of(root):
    """Each day of the page, by date: its fields as read from the page, the
    marks in their order as (field, name, marked), and the cell's classes."""
    days = {}
    order = []
    for time in root.iter("time"):
        date = time.get("datetime")
        order.append(date)
    for cell in list(root.iter("td")) + list(root.iter("tr")):
        first = next(cell.iter("time"), None)
        if first is None or (cell.tag == "tr" and cell.find("th/time") is None):
            continue
        date = first.get("datetime")
        fields = {"marks": [], "sky": {}, "classes": classes(cell), "current": cell.get("aria-current")}
        for element in cell.iter():
            name = text_of(element).strip()
            for c in classes(element):
                if c == "rokuyo":
                    fields["rokuyo"] = name
                elif c == "old":
                    fields["old"] = old_of(name) if name else None
                elif c == "weekday":
                    fields["weekday"] = name
                elif c in KINDS and element.tag in ("span", "mark"):
                    fields["marks"].append((c, MOON_MARKS.get(name, name), element.tag == "mark"))
                elif c in SKY:
                    value = name[len(SKY[c]):].strip() if name.startswith(SKY[c]) else name
                    fields["sky"][c] = "" if value in ("--:--", "--.-") else value
        if cell.tag == "tr" or date not in days:
            days[date] = fields
    return days, order


def csv_rows(*args):
    rows = list(csv.DictReader(io.StringIO(run("--format=csv", *args).decode("utf-8"), newline="")))
    return {row["date"]: row for row in rows}, [row["date"] for row in rows]


def line_marks(*args):
    """The text lines' marks of each day, in their order, by date."""
    marks = {}
    for line in run(*args, env=dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8")).decode("utf-8").splitlines():
        found = re.match(r"(\d{4})/(\d\d)/(\d\d)\(.\) (?:- 旧暦\S+\(..\) )?(.*)$", line)
        if found:
            marks["-".join(found.group(1, 2, 3))] = [MOON_MARKS.get(n, n) for n in found.group(4).split()]
    return marks


def check_days(what, args, shown, sky=(), lines=None, found=False):
    """The page of `args` against the CSV of the same days, field by field,
    and its marks against the text lines of `lines` (the same days)."""
    data = run("--format=html", *args)
    tree = parse(data, what)
    if tree is None:
        return None
    root = check_page(tree, data, what)
    days, order = cells_of(root)
    rows, dates = csv_rows(*args)
    check(order == dates, f"{what}: the days {order[:3]}... not the CSV's {dates[:3]}...")
    # The lines of the same days, without the Sun and the Moon after the marks.
    text_marks = line_marks(*(lines if lines is not None else [a for a in args if a not in ("--sun", "--moon", "--twilight", "--azimuth") and not a.startswith("--place")]))
    for date in dates:
        row, cell = rows[date], days.get(date)
        if cell is None:
            check(False, f"{what}: no cell of {date}")
            continue
        if "weekday" in cell:
            check(cell["weekday"] == row["weekday"], f"{what} {date}: weekday {cell['weekday']}")
        if row["old_month"]:
            check(cell.get("old") == (row["old_month"], row["old_day"], row["leap"]),
                  f"{what} {date}: old date {cell.get('old')}")
            check(cell.get("rokuyo") == row["rokuyo"], f"{what} {date}: rokuyo {cell.get('rokuyo')}")
        else:
            check(not cell.get("old") and not cell.get("rokuyo"), f"{what} {date}: an old date outside its years")
        # Every kind shown as the CSV has it; none of another kind.
        for field in KINDS:
            names = [n for f, n, _ in cell["marks"] if f == field]
            expected = row[field].split(" ") if row[field] else []
            if field in shown or (field not in REKICHU and names):
                check(sorted(names) == sorted(expected), f"{what} {date}: {field} {names}, the CSV's {expected}")
            elif not found:
                check(names == [], f"{what} {date}: {field} {names} not asked for")
        # In the lines' order, the same names.
        if date in text_marks:
            check([n for _, n, _ in cell["marks"]] == text_marks[date],
                  f"{what} {date}: marks {cell['marks']}, the line's {text_marks[date]}")
        for field in sky:
            check(cell["sky"].get(field) == row[field], f"{what} {date}: {field} {cell['sky'].get(field)}")
        check(("sunday" in cell["classes"]) == (row["weekday"] == "日"), f"{what} {date}: Sunday's class")
        check(("saturday" in cell["classes"]) == (row["weekday"] == "土"), f"{what} {date}: Saturday's class")
        check(("off" in cell["classes"]) == (row["holiday"] != ""), f"{what} {date}: a day off's class")
    return days


# The views, each day against its CSV and its line.
check_days("week", ["2026-12-20"], USUAL)
check_days("days with every option", ["-n", "40", "--rekichu", "--sun", "--moon", "2026-12-20"], REKICHU,
           sky=SUN_MOON)
# The twilight and the directions a line shows, at 70°N too, where a day
# has no sunrise or sunset.
check_days("days with the twilight", ["-n", "10", "--twilight", "--azimuth", "2026-06-18"], USUAL, sky=TWILIGHT_LINE)
check_days("polar days with the twilight", ["-n", "4", "--twilight", "--azimuth", "--place=70,25", "2026-12-20"],
           USUAL, sky=TWILIGHT_LINE)
check_days("six-week month", ["-m", "--rekichu", "--sun", "--moon", "2027-01"], REKICHU, sky=SUN_MOON,
           lines=["-n", "31", "--rekichu", "2027-01-01"])
check_days("three months over an era", ["-3", "2019-05"], USUAL, lines=["-n", "91", "2019-04-01"])
year = check_days("year", ["-y", "2026"], USUAL, lines=["-n", "365", "2026-01-01"])
check(year is not None and sum("off" in d["classes"] for d in year.values()) == 18, "2026: not 18 days off")
check_days("month before the old calendar", ["-m", "--senjitsu", "1800-01"], USUAL | {"senjitsu"})
check_days("leap month", ["-m", "2025-07"], USUAL, lines=["-n", "31", "2025-07-01"])

# The month's caption, the weekdays' headings, the era change's titles.
data = run("--format=html", "-3", "2019-05")
tree = parse(data, "-3 2019-05")
if tree is not None:
    root = tree if tree.tag == "html" else tree.getroot()
    check([text_of(c) for c in root.iter("caption")] == ["2019年4月 平成31年", "2019年5月 令和元年", "2019年6月 令和元年"],
          f"-3 2019-05: captions {[text_of(c) for c in root.iter('caption')]}")
    check([text_of(th) for th in root.find(".//table/thead")[0]] == list("日月火水木金土"), "a month's headings")
    check(text_of(root.find("head/title")) == "2019年4月～2019年6月", "-3 2019-05: the title")

# A search: the days the lines find, each with what its word names set off.
data = run("--format=html", "--find=天赦日", "2022-01-01")
tree = parse(data, "find")
if tree is not None:
    days, order = cells_of(check_page(tree, data, "find"))
    found_lines = line_marks("--find=天赦日", "2022-01-01")
    check(order == sorted(found_lines) and len(order) == 6, f"find: the days {order}, the lines' {sorted(found_lines)}")
    for date in order:
        check(("senjitsu", "天赦日", True) in days[date]["marks"], f"find {date}: 天赦日 not set off: {days[date]}")
        check([(f, n) for f, n, m in days[date]["marks"] if m] == [("senjitsu", "天赦日")],
              f"find {date}: other marks set off")
check_days("find in a month", ["-m", "--find=大安", "--find=土,日", "2027-01"], USUAL, found=True,
           lines=["--find=大安", "--find=土,日", "-n", "31", "2027-01-01"])
data = run("--format=html", "--find=天赦日", "-m", "2022-02")
check(b"<tbody>\n</tbody>" in data and parse(data, "nothing found") is not None, "a search finding nothing")

# Always UTF-8: --encoding=shift_jis and a Shift_JIS locale change nothing.
plain = run("--format=html", "-m", "2026-12")
check(run("--format=html", "--encoding=shift_jis", "-m", "2026-12") == plain, "--encoding=shift_jis changes the page")
check(run("--format=html", "-m", "2026-12", env=dict(os.environ, LC_ALL="ja_JP.SJIS")) == plain,
      "a Shift_JIS locale changes the page")

# Today, marked once, as the clock gives it.
if clock_library:
    for args in (["-m", "2026-12"], ["2026-12-18"], []):
        data = run("--format=html", *args, env=clock_env())
        tree = parse(data, f"today {args}")
        if tree is None:
            continue
        root = tree if tree.tag == "html" else tree.getroot()
        current = [e for e in root.iter() if e.get("aria-current") is not None]
        check(len(current) == 1 and current[0].get("aria-current") == "date" and "today" in classes(current[0])
              and next(current[0].iter("time")).get("datetime") == TODAY, f"today in {args}: {current}")
    check(b"today" not in run("--format=html", "-m", "2026-11", env=clock_env()).split(b"</style>")[1],
          "today marked in another month")

# The browser: each view to PNG and to PDF, its pages as said, its text
# every day of the view. A month is a page, a year twelve, the week one.
work = tempfile.mkdtemp(prefix="nanoka-html-")
BROWSER_VIEWS = [
    ("month", ["-m", "--rekichu", "--sun", "--moon", "2027-01"], 1),
    ("three", ["-3", "2019-05"], 3),
    ("year", ["-y", "2026"], 12),
    ("week", ["--sun", "--moon", "2026-12-20"], 1),
]


def browse(page, *how):
    done = subprocess.run(["chromium", "--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
                           f"--user-data-dir={work}/profile", *how, "file://" + page],
                          capture_output=True, timeout=120, check=False)
    check(done.returncode == 0, f"chromium {how} exits {done.returncode}: {done.stderr[-500:]!r}")


for name, args, pages in BROWSER_VIEWS:
    page = f"{work}/{name}.html"
    with open(page, "wb") as f:
        f.write(run("--format=html", *args))
    browse(page, f"--screenshot={work}/{name}.png", "--window-size=1200,1000")
    browse(page, f"--print-to-pdf={work}/{name}.pdf", "--no-pdf-header-footer")
    with open(f"{work}/{name}.png", "rb") as f:
        check(f.read(8) == b"\x89PNG\r\n\x1a\n", f"{name}: no PNG")
    info = subprocess.run(["pdfinfo", f"{work}/{name}.pdf"], capture_output=True, text=True).stdout
    check(f"Pages:           {pages}\n" in info, f"{name}: not {pages} pages: {info!r}")
    check(re.search(r"Page size:\s+59[45]\.\d+ x 841\.\d+ pts \(A4\)", info) is not None, f"{name}: not A4 portrait")
    rows, dates = csv_rows(*args)
    for number in range(1, pages + 1):
        text = subprocess.run(["pdftotext", "-f", str(number), "-l", str(number), "-raw", f"{work}/{name}.pdf",
                               "-"], capture_output=True, text=True).stdout
        # The days of the page: a month's (its caption and every day's old
        # date, in order), or every line's date.
        if name == "week":
            on_page = dates
            words = [d.replace("-", "/") for d in dates]
        else:
            month = sorted({d[:7] for d in dates})[number - 1]
            on_page = [d for d in dates if d.startswith(month)]
            check(f"{int(month[:4])}年{int(month[5:])}月" in text, f"{name} page {number}: no caption of {month}")
            words = ["旧暦" + ("閏" if rows[d]["leap"] == "1" else "") + f"{int(rows[d]['old_month']):02}/"
                     f"{int(rows[d]['old_day']):02}" for d in on_page]
        at = 0
        for date, word in zip(on_page, words):
            at = text.find(word, at)
            check(at >= 0, f"{name} page {number}: {word} ({date}) not in the PDF's text, or out of order")
            at = max(at, 0)
if failures:
    print(f"html_check: kept the pages in {work}", file=sys.stderr)
else:
    shutil.rmtree(work)

for failure in failures[:40]:
    print(failure, file=sys.stderr)
print(f"html_check: {len(failures)} failures" if failures else "html_check: every page as it should be")
sys.exit(1 if failures else 0)
