#!/usr/bin/env bash
# Installs a build into a scratch prefix and checks what lands there: the
# program, which runs, and the manual pages, which render without warnings.
#
#   tests/install_check.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "install_check: $*" >&2; exit 1; }

[ -x "$prefix/bin/nanoka" ] || fail "no bin/nanoka"
lines=$(TZ=JST-9 "$prefix/bin/nanoka" | wc -l)
[ "$lines" -eq 7 ] || fail "installed nanoka printed $lines lines"

page=$prefix/share/man/man1/nanoka.1
ja_page=$prefix/share/man/ja/man1/nanoka.1
[ -f "$page" ] || fail "no share/man/man1/nanoka.1"
[ -f "$ja_page" ] || fail "no share/man/ja/man1/nanoka.1"
for device in ps utf8; do
  warnings=$(groff -man -ww -z -T"$device" "$page" 2>&1)
  [ -z "$warnings" ] || fail "manual page, -T$device: $warnings"
done
# The Japanese page goes through preconv (-k) to the UTF-8 device.
warnings=$(groff -k -man -ww -z -Tutf8 "$ja_page" 2>&1)
[ -z "$warnings" ] || fail "Japanese manual page: $warnings"
echo "install_check: bin/nanoka and both manual pages installed and render cleanly"
