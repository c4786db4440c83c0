#!/usr/bin/env bash
# Runs the table generator and checks its work:
#
#   tests/regenerate_check.sh GENERATOR SOURCE_DIR full
#       the whole table, byte for byte the checked-in
#       calendar/lunar_table_extended.cpp
#   tests/regenerate_check.sh GENERATOR SOURCE_DIR given
#       restricted to 1990-2020, the 372 entries of calendar/lunar_table.cpp
#   tests/regenerate_check.sh GENERATOR SOURCE_DIR instants
#       new moons and principal terms at the almanac's minute
#   tests/regenerate_check.sh GENERATOR SOURCE_DIR refusal
#       decoding without first_day -1, it names December 1880 and writes
#       no table
set -euo pipefail
generator=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

case $3 in
full)
  "$generator" "$work/table.cpp" >"$work/uncertain.txt"
  cmp "$work/table.cpp" "$source/calendar/lunar_table_extended.cpp" || {
    diff "$work/table.cpp" "$source/calendar/lunar_table_extended.cpp" | head -20 >&2
    exit 1
  }
  # The uncertain dates the README shows are the ones the generator prints.
  grep '^- ' "$work/uncertain.txt" >"$work/listed.txt"
  for readme in README.md README.ja.md; do
    while read -r line; do
      grep -qxF -- "$line" "$source/$readme" || { echo "$readme lacks: $line" >&2; exit 1; }
    done <"$work/listed.txt"
  done
  ;;
given)
  "$generator" --years 1990 2020 "$work/table.cpp" >/dev/null
  rows() { grep -E '^    \{.*// [0-9]{4}$' "$1"; }
  [ "$(rows "$source/calendar/lunar_table.cpp" | grep -o '{' | wc -l)" -eq 372 ] || { echo "not 372 entries" >&2; exit 1; }
  diff <(rows "$work/table.cpp") <(rows "$source/calendar/lunar_table.cpp")
  ;;
instants)
  # Public almanac values, JST (UT+9).
  expected=(
    "2000-03-20 16:35 JST spring equinox (0)"
    "2017-02-26 23:58 JST new moon"
    "2025-08-23 05:33 JST principal term 150"
    "2025-08-23 15:06 JST new moon"
    "2033-12-21 22:45 JST winter solstice (270)"
    "2033-12-22 03:46 JST new moon"
  )
  for y in 2000 2017 2025 2033; do "$generator" --years "$y" "$y" --events; done |
    sed -E 's/^([0-9-]+ [0-9]{2}:[0-9]{2}):[0-9]{2}/\1/' >"$work/events.txt"
  for e in "${expected[@]}"; do
    grep -qxF "$e" "$work/events.txt" || { echo "not found: $e" >&2; exit 1; }
  done
  ;;
refusal)
  status=0
  "$generator" --given-format --years 1878 1882 "$work/table.cpp" >/dev/null 2>"$work/err.txt" || status=$?
  [ "$status" -eq 1 ] || { echo "exit status $status, not 1" >&2; exit 1; }
  [ ! -e "$work/table.cpp" ] || { echo "a table was written" >&2; exit 1; }
  grep -q '^make_lunar_table: 1880-12 cannot be expressed' "$work/err.txt" || { cat "$work/err.txt" >&2; exit 1; }
  # That month alone.
  [ "$(grep -c 'cannot be expressed' "$work/err.txt")" -eq 1 ] || { cat "$work/err.txt" >&2; exit 1; }
  ;;
*)
  echo "regenerate_check: unknown check $3" >&2
  exit 2
  ;;
esac
