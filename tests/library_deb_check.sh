#!/usr/bin/env bash
# Checks the library's Debian packages that cpack made from the almanac
# edition's build (deb_check.sh runs cpack, then this): libnanoka1 and
# libnanoka-dev, each with its name, version, section, Multi-Arch: same,
# dependencies and description; the exact files each installs, all dated at
# the release, the shared library read-only, stripped, without the
# compiler's identification, named after nanoka.h's version, with its
# SONAME link; libnanoka1's control files: the shlibs file, the symbols
# file, which names exactly the names the library exports, and the ldconfig
# trigger in place of maintainer scripts; libnanoka-dev's headers as the
# source's, the .so link, the archive without the compiler's
# identification, nanoka.pc for /usr, the CMake package; a C program built
# by the packaged nanoka.pc and run with the packaged library; and lintian,
# which must report nothing at all, not even an info tag. Where the build
# made python3-nanoka (the module built for Debian's python3), that too:
# its fields, Depends on python3 of the version the extension's file name
# gives and on the C library alone, its exact files (the package files as
# the source's, the extension read-only, stripped, fortified, bound at
# load, exporting PyInit__nanoka alone and loading no libnanoka), the
# scripts that compile and clean its Python files, the module imported
# from the unpacked package, and lintian as above.
#
#   tests/library_deb_check.sh BUILD_DIR SOURCE_DIR
#
# Needs dpkg-dev, lintian, binutils, pkg-config and a C compiler (cc), and
# for python3-nanoka Debian's /usr/bin/python3.
set -euo pipefail
build=$1
source=$2
fail() { echo "library_deb_check: $*" >&2; exit 1; }
for tool in dpkg-deb lintian readelf nm pkg-config cc; do
  command -v "$tool" >/dev/null || fail "$tool not found"
done
. "$(dirname "$0")/build_options.sh" "$build"
$build_almanac || fail "$build is not the almanac edition's build, which makes the library's packages"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
library_version=$(sed -n 's/^#define NANOKA_VERSION "\(.*\)"$/\1/p' "$source/include/nanoka.h")
[ -n "$version" ] && [ -n "$library_version" ] || fail "no version in CMakeCache.txt or nanoka.h"
architecture=$(dpkg --print-architecture)
triplet=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
libdir=usr/lib/$triplet
runtime=$build/libnanoka1_${version}_$architecture.deb
development=$build/libnanoka-dev_${version}_$architecture.deb
for deb in "$runtime" "$development"; do
  [ -f "$deb" ] || fail "cpack made no ${deb##*/}"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
epoch=$(release_epoch "$source")

# Needs a package, a field and its value: fails unless the field is that.
field_is() {
  local value
  value=$(dpkg-deb -f "$1" "$2")
  [ "$value" = "$3" ] || fail "${1##*/}: $2 is '$value', not '$3'"
}
# Needs a package and its files, one a line: fails unless it holds exactly
# those (directories aside), every one and every directory dated at the
# release, and its ar members too.
holds_exactly() {
  local deb=$1 expected=$2 name=${1##*/}
  dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort >"$work/files"
  diff -u <(sort <<<"$expected") "$work/files" >&2 || fail "$name does not hold exactly the files above"
  local undated
  undated=$(TZ=UTC0 dpkg-deb --fsys-tarfile "$deb" | TZ=UTC0 tar -tv --full-time |
    grep -vF " $(TZ=UTC0 date -d "@$epoch" '+%Y-%m-%d %H:%M:%S') " || true)
  [ -z "$undated" ] || fail "$name: not dated at the release:"$'\n'"$undated"
  local members
  members=$(TZ=UTC0 ar tv "$deb" | grep -vcF "$(TZ=UTC0 date -d "@$epoch" '+%b %e %H:%M %Y')" || true)
  [ "$members" -eq 0 ] || fail "$members members of $name are not dated at the release"
}
# Needs a package: fails unless its description's synopsis is $2, and each
# line of the text is within 79 bytes.
described() {
  local synopsis long
  synopsis=$(dpkg-deb -f "$1" Description | head -n1)
  [ "$synopsis" = "$2" ] || fail "${1##*/}: the synopsis is '$synopsis', not '$2'"
  long=$(dpkg-deb -f "$1" Description | tail -n +2 | LC_ALL=C awk 'length($0) > 79')
  [ -z "$long" ] || fail "${1##*/}: description lines past 79 bytes:"$'\n'"$long"
}

for deb in "$runtime" "$development"; do
  field_is "$deb" Version "$version"
  field_is "$deb" Architecture "$architecture"
  field_is "$deb" Multi-Arch same
  field_is "$deb" Priority optional
done
field_is "$runtime" Package libnanoka1
field_is "$runtime" Section libs
field_is "$development" Package libnanoka-dev
field_is "$development" Section libdevel
field_is "$development" Depends "libnanoka1 (= $version)"
[[ "$(dpkg-deb -f "$runtime" Depends)" == libc6\ \(\>=\ * ]] ||
  fail "libnanoka1's Depends ('$(dpkg-deb -f "$runtime" Depends)') is not libc6's, as dpkg-shlibdeps finds it"
described "$runtime" "Japanese calendar library: old calendar, moon, holidays"
described "$development" "Japanese calendar library: development files"
for deb in "$runtime" "$development"; do
  text=$(dpkg-deb -f "$deb" Description | tail -n +2 | tr '\n' ' ' | tr -s ' ')
  for phrase in "the Japanese old lunisolar calendar (kyureki, 1873 to 2100)" "A C99 interface (nanoka.h"; do
    [[ "$text" == *"$phrase"* ]] || fail "${deb##*/}: the description does not say '$phrase'"
  done
done

holds_exactly "$runtime" "./$libdir/libnanoka.so.1
./$libdir/libnanoka.so.$library_version
./usr/share/doc/libnanoka1/changelog.gz
./usr/share/doc/libnanoka1/copyright"
holds_exactly "$development" "./$libdir/cmake/nanoka/nanokaConfig.cmake
./$libdir/cmake/nanoka/nanokaConfigVersion.cmake
./$libdir/cmake/nanoka/nanokaTargets-release.cmake
./$libdir/cmake/nanoka/nanokaTargets.cmake
./$libdir/libnanoka.a
./$libdir/libnanoka.so
./$libdir/pkgconfig/nanoka.pc
./usr/include/nanoka.h
./usr/include/nanoka.hpp
./usr/share/doc/libnanoka-dev/changelog.gz
./usr/share/doc/libnanoka-dev/copyright"

root=$work/root
dpkg-deb -x "$runtime" "$root"
dpkg-deb -x "$development" "$root"
library=$root/$libdir/libnanoka.so.$library_version
[ "$(readlink "$root/$libdir/libnanoka.so.1")" = "libnanoka.so.$library_version" ] ||
  fail "libnanoka.so.1 is not a link to libnanoka.so.$library_version"
[ "$(readlink "$root/$libdir/libnanoka.so")" = libnanoka.so.1 ] || fail "libnanoka.so is not a link to libnanoka.so.1"
[ "$(stat -c %a "$library")" = 644 ] || fail "libnanoka.so.$library_version has mode $(stat -c %a "$library"), not 644"
[ "$(readelf -d "$library" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')" = libnanoka.so.1 ] ||
  fail "the packaged library's SONAME is not libnanoka.so.1"
sections=$(readelf -SW "$library")
! grep -q '\.symtab' <<<"$sections" || fail "the packaged library is not stripped"
! grep -q '\.comment' <<<"$sections" || fail "the packaged library keeps the compiler's identification (.comment)"
readelf -d "$library" | grep -q 'BIND_NOW\|FLAGS.*NOW' || fail "the packaged library is not linked with -z now"
readelf -lW "$library" | grep -q GNU_RELRO || fail "the packaged library is not linked with -z relro"
! readelf -SW "$root/$libdir/libnanoka.a" | grep -q '\.comment' ||
  fail "the packaged libnanoka.a keeps the compiler's identification (.comment)"
for header in nanoka.h nanoka.hpp; do
  cmp -s "$root/usr/include/$header" "$source/include/$header" || fail "usr/include/$header is not the source's"
done

# The control archive: the shlibs file, the symbols, the trigger, no
# maintainer script.
control=$work/control
dpkg-deb -e "$runtime" "$control"
[ "$(ls "$control" | tr '\n' ' ')" = "control md5sums shlibs symbols triggers " ] ||
  fail "libnanoka1's control files are $(ls "$control" | tr '\n' ' '), not control md5sums shlibs symbols triggers"
[ "$(cat "$control/shlibs")" = "libnanoka 1 libnanoka1 (>= $version)" ] ||
  fail "libnanoka1's shlibs is '$(cat "$control/shlibs")'"
[ "$(cat "$control/triggers")" = "activate-noawait ldconfig" ] || fail "libnanoka1's triggers is not ldconfig's"
cmp -s "$control/symbols" "$source/cmake/libnanoka1.symbols" || fail "libnanoka1's symbols is not cmake/libnanoka1.symbols"
[ "$(head -n2 "$control/symbols")" = "libnanoka.so.1 libnanoka1 #MINVER#"$'\n'"* Build-Depends-Package: libnanoka-dev" ] ||
  fail "libnanoka1.symbols does not begin with the library's and libnanoka-dev's lines"
# Each name the library exports has its line, " NAME@Base VERSION", and
# each line a name it exports: a function added to nanoka.h needs its line,
# with the version that first has it.
exported=$(nm -D --defined-only "$library" | awk '{ print $NF }' | sort)
listed=$(tail -n +3 "$control/symbols" | sed -n 's/^ \(nanoka_[a-z0-9_]*\)@Base [0-9][0-9.]*$/\1/p' | sort)
[ "$(tail -n +3 "$control/symbols" | wc -l)" -eq "$(wc -l <<<"$listed")" ] ||
  fail "libnanoka1.symbols has lines other than ' nanoka_NAME@Base VERSION'"
if [ "$exported" != "$listed" ]; then
  { diff <(echo "$listed") <(echo "$exported") || true; } |
    sed -n 's/^</  listed, not exported:/p; s/^>/  exported, not listed:/p' >&2
  fail "cmake/libnanoka1.symbols does not list the names libnanoka.so.1 exports"
fi

# nanoka.pc names /usr, where the package puts the files; a program built
# by it against the unpacked packages runs.
pc=$root/$libdir/pkgconfig/nanoka.pc
grep -qx 'prefix=/usr' "$pc" || fail "nanoka.pc does not say prefix=/usr"
grep -qx "libdir=\${prefix}/lib/$triplet" "$pc" || fail "nanoka.pc's libdir is not \${prefix}/lib/$triplet"
grep -qx "Version: $library_version" "$pc" || fail "nanoka.pc does not give Version: $library_version"
cat >"$work/program.c" <<'C'
#include <nanoka.h>
#include <stdio.h>
#include <string.h>
int main(void)
{
    nanoka_day day;
    nanoka_date date = {2026, 12, 22};
    day.size = sizeof day;
    if (nanoka_day_of(date, &day) != NANOKA_OK)
        return 1;
    printf("%s %d/%d %s\n", nanoka_version(), day.old_month, day.old_day, nanoka_name(NANOKA_KIND_TERM, day.term));
    return 0;
}
C
flags=$(PKG_CONFIG_SYSROOT_DIR=$root PKG_CONFIG_LIBDIR=$root/$libdir/pkgconfig pkg-config --cflags --libs nanoka)
# shellcheck disable=SC2086
cc -std=c99 -pedantic -Wall -Werror "$work/program.c" $flags -o "$work/program" ||
  fail "a C program does not build with the packaged nanoka.pc's flags ($flags)"
ldd_library=$(LD_LIBRARY_PATH=$root/$libdir ldd "$work/program" | grep -F libnanoka.so.1) ||
  fail "the program built by nanoka.pc does not load libnanoka.so.1"
[[ "$ldd_library" == *"$root/$libdir/libnanoka.so.1 "* ]] || fail "the program loads another libnanoka.so.1: $ldd_library"
# 2026-12-22 is 旧暦11/14 and the winter solstice (国立天文台 暦要項 2026).
[ "$(LD_LIBRARY_PATH=$root/$libdir "$work/program")" = "$library_version 11/14 冬至" ] ||
  fail "the program built by nanoka.pc prints '$(LD_LIBRARY_PATH=$root/$libdir "$work/program")'"

packages=("$runtime" "$development")
if $build_python_package; then
  python=$build/python3-nanoka_${version}_$architecture.deb
  [ -f "$python" ] || fail "cpack made no ${python##*/}"
  packages+=("$python")
  # The interpreter the package is for is Debian's python3: its version
  # is in the extension's name, and no other python3 loads it.
  interpreter=/usr/bin/python3
  [ -x "$interpreter" ] || fail "no $interpreter, the python3 that python3-nanoka is for"
  extension_suffix=$("$interpreter" -c 'import sysconfig; print(sysconfig.get_config_var("EXT_SUFFIX"))')
  [[ "$extension_suffix" =~ ^\.cpython-3([0-9]+)-$triplet\.so$ ]] ||
    fail "$interpreter's extensions end in '$extension_suffix', not .cpython-3Y-$triplet.so"
  minor=${BASH_REMATCH[1]}
  field_is "$python" Package python3-nanoka
  field_is "$python" Version "$version"
  field_is "$python" Architecture "$architecture"
  field_is "$python" Section python
  field_is "$python" Priority optional
  # Not Multi-Arch (dpkg says "no"): one python3 at a time loads it.
  field_is "$python" Multi-Arch no
  # python3 of that version, as Debian's Python policy asks of an extension
  # built for one version (what dh_python3 writes), and the C library as
  # dpkg-shlibdeps finds it: the module links the library's archive.
  depends=$(dpkg-deb -f "$python" Depends)
  [[ "$depends" =~ ^python3\ \(\<\<\ 3\.$((minor + 1))\),\ python3\ \(\>=\ 3\.$minor~\),\ libc6\ \(\>=\ [0-9.]+\)$ ]] ||
    fail "python3-nanoka's Depends is '$depends', not python3 (<< 3.$((minor + 1))), python3 (>= 3.$minor~), libc6 (>= ...)"
  described "$python" "Japanese calendar library: Python 3 module"
  text=$(dpkg-deb -f "$python" Description | tail -n +2 | tr '\n' ' ' | tr -s ' ')
  for phrase in "the Japanese old lunisolar calendar (kyureki, 1873 to 2100)" "the module for Python 3.$minor, import nanoka" \
    "which needs no libnanoka1"; do
    [[ "$text" == *"$phrase"* ]] || fail "python3-nanoka: the description does not say '$phrase'"
  done
  package_dir=usr/lib/python3/dist-packages/nanoka
  holds_exactly "$python" "./$package_dir/__init__.py
./$package_dir/__init__.pyi
./$package_dir/_nanoka$extension_suffix
./$package_dir/py.typed
./usr/share/doc/python3-nanoka/changelog.gz
./usr/share/doc/python3-nanoka/copyright"

  python_root=$work/python_root
  dpkg-deb -x "$python" "$python_root"
  for file in __init__.py __init__.pyi py.typed; do
    cmp -s "$python_root/$package_dir/$file" "$source/python/nanoka/$file" || fail "$package_dir/$file is not the source's"
  done
  # The same documents as the library's packages.
  for file in changelog.gz copyright; do
    cmp -s "$python_root/usr/share/doc/python3-nanoka/$file" "$root/usr/share/doc/libnanoka1/$file" ||
      fail "python3-nanoka's $file is not libnanoka1's"
  done
  extension=$python_root/$package_dir/_nanoka$extension_suffix
  [ "$(stat -c %a "$extension")" = 644 ] || fail "the extension has mode $(stat -c %a "$extension"), not 644"
  sections=$(readelf -SW "$extension")
  ! grep -q '\.symtab' <<<"$sections" || fail "the packaged extension is not stripped"
  ! grep -q '\.comment' <<<"$sections" || fail "the packaged extension keeps the compiler's identification (.comment)"
  readelf -d "$extension" | grep -q 'BIND_NOW\|FLAGS.*NOW' || fail "the packaged extension is not linked with -z now"
  readelf -lW "$extension" | grep -q GNU_RELRO || fail "the packaged extension is not linked with -z relro"
  needed=$(readelf -d "$extension" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | tr '\n' ' ')
  [ "$needed" = "libc.so.6 " ] || fail "the packaged extension loads $needed, not the C library alone"
  [ "$(nm -D --defined-only "$extension" | awk '{ print $NF }')" = PyInit__nanoka ] ||
    fail "the packaged extension exports more than PyInit__nanoka: $(nm -D --defined-only "$extension" | awk '{ print $NF }' | tr '\n' ' ')"
  nm -D --undefined-only "$extension" | grep -q ' __snprintf_chk@' || fail "the packaged extension's snprintf is not fortified"

  # Installed, python3 compiles the package's Python files and, before it
  # is removed, removes what it compiled, with python3's own tools.
  python_control=$work/python_control
  dpkg-deb -e "$python" "$python_control"
  [ "$(ls "$python_control" | tr '\n' ' ')" = "control md5sums postinst prerm " ] ||
    fail "python3-nanoka's control files are $(ls "$python_control" | tr '\n' ' '), not control md5sums postinst prerm"
  for script in postinst prerm; do
    [ "$(stat -c %a "$python_control/$script")" = 755 ] || fail "python3-nanoka's $script is not 0755"
    sh -n "$python_control/$script" || fail "python3-nanoka's $script is not a shell script"
  done
  grep -qx $'\tpy3compile -p python3-nanoka' "$python_control/postinst" || fail "python3-nanoka's postinst runs no py3compile -p python3-nanoka"
  grep -qx $'\tpy3clean -p python3-nanoka' "$python_control/prerm" || fail "python3-nanoka's prerm runs no py3clean -p python3-nanoka"

  # The unpacked module imports in Debian's python3 and gives the day the
  # C program above prints: 2026-12-22, 旧暦11/14, 赤口, the winter solstice
  # (国立天文台 暦要項 2026).
  day=$(cd "$work" && "$interpreter" -B -c '
import datetime, os, sys
sys.path.insert(0, sys.argv[1])
import nanoka
assert os.path.dirname(nanoka.__file__) == os.path.join(sys.argv[1], "nanoka"), nanoka.__file__
d = nanoka.day(datetime.date(2026, 12, 22))
print(d.old_month, d.old_day, d.leap, d.rokuyo, d.term)' "$python_root/usr/lib/python3/dist-packages") ||
    fail "the unpacked python3-nanoka does not import in $interpreter"
  [ "$day" = "11 14 False 赤口 冬至" ] || fail "the unpacked python3-nanoka gives 2026-12-22 as '$day'"
fi

report=$(lintian --display-info --pedantic "${packages[@]}" 2>/dev/null) || fail "lintian failed:"$'\n'"$report"
[ -z "$report" ] || fail "lintian reports on the library's packages:"$'\n'"$report"
echo "library_deb_check: libnanoka1 and libnanoka-dev $version hold the library $library_version and what a program is built against it with; lintian reports nothing"
if $build_python_package; then
  echo "library_deb_check: python3-nanoka $version holds import nanoka for Python 3.$minor; lintian reports nothing"
fi
