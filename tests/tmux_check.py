#!/usr/bin/env python3
"""The almanac edition's columns as a real terminal draws them: each view
run in a tmux pane of 80 and of 120 columns, in a UTF-8 locale, where ● and
○ (East Asian Ambiguous) take one column, and the cells read back from the
pane (tmux's copy mode: the column and row of each label found).

    tmux_check.py NANOKA

Needs tmux. The times of the Sun and the Moon stand in one column down the
lines of a week and down the marked days of a row of grids, the wall
month's cells stand at their weekdays' columns, and --help fits the pane
without a line wrapped.
"""
import os
import shutil
import subprocess
import sys
import tempfile

nanoka = sys.argv[1]
tmux = shutil.which("tmux")
failures = []
HEIGHT = 200  # rows: every line of a view stays in the pane
# tmux in a UTF-8 locale, where it draws the Ambiguous characters narrow.
TMUX_ENVIRONMENT = {**{k: v for k, v in os.environ.items() if not k.startswith("LC_")}, "LANG": "C.UTF-8"}
panes = 0


def check(ok, what):
    if not ok:
        failures.append(what)


class Pane:
    """A tmux server of its own, one pane running one command."""

    def __init__(self, socket, columns, args, env):
        self.socket = socket
        command = " ".join(["env", *env, nanoka, *[quote(a) for a in args]])
        # The pane stays after the program, which tells when it is done.
        script = f"{command}; {tmux} -S {socket} wait-for -S done; exec sleep 600"
        self.tmux("-f", "/dev/null", "new-session", "-d", "-x", str(columns), "-y", str(HEIGHT), script)
        self.tmux("wait-for", "done")

    def tmux(self, *args):
        done = subprocess.run([tmux, "-u", "-S", self.socket, *args], capture_output=True, text=True,
                              env=TMUX_ENVIRONMENT, check=False)
        check(done.returncode == 0, f"tmux {' '.join(args)}: {done.stderr}")
        return done.stdout

    def rows(self):
        """The pane's rows as drawn, a line too long for the pane on two."""
        rows = self.tmux("capture-pane", "-p").split("\n")
        while rows and rows[-1] == "":
            rows.pop()
        return rows

    def cells(self, text):
        """The (column, row) cell of each place `text` begins at, in order."""
        self.tmux("copy-mode")
        self.tmux("send-keys", "-X", "history-top")
        found = []
        while True:
            self.tmux("send-keys", "-X", "search-forward-text", text)
            shown = self.tmux("display-message", "-p", "#{copy_cursor_x} #{copy_cursor_y}").split()
            if len(shown) != 2:
                break
            at = (int(shown[0]), int(shown[1]))
            # The search wraps round to the first once past the last.
            if at in found:
                break
            found.append(at)
        self.tmux("send-keys", "-X", "cancel")
        return sorted(found, key=lambda cell: (cell[1], cell[0]))

    def close(self):
        self.tmux("kill-server")


def quote(argument):
    return "'" + argument.replace("'", "'\\''") + "'"


def run_in_pane(directory, columns, args, env=("LANG=C.UTF-8",)):
    """A pane of its own server, on a socket of its own."""
    global panes
    panes += 1
    return Pane(os.path.join(directory, f"socket{panes}"), columns, args, ["NANOKA_AMBIWIDTH=", *env])


def one_column(cells, what):
    """The cells all in one column, and more than one."""
    check(len(cells) > 1, f"{what}: {len(cells)} found")
    columns = sorted({x for x, _ in cells})
    check(len(columns) == 1, f"{what}: in columns {columns} ({cells})")
    return columns[0] if columns else None


with tempfile.TemporaryDirectory() as directory:
    # The week with both: the line of ●新月 (2027-01-08) as the others, and
    # at 80 columns each line wrapped at the same place of its times.
    for columns in (80, 120):
        pane = run_in_pane(directory, columns, ["--sun", "--moon", "2027-01-02"])
        rows = pane.rows()
        check(any("●新月" in row for row in rows), f"{columns} columns: no ●新月 in {rows}")
        # " 南中", as 月南中 holds 南中.
        for label in ("日の出", " 南中", "日の入", "月の出", "月南中", "月の入", "月齢"):
            cells = pane.cells(label)
            one_column(cells, f"--sun --moon 2027-01-02 at {columns} columns, {label}")
        # At 80 columns each line wraps, its later labels on a row of their own.
        check(len(rows) == 1 + (14 if columns == 80 else 7), f"{columns} columns: {len(rows)} rows")
        check(rows[0] == "地点 東京(暦要項) 35.6581,139.7414", f"the place: {rows[0]!r}")
        pane.close()

    # A row of grids: the marked days of its months, one column for the
    # whole row (1899-02, -03 and -04 at 80 columns), and so on down a year.
    for columns, args in ((80, ["--sun", "-3", "1899-03"]), (120, ["--sun", "--moon", "-y", "2027"])):
        pane = run_in_pane(directory, columns, args, ["LANG=C.UTF-8", "COLUMNS="])
        rows = pane.rows()
        sunrises = pane.cells("日の出")
        # Rows of grids are parted by a blank line; the marked days follow.
        blocks, block = [], []
        for y, row in enumerate(rows):
            if row == "":
                blocks.append(block)
                block = []
            else:
                block.append(y)
        blocks.append(block)
        for number, block in enumerate(blocks):
            cells = [cell for cell in sunrises if cell[1] in block]
            one_column(cells, f"{' '.join(args)} at {columns} columns, the row of grids {number + 1}")
        check(len(blocks) == (1 if "-3" in args else 4), f"{' '.join(args)}: {len(blocks)} rows of grids")
        pane.close()

    # The wall month: every rokuyō three columns into its cell and each
    # cell at its weekday's column, 11 a cell, no line wrapped; the cut name
    # (2019-05-01, a Wednesday) in its cell; at 120 columns -3 still puts
    # one wall a row, as two need 156. The search leaves the cursor just
    # past what it found: a rokuyō of four columns at 3 ends at 7.
    ROKUYO = ("大安", "赤口", "先勝", "友引", "先負", "仏滅")
    for columns, args, walls in ((80, ["--wall", "-m", "2019-05"], 1), (120, ["--wall", "-3", "1989-01"], 3),
                                 (80, ["--wall", "-m", "2027-10"], 1)):
        pane = run_in_pane(directory, columns, args, ["LANG=C.UTF-8", "COLUMNS="])
        rows = pane.rows()
        lines = subprocess.run([nanoka, *args], capture_output=True, text=True, check=False,
                               env={**TMUX_ENVIRONMENT, "LANG": "C.UTF-8", "COLUMNS": str(columns)}
                               ).stdout.rstrip("\n").split("\n")
        check(rows == [line.rstrip() for line in lines], f"{' '.join(args)} at {columns} columns: a line wrapped")
        found = [cell for name in ROKUYO for cell in pane.cells(name)]
        check(len(found) >= 28 * walls, f"{' '.join(args)}: {len(found)} rokuyō found")
        check(all(x % 11 == 7 for x, _ in found), f"{' '.join(args)}: rokuyō off their cells: {sorted(found)}")
        titles = pane.cells("年")
        check(len({y for _, y in titles}) >= walls, f"{' '.join(args)}: {walls} walls, one a row")
        if "2019-05" in args:
            # From 33, nine columns (… one); the next cells from 44 and 66.
            check(pane.cells("天皇の即…") == [(33 + 9, 4)], f"the cut name: {pane.cells('天皇の即…')}")
            check(pane.cells("国民の休日")[0] == (44 + 10, 4), f"the next cell: {pane.cells('国民の休日')}")
            check(pane.cells("みどりの日")[0] == (66 + 10, 4), f"a name of ten columns: {pane.cells('みどりの日')}")
        pane.close()

    # --help in either language, each line whole in 80 columns.
    for lang in ("C.UTF-8", "ja_JP.UTF-8"):
        pane = run_in_pane(directory, 80, ["--help"], [f"LANG={lang}"])
        rows = pane.rows()
        lines = subprocess.run([nanoka, "--help"], capture_output=True, text=True, check=False,
                               env={**TMUX_ENVIRONMENT, "LANG": lang}).stdout.rstrip("\n").split("\n")
        check(rows == [line.rstrip() for line in lines], f"--help in {lang} at 80 columns: {rows}")
        pane.close()

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("tmux: the columns hold at 80 and 120")
