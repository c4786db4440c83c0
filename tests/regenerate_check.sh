#!/usr/bin/env bash
# Runs the table generator and checks its work:
#
#   tests/regenerate_check.sh GENERATOR SOURCE_DIR full [EVENTS]
#       the whole table, the almanac's terms, phases and 雑節 longitudes and the
#       days of the 七十二候, byte for byte calendar/lunar_table_extended.cpp,
#       calendar/almanac_table.cpp and calendar/kou_table.cpp, the minutes
#       calendar/almanac_times_table.cpp and the instants near the half
#       minute doc/minute_edges.txt;
#       the uncertain dates it prints are exactly those doc/generator.md lists;
#       with EVENTS, the list of events is written there too (--events-file)
#   tests/regenerate_check.sh GENERATOR SOURCE_DIR given
#       restricted to 1990-2020, the 372 entries of calendar/lunar_table.cpp
#   tests/regenerate_check.sh GENERATOR SOURCE_DIR instants
#       new moons, quarter moons, full moons and solar terms at the
#       almanac's minute
#   tests/regenerate_check.sh GENERATOR SOURCE_DIR refusal
#       without first_day -1, it names December 1880 and writes no table
#   tests/regenerate_check.sh GENERATOR SOURCE_DIR options
#       its usage, its refusals of bad arguments and of years Delta T does
#       not serve, the first and last years it serves, a failed write that
#       leaves the old file whole, a report that covers every event, and
#       --events-file writing what --events prints
set -euo pipefail
generator=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "regenerate_check: $*" >&2; exit 1; }

# Needs a report on standard input. Fails unless each line's count of days
# read otherwise agrees with the days it names.
check_counts() {
  local line n named
  while read -r line; do
    [[ "$line" =~ ,\ ([0-9]+)\ days?\ reads?\ otherwise(,\ the\ first\ two)?:\ (.*)$ ]] || continue
    n=${BASH_REMATCH[1]}
    named=$(grep -o '[0-9]\{4\}-[0-9]\{2\}-[0-9]\{2\} ' <<<"${BASH_REMATCH[3]}" | wc -l)
    if [ -n "${BASH_REMATCH[2]}" ]; then
      [ "$n" -gt 2 ] && [ "$named" -eq 2 ] || fail "count and list disagree: $line"
    else
      [ "$named" -eq "$n" ] || fail "count and list disagree: $line"
    fi
  done
}

case $3 in
full)
  events_file=${4:-$work/events.txt}
  "$generator" --almanac "$work/almanac.cpp" --kou "$work/kou.cpp" --times "$work/times.cpp" \
    --minute-edges "$work/edges.txt" --events-file "$events_file" "$work/table.cpp" >"$work/uncertain.txt"
  for file in table.cpp:calendar/lunar_table_extended.cpp almanac.cpp:calendar/almanac_table.cpp \
    kou.cpp:calendar/kou_table.cpp times.cpp:calendar/almanac_times_table.cpp edges.txt:doc/minute_edges.txt; do
    cmp "$work/${file%%:*}" "$source/${file#*:}" || {
      diff "$work/${file%%:*}" "$source/${file#*:}" | head -20 >&2
      exit 1
    }
  done
  check_counts <"$work/uncertain.txt"
  # Both ways: doc/generator.md lists exactly the dates the generator prints.
  grep '^- ' "$work/uncertain.txt" >"$work/listed.txt" || true
  [ -s "$work/listed.txt" ] || fail "the generator lists no uncertain date"
  for readme in doc/generator.md; do
    grep -E '^- [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} JST, ' "$source/$readme" >"$work/readme.txt" || true
    diff "$work/listed.txt" "$work/readme.txt" >&2 ||
      fail "$readme does not list the generator's uncertain dates (< generator, > $readme)"
  done
  ;;
given)
  "$generator" --years 1990 2020 "$work/table.cpp" >/dev/null
  rows() { grep -E '^    \{.*// [0-9]{4}$' "$1"; }
  [ "$(rows "$source/calendar/lunar_table.cpp" | grep -o '{' | wc -l)" -eq 372 ] || fail "not 372 entries"
  diff <(rows "$work/table.cpp") <(rows "$source/calendar/lunar_table.cpp")
  ;;
instants)
  # Public almanac values to the minute, JST (UT+9): the USNO's equinox,
  # NAOJ's terms and phases (the 2021 立春 at 23:59 puts it on 02-03, the
  # first time since 1897 not on 02-04), the USNO's quarter moons of 2024
  # (01-04 03:30, 01-18 03:52, 09-24 18:50 UT) and published JST quarters of
  # 1981 and 2054. The computed instant must lie within a minute of each.
  expected=(
    "2000-03-20 16:35|春分 0"
    "2017-02-26 23:58|new moon"
    "2021-02-03 23:59|立春 315"
    "2025-08-23 05:34|処暑 150"
    "2025-08-23 15:06|new moon"
    "2026-12-24 10:28|full moon"
    "2033-12-21 22:45|冬至 270"
    "2033-12-22 03:46|new moon"
    "1981-09-06 22:25|上弦"
    "1981-09-21 04:47|下弦"
    "2024-01-04 12:30|下弦"
    "2024-01-18 12:52|上弦"
    "2024-09-25 03:50|下弦"
    "2054-12-22 03:22|下弦"
  )
  for y in 1981 2000 2017 2021 2024 2025 2026 2033 2054; do "$generator" --years "$y" "$y" --events; done >"$work/events.txt"
  seconds() { date -u -d "$1" +%s; }
  for e in "${expected[@]}"; do
    published=${e%%|*}
    name=${e#*|}
    target=$(seconds "$published:00")
    found=false
    while read -r day time _ rest; do
      [ "${rest% dT=*}" = "$name" ] || continue
      offset=$(($(seconds "$day $time") - target))
      if [ "${offset#-}" -le 60 ]; then found=true; fi
    done <"$work/events.txt"
    $found || fail "no $name within a minute of $published JST"
  done
  ;;
refusal)
  status=0
  "$generator" --given-format --years 1878 1882 "$work/table.cpp" >/dev/null 2>"$work/err.txt" || status=$?
  [ "$status" -eq 1 ] || fail "exit status $status, not 1"
  [ ! -e "$work/table.cpp" ] || fail "a table was written"
  grep -qF 'make_lunar_table: 1880-12 cannot be expressed: entry {11,0,31,12} reads day 1 as 10/30, not 10/29' \
    "$work/err.txt" || { cat "$work/err.txt" >&2; exit 1; }
  # That month alone.
  [ "$(grep -c 'cannot be expressed' "$work/err.txt")" -eq 1 ] || { cat "$work/err.txt" >&2; exit 1; }
  ;;
options)
  "$generator" --help >"$work/usage.txt" || fail "--help exited $?"
  for flag in --years --events --events-file --flat-error --almanac --kou --times --minute-edges --given-format --help; do
    grep -q -- "$flag" "$work/usage.txt" || fail "the usage does not list $flag"
  done
  refused=("--years 20x0 2001 t.cpp" "--years 2001 2000 t.cpp" "--years 1800 1801 t.cpp" "--years 2000"
    "--years 1861 1873 t.cpp" "--years 2100 2148 t.cpp" "--years 2148 2148 --events"
    "--flat-error 0 t.cpp" "--flat-error 5s t.cpp" "--bogus t.cpp" "a.cpp b.cpp" "" "--events t.cpp"
    "--events --events-file e.txt" "--events-file t.cpp" "--events-file e.txt --events-file f.txt t.cpp"
    "--events --times m.cpp" "--events --minute-edges m.txt" "--times t.cpp" "--times m.cpp --times n.cpp t.cpp"
    "--events --kou k.cpp" "--kou t.cpp")
  for args in "${refused[@]}"; do
    status=0
    # shellcheck disable=SC2086
    (cd "$work" && exec "$generator" $args) >"$work/out.txt" 2>"$work/err.txt" || status=$?
    [ "$status" -eq 2 ] || fail "'$args': exit status $status, not 2"
    [ ! -s "$work/out.txt" ] || fail "'$args': wrote on standard output"
    grep -q '^usage: ' "$work/err.txt" || fail "'$args': no usage on standard error"
  done
  [ ! -e "$work/t.cpp" ] || fail "a refused run wrote t.cpp"
  # The years it refuses are named, as those of the usage.
  message=$("$generator" --years 2148 2148 --events 2>&1 >/dev/null || true)
  grep -q 'from 1862 to 2147' <<<"$message" || fail "the refusal of 2148 does not name the years 1862 to 2147"
  grep -qF -- '(1862 to 2147;' "$work/usage.txt" || fail "the usage does not give the years 1862 to 2147"
  # The first and last years it takes: every event of the year, from its
  # first days to its last, with a real date and a finite Delta T.
  for y in 1862 2147; do
    "$generator" --years $y $y --events >"$work/ends.txt" || fail "--years $y $y --events exited $?"
    [ "$(grep -c ' new moon ' "$work/ends.txt")" -ge 12 ] || fail "$y: fewer than 12 new moons"
    [ "$(grep -c -E ' (full moon|[^ ]+ [0-9]+) dT' "$work/ends.txt")" -ge 36 ] || fail "$y: too few full moons and terms"
    event="^$y-(0[1-9]|1[0-2])-[0-3][0-9] [0-2][0-9]:[0-5][0-9]:[0-5][0-9] JST .* dT=-?[0-9]+\.[0-9]\$"
    odd=$(grep -v -E "$event" "$work/ends.txt" | head -n 1 || true)
    [ -z "$odd" ] || fail "$y: a line that is not an event of the year: $odd"
    head -n 1 "$work/ends.txt" | grep -q "^$y-01-0" || fail "$y: the first event is not in early January"
    tail -n 1 "$work/ends.txt" | grep -q "^$y-12-[23]" || fail "$y: the last event is not in late December"
  done
  # The list beside a table is the list --events prints.
  "$generator" --years 2000 2000 --events-file "$work/e.txt" "$work/t.cpp" >/dev/null
  "$generator" --years 2000 2000 --events >"$work/printed.txt"
  [ "$(grep -c ' new moon ' "$work/e.txt")" -ge 12 ] || fail "--events-file wrote fewer than 12 new moons"
  cmp -s "$work/e.txt" "$work/printed.txt" || fail "--events-file does not write what --events prints"
  rm "$work/t.cpp"
  # A year with no event near midnight: no report, not even its heading.
  "$generator" --years 2000 2000 "$work/t.cpp" >"$work/out.txt"
  [ ! -s "$work/out.txt" ] || fail "a report with no date: $(cat "$work/out.txt")"
  # The table goes through a file beside it: when that cannot be made, the
  # old table is left as it was.
  cp "$work/t.cpp" "$work/old.cpp"
  mkdir "$work/t.cpp.tmp"
  status=0
  "$generator" --years 2000 2000 "$work/t.cpp" >/dev/null 2>&1 || status=$?
  [ "$status" -eq 1 ] || fail "a failed write exited $status, not 1"
  cmp -s "$work/t.cpp" "$work/old.cpp" || fail "a failed write changed the table"
  # Every event within its error: those whose move runs beyond the years,
  # or breaks the month rules, are reported too.
  "$generator" --flat-error 43200 --years 2000 2001 "$work/t2.cpp" >"$work/out.txt"
  head -n 1 "$work/out.txt" | grep -qx 'Dates that could read otherwise within the estimated error:' ||
    fail "no heading over a full report"
  [ "$(grep -c '^- ' "$work/out.txt")" -gt 50 ] || fail "a flat half-day error lists too few events"
  check_counts <"$work/out.txt"
  ;;
*)
  echo "regenerate_check: unknown check $3" >&2
  exit 2
  ;;
esac
