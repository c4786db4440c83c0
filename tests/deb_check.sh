#!/usr/bin/env bash
# Makes the Debian package from a build with cpack and checks it: its name
# and fields, which name the build its options make (table years, encoding,
# edition) and stand in for nanoka in every build but the default one (the
# almanac edition also for nanoka-almanac-utf8, which it replaces); its
# description, filled to one width; the exact files it installs, all dated
# at the release; a stripped program that prints the same week as the
# build's; the gzipped manual pages and changelog, the documents the pages
# name (the almanac edition's doc/almanac.md), the copyright file, and
# lintian, which must report no error and no warning. The almanac
# edition's build makes the library's packages too (python3-nanoka where
# the module is built for Debian's python3), which library_deb_check.sh
# checks.
#
#   tests/deb_check.sh BUILD_DIR SOURCE_DIR
#
# Needs dpkg-dev, lintian and faketime.
set -euo pipefail
build=$1
source=$2
fail() { echo "deb_check: $*" >&2; exit 1; }
for tool in dpkg-deb dpkg-parsechangelog lintian faketime readelf; do
  command -v "$tool" >/dev/null || fail "$tool not found"
done

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in $build/CMakeCache.txt"
. "$(dirname "$0")/build_options.sh" "$build"
package=$build_package
deb=$build/${package}_${version}_$(dpkg --print-architecture).deb
rm -f "$build"/*.deb
cpack --config "$build/CPackConfig.cmake" -G DEB >/dev/null
[ -f "$deb" ] || fail "cpack made no ${deb##*/}"
# The packages a build makes: the command's, and the library's with the
# almanac edition.
made=$(cd "$build" && LC_ALL=C ls -- *.deb | sed 's/_.*//' | tr '\n' ' ')
if $build_almanac; then packages="libnanoka-dev libnanoka1 $package "; else packages="$package "; fi
if $build_python_package; then packages+="python3-nanoka "; fi
[ "$made" = "$packages" ] || fail "cpack made the packages $made, not $packages"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = "$package" ] || fail "Package is '$(field Package)', not $package"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
# The builds exclude one another: each but nanoka itself stands in for it;
# the almanac edition for its UTF-8 package of before too.
if [ "$package" = nanoka ]; then stands_in=""; else stands_in=nanoka; fi
if $build_almanac; then stands_in="nanoka, nanoka-almanac-utf8"; fi
for relation in Provides Conflicts Replaces; do
  [ "$(field "$relation")" = "$stands_in" ] ||
    fail "$relation is '$(field "$relation")', not '$stands_in'"
done

# The synopsis and the text name the build; every line of the text is
# within the width, and none could have taken the first word of the next,
# counted in bytes as the description is filled (packaging.cmake).
description_width=79
field Description >"$work/description"
synopsis=$(head -n1 "$work/description")
[[ "$synopsis" == *"($build_first_year-$build_last_year, $build_encoding)" ]] ||
  fail "the synopsis '$synopsis' does not end in ($build_first_year-$build_last_year, $build_encoding)"
if $build_almanac; then
  [[ "$synopsis" == *almanac* ]] || fail "the synopsis '$synopsis' does not name the almanac"
fi
text=$(tail -n +2 "$work/description" | sed 's/^ //' | tr '\n' ' ' | tr -s ' ')
for phrase in "for $build_first_year to $build_last_year, the same day" "The output is $build_encoding" \
  "This one is $package, "; do
  [[ "$text" == *"$phrase"* ]] || fail "the description does not say '$phrase'"
done
# What the edition prints: the almanac's marks, holidays from 1873, views
# and forms; the listing's marks on lunar days 1 and 15.
if $build_almanac; then
  phrases=("This one is $package, the almanac edition" "(新月 上弦 満月 下弦:" "the 24 solar terms" "the 雑節"
    "by the law of their day, from 1873 to 2100: the 祭日 and 祝日 of the decrees before 1948-07-20"
    "a month, three months or a year" "as CSV, JSON or iCalendar" "--sun adds the day's sunrise"
    "--moon the moonrise" "the place --place names" "/usr/share/doc/$package/almanac.md.gz")
else
  phrases=("marks for the new and the full moon on lunar days 1 and 15")
fi
for phrase in "${phrases[@]}"; do
  [[ "$text" == *"$phrase"* ]] || fail "the description does not say '$phrase'"
done
filled=$(tail -n +2 "$work/description" | LC_ALL=C awk -v width="$description_width" '
  length($0) > width { print "line " NR + 1 " is " length($0) " bytes"; next }
  previous != "" && $0 != " ." && length(previous) + 1 + length($1) <= width {
    print "line " NR " stops short of \"" $1 "\""
  }
  { previous = ($0 == " .") ? "" : $0 }')
[ -z "$filled" ] || fail "the description is not filled to $description_width columns:"$'\n'"$filled"
# dpkg-shlibdeps finds the C library among the program's needs.
[[ "$(field Depends)" == *libc6* ]] || fail "Depends ('$(field Depends)') does not name libc6"

# Every document the pages name (doc/NAME.md) comes with them.
mapfile -t documents < <(grep -oh 'doc/[A-Za-z0-9_.-]*\.md' "$build/man/nanoka.1" "$build/man/ja/nanoka.1" |
  sed 's|^doc/||' | sort -u)
if $build_almanac; then
  [ "${#documents[@]}" -gt 0 ] || fail "the almanac edition's pages name no document"
fi
dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort >"$work/files"
sort >"$work/expected" <<LIST
./usr/bin/nanoka
./usr/share/doc/$package/changelog.gz
./usr/share/doc/$package/copyright
./usr/share/man/ja/man1/nanoka.1.gz
./usr/share/man/man1/nanoka.1.gz
$(for d in "${documents[@]}"; do echo "./usr/share/doc/$package/$d.gz"; done)
LIST
sed -i '/^$/d' "$work/expected"
diff -u "$work/expected" "$work/files" >&2 || fail "the package does not hold exactly the files above"

root=$work/root
dpkg-deb -x "$deb" "$root"
# Every file and directory, and each member of the .deb, is dated at 00:00
# UTC of the release date.
epoch=$(release_epoch "$source")
undated=$(find "$root" -mindepth 1 \( -newermt "@$epoch" -o ! -newermt "@$((epoch - 1))" \))
[ -z "$undated" ] || fail "not dated at the release ($(date -u -d "@$epoch")):"$'\n'"$undated"
members=$(TZ=UTC0 ar tv "$deb" | grep -vcF "$(TZ=UTC0 date -d "@$epoch" '+%b %e %H:%M %Y')" || true)
[ "$members" -eq 0 ] || fail "$members members of the .deb are not dated at the release"
program=$root/usr/bin/nanoka
! readelf -S "$program" | grep -q '\.symtab' || fail "usr/bin/nanoka is not stripped"
# The command links the library's archive: its week costs no loading of
# libnanoka.so.1, and its package needs no libnanoka1.
! readelf -d "$program" | grep -q 'NEEDED.*libnanoka' || fail "usr/bin/nanoka loads libnanoka"
[[ "$(field Depends)" != *libnanoka* ]] || fail "Depends ('$(field Depends)') names the library's package"
week() { TZ=JST-9 faketime '1990-06-20 10:00:00' "$1"; }
week "$program" >"$work/packaged" || fail "the packaged nanoka failed"
week "$build/nanoka" >"$work/built"
[ "$(wc -l <"$work/packaged")" -eq 7 ] || fail "the packaged nanoka did not print seven lines"
cmp -s "$work/packaged" "$work/built" || fail "the packaged nanoka prints another week than the build's"
if $build_almanac; then
  # The almanac edition in each encoding it writes, as the locale names it.
  week_in() { env LC_ALL="$1" TZ=JST-9 faketime '1990-06-20 10:00:00' "$2"; }
  for locale in C.UTF-8 ja_JP.SJIS; do
    week_in "$locale" "$program" >"$work/packaged" || fail "the packaged nanoka failed under $locale"
    week_in "$locale" "$build/nanoka" >"$work/built"
    cmp -s "$work/packaged" "$work/built" || fail "the packaged nanoka prints another week than the build's under $locale"
  done
  week_in ja_JP.SJIS "$program" | iconv -f CP932 -t UTF-8 | grep -q '旧暦' ||
    fail "the packaged nanoka does not write Shift_JIS under ja_JP.SJIS"
  week_in C.UTF-8 "$program" | grep -q '旧暦' || fail "the packaged nanoka does not write UTF-8 under C.UTF-8"
fi

doc=$root/usr/share/doc/$package
for page in man/nanoka.1 man/ja/nanoka.1; do
  packaged=$root/usr/share/${page%nanoka.1}man1/nanoka.1.gz
  gzip -dc "$packaged" | cmp -s - "$build/$page" ||
    fail "${packaged#"$root"} is not the build's $page"
done

for d in "${documents[@]}"; do
  gzip -dc "$doc/$d.gz" | cmp -s - "$source/doc/$d" || fail "${doc#"$root"}/$d.gz is not the source's doc/$d"
  for page in man/nanoka.1 man/ja/nanoka.1; do
    grep -qF "/usr/share/doc/$package/$d.gz" "$build/$page" || fail "$page does not name /usr/share/doc/$package/$d.gz"
  done
done

changelog=$work/changelog
gzip -dc "$doc/changelog.gz" >"$changelog"
[ "$(dpkg-parsechangelog -l "$changelog" -S Source)" = nanoka ] || fail "changelog.gz: not nanoka's"
[ "$(dpkg-parsechangelog -l "$changelog" -S Version)" = "$version" ] ||
  fail "changelog.gz: the newest entry is not $version"

copyright=$doc/copyright
head -n1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "copyright is not in the machine-readable format"
# The License field's text, unindented, is LICENSE from its first paragraph
# of terms on.
sed -n '/^License: /,$p' "$copyright" | tail -n +2 | sed 's/^ //; s/^\.$//' >"$work/terms"
sed '1,/^Copyright /d' "$source/LICENSE" | sed '1{/^$/d}' >"$work/license_terms"
cmp -s "$work/terms" "$work/license_terms" || fail "copyright does not carry LICENSE's terms"
holders=$(sed -n 's/^Copyright (c) //p' "$source/LICENSE")
grep -qxF "Copyright: $holders" "$copyright" || fail "copyright does not name '$holders'"

# Info-level tags left on purpose (see doc/packaging.md, "lintian").
known_info='binary-has-unneeded-section|hardening-no-bindnow|hardening-no-fortify-functions'
report=$(lintian --display-info "$deb" 2>/dev/null) || fail "lintian failed:"$'\n'"$report"
[ -z "$report" ] || echo "$report"
if grep -q '^[EW]: ' <<<"$report"; then fail "lintian reports errors or warnings"; fi
unknown=$(grep '^I: ' <<<"$report" | grep -vE "^I: $package: ($known_info) " || true)
[ -z "$unknown" ] || fail "lintian reports info tags not accounted for:"$'\n'"$unknown"
echo "deb_check: ${deb##*/} names its build and installs the program and its documents; lintian reports no error or warning"
if $build_almanac; then
  "$(dirname "$0")/library_deb_check.sh" "$build" "$source"
fi
