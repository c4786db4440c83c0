#!/usr/bin/env bash
# Installs the almanac edition's build as `cmake --install` does for a user
# who builds from source, under DESTDIR and a prefix of its own, and checks
# the library's part of it: the shared library (read-only, with its SONAME
# link and the .so link), the archive, nanoka.h and nanoka.hpp as the
# source's, nanoka.pc naming that prefix, and the CMake package, which
# names no path of the install (relocatable); then builds and runs the
# library's clients against the installed files where they lie, under
# DESTDIR (library_client_check.sh).
#
#   tests/library_install_check.sh BUILD_DIR SOURCE_DIR
#
# The clients are built by CC and CXX with CFLAGS and CXXFLAGS, where set.
set -euo pipefail
build=$1
source=$(cd "$2" && pwd)
fail() { echo "library_install_check: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt")
[ -n "$libdir" ] || fail "no CMAKE_INSTALL_LIBDIR in $build/CMakeCache.txt"
library_version=$(sed -n 's/^#define NANOKA_VERSION "\(.*\)"$/\1/p' "$source/include/nanoka.h")
# On a multiarch system, the libraries go to lib/<triplet> under any prefix.
if command -v dpkg-architecture >/dev/null; then
  [ "$libdir" = "lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)" ] || fail "the libraries go to $libdir, not lib/<triplet>"
fi

prefix=/opt/nanoka-install-check
destdir=$work/destdir
DESTDIR=$destdir cmake --install "$build" --prefix "$prefix" >"$work/install.log" ||
  { cat "$work/install.log" >&2; fail "cmake --install failed"; }
root=$destdir$prefix

(cd "$root" && find include "$libdir" \( -type f -o -type l \) | sort) >"$work/files"
diff -u - "$work/files" >&2 <<LIST || fail "the install does not hold exactly the library's files above"
include/nanoka.h
include/nanoka.hpp
$libdir/cmake/nanoka/nanokaConfig.cmake
$libdir/cmake/nanoka/nanokaConfigVersion.cmake
$libdir/cmake/nanoka/nanokaTargets-release.cmake
$libdir/cmake/nanoka/nanokaTargets.cmake
$libdir/libnanoka.a
$libdir/libnanoka.so
$libdir/libnanoka.so.1
$libdir/libnanoka.so.$library_version
$libdir/pkgconfig/nanoka.pc
LIST
[ "$(readlink "$root/$libdir/libnanoka.so")" = libnanoka.so.1 ] || fail "libnanoka.so is not a link to libnanoka.so.1"
[ "$(readlink "$root/$libdir/libnanoka.so.1")" = "libnanoka.so.$library_version" ] ||
  fail "libnanoka.so.1 is not a link to libnanoka.so.$library_version"
for file in "$libdir/libnanoka.so.$library_version" "$libdir/pkgconfig/nanoka.pc"; do
  [ "$(stat -c %a "$root/$file")" = 644 ] || fail "$file has mode $(stat -c %a "$root/$file"), not 644"
done
for header in nanoka.h nanoka.hpp; do
  cmp -s "$root/include/$header" "$source/include/$header" || fail "include/$header is not the source's"
done

# nanoka.pc for the prefix given at install time.
pc=$root/$libdir/pkgconfig/nanoka.pc
grep -qx "prefix=$prefix" "$pc" || fail "nanoka.pc does not say prefix=$prefix:"$'\n'"$(cat "$pc")"
grep -qx "libdir=\${prefix}/$libdir" "$pc" || fail "nanoka.pc's libdir is not \${prefix}/$libdir"
grep -qx "includedir=\${prefix}/include" "$pc" || fail "nanoka.pc's includedir is not \${prefix}/include"
# The CMake package finds its files from where it lies: no path of the
# install, nor of the build or the source, is written in it.
for path in "$prefix" "$destdir" "$(cd "$build" && pwd)" "$source"; do
  ! grep -rlF "$path" "$root/$libdir/cmake/nanoka" >&2 || fail "the CMake package names $path"
done

PKG_CONFIG_SYSROOT_DIR=$destdir PKG_CONFIG_LIBDIR=$root/$libdir/pkgconfig PKG_CONFIG_PATH= \
  CMAKE_PREFIX_PATH=$root LD_LIBRARY_PATH=$root/$libdir \
  "$source/tests/library_client_check.sh" "$source" "$root" "$libdir" -DCMAKE_FIND_USE_CMAKE_SYSTEM_PATH=OFF
echo "library_install_check: cmake --install puts the library, its headers, nanoka.pc for $prefix and a relocatable CMake package in place"
