#!/usr/bin/env bash
# Runs the Python module's tests (python/tests) against the module the
# package python3-nanoka installed, as a user's program meets it: Debian's
# python3, started outside the source and build trees with no PYTHONPATH
# and none of the caller's environment, must import nanoka from
# /usr/lib/python3/dist-packages/nanoka, and the tests, whose conftest.py
# checks that they import that one (NANOKA_MODULE_FILE), hold it to the
# almanac edition's COMMAND: its CSV of every day of 1873-2100, its --find,
# its messages. test_install.py, which installs a build tree's module, is
# left out; test_doc.py runs doc/library.md's examples against the
# installed module.
#
#   tests/python_installed_check.sh SOURCE_DIR COMMAND
#
# Needs python3-nanoka installed, and python3-pytest.
set -euo pipefail
source=$(cd "$1" && pwd)
command=$(cd "$(dirname "$2")" && pwd)/${2##*/}
fail() { echo "python_installed_check: $*" >&2; exit 1; }
[ -x "$command" ] || fail "no program $command"
interpreter=/usr/bin/python3
module=/usr/lib/python3/dist-packages/nanoka/__init__.py
[ -f "$module" ] || fail "no $module: python3-nanoka is not installed"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# A clean environment: no PYTHONPATH, no user site (HOME is empty), only
# the system's programs on the path.
clean=(env -i PATH=/usr/bin:/bin HOME="$work" LANG=C.UTF-8 PYTHONDONTWRITEBYTECODE=1)

found=$("${clean[@]}" "$interpreter" -c 'import nanoka; print(nanoka.__file__); print(nanoka._nanoka.__file__)') ||
  fail "$interpreter does not import nanoka"
extension=$(sed -n 2p <<<"$found")
[ "$(head -n1 <<<"$found")" = "$module" ] || fail "$interpreter imports nanoka from $(head -n1 <<<"$found"), not $module"
[ "${extension%/*}" = "${module%/*}" ] || fail "$interpreter imports nanoka's extension from $extension"

tests=$source/python/tests
"${clean[@]}" NANOKA_PATH="$command" NANOKA_SOURCE_DIR="$source" NANOKA_MODULE_FILE="$module" \
  "$interpreter" -m pytest -q -p no:cacheprovider --ignore="$tests/test_install.py" "$tests" ||
  fail "the Python tests fail against the installed module"
echo "python_installed_check: $interpreter imports $module, and python/tests pass against it"
