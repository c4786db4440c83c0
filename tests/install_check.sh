#!/usr/bin/env bash
# Installs a build into a scratch prefix and checks what lands there: the
# program, which runs; the license; and the manual pages, which carry the
# build's version and render without warnings, the Japanese one with no
# space where its source lines break.
#
#   tests/install_check.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "install_check: $*" >&2; exit 1; }

[ -x "$prefix/bin/nanoka" ] || fail "no bin/nanoka"
lines=$(TZ=JST-9 "$prefix/bin/nanoka" | wc -l)
[ "$lines" -eq 7 ] || fail "installed nanoka printed $lines lines"

cmp -s "$source/LICENSE" "$prefix/share/doc/nanoka/LICENSE" ||
  fail "share/doc/nanoka/LICENSE is missing or not the source's LICENSE"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in $build/CMakeCache.txt"

page=$prefix/share/man/man1/nanoka.1
ja_page=$prefix/share/man/ja/man1/nanoka.1
[ -f "$page" ] || fail "no share/man/man1/nanoka.1"
[ -f "$ja_page" ] || fail "no share/man/ja/man1/nanoka.1"
for p in "$page" "$ja_page"; do
  grep -q "^\.TH NANOKA 1 [0-9-]* \"nanoka $version\" " "$p" ||
    fail "${p#"$prefix"/} does not name version $version in its title line"
done
for device in ps utf8; do
  warnings=$(groff -man -ww -z -T"$device" "$page" 2>&1)
  [ -z "$warnings" ] || fail "manual page, -T$device: $warnings"
done
# The Japanese page goes through preconv (-k) to the UTF-8 device, as man
# does, and also with groff's Japanese macros (-mja), where groff has them,
# which break lines anywhere between kanji and kana.
macro_sets=("")
if groff -mja -z </dev/null 2>/dev/null; then
  macro_sets+=(-mja)
else
  echo "install_check: groff has no Japanese macros (-mja); checking the page without them"
fi
for macros in "${macro_sets[@]}"; do
  text=$(groff -k $macros -man -ww -Tutf8 -P-cbou "$ja_page" 2>&1)
  warnings=$(groff -k $macros -man -ww -z -Tutf8 "$ja_page" 2>&1)
  [ -z "$warnings" ] || fail "Japanese manual page $macros: $warnings"
  # A space between two Japanese characters, or after a Japanese comma or
  # full stop, is one that a line break in the source put there.
  status=0
  stray=$(LC_ALL=C.UTF-8 grep -nP \
    '[\p{Han}\p{Hiragana}\p{Katakana}、。「」・] [\p{Han}\p{Hiragana}\p{Katakana}「」・●○]|[、。] ' \
    <<<"$text") || status=$?
  [ "$status" -ne 0 ] || fail "Japanese manual page $macros has stray spaces:"$'\n'"$stray"
  [ "$status" -eq 1 ] || fail "grep -P with the C.UTF-8 locale is needed to check the Japanese page"
done
echo "install_check: bin/nanoka, the license and both manual pages installed; the pages render cleanly"
