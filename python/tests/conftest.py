# What the tests of import nanoka share: the command nanoka they hold the
# module to (NANOKA_PATH, the almanac edition of the same build), run in
# English or in Japanese, and its CSV.
import csv
import datetime
import io
import os
import subprocess

import pytest

FIRST = datetime.date(1873, 1, 1)
LAST = datetime.date(2100, 12, 31)
SPAN_DAYS = (LAST - FIRST).days + 1

ENGLISH = {"LANG": "C.UTF-8"}
JAPANESE = {"LANG": "ja_JP.UTF-8"}


def program():
    path = os.environ.get("NANOKA_PATH")
    if not path:
        pytest.fail("NANOKA_PATH must name the almanac edition's program (build/almanac/nanoka)")
    return path


def run(args, language=ENGLISH):
    """Runs the command with args (str or bytes). Returns its status, its
    standard output and its standard error, as bytes."""
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k not in ("LANG", "LANGUAGE")}
    env.update(language)
    env.pop("NANOKA_PLACE", None)
    # A sanitizer's runtime preloaded for the module: the command links its own.
    env.pop("LD_PRELOAD", None)
    done = subprocess.run([program(), *args], env=env, capture_output=True, check=False)
    return done.returncode, done.stdout, done.stderr


def csv_rows(args):
    """The rows of the command's CSV (UTF-8) for args: the header, then the days."""
    status, out, err = run(["--format=csv", "--encoding=utf-8", *args])
    assert status == 0, err
    return list(csv.reader(io.StringIO(out.decode("utf-8"), newline="")))


def span_args(first, last):
    """The command's arguments for the days from first to last."""
    return ["-n", str((last - first).days + 1), first.isoformat()]


def refusal(args, language=ENGLISH):
    """The command's message for args it refuses, without 'nanoka: ' and
    the pointer to --help."""
    status, out, err = run(args, language)
    assert status == 2 and out == b"", (status, out, err)
    text = err.decode("utf-8")
    assert text.endswith("\n") and text.count("\n") == 1, text
    text = text[:-1]
    head = "nanoka: "
    tail = " (see nanoka --help)" if language is ENGLISH else " (nanoka --help を参照)"
    assert text.startswith(head) and text.endswith(tail), text
    return text[len(head) : -len(tail)]


def csv_text(value):
    """A record's value as the CSV writes it."""
    if value is None:
        return ""
    if isinstance(value, bool):
        return "1" if value else "0"
    if isinstance(value, tuple):
        return " ".join(value)
    if isinstance(value, datetime.date):
        return value.isoformat()
    return str(value)


@pytest.fixture(scope="session", autouse=True)
def module_under_test():
    """Where NANOKA_MODULE_FILE names the module the tests are for (the
    installed python3-nanoka's, tests/python_installed_check.sh), the
    nanoka they import is that one and no other copy."""
    expected = os.environ.get("NANOKA_MODULE_FILE")
    if expected:
        import nanoka

        assert nanoka.__file__ == expected, nanoka.__file__
        assert os.path.dirname(nanoka._nanoka.__file__) == os.path.dirname(expected), nanoka._nanoka.__file__


@pytest.fixture(scope="session")
def span_csv():
    """The command's CSV of every day of 1873-2100: the header and the rows."""
    rows = csv_rows(span_args(FIRST, LAST))
    assert len(rows) == SPAN_DAYS + 1
    return rows
