# Each ```python block of doc/library.md and of the READMEs, run as printed against the
# module built: it exits with 0, and prints the ```text block after it,
# where there is one, byte for byte.
import os
import re
import subprocess
import sys

import pytest


def blocks():
    """The python blocks of doc/library.md and the READMEs, each with the
    text block that follows it before the next code block (None where there
    is none)."""
    source = os.environ.get("NANOKA_SOURCE_DIR")
    if not source:
        pytest.fail("NANOKA_SOURCE_DIR must name the source tree (ctest sets it)")
    found = []
    for name in (os.path.join("doc", "library.md"), "README.md", "README.ja.md"):
        with open(os.path.join(source, name), encoding="utf-8") as f:
            document = f.read()
        fences = list(re.finditer(r"^```(\w*)\n(.*?)^```$", document, re.M | re.S))
        for i, fence in enumerate(fences):
            if fence.group(1) != "python":
                continue
            after = fences[i + 1] if i + 1 < len(fences) else None
            text = after.group(2) if after is not None and after.group(1) == "text" else None
            found.append((fence.group(2), text))
    return found


def test_the_document_has_python_examples():
    assert len(blocks()) >= 4


@pytest.mark.parametrize("index", range(len(blocks())))
def test_each_example_prints_what_the_document_says(index):
    code, text = blocks()[index]
    if re.search(r"^import pandas$", code, re.M):
        pytest.importorskip("pandas")
    done = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True, encoding="utf-8")
    assert done.returncode == 0, done.stderr
    if text is not None:
        assert done.stdout == text
