#!/usr/bin/env python3
"""The almanac edition's CSV and JSON forms: every day of 1873-2100 read
back by Python's csv module, and the forms of the same days agreeing with
each other and with the text lines.

    csv_check.py NANOKA KIND_TABLE TEXT_ENCODING [FAKE_CLOCK_LIBRARY]

KIND_TABLE is tests/kind_table.c built: the kinds as the library's face
gives them, whose fields, columns and counts the forms are held to.
TEXT_ENCODING is the Python codec of the build's text (utf-8 or cp932).
With the preloaded clock library, the views from today are checked too.
"""
import csv
import datetime
import io
import json
import os
import subprocess
import sys

nanoka, kind_table, encoding = sys.argv[1], sys.argv[2], sys.argv[3]
clock_library = sys.argv[4] if len(sys.argv) > 4 else None
failures = []

# The kinds by the library's face: in the lines' order, each with its
# field, its column's rank and whether a day may have several.
KINDS = [line.split() for line in subprocess.run([kind_table], capture_output=True, check=True,
                                                  text=True).stdout.splitlines()]
# The day's own columns, then the kinds' by their ranks.
# After the kinds', the days off of offices and banks, the hour of the day's
# events and the holiday's status.
# The kinds of 1.5.0 come first (the header's NANOKA_KIND_COLUMNS_1_5), then
# 1.6.0's fields that are no kind's, the later kinds, the holiday's status.
KIND_COLUMNS_1_5 = 8
AFTER_KINDS_1_5 = ["gov_closed", "bank_closed", "term_time", "moon_time"]
AFTER_KINDS = AFTER_KINDS_1_5 + ["holiday_status"]
FLAGS = ["gov_closed", "bank_closed"]
HEADER = (["date", "weekday", "old_month", "old_day", "leap", "rokuyo"] +
          [field for _, field, _, _, _ in sorted(KINDS, key=lambda kind: int(kind[2]))][:KIND_COLUMNS_1_5] +
          AFTER_KINDS_1_5 +
          [field for _, field, _, _, _ in sorted(KINDS, key=lambda kind: int(kind[2]))][KIND_COLUMNS_1_5:] +
          ["holiday_status"])
# The columns of 1.2.0, then those of 1.3.0 after them, so that a script's
# columns never shift: a later kind's column comes after them.
COLUMNS_OF_1_3 = ["date", "weekday", "old_month", "old_day", "leap", "rokuyo", "kanshi", "moon", "term", "zassetsu",
                  "holiday", "choku", "shuku", "senjitsu"]
# The fields that hold several names, one space between two (JSON arrays).
SEVERAL = [field for _, field, _, _, several in KINDS if several == "1"]
ALL_DAYS = 83275  # 1873-01-01 .. 2100-12-31
WEEKDAYS = "月火水木金土日"  # by Python's weekday(), Monday first
# The moon as the text lines mark it, and as the forms name it.
MOON_MARKS = {"●新月": "新月", "○満月": "満月", "上弦": "上弦", "下弦": "下弦"}



# What code page 932 lacks, as the encoder writes it (cmake/cp932_table.pl):
# 氐 by its reading, てい; 睍, 雊 and 鱖 of the 七十二候 as the geta mark 〓.
def in_cp932(text):
    for lacking, written in (("氐", "てい"), ("睍", "〓"), ("雊", "〓"), ("鱖", "〓")):
        text = text.replace(lacking, written)
    return text

def check(ok, what):
    if not ok:
        failures.append(what)


def run(*args, env=None):
    done = subprocess.run([nanoka, *args], capture_output=True, check=False, env=env)
    check(done.returncode == 0, f"nanoka {' '.join(args)} exits {done.returncode}: {done.stderr!r}")
    return done.stdout


check(HEADER[:len(COLUMNS_OF_1_3)] == COLUMNS_OF_1_3, f"the kinds' columns {HEADER}, not 1.3.0's first")


def read_csv(data):
    check(data.endswith(b"\r\n") and b"\n" not in data.replace(b"\r\n", b""), "a CSV line does not end in CRLF")
    rows = list(csv.reader(io.StringIO(data.decode("utf-8"), newline="")))
    check(rows[:1] == [HEADER], f"CSV header {rows[:1]}")
    return [dict(zip(HEADER, row)) for row in rows[1:]]


def read_json(data):
    lines = data.decode("utf-8").split("\n")
    check(lines[0] == "[" and lines[-2:] == ["]", ""], "JSON is not one array with an object a line")
    for line in lines[1:-2]:
        json.loads(line.rstrip(","))  # each line an object of its own
    return json.loads(data)


# Every day of the old calendar's years, read back.
rows = read_csv(run("--days", str(ALL_DAYS), "--format=csv", "1873-01-01"))
check(len(rows) == ALL_DAYS, f"{len(rows)} rows")
day = datetime.date(1873, 1, 1)
for row in rows:
    if row["date"] != day.isoformat():
        check(False, f"row {row['date']} where {day} was due")
        break
    check(row["weekday"] == WEEKDAYS[day.weekday()], f"{day}: weekday {row['weekday']}")
    check(1 <= int(row["old_month"]) <= 12 and 1 <= int(row["old_day"]) <= 30 and row["leap"] in ("0", "1"),
          f"{day}: old date {row}")
    day += datetime.timedelta(days=1)
check(rows[-1]["date"] == "2100-12-31", "the last row is not 2100-12-31")

# Outside the old calendar's years, its fields are empty (null in JSON).
outside = read_csv(run("--format=csv", "-n", "2", "1872-12-31"))
check([r["old_month"] + r["old_day"] + r["leap"] + r["rokuyo"] for r in outside] == ["", "12" "3" "0" "友引"],
      f"around 1873-01-01: {outside}")
check(read_json(run("--format=json", "-n", "1", "2101-01-01"))[0]["old_month"] is None, "2101: old_month not null")


def text_days(first, count):
    """The text lines' days with every mark (--rekichu): date -> (weekday,
    old date or None, the marks in the line's order)."""
    days = {}
    # The text in the encoding named, whatever the locale of the test's run.
    asked = "--encoding=shift_jis" if encoding == "cp932" else "--encoding=utf-8"
    for line in run(asked, "--rekichu", "-n", str(count), first).decode(encoding).splitlines():
        date, _, rest = line.partition("(")
        weekday, _, rest = rest.partition(") ")
        old, marks = None, []
        if rest.startswith("- 旧暦"):
            words = rest[len("- 旧暦"):].split(" ")
            leap = words[0].startswith("閏")
            month_day, _, rokuyo = words[0].lstrip("閏").partition("(")
            month, day_of_month = month_day.split("/")
            old = (int(month), int(day_of_month), leap, rokuyo.rstrip(")"))
            marks = [MOON_MARKS.get(w, w) for w in words[1:] if w]
        days[date.replace("/", "-")] = (weekday, old, marks)
    return days


# The forms of each month view against the text lines of the same days:
# 2023-03 holds a leap month (閏2月 from 03-22), 2026-05 holidays, a term
# and two full moons, 1873-01 the first month of the table, 2026-10 the
# 天赦日 and 一粒万倍日 of 10-01 among its 暦注.
for month, days in (("2023-03", 31), ("2026-05", 31), ("1873-01", 31), ("2026-09", 30), ("2026-10", 31)):
    text = text_days(month + "-01", days)
    rows = read_csv(run("--format=csv", "-m", month))
    objects = read_json(run("--format=json", "-m", month))
    check(len(rows) == days and len(objects) == days and len(text) == days, f"{month}: not {days} days")
    # The marks in the lines' order, the kinds' (干支, 直, 宿, the Moon, a
    # term, the 雑節, a holiday, the 選日).
    in_line_order = [field for _, field, _, _, _ in KINDS]
    for row, obj in zip(rows, objects):
        date = row["date"]
        weekday, old, marks = text.get(date, (None, None, set()))
        check(row["weekday"] == weekday, f"{date}: weekday {row['weekday']}, text {weekday}")
        form_old = (int(row["old_month"]), int(row["old_day"]), row["leap"] == "1", row["rokuyo"])
        check(form_old == old, f"{date}: old date {form_old}, text {old}")
        form_marks = [name for k in in_line_order for name in row[k].split()]
        if encoding == "cp932":  # the lines write what code page 932 lacks otherwise there
            form_marks = [in_cp932(name) for name in form_marks]
        check(form_marks == marks, f"{date}: marks {form_marks}, text {marks}")
        # JSON: the same values, numbers as numbers, absent ones null.
        as_csv = {k: ("" if v is None else " ".join(v) if k in SEVERAL else str(int(v)) if k in FLAGS else str(v))
                  for k, v in obj.items()}
        check(all(row[k] == "" or (len(row[k]) == 5 and row[k][2] == ":") for k in ("term_time", "moon_time")),
              f"{date}: times {row['term_time']!r} {row['moon_time']!r}")
        check(list(obj) == HEADER and as_csv == row, f"{date}: JSON {obj}, CSV {row}")
        check(type(obj["old_month"]) is int and type(obj["leap"]) is int and
              all(type(obj[field]) is list for field in SEVERAL) and
              all(type(obj[field]) is bool or (obj[field] is None and date < "1989") for field in FLAGS),
              f"{date}: JSON types {obj}")
    check(any(r["leap"] == "1" for r in rows) == (month == "2023-03"), f"{month}: leap days")

# The three-month and year views: their first day and their count.
for args, first, count in ((("-3", "2026-01"), "2025-12-01", 31 + 31 + 28), (("-y", "2024"), "2024-01-01", 366),
                           (("-3", "9999-12-31"), "9999-11-01", 30 + 31), (("-m", "0001-01"), "0001-01-01", 31)):
    rows = read_csv(run("--format=csv", *args))
    check(len(rows) == count and rows[0]["date"] == first, f"{' '.join(args)}: {len(rows)} rows from {rows[:1]}")

# JSON Lines: the objects of the JSON form, one a line and nothing else.
for args in (("-m", "2026-05"), ("-n", "3", "1872-12-30")):
    lines = run("--format=jsonl", *args).decode("utf-8").split("\n")
    check(lines[-1] == "" and all(line.startswith("{") and line.endswith("}") for line in lines[:-1]),
          f"jsonl {args}: not an object a line")
    check([json.loads(line) for line in lines[:-1]] == read_json(run("--format=json", *args)),
          f"jsonl {args}: not the objects of the JSON form")

# A CSV asked for in Shift_JIS by name: the bytes of the UTF-8 one in code
# page 932, for a Japanese Excel; the JSON form stays UTF-8 whatever is asked.
utf8_csv = run("--format=csv", "-m", "2026-05")
check(run("--format=csv", "--encoding=shift_jis", "-m", "2026-05") ==
      in_cp932(utf8_csv.decode("utf-8")).encode("cp932"),
      "the Shift_JIS CSV is not the UTF-8 one in code page 932")
check(run("--format=csv", "--encoding=utf-8", "-m", "2026-05") == utf8_csv, "--encoding=utf-8 changes the CSV")
check(run("--format=json", "--encoding=shift_jis", "-m", "2026-05") == run("--format=json", "-m", "2026-05"),
      "the JSON form is not UTF-8 with --encoding=shift_jis")

# A month, three months or a year is every date of it once, in order, in a
# zone that skipped a date too (Samoa skipped 2011-12-30, Kwajalein
# 1993-08-21, Kiritimati 1994-12-31), as the text grid shows it.
def dates_of(first, last):
    day, dates = first, []
    while day <= last:
        dates.append(day.isoformat())
        day += datetime.timedelta(days=1)
    return dates


for zone, form, args, first, last in (
        ("Pacific/Apia", "csv", ("-m", "2011-12"), datetime.date(2011, 12, 1), datetime.date(2011, 12, 31)),
        ("Pacific/Kwajalein", "csv", ("-m", "1993-08"), datetime.date(1993, 8, 1), datetime.date(1993, 8, 31)),
        ("Pacific/Kiritimati", "json", ("-3", "1994-12"), datetime.date(1994, 11, 1), datetime.date(1995, 1, 31)),
        ("Pacific/Apia", "json", ("-y", "2011"), datetime.date(2011, 1, 1), datetime.date(2011, 12, 31))):
    out = run(f"--format={form}", *args, env=dict(os.environ, TZ=zone))
    days = [r["date"] for r in (read_csv(out) if form == "csv" else read_json(out))]
    check(days == dates_of(first, last), f"{zone} {form} {args}: {days[:2]} .. {days[-2:]}, {len(days)} days")
ics = run("--format=ics", "-m", "2011-12", env=dict(os.environ, TZ="Pacific/Apia")).decode("utf-8")
check("DTSTART;VALUE=DATE:2012" not in ics and "DTSTART;VALUE=DATE:20111225" in ics,
      "Apia's December 2011 in iCalendar: an event of 2012 (元日, 上弦), or not the 12-25 last quarter")

# A form never writes a date past 9999-12-31, which YYYY-MM-DD cannot hold:
# the view is refused as -n refuses it, with nothing written.
for args in (("--format=csv", "9999-12-31"), ("--format=json", "-n", "2", "9999-12-31"),
             ("--format=ics", "9999-12-26")):
    refused = subprocess.run([nanoka, *args], capture_output=True, check=False)
    check(refused.returncode == 2 and refused.stdout == b"" and b"run past 9999-12-31" in refused.stderr,
          f"{args}: {refused.returncode}, {refused.stdout[:40]!r}, {refused.stderr!r}")
check(len(read_csv(run("--format=csv", "-n", "1", "9999-12-31"))) == 1, "the last day alone is refused")

# --ics-daily belongs to the iCalendar form: anywhere else the command line
# is refused (status 2) with nothing written.
refused = subprocess.run([nanoka, "--format=csv", "--ics-daily", "2026-01-01"], capture_output=True, check=False)
check(refused.returncode == 2 and refused.stdout == b"" and b"--ics-daily" in refused.stderr,
      f"--ics-daily with csv: {refused}")

# With --sun or --moon, their columns after all others and the place of
# their times last: the default the observatory's point for Tokyo (暦要項,
# 35°39′29.1572″N 139°44′28.8869″E), a seat by its name (那覇, within 3′ of
# its office, 26°12′N 127°41′E), LAT,LON with no name; the same keys last
# in JSON, the place null for LAT,LON.
SKY = {"--sun": ["sunrise", "sun_transit", "sunset"], "--moon": ["moonrise", "moon_transit", "moonset", "moon_age"]}
PLACE = ["place", "latitude", "longitude"]
for options, where, name, latitude, longitude, near in (
        (("--sun",), (), "東京(暦要項)", 35.658099, 139.741357, 1e-6),
        (("--moon",), ("--place=Naha",), "那覇", 26.2, 127.683, 0.05),
        (("--sun", "--moon"), ("--place=-33.87,151.21",), "", -33.87, 151.21, 1e-6)):
    table = list(csv.reader(io.StringIO(run("--format=csv", *options, *where, "-m", "2026-12").decode("utf-8"),
                                        newline="")))
    header = HEADER + sum((SKY[o] for o in options), []) + PLACE
    check(table[0] == header and len(table) == 32, f"{options} {where}: CSV header {table[0]}, {len(table)} rows")
    for row in table[1:]:
        row = dict(zip(table[0], row))
        check(row["place"] == name and abs(float(row["latitude"]) - latitude) < near and
              abs(float(row["longitude"]) - longitude) < near, f"{options} {where}: CSV place {row}")
    for form in ("json", "jsonl"):
        out = run(f"--format={form}", *options, *where, "-n", "2", "2026-12-20")
        objects = read_json(out) if form == "json" else [json.loads(line) for line in out.decode().splitlines()]
        for item in objects:
            check(list(item)[-3:] == PLACE and item["place"] == (name or None) and
                  abs(item["latitude"] - latitude) < near and abs(item["longitude"] - longitude) < near,
                  f"{options} {where}: {form} place {item}")
check(b"latitude" not in run("--format=csv", "-n", "1", "2026-12-20"), "a place without --sun or --moon")
# In the Shift_JIS CSV, its name in Shift_JIS.
check(run("--format=csv", "--encoding=shift_jis", "--sun", "-n", "1", "2026-12-20").decode("cp932")
      .splitlines()[1].endswith(",東京(暦要項),35.658099,139.741357"), "the Shift_JIS CSV's place")

# From today, by the preloaded clock: 2026-02-10 12:00 JST.
if clock_library:
    env = dict(os.environ, TZ="JST-9", LD_PRELOAD=clock_library, NANOKA_TEST_CLOCK="1770692400")
    for args, first, count in ((("-m",), "2026-02-01", 28), ((), "2026-02-10", 7), (("-y",), "2026-01-01", 365)):
        rows = read_csv(run("--format=csv", *args, env=env))
        check(len(rows) == count and rows[0]["date"] == first, f"today {args}: {len(rows)} rows from {rows[:1]}")

for failure in failures[:20]:
    print("FAIL:", failure)
print(f"csv and json: {'failed, ' + str(len(failures)) + ' faults' if failures else 'all agree'}")
sys.exit(1 if failures else 0)
