#!/usr/bin/env bash
# Whole-run instruction counts of nanoka and of the least C program doing the
# same work (bench/floor.c), under callgrind, and their ratio.
#
#   bench/run.sh [BUILD_DIR [both|listing|labels]]
#
# BUILD_DIR holds a built nanoka (default: build-bench, configured and built
# here as a Release build), with either table or as the almanac edition.
# Of a build that holds both programs, "listing" measures the listing
# alone, and "labels" the listing and, of the almanac edition beside it,
# the week against the floor in this build's labels alone: the almanac
# edition is the same bytes in every such build, and its other runs do not
# depend on the build.
# Both programs run under TZ=JST-9 with the clock at a date inside the old
# calendar's years, where nanoka prints the most, and again with the real
# clock; the floor prints the old-calendar part in the years of the table
# nanoka was built with, and the almanac's marks for the almanac edition.
# The almanac edition's year view is measured beside its week, a day shown,
# and against the system's cal -y for the same year, which it must cost
# less than (where a cal is installed); its week with the 暦注 and with the
# Sun and the Moon beside the plain week, a year of the Sun and the Moon as
# CSV, and the week with --sun --times beside --sun. Then the almanac edition's forms of
# 1873-2100 (CSV, JSON, JSON Lines, iCalendar), its lines of those days with
# the 暦注, its wall month (--wall -m), a month's and a year's HTML page
# and a search's lines against their floors: the same bytes by a C
# program with one printf a line (bench/printf_floor.py); the working
# days' options over 1989-2100 against the CSV of those days. And a day's record
# through the library's face (bench/face_day.c, linked with libnanoka.a)
# against what the command spends on a day of its CSV form. Where the
# Python module is built, every day of 1873-2100 through nanoka.days()
# against csv.DictReader reading their CSV (bench/python_days.py), wall time.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${1:-$root/build-bench}
editions=${2:-both}
case $editions in
  both | listing | labels) ;;
  *) echo "bench: measure 'both' editions, the 'listing' alone or the almanac's 'labels', not '$editions'" >&2; exit 2 ;;
esac
if [ ! -x "$build/nanoka" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DNANOKA_TESTS=OFF >/dev/null
  cmake --build "$build" --target nanoka >/dev/null
fi
if [ "$editions" = both ] && [ ! -e "$build/library/libnanoka.a" ]; then
  cmake --build "$build" --target nanoka_static >/dev/null
fi
command -v valgrind >/dev/null || { echo "bench: valgrind is needed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc=${CC:-cc}
# The floor writes the labels in the encoding the build chose, and the
# old-calendar part in the years of its table. A build whose program is the
# listing holds the almanac edition too (almanac/nanoka): both are measured.
encoding_flags=()
if grep -qx 'NANOKA_UTF8:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then
  encoding_flags+=(-DNANOKA_UTF8)
fi
programs=()
if grep -qx 'NANOKA_ALMANAC:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then
  programs+=("almanac:$build/nanoka")
else
  programs+=("listing:$build/nanoka")
  [ ! -x "$build/almanac/nanoka" ] || [ "$editions" = listing ] || programs+=("almanac:$build/almanac/nanoka")
fi
# Needs the edition of a program. Builds its floor as $work/floor-EDITION.
make_floor() {
  local flags=("${encoding_flags[@]}")
  if [ "$1" = almanac ]; then
    flags+=(-DFLOOR_ALMANAC -DFLOOR_FIRST_YEAR=1873 -DFLOOR_LAST_YEAR=2100)
  elif grep -qx 'NANOKA_EXTENDED_TABLE:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then
    flags+=(-DFLOOR_FIRST_YEAR=1873 -DFLOOR_LAST_YEAR=2100)
  fi
  "$cc" -O2 "${flags[@]}" -o "$work/floor-$1" "$here/floor.c"
}
# The clock is set the same way for both programs.
"$cc" -O2 -shared -fPIC -o "$work/fake_clock.so" "$root/tests/fake_clock.c"

count() { # program, clock ("" for the real one), then the program's arguments
  local out=$work/callgrind.out program=$1 clock=$2
  shift 2
  env -i TZ=JST-9 LD_PRELOAD="$work/fake_clock.so" ${clock:+NANOKA_TEST_CLOCK=$clock} \
    valgrind --tool=callgrind --callgrind-out-file="$out" "$program" "$@" >/dev/null 2>"$work/log"
  sed -n 's/^summary: //p' "$out"
}

# Needs the almanac edition. The year view beside the week, per day shown:
# over the whole run, and over what each costs past a one-day run (the
# start-up, which the week pays on seven days and the year on 365). The
# year may cost at most twice the week a day, and less than the system's
# cal -y of the same year (Debian's ncal, util-linux's cal), run in the
# same environment.
views() {
  local program=$1 clock=1797728400 # 2026-12-20 10:00 JST
  local one week year cal_year
  one=$(count "$program" "$clock" -n 1 2026-12-20)
  week=$(count "$program" "$clock" 2026-12-20)
  year=$(count "$program" "$clock" -y 2026)
  printf '%-12s week %9d  year %9d  one day %9d\n' "views" "$week" "$year" "$one"
  awk -v w="$week" -v y="$year" -v o="$one" 'BEGIN {
    whole = (y / 365) / (w / 7); past = ((y - o) / 364) / ((w - o) / 6)
    printf "year a day / week a day: whole run %.4f, past one day %.4f\n", whole, past
    exit !(whole <= 2 && past <= 2) }' || status=1
  local cal
  cal=$(command -v cal || true)
  if [ -z "$cal" ]; then
    echo "year view against cal -y: no cal here, not measured"
    return
  fi
  cal_year=$(count "$cal" "" -y 2026)
  awk -v y="$year" -v c="$cal_year" -v cal="$cal" 'BEGIN {
    printf "year view %d, %s -y 2026 %d: ratio %.4f\n", y, cal, c, y / c }'
  [ "$year" -lt "$cal_year" ] || { echo "bench: the year view costs more than $cal -y" >&2; status=1; }
}

# Needs the almanac edition. The week with the 暦注 (--rekichu) beside the
# week without: at most 1.1 times its instructions.
rekichu_week() {
  local program=$1 clock=1797728400 week rekichu
  week=$(count "$program" "$clock" 2026-12-20)
  rekichu=$(count "$program" "$clock" --rekichu 2026-12-20)
  awk -v w="$week" -v r="$rekichu" 'BEGIN {
    printf "%-12s week %9d  with --rekichu %9d  ratio %.4f\n", "rekichu", w, r, r / w
    exit !(r <= 1.1 * w) }' || { echo "bench: the week with --rekichu costs more than 1.1 times the week" >&2; status=1; }
}

# Needs the almanac edition. The week with the Sun and the Moon (--sun
# --moon) at most 10 times the week without, and a year of both for one
# place as CSV at most 20 million instructions: each day's window starts
# where the day before ended, its ends computed once.
sky_costs() {
  local program=$1 clock=1797728400 week sky year
  week=$(count "$program" "$clock" 2026-12-20)
  sky=$(count "$program" "$clock" --sun --moon 2026-12-20)
  year=$(count "$program" "$clock" --format=csv --sun --moon -y 2027)
  awk -v w="$week" -v s="$sky" 'BEGIN {
    printf "%-12s week %9d  with --sun --moon %9d  ratio %.4f\n", "sky", w, s, s / w
    exit !(s <= 10 * w) }' || { echo "bench: the week with --sun --moon costs more than 10 times the week" >&2; status=1; }
  printf '%-12s csv -y 2027 --sun --moon %9d  (at most 20000000)\n' "sky" "$year"
  [ "$year" -le 20000000 ] || { echo "bench: a year of the Sun and the Moon in CSV costs more than 20 million" >&2; status=1; }
  # --twilight and --azimuth each at most 1.1 times the week with --sun:
  # their crossings are searched on the Sun's window the sunrise has.
  local sun extra option
  sun=$(count "$program" "$clock" --sun 2026-12-20)
  for option in --twilight --azimuth; do
    extra=$(count "$program" "$clock" --sun "$option" 2026-12-20)
    awk -v s="$sun" -v e="$extra" -v o="$option" 'BEGIN {
      printf "%-12s week --sun %9d  with %s %9d  ratio %.4f\n", "sky", s, o, e, e / s
      exit !(e <= 1.1 * s) }' || { echo "bench: the week with --sun $option costs more than 1.1 times with --sun" >&2; status=1; }
  done
}

# Needs the almanac edition. The week with --sun and the minutes of its
# terms and phases (--times) at most 1.1 times the week with --sun alone:
# the minutes are read from the generated table, never searched for. The
# week of 2026-12-20 holds 冬至 and two phases.
times_cost() {
  local program=$1 clock=1797728400 sun times
  sun=$(count "$program" "$clock" --sun 2026-12-20)
  times=$(count "$program" "$clock" --sun --times 2026-12-20)
  awk -v s="$sun" -v t="$times" 'BEGIN {
    printf "%-12s week --sun %9d  with --times %9d  ratio %.4f\n", "times", s, t, t / s
    exit !(t <= 1.1 * s) }' || { echo "bench: the week with --sun --times costs more than 1.1 times --sun" >&2; status=1; }
}

status=0
for entry in "${programs[@]}"; do
  edition=${entry%%:*}
  program=${entry#*:}
  make_floor "$edition"
  echo "$edition ($program)${encoding_flags:+, UTF-8 labels}"
  for clock in 645850800 ""; do # 1990-06-20 10:00 JST, then the real clock
    floor=$(count "$work/floor-$edition" "$clock")
    nanoka=$(count "$program" "$clock")
    ratio=$(awk -v a="$nanoka" -v b="$floor" 'BEGIN { printf "%.4f", a / b }')
    printf '%-12s nanoka %9d  floor %9d  ratio %s\n' "${clock:-real clock}" "$nanoka" "$floor" "$ratio"
    awk -v r="$ratio" 'BEGIN { exit !(r <= 1.05) }' || status=1
  done
  [ "$edition" = almanac ] && [ "$editions" = both ] || continue
  views "$program"
  rekichu_week "$program"
  sky_costs "$program"
  times_cost "$program"
done
[ "$status" -eq 0 ] || echo "bench: nanoka costs more than 1.05 times the floor, or its year view more than twice the week a day" >&2

# Each form of every day of 1873-2100, and the lines of those days with the
# 暦注, against the least a C program pays for the same bytes: one printf a
# line, every run of digits a conversion and the rest literal
# (bench/printf_floor.py writes that program from the output). At most 1.25
# times its instructions; one run each, under callgrind; the almanac edition
# only.
forms_count() { # program and its arguments
  local out=$work/callgrind-forms.out
  env -i TZ=JST-9 valgrind --tool=callgrind --callgrind-out-file="$out" "$@" >/dev/null 2>"$work/log"
  sed -n 's/^summary: //p' "$out"
}
# Needs a name, the most the ratio may be, the program and its arguments.
# Measures the program against the floor of its own output; sets `measured`
# to its count.
against_floor() {
  local name=$1 limit=$2 program=$3 floor ratio file=$work/${1// /-}
  shift 3
  env -i TZ=JST-9 "$program" "$@" >"$file.out"
  python3 "$here/printf_floor.py" "$file.out" "$file-floor.c"
  "$cc" -O2 -w -o "$file-floor" "$file-floor.c"
  cmp -s "$file.out" <("$file-floor") || { echo "bench: the floor of $name writes other bytes" >&2; forms_status=1; }
  floor=$(forms_count "$file-floor")
  measured=$(forms_count "$program" "$@")
  ratio=$(awk -v a="$measured" -v b="$floor" 'BEGIN { printf "%.4f", a / b }')
  printf '%-12s nanoka %9d  floor %9d  ratio %s\n' "$name" "$measured" "$floor" "$ratio"
  awk -v r="$ratio" -v l="$limit" 'BEGIN { exit !(r <= l) }' ||
    { echo "bench: $name costs more than $limit times its floor" >&2; forms_status=1; }
}
forms_status=0
for entry in "${programs[@]}"; do
  [ "${entry%%:*}" = almanac ] && [ "$editions" = both ] || continue
  program=${entry#*:}
  for form in csv json jsonl ics; do
    against_floor "$form 1873-2100" 1.25 "$program" --days 83275 "--format=$form" 1873-01-01
    [ "$form" != csv ] || csv_cost=$measured
  done
  # The lines with the 暦注 (the 干支, 直, mansion and 選日 of each day).
  against_floor "rekichu 1873-2100" 1.25 "$program" --rekichu -n 83275 1873-01-01
  # The wall month (--wall -m) against its floor: at most 1.5 times it.
  against_floor "wall month" 1.5 "$program" --wall -m 2027-01
  # A month's HTML page, and a year's with the 暦注 (the Sun and the Moon
  # are their own computation, measured above), against their floors: at
  # most 1.5 times them.
  against_floor "html month" 1.5 "$program" -m --format=html 2027-01
  against_floor "html year" 1.5 "$program" -y --format=html --rekichu 2027
  # A search over the same days costs at most what their CSV form does.
  found=$(forms_count "$program" --days 83275 --find=天赦日,一粒万倍日 --senjitsu 1873-01-01)
  awk -v f="$found" -v c="$csv_cost" 'BEGIN {
    printf "%-12s nanoka %9d  csv %9d  ratio %.4f\n", "find 1873-2100", f, c, f / c
    exit !(f <= c) }' || { echo "bench: a search over 1873-2100 costs more than its CSV form" >&2; forms_status=1; }
  # The working days over every day their calendars know (1989-2100): a
  # count, the 27341st working day after the first and a search of their
  # words, each at most what the CSV of the same days costs.
  workdays_csv=$(forms_count "$program" --days 40907 --format=csv 1989-01-01)
  for args in "--workdays=bank --count-workdays 1989-01-01 2100-12-31" \
              "--workdays=gov --add-workdays=27341 1989-01-01" \
              "--find=閉庁日,銀行営業日 -n 40907 1989-01-01"; do
    # shellcheck disable=SC2086 # the arguments, split as written
    spent=$(forms_count "$program" $args)
    awk -v w="$spent" -v c="$workdays_csv" -v a="${args%% *}" 'BEGIN {
      printf "%-12s nanoka %9d  csv 1989-2100 %9d  ratio %.4f\n", a, w, c, w / c
      exit !(w <= c) }' || { echo "bench: $args costs more than the CSV of its days" >&2; forms_status=1; }
  done
  # A search's lines against their own floor, as a form's: every day of
  # 1873-2100 tested, a sixth of them kept. At most 1.5 times it: a day is
  # tested on what the word reads of it, its record made only where kept,
  # and the zone asked once a stretch of days.
  against_floor "find lines" 1.5 "$program" --find=一粒万倍日 -n 83275 1873-01-01
  # A day's record of every kind through the library's face, past the
  # program's start-up (a run of one day), at most what the command spends
  # on a day of the CSV form of the same days, start-up and all.
  "$cc" -O2 -I"$root/include" -o "$work/face_day" "$here/face_day.c" "$build/library/libnanoka.a" -lm
  face_one=$(forms_count "$work/face_day" 1873-01-01 1)
  face_all=$(forms_count "$work/face_day" 1873-01-01 83275)
  awk -v o="$face_one" -v a="$face_all" -v c="$csv_cost" 'BEGIN {
    face = (a - o) / 83274; command = c / 83275
    printf "%-12s a day %6.0f  the command'"'"'s csv a day %6.0f  ratio %.4f\n", "face record", face, command, face / command
    exit !(face <= command) }' || { echo "bench: a day's record through the face costs more than the command's day" >&2; forms_status=1; }
  # Every day of 1873-2100 through the Python module, where it is built,
  # in no more wall time than csv.DictReader reading their CSV from a file.
  python=$(sed -n 's/^NANOKA_PYTHON_INTERPRETER:INTERNAL=//p' "$build/CMakeCache.txt" 2>/dev/null)
  if [ -n "$python" ] && compgen -G "$build/python/nanoka/_nanoka*" >/dev/null; then
    "$python" "$here/python_days.py" "$program" "$build/python" || forms_status=1
  fi
done
[ "$forms_status" -eq 0 ] || echo "bench: a form or the lines cost more than their floor allows" >&2
[ "$forms_status" -eq 0 ] || status=1
exit "$status"
