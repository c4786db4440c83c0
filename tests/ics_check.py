#!/usr/bin/env python3
"""The almanac edition's iCalendar file of 2026, read by a calendar library
(icalendar) and held to published facts: the Cabinet Office's holidays,
NAOJ's solar terms and full moons. And the file's own form: the same bytes
from two runs, CRLF line ends, lines of 75 octets at most, unique UIDs.

    ics_check.py NANOKA KIND_TABLE CABINET_OFFICE_CSV

KIND_TABLE is tests/kind_table.c built: the kinds as the library's face
gives them; a UID begins with the field of its mark's kind.
"""
import datetime
import os
import subprocess
import sys

import icalendar

nanoka, kind_table, cabinet_office = sys.argv[1], sys.argv[2], sys.argv[3]
failures = []
# The fields of the kinds whose marks are events: those not every day's.
EVENT_KINDS = [line.split()[1] for line in subprocess.run([kind_table], capture_output=True, check=True,
                                                            text=True).stdout.splitlines() if line.split()[3] == "0"]


def check(ok, what):
    if not ok:
        failures.append(what)


def run(*args):
    done = subprocess.run([nanoka, *args], capture_output=True, check=False)
    check(done.returncode == 0, f"nanoka {' '.join(args)} exits {done.returncode}: {done.stderr!r}")
    return done.stdout


# NAOJ's 暦要項 for 2026 (令和8年), the 24 solar terms by JST date.
TERMS_2026 = {
    "小寒": "01-05", "大寒": "01-20", "立春": "02-04", "雨水": "02-19", "啓蟄": "03-05", "春分": "03-20",
    "清明": "04-05", "穀雨": "04-20", "立夏": "05-05", "小満": "05-21", "芒種": "06-06", "夏至": "06-21",
    "小暑": "07-07", "大暑": "07-23", "立秋": "08-07", "処暑": "08-23", "白露": "09-07", "秋分": "09-23",
    "寒露": "10-08", "霜降": "10-23", "立冬": "11-07", "小雪": "11-22", "大雪": "12-07", "冬至": "12-22",
}
# NAOJ's 2026 full moons (望), by JST date: 13, two in May; 05-02 is 02:23
# JST (05-01 in UTC) and 09-27 01:49 JST.
FULL_MOONS_2026 = ["01-03", "02-02", "03-03", "04-02", "05-02", "05-31", "06-30", "07-29", "08-28",
                   "09-27", "10-26", "11-24", "12-24"]
# The Cabinet Office lists both kinds of day off as 休日.
DAYS_OFF = {"振替休日", "国民の休日"}

ics = run("--format=ics", "-y", "2026")
check(ics == run("--format=ics", "-y", "2026"), "two runs give different bytes")
check(ics.endswith(b"\r\n") and b"\n" not in ics.replace(b"\r\n", b""), "a line does not end in CRLF")
for line in ics.split(b"\r\n"):
    check(len(line) <= 75, f"a line of {len(line)} octets: {line!r}")

calendar = icalendar.Calendar.from_ical(ics)
check(str(calendar["VERSION"]) == "2.0", "VERSION is not 2.0")
check(str(calendar["CALSCALE"]) == "GREGORIAN", "CALSCALE is not GREGORIAN")
check("PRODID" in calendar and str(calendar.get("NAME")) == str(calendar.get("X-WR-CALNAME")) == "nanoka 暦",
      "no PRODID or calendar name")

events = {}  # category -> {date: [summary]}
uids = set()
for event in calendar.walk("VEVENT"):
    start = event.decoded("DTSTART")
    end = event.decoded("DTEND")
    check(type(start) is datetime.date, f"{event['UID']}: not an all-day event")
    check(end - start == datetime.timedelta(days=1), f"{event['UID']}: does not end the next day")
    check(event["UID"] not in uids, f"{event['UID']}: twice")
    uids.add(event["UID"])
    check(start.year == 2026, f"{event['UID']}: outside 2026")
    category = event["CATEGORIES"].to_ical().decode()
    events.setdefault(category, {}).setdefault(start.strftime("%m-%d"), []).append(str(event["SUMMARY"]))

holidays = {}
with open(cabinet_office, encoding="utf-8") as listed:
    for line in listed:
        if line.startswith("2026/"):
            date, name = line.strip().split(",")
            _, month, day = date.split("/")
            holidays[f"{int(month):02d}-{int(day):02d}"] = name
got = events.get("祝日", {})
check(sorted(got) == sorted(holidays), f"holidays on {sorted(got)}, the Cabinet Office's on {sorted(holidays)}")
for date, name in holidays.items():
    summary = got.get(date, ["(none)"])[0]
    check(summary == name or (name == "休日" and summary in DAYS_OFF), f"2026-{date}: {summary}, not {name}")

got = {summaries[0]: date for date, summaries in events.get("二十四節気", {}).items()}
check(got == TERMS_2026, f"terms {got}")

moons = events.get("月相", {})
full = sorted(date for date, summaries in moons.items() if "○満月" in summaries)
check(full == FULL_MOONS_2026, f"full moons on {full}")
check(sum(s == ["●新月"] for s in moons.values()) == 12, "not 12 new moons in 2026")

# With --ics-daily, a day's event more on every day, with its old-calendar date.
daily = icalendar.Calendar.from_ical(run("--format=ics", "--ics-daily", "-y", "2026"))
days = [e for e in daily.walk("VEVENT") if e["CATEGORIES"].to_ical().decode() == "旧暦"]
check(len(days) == 365, f"{len(days)} daily events in 2026")
# 2026-02-17 is 旧暦1月1日 (NAOJ's new moon of 2026-02-17 21:01 JST), 先勝.
first = [str(e["SUMMARY"]) for e in days if e.decoded("DTSTART") == datetime.date(2026, 2, 17)]
check(first == ["旧暦01/01(先勝)"], f"2026-02-17: {first}")

# Every event of 1873-2100 under a UID that names the event, not its date,
# so that a date that moves (a new Delta T, a term near midnight) keeps its
# UID: all unique; a term by its year and number, each year's 24 once; a
# phase by its lunation, the new moons' lunations one after another (every
# lunation has its new moon, and a phase that moves across 1 January takes
# no year); only the day's own event carries its date.
import re

whole = run("--format=ics", "--days", "83275", "1873-01-01").decode("utf-8")
starts = re.findall(r"UID:([^\r]*)@nanoka\r\nDTSTAMP:[^\r]*\r\nDTSTART;VALUE=DATE:(\d{8})", whole)
check(len(starts) == whole.count("BEGIN:VEVENT"), "an event without its UID before its date")
all_uids = [uid for uid, _ in starts]
check(len(set(all_uids)) == len(all_uids), f"{len(all_uids) - len(set(all_uids))} UIDs twice in 1873-2100")
terms = {}
new_moons = []
for uid, date in starts:
    kind = uid.split("-")[0]
    check(date not in uid, f"{uid}: the UID holds its date {date}")
    if kind == "term":
        _, year, number = uid.split("-")
        check(year == date[:4], f"{uid} falls in {date}")
        terms.setdefault(year, set()).add(int(number))
    elif kind == "moon":
        _, lunation, quarter = uid.split("-")
        if quarter == "0":
            new_moons.append(int(lunation))
    else:
        check(kind in EVENT_KINDS, f"{uid}: no such kind")
check(all(numbers == set(range(24)) for numbers in terms.values()) and len(terms) == 228,
      "not every term once in each of 228 years")
check(new_moons == list(range(1, len(new_moons) + 1)),
      f"the new moons' lunations are not counted 1, 2, ... from 1873-01-29: {new_moons[:3]}")
# By name: the winter solstice of 2026; the two 土用の丑 of summer 2025,
# 07-19 and 07-31, as the almanacs publish them (2026's summer has one, as
# its 立秋 falls on the 丑 day 08-07); the full moon of 2026-01-03, in
# lunation 1892:
# 55,842 days (1,890.99 mean lunations) from 1873-01-29 to the new moon of
# 2025-12-20 that begins it.
for uid, date in (("term-2026-23", "20261222"), ("zassetsu-2025-10-7-1", "20250719"),
                  ("zassetsu-2025-10-7-2", "20250731"), ("zassetsu-2026-10-7-1", "20260726"),
                  ("moon-1892-2", "20260103")):
    check((uid, date) in starts, f"no {uid} on {date}")

# The 選日 make events only when asked for (--senjitsu), under their own
# category and a UID of their day and their number: the 天赦日 of 2022 as
# the almanacs publish them, 2026-10-01 a 天赦日 and a 一粒万倍日.
check("選日" not in events, "選日 events without --senjitsu")


def read_events(*args):
    """The events of a run: (date, category, summary, UID), in order."""
    found = []
    for event in icalendar.Calendar.from_ical(run(*args)).walk("VEVENT"):
        found.append((event.decoded("DTSTART").isoformat(), event["CATEGORIES"].to_ical().decode(),
                      str(event["SUMMARY"]), str(event["UID"])))
    return found


TENSHANICHI_2022 = ["2022-01-11", "2022-03-26", "2022-06-10", "2022-08-23", "2022-10-22", "2022-11-07"]
chosen = read_events("--format=ics", "--senjitsu", "-y", "2026")
senjitsu = [e for e in chosen if e[1] == "選日"]
check(len({e[3] for e in senjitsu}) == len(senjitsu), "a 選日 UID twice in 2026")
check(all(re.fullmatch(r"senjitsu-%s-\d+@nanoka" % e[0].replace("-", ""), e[3]) for e in senjitsu),
      "a 選日 UID not of its date and number")
check([e[2] for e in senjitsu if e[0] == "2026-10-01"][:2] == ["天赦日", "一粒万倍日"],
      f"2026-10-01: {[e[2] for e in senjitsu if e[0] == '2026-10-01']}")
check([e for e in chosen if e[1] != "選日"] == read_events("--format=ics", "-y", "2026"),
      "--senjitsu changes the other events")

# A search's file holds the events of what it named: the 天赦日 alone, not
# the other marks of their days (2022-08-23 is also 処暑).
found = read_events("--format=ics", "--senjitsu", "--find=天赦日", "-y", "2022")
check([(e[0], e[1], e[2]) for e in found] == [(d, "選日", "天赦日") for d in TENSHANICHI_2022],
      f"the 天赦日 of 2022: {found}")
# 祝日: the holidays of May 2026 without 05-05's 立夏; 05-06, a 振替休日, is
# no 祝日 and is not found.
found = read_events("--format=ics", "--find=祝日", "-m", "2026-05")
check([(e[0], e[2]) for e in found] == [("2026-05-03", "憲法記念日"), ("2026-05-04", "みどりの日"),
                                        ("2026-05-05", "こどもの日")], f"祝日 of May 2026: {found}")
# Found by a word that makes no event (a rokuyō, or a 選日 without
# --senjitsu), a day has its own event, which says its old date and rokuyō,
# and its usual ones. The 大安 of May 2026: 旧3月 begins 04-17 and 旧4月
# 05-17 (NAOJ's new moons), 大安 where month and day sum to a multiple of 6.
found = read_events("--format=ics", "--find=大安", "-m", "2026-05")
daily = [e for e in found if e[1] == "旧暦"]
check([e[0][-2:] for e in daily] == ["01", "07", "13", "18", "24", "30"] and all(e[2].endswith("(大安)") for e in daily) and daily[0][:3] ==
      ("2026-05-01", "旧暦", "旧暦03/15(大安)"), f"the 大安 of May 2026: {daily}")
found = read_events("--format=ics", "--find=天赦日", "-y", "2022")
check(sorted({e[0] for e in found}) == TENSHANICHI_2022 and sum(e[1] == "旧暦" for e in found) == 6 and
      ("2022-08-23", "二十四節気", "処暑") in [e[:3] for e in found], f"the 天赦日 of 2022 without --senjitsu: {found}")

# With --sun and --moon, each event of a day describes its Sun and Moon as
# the text writes them, their place's line and the times of the day's line;
# with --ics-daily the day's own event alone. The calendar's name names the
# place too: by default the observatory's point for Tokyo (暦要項,
# 35°39′29.1572″N 139°44′28.8869″E), or the seat, or LAT,LON.
TOKYO = "地点 東京(暦要項) 35.6581,139.7414"
text = run("--sun", "--moon", "--encoding=utf-8", "-n", "31", "2026-12-01").decode("utf-8").splitlines()
check(text[0] == TOKYO, f"the text's place: {text[0]!r}")
lines = {}
for line in text[1:]:
    lines[line[:10].replace("/", "-")] = line[line.index("日の出"):]
described = icalendar.Calendar.from_ical(run("--format=ics", "--sun", "--moon", "-m", "2026-12"))
check(str(described.get("NAME")) == str(described.get("X-WR-CALNAME")) == "nanoka 暦 " + TOKYO,
      f"the calendar's name with --sun: {described.get('X-WR-CALNAME')!r}")
count = 0
for event in described.walk("VEVENT"):
    date = event.decoded("DTSTART").isoformat()
    check(str(event.get("DESCRIPTION")) == TOKYO + "\n" + lines[date], f"{event['UID']}: {event.get('DESCRIPTION')!r}")
    count += 1
for place, named in (("--place=Naha", "nanoka 暦 地点 那覇 "), ("--place=-33.87,151.21", "nanoka 暦 地点 -33.8700,151.2100")):
    elsewhere = icalendar.Calendar.from_ical(run("--format=ics", "--moon", place, "-m", "2026-12"))
    name = str(elsewhere.get("X-WR-CALNAME"))
    check(name.startswith(named) and str(elsewhere.get("NAME")) == name, f"{place}: the calendar's name {name!r}")
    for event in elsewhere.walk("VEVENT"):
        check(str(event.get("DESCRIPTION")).startswith(name[len("nanoka 暦 "):] + "\n月の出"),
              f"{place} {event['UID']}: {event.get('DESCRIPTION')!r}")
check(count == 7, f"{count} events in December 2026, not its 2 terms and 5 phases")
daily = icalendar.Calendar.from_ical(run("--format=ics", "--ics-daily", "--sun", "-m", "2026-12"))
for event in daily.walk("VEVENT"):
    is_daily = str(event["UID"]).startswith("daily-")
    check(("DESCRIPTION" in event) == is_daily, f"{event['UID']}: a description {'missing' if is_daily else 'too'}")
check("DESCRIPTION" not in run("--format=ics", "-m", "2026-12").decode(), "a description without --sun or --moon")

# --times: the events of terms and phases at their instants, in UTC with no
# end (RFC 5545 3.6.1: an event of that instant), at the minutes the 暦要項 of
# 2026 printed (tests/data/rekiyou_minutes.tsv); the others all day, as
# without it, and every UID the same.
PHASE_SUMMARIES = {"朔": "●新月", "上弦": "上弦", "望": "○満月", "下弦": "下弦"}
published = {}
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "data", "rekiyou_minutes.tsv"),
          encoding="utf-8") as fixtures:
    for row in fixtures:
        if row.startswith("2026\t"):
            _, name, day, minute = row.split("\t")[:4]
            published[(day, PHASE_SUMMARIES.get(name, name))] = minute
plain = icalendar.Calendar.from_ical(run("--format=ics", "-y", "2026"))
timed_file = run("--format=ics", "--times", "-y", "2026")
timed = icalendar.Calendar.from_ical(timed_file)
check([str(e["UID"]) for e in plain.walk("VEVENT")] == [str(e["UID"]) for e in timed.walk("VEVENT")],
      "--times changes the events' UIDs")
JST = datetime.timezone(datetime.timedelta(hours=9))
at_minutes = 0
for all_day, event in zip(plain.walk("VEVENT"), timed.walk("VEVENT")):
    uid = str(event["UID"])
    start = event.decoded("DTSTART")
    if uid.startswith(("term-", "moon-")):
        check(isinstance(start, datetime.datetime) and start.utcoffset() == datetime.timedelta(0) and
              "DTEND" not in event and "DURATION" not in event, f"{uid}: not an instant in UTC: {start!r}")
        local = start.astimezone(JST)
        day = all_day.decoded("DTSTART").isoformat()
        key = (day, str(event["SUMMARY"]))
        check(local.date().isoformat() == day and local.strftime("%H:%M") == published.get(key),
              f"{uid}: {local.isoformat()}, the 暦要項 {key} {published.get(key)}")
        at_minutes += 1
    else:
        check(start == all_day.decoded("DTSTART") and event.decoded("DTEND") == all_day.decoded("DTEND"),
              f"{uid}: --times moved an all-day event")
# The 暦要項 of 2026 lists 24 terms and 50 phases (13 full moons, 13 last quarters).
check(at_minutes == 24 + 50, f"{at_minutes} timed events in 2026, not 24 terms and 50 phases")
check(b"DTSTART:20260105T" in timed_file and b"Z\r\n" in timed_file, "no DTSTART in UTC")

for failure in failures:
    print("FAIL:", failure)
print(f"{len(uids)} events of 2026 checked: {'failed' if failures else 'all as published'}")
sys.exit(1 if failures else 0)
