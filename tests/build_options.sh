# Sourced by the checks of a build (bash): needs BUILD_DIR/CMakeCache.txt.
# Reads the options the build was configured with and sets what the build
# must call itself and say about itself:
#
#   build_package      its package name (nanoka, nanoka-extended-utf8, ...,
#                      nanoka-almanac)
#   build_first_year   first and last year of its old-calendar table
#   build_last_year
#   build_encoding     Shift_JIS or UTF-8; "UTF-8 or Shift_JIS" for the
#                      almanac edition, which writes what the locale says
#   build_almanac      true for the almanac edition, else false
#   build_python_package  true where cpack makes python3-nanoka (the
#                      almanac edition with the module built for Debian's
#                      python3), else false
#
#   . tests/build_options.sh BUILD_DIR

# True when the cache holds option $2 as CMake reads a true value.
cache_option_on() {
  local value
  value=$(sed -n "s/^$2:[A-Z]*=//p" "$1/CMakeCache.txt")
  case ${value^^} in
    ON | YES | TRUE | Y | [1-9]*) return 0 ;;
    *) return 1 ;;
  esac
}

[ -f "$1/CMakeCache.txt" ] || { echo "build_options: no $1/CMakeCache.txt" >&2; exit 1; }
build_almanac=false
if cache_option_on "$1" NANOKA_ALMANAC; then
  build_almanac=true
  build_package=nanoka-almanac
elif cache_option_on "$1" NANOKA_EXTENDED_TABLE; then
  build_package=nanoka-extended
else
  build_package=nanoka
fi
build_python_package=false
if cache_option_on "$1" NANOKA_PYTHON_PACKAGED; then
  build_python_package=true
fi
if [ "$build_package" = nanoka ]; then
  build_first_year=1990
  build_last_year=2020
else
  build_first_year=1873
  build_last_year=2100
fi
if $build_almanac; then
  build_encoding="UTF-8 or Shift_JIS"
elif cache_option_on "$1" NANOKA_UTF8; then
  build_package+=-utf8
  build_encoding=UTF-8
else
  build_encoding=Shift_JIS
fi

# The release date (YYYY-MM-DD) as CHANGELOG.md gives it in source $1, and
# its 00:00 UTC in seconds since 1970: the packages' file times.
release_epoch() {
  local date
  date=$(sed -n 's/^## [^ ]* (\([0-9-]*\))$/\1/p' "$1/CHANGELOG.md" | head -n1)
  [ -n "$date" ] || { echo "build_options: no release date in $1/CHANGELOG.md" >&2; return 1; }
  date -u -d "$date" +%s
}
