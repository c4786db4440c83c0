#!/usr/bin/env bash
# Compiles and runs each example of doc/library.md as printed: every code
# block marked ```c (as C99, -std=c99 -pedantic -Wall -Wextra -Werror) or
# ```cpp (as C++17, the same warnings), linked with the library built; the
# ```text block that follows one, where it does, is what it prints, byte
# for byte. Every example must exit with 0.
#
#   tests/doc_examples_check.sh DOCUMENT INCLUDE_DIR LIBRARY CC CXX C_LINKER [FLAGS...]
#
# LIBRARY is libnanoka.so (the run finds it beside it) or libnanoka.a;
# C_LINKER links the C examples (CC, but for a sanitizer's build, whose
# library needs the C++ compiler's runtime of the sanitizer); FLAGS are the
# build's own (-m32, a sanitizer's).
set -euo pipefail
document=$1 include=$2 library=$3 cc=$4 cxx=$5 c_linker=$6
shift 6
flags=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "doc_examples_check: $*" >&2; exit 1; }

# Each block as a file of its own, example-N.c or example-N.cpp, and
# example-N.txt from the first ```text block after it, before the next.
awk -v dir="$work" '
  /^```(c|cpp)$/ { ++n; lang = substr($0, 4); file = dir "/example-" n "." lang; printf "" >file; inside = 1; next }
  /^```text$/ && n > 0 && !seen[n] { file = dir "/example-" n ".txt"; printf "" >file; inside = 1; seen[n] = 1; next }
  /^```/ { if (inside) close(file); inside = !inside && $0 != "```"; file = "/dev/null"; next }
  inside { print >>file }
' "$document"

count=0
for source in "$work"/example-*.c "$work"/example-*.cpp; do
  [ -e "$source" ] || continue
  count=$((count + 1))
  program=${source%.*}
  case $source in
    *.c) compiler=$cc standard=-std=c99 linker=$c_linker ;;
    *) compiler=$cxx standard=-std=c++17 linker=$cxx ;;
  esac
  name=$(basename "$source")
  "$compiler" "${flags[@]}" "$standard" -pedantic -Wall -Wextra -Werror -I"$include" -c "$source" -o "$program.o" ||
    fail "$name does not compile"
  "$linker" "${flags[@]}" "$program.o" "$library" -lm -Wl,-rpath,"$(dirname "$library")" -o "$program" ||
    fail "$name does not link"
  "$program" >"$program.out" || fail "$name exits with $?"
  if [ -e "$program.txt" ]; then
    diff -u "$program.txt" "$program.out" || fail "$name prints other than the text after it"
  fi
  echo "doc_examples_check: $name compiles and runs$([ -e "$program.txt" ] && echo ', printing what the text says')"
done
[ $count -gt 0 ] || fail "no example in $document"
