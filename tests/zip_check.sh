#!/usr/bin/env bash
# Makes the Windows zip from a MinGW build with cpack and checks it: its
# name, exactly nanoka.exe, LICENSE and README.txt in one folder, the
# program as built, and the two texts with CR LF line ends.
#
#   tests/zip_check.sh WINDOWS_BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source=$2
fail() { echo "zip_check: $*" >&2; exit 1; }

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in $build/CMakeCache.txt"
name=nanoka-$version-win64
zip=$build/$name.zip
rm -f "$build"/nanoka-*.zip
cpack --config "$build/CPackConfig.cmake" -G ZIP >/dev/null
[ -f "$zip" ] || fail "cpack made no $name.zip"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "$zip")
(cd "$work/unpacked" && find . -type f | sort) >"$work/files"
printf '%s\n' "./$name/LICENSE" "./$name/README.txt" "./$name/nanoka.exe" >"$work/expected"
diff -u "$work/expected" "$work/files" >&2 || fail "the zip does not hold exactly the files above"

dir=$work/unpacked/$name
cmp -s "$dir/nanoka.exe" "$build/nanoka.exe" || fail "nanoka.exe is not the build's"

# Every line ends in CR LF: no LF without a CR before it, nor a last line
# without an end.
crlf_text() {
  local lines ends
  lines=$(tr -cd '\n' <"$1" | wc -c)
  ends=$(grep -c $'\r$' "$1" || true)
  [ "$lines" -gt 0 ] && [ "$ends" -eq "$lines" ] && [ "$(tail -c 2 "$1" | od -An -tx1 | tr -d ' ')" = 0d0a ]
}
for text in LICENSE README.txt; do
  crlf_text "$dir/$text" || fail "$text does not end every line in CR LF"
done
tr -d '\r' <"$dir/LICENSE" | cmp -s - "$source/LICENSE" || fail "LICENSE is not the source's"
readme=$(tr -d '\r' <"$dir/README.txt")
for phrase in "nanoka $version" "chcp 932" "nanoka.exe" "LICENSE"; do
  grep -qF "$phrase" <<<"$readme" || fail "README.txt does not say '$phrase'"
done
echo "zip_check: $name.zip holds nanoka.exe, LICENSE and README.txt, with CR LF texts"
