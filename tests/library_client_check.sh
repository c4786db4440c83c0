#!/usr/bin/env bash
# Builds the programs of tests/library_client/ as a user of the library
# would, outside the tree, against a libnanoka installed under ROOT, and
# runs them: client.c by the flags `pkg-config --cflags --libs nanoka`
# gives, linked with the shared library; client.cpp by the CMake package
# (find_package(nanoka), nanoka::nanoka), and client.c again by
# nanoka::nanoka_static. Checks that each found ROOT's files (pkg-config's
# include directory, the CMake package's directory, the libnanoka.so.1 the
# programs load; the static program loads none) and prints the published
# facts of its days.
#
#   tests/library_client_check.sh SOURCE_DIR ROOT LIBDIR [CMAKE_OPTION...]
#
# ROOT is the prefix the files are in (/usr for the Debian packages);
# LIBDIR the libraries' directory under it (lib/x86_64-linux-gnu). Where
# ROOT is not where the files were installed for, the caller sets what
# finds them there: PKG_CONFIG_SYSROOT_DIR and PKG_CONFIG_LIBDIR,
# CMAKE_PREFIX_PATH and LD_LIBRARY_PATH. Needs pkg-config, cmake and the
# compilers CC and CXX (cc and c++ by default), which take CFLAGS and
# CXXFLAGS.
set -euo pipefail
source=$(cd "$1" && pwd)
root=$2
libdir=$3
shift 3
fail() { echo "library_client_check: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
clients=$source/tests/library_client

# What the programs print. 2026-12-22 is the winter solstice and the Moon is
# full on 12-24 at 10:28 (国立天文台 暦要項 令和8年); the old month began
# with the new moon of 12-09, so the 22nd is 旧暦11/14, a 赤口 day. The 天赦日
# of 2022 are the six days the almanacs of that year publish. Tokyo's
# sunrise and sunset on 2022-12-22, 6:47 and 16:32, are 暦計算室's, as
# tests/sky_test.cpp's TOKYO-2022 quotes them.
c_expected="1.5.0 2026-12-22 旧暦11/14 赤口 冬至
天赦日 2022: 01/11 03/26 06/10 08/23 10/22 11/07"
cpp_expected="12/20(日) 旧暦11/12
12/21(月) 旧暦11/13
12/22(火) 旧暦11/14 冬至
12/23(水) 旧暦11/15
12/24(木) 旧暦11/16 満月
12/25(金) 旧暦11/17
12/26(土) 旧暦11/18
東京 2022-12-22 日の出 06:47 日の入 16:32"
library_version=$(sed -n 's/^#define NANOKA_VERSION "\(.*\)"$/\1/p' "$source/include/nanoka.h")
c_expected=${c_expected/1.5.0/$library_version}

# Needs a program and what it must print: runs it, fails unless it prints
# that; and checks which libnanoka.so.1 it loads: $3, or none for "-".
runs() {
  local program=$1 expected=$2 library=$3 name=${1##*/} loaded
  loaded=$(ldd "$program" | sed -n 's/^[[:space:]]*libnanoka\.so\.1 => \([^ ]*\) .*/\1/p')
  if [ "$library" = - ]; then
    [ -z "$loaded" ] || fail "$name, linked with the archive, loads $loaded"
  else
    [ "$loaded" -ef "$library" ] || fail "$name loads '$loaded', not $library"
  fi
  "$program" >"$work/out" || fail "$name exits with $?"
  diff -u <(echo "$expected") "$work/out" >&2 || fail "$name does not print the facts above"
}

# pkg-config: the flags of ROOT's nanoka.pc.
includedir=$(pkg-config --variable=includedir nanoka) || fail "pkg-config finds no nanoka.pc"
[ "$includedir" -ef "$root/include" ] || fail "pkg-config's nanoka is not ROOT's: its includedir is $includedir"
[ "$(pkg-config --modversion nanoka)" = "$library_version" ] || fail "pkg-config gives nanoka $(pkg-config --modversion nanoka)"
flags=$(pkg-config --cflags --libs nanoka)
# shellcheck disable=SC2086
${CC:-cc} ${CFLAGS:-} -std=c99 -pedantic -Wall -Wextra -Werror "$clients/client.c" $flags -o "$work/client_c" ||
  fail "client.c does not build with the flags of pkg-config: $flags"
runs "$work/client_c" "$c_expected" "$root/$libdir/libnanoka.so.1"

# CMake: the package ROOT holds, and its targets.
cmake -S "$clients" -B "$work/cmake" "$@" >"$work/cmake.log" 2>&1 || { cat "$work/cmake.log" >&2; fail "the CMake client does not configure"; }
found=$(sed -n 's/^nanoka_DIR:PATH=//p' "$work/cmake/CMakeCache.txt")
[ "$found" -ef "$root/$libdir/cmake/nanoka" ] || fail "find_package(nanoka) found '$found', not ROOT's"
cmake --build "$work/cmake" >>"$work/cmake.log" 2>&1 || { cat "$work/cmake.log" >&2; fail "the CMake client does not build"; }
runs "$work/cmake/client_cpp" "$cpp_expected" "$root/$libdir/libnanoka.so.1"
runs "$work/cmake/client_c_static" "$c_expected" -
# A version of another major number is not this one.
printf 'cmake_minimum_required(VERSION 3.16)\nproject(later NONE)\nfind_package(nanoka 2 REQUIRED)\n' >"$work/CMakeLists.txt"
! cmake -S "$work" -B "$work/later" "$@" >/dev/null 2>&1 || fail "find_package(nanoka 2) takes nanoka $library_version"
echo "library_client_check: C by pkg-config, C++ by find_package(nanoka), C by nanoka::nanoka_static against $root"
