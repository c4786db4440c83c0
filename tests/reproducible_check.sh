#!/usr/bin/env bash
# Builds one source twice, in two build directories, packs each with cpack
# and checks that the two give the same packages, each the same bytes (the
# almanac edition's build makes the library's packages beside the
# command's, python3-nanoka among them). The second build
# comes later, under another umask and time zone and, where user namespaces
# allow it, is packed as another user: none of these may show in the package.
#
#   tests/reproducible_check.sh SOURCE_DIR DEB|ZIP [CMAKE_OPTION...]
#
# Needs dpkg-dev for DEB, and the MinGW-w64 compilers for ZIP with the
# option -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake.
set -euo pipefail
source=$(cd "$1" && pwd)
generator=$2
shift 2
fail() { echo "reproducible_check: $*" >&2; exit 1; }
case $generator in
  DEB) suffix=deb ;;
  ZIP) suffix=zip ;;
  *) fail "no generator DEB or ZIP: '$generator'" ;;
esac
# The package must set its own times, whatever the caller's environment says.
unset SOURCE_DATE_EPOCH

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Configures and builds the source in directory $1, with the options.
build() {
  local dir=$1
  shift
  cmake -S "$source" -B "$dir" -DNANOKA_TESTS=OFF "$@" >"$dir.log" 2>&1 &&
    cmake --build "$dir" --parallel >>"$dir.log" 2>&1 || { cat "$dir.log" >&2; fail "cannot build $dir"; }
}
# Runs cpack in directory $1 (any further words go before cpack); prints
# the packages it made, one a line.
pack() {
  local dir=$1
  shift
  "$@" cpack --config "$dir/CPackConfig.cmake" -G "$generator" >>"$dir.log" 2>&1 ||
    { cat "$dir.log" >&2; fail "cpack failed in $dir"; }
  local made=("$dir"/*."$suffix")
  [ -f "${made[0]}" ] || fail "cpack made no .$suffix in $dir"
  printf '%s\n' "${made[@]}"
}

first=$work/one
build "$first" "$@"
first_packages=$(pack "$first")

# The second build's files are at least a second younger.
sleep 1
second=$work/second/a/longer/path
mkdir -p "$second"
(umask 0002 && TZ=EST5EDT build "$second" "$@")
other_user=()
if unshare --user --map-user=4242 --map-group=4242 true 2>/dev/null; then
  other_user=(unshare --user --map-user=4242 --map-group=4242)
else
  echo "reproducible_check: no user namespace here: both packages made by the same user"
fi
second_packages=$(umask 0002 && TZ=JST-9 pack "$second" "${other_user[@]}")

names() { sed 's|.*/||' <<<"$1" | tr '\n' ' '; }
[ "$(names "$first_packages")" = "$(names "$second_packages")" ] ||
  fail "the two builds make the packages $(names "$first_packages")and $(names "$second_packages")"
while read -r first_package; do
  second_package=$second/${first_package##*/}
  if ! cmp "$first_package" "$second_package"; then
    if [ "$generator" = DEB ]; then
      diff <(dpkg-deb -c "$first_package") <(dpkg-deb -c "$second_package") >&2 || true
      diff <(dpkg-deb -I "$first_package") <(dpkg-deb -I "$second_package") >&2 || true
    fi
    diff <(TZ=UTC0 cmake -E tar tvf "$first_package") <(TZ=UTC0 cmake -E tar tvf "$second_package") >&2 || true
    fail "two builds of one source give different ${first_package##*/}"
  fi
  echo "reproducible_check: two builds give the same ${first_package##*/}, $(wc -c <"$first_package") bytes"
done <<<"$first_packages"
