#!/usr/bin/python3
"""labyrinth-cli sheet: the PDF read back with Debian's poppler-utils (pdfinfo, pdftotext -bbox).

Each maze is two pages of the paper asked for: the maze page, with S and F and the first K
fronts numbered, and the key, with every number of the wave; both hold exactly the numbers
labyrinth-cli run --json gives those cells (the path's numbers counted along its "X" from S),
in cells of at least 3.5 mm, their rows and columns numbered round them from 1. The maze page
has lines for name, class and date and a legend; only the key has the steps that make the maze
again. The tasks: the wave, its first K fronts, the trace with the wave given, and whether F is
reached. Class sets come from seeds, from maze files and from the search find makes; bad input
writes nothing.

Usage: sheet_test.py LABYRINTH_CLI"""

import json
import os
import stat
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

CLI = sys.argv[1]
XHTML = "{http://www.w3.org/1999/xhtml}"
MM = 72 / 25.4
FIELD_TEXT = 9.0  # points: the field's letters and numbers are smaller than any line of text
failures = []


def check(ok, message):
    if not ok:
        failures.append(message)
        print("FAIL: " + message, file=sys.stderr)
    return ok


def cli(*args, status=0):
    done = subprocess.run([CLI, *args], capture_output=True)
    check(done.returncode == status,
          f"{' '.join(args)}: status {done.returncode}, wanted {status}: {done.stderr.decode()}")
    return done


def expected_numbers(steps):
    """Cell (row, col) → the number the wave gave it, from run --json; the path's cells numbered
    1 from beside S along the "X" cells (a shortest path never touches itself elsewhere)."""
    got = json.loads(cli("run", "--json", *steps).stdout)
    cells = got["cells"]
    numbers = {(r, c): int(t) for r, row in enumerate(cells) for c, t in enumerate(row)
               if t.isdigit()}
    at, n, seen = tuple(got["start"]), 0, set()
    while True:
        step = [(at[0] + dr, at[1] + dc) for dr, dc in ((1, 0), (-1, 0), (0, 1), (0, -1))]
        step = [p for p in step if cells[p[0]][p[1]] == "X" and p not in seen]
        if not step:
            break
        at, n = step[0], n + 1
        seen.add(at)
        numbers[at] = n
    return got, numbers


def pages_of(pdf):
    """Each page as (width, height, words), a word being (text, x centre, y centre, height)."""
    out = subprocess.run(["pdftotext", "-bbox", pdf, "-"], check=True, capture_output=True).stdout
    root = ET.fromstring(out)
    pages = []
    for page in root.iter(XHTML + "page"):
        words = []
        for w in page.iter(XHTML + "word"):
            x0, y0, x1, y1 = (float(w.get(k)) for k in ("xMin", "yMin", "xMax", "yMax"))
            words.append((w.text, (x0 + x1) / 2, (y0 + y1) / 2, y1 - y0))
        pages.append((float(page.get("width")), float(page.get("height")), words))
    return pages


def page_text(page):
    return " ".join(w[0] for w in page[2])


def field_of(page, start, finish, size=(50, 50)):
    """The field's words by cell, placed by where S and F stand, and the cell's side in mm; the
    numbers round it (row -1 and column -1) are checked and left out. A smaller maze's field
    writes larger than any line of text: its words are those, and its numbering is not read."""
    large = size != (50, 50)
    words = [w for w in page[2] if (w[3] > 2 * FIELD_TEXT and (w[0].isdigit() or w[0] in ("S", "F"))
                                    if large else w[3] < FIELD_TEXT)]
    s = [w for w in words if w[0] == "S"]
    f = [w for w in words if w[0] == "F"]
    if not check(len(s) == 1 and len(f) == 1, f"one S and one F in the field, got {s} {f}"):
        return {}, 0
    side_x = (f[0][1] - s[0][1]) / (finish[1] - start[1])
    side_y = (f[0][2] - s[0][2]) / (finish[0] - start[0])
    check(abs(side_x - side_y) < 0.05, f"square cells: {side_x} × {side_y} pt")
    cells = {}
    for text, x, y, _ in words:
        cell = (round((y - s[0][2]) / side_y) + start[0], round((x - s[0][1]) / side_x) + start[1])
        check(cell not in cells, f"two words in cell {cell}")
        cells[cell] = text
    if not large:
        columns = [cells.pop((-1, c), None) for c in range(50)]
        rows = [cells.pop((r, -1), None) for r in range(50)]
        check(columns == [str(n) for n in range(1, 51)], f"the columns numbered 1 to 50: {columns}")
        check(rows == [str(n) for n in range(1, 51)], f"the rows numbered 1 to 50: {rows}")
    return cells, side_x / MM


def check_maze(pages, steps, fronts, what, size=(50, 50), least_side=3.5):
    """The maze page shows the numbers up to `fronts` (None: all of them), the key all, in cells
    of at least `least_side` mm."""
    got, numbers = expected_numbers(steps)
    start, finish = got["start"], got["finish"]
    if not check(start[0] != finish[0] and start[1] != finish[1],
                 f"{what}: S and F share a row or column; choose another maze for the test"):
        return
    marks = {tuple(start): "S", tuple(finish): "F"}
    task = page_text(pages[0])
    check(all(w in task for w in ("Name:", "Klasse:", "Datum:")), f"{what}: no lines to write on")
    check(all(w in task for w in ("Start", "Ziel", "Wand", "gesperrt", "frei")),
          f"{what}: the legend lacks a kind of cell")
    check("labyrinth-cli" not in task, f"{what}: the maze page gives the steps away")
    for page, upto, title in ((pages[0], fronts, "Arbeitsblatt"), (pages[1], None, "Lösung")):
        cells, side = field_of(page, start, finish, size)
        check(side >= least_side, f"{what} {title}: cells of {side:.2f} mm")
        wanted = dict(marks)
        wanted.update({c: str(n) for c, n in numbers.items() if upto is None or n <= upto})
        check(cells == wanted,
              f"{what} {title}: {len(cells)} words in the field, {len(wanted)} wanted; first "
              f"differences {sorted(set(cells.items()) ^ set(wanted.items()))[:6]}")
        text = page_text(page)
        check(title in text, f"{what}: no '{title}' in the page")
    key = page_text(pages[1])
    check("Schritte: labyrinth-cli run " + " ".join(steps) in key,
          f"{what}: the steps are not in the key's caption: {key[-200:]}")


def main():
    tmp = tempfile.mkdtemp(prefix="labyrinth-sheet-")
    steps = ["create=5", "place=6", "solve"]

    # One maze on A4, its first three fronts numbered.
    pdf = os.path.join(tmp, "one.pdf")
    cli("sheet", "-o", pdf, "--fronts", "3", *steps)
    info = subprocess.run(["pdfinfo", pdf], check=True, capture_output=True, text=True).stdout
    check("Pages:           2" in info, f"two pages: {info}")
    check("Title:           Labyrinth: Arbeitsblatt, create=5 place=6 solve" in info, info)
    pages = pages_of(pdf)
    check(all((round(w), round(h)) == (595, 842) for w, h, _ in pages), "A4 pages")
    check_maze(pages, steps, 3, "create=5 place=6")
    check("Die Wellen 1 bis 3 sind schon eingetragen." in page_text(pages[0]), "fronts said")

    key = page_text(pages[1])
    paths = json.loads(cli("run", "--json", *steps).stdout)["measures"]["shortest_paths"]
    check(paths > 1 and f"Es gibt {paths} kürzeste Wege" in key and "jeder kürzeste Weg zählt" in key,
          f"the key counts the shortest paths ({paths}): {key[:300]}")
    check("unten, oben, rechts, links" in page_text(pages[0]), "the task names the trace's order")
    check("Schwierigkeit: Weg 66 Felder" in page_text(pages[0]), "the difficulty is on the task")

    # A 10 × 10 maze at 30 % walls: the same width of paper, cells large enough to write two
    # digits by hand, every number where it belongs.
    small = None
    for seed in range(1, 200, 2):
        shaped = ["size=10x10", "walls=30", f"create={seed}", f"place={seed + 1}", "solve"]
        got = json.loads(cli("run", "--json", *shaped).stdout)
        if got["solves"] == ["found"] and got["path_cells"][0] >= 6 and \
                got["start"][0] != got["finish"][0] and got["start"][1] != got["finish"][1]:
            small = (seed, shaped)
            break
    check(small is not None, "a 10 × 10 maze with a way of 6 cells among the first seeds")
    if small:
        small_pdf = os.path.join(tmp, "small.pdf")
        cli("sheet", "-o", small_pdf, "--size", "10x10", "--walls", "30", "--seeds", str(small[0]))
        check_maze(pages_of(small_pdf), small[1], 0, "10 × 10", size=(10, 10), least_side=15)

    # The other tasks: the first K fronts only (some of them given), the way back with the wave
    # given, and whether F is reached, which keeps the mazes without a way.
    tasks = os.path.join(tmp, "tasks.pdf")
    cli("sheet", "-o", tasks, "--task", "fronts=4", "--fronts", "2", *steps)
    pages = pages_of(tasks)
    check_maze(pages, steps, 2, "fronts=4")
    check("Schreibe die Wellen 1 bis 4 in die Felder" in page_text(pages[0]) and
          "Die Wellen 1 bis 2 sind schon eingetragen." in page_text(pages[0]), "fronts=4 said")
    cli("sheet", "-o", tasks, "--task", "trace", "--fronts", "2", *steps)
    pages = pages_of(tasks)
    check_maze(pages, steps, None, "trace")
    check("Die Welle ist schon eingetragen. Gehe von F" in page_text(pages[0]), "trace said")
    cli("sheet", "-o", tasks, "--task", "reachable", "--seeds", "5,40")
    pages = pages_of(tasks)
    check(len(pages) == 4, f"reachable keeps the maze without a way: {len(pages)} pages")
    for i, answer in ((0, "Antwort: ja."), (2, "Antwort: nein.")):
        text = page_text(pages[i])
        check("Erreicht die Welle von S aus das Ziel F?" in text and " ja " in text + " "
              and "nein" in text and "Schwierigkeit" not in text,
              f"reachable task {i // 2 + 1}: {text[:300]}")
        check(page_text(pages[i + 1]).split()[5:7] == answer.split(), f"key {i // 2 + 1}: {answer}")
    check_maze(pages[2:4], ["create=40", "place=41", "solve"], 0, "reachable, seed 40")

    # Which cells A* expands: the task names its rules; the key numbers each cell it expands
    # after S, 1, 2, … up to as many as labyrinth-cli compare counts, each a neighbour of S or of
    # a cell expanded before it (A* only expands cells it has reached).
    cli("sheet", "-o", tasks, "--task", "expand=astar", *steps)
    pages = pages_of(tasks)
    task = page_text(pages[0])
    check("Welche Felder erweitert A* (Manhattan-Abstand)" in task and "f = g + h" in task
          and "das Feld mit dem kleinsten" in task, f"the expand task: {task[:400]}")
    got = json.loads(cli("run", "--json", *steps).stdout)
    start, finish = tuple(got["start"]), tuple(got["finish"])
    cells, _ = field_of(pages[1], got["start"], got["finish"])
    order = sorted((int(t), c) for c, t in cells.items() if t.isdigit())
    astar = next(a for a in json.loads(cli("compare", "--json", "--algorithms", "astar",
                                          "create=5", "place=6").stdout)["algorithms"])
    check([n for n, _ in order] == list(range(1, astar["expanded"])),
          f"the key numbers the {astar['expanded'] - 1} expansions after S: {[n for n, _ in order][:10]}")
    seen = {start}
    for n, (r, c) in order:
        check(any((r + dr, c + dc) in seen for dr, dc in ((1, 0), (-1, 0), (0, 1), (0, -1))),
              f"expansion {n} at {(r, c)} touches no cell expanded before it")
        seen.add((r, c))
    check("A* (Manhattan-Abstand) erweitert " + str(astar["expanded"]) + " Felder" in page_text(pages[1]),
          f"the key counts the expansions: {page_text(pages[1])[:300]}")

    # Letter, to standard output, without fronts; and a maze without a path.
    out = cli("sheet", "-o", "-", "--paper", "letter", "create=23", "place=24").stdout
    check(out.startswith(b"%PDF-"), "a PDF on standard output")
    letter = os.path.join(tmp, "letter.pdf")
    with open(letter, "wb") as f:
        f.write(out)
    pages = pages_of(letter)
    check(all((round(w), round(h)) == (612, 792) for w, h, _ in pages), "Letter pages")
    check_maze(pages, ["create=23", "place=24", "solve"], 0, "create=23 place=24")
    nopath = os.path.join(tmp, "nopath.pdf")
    cli("sheet", "-o", nopath, "create=1", "place=2", "solve")
    check("Keine Lösung möglich" in page_text(pages_of(nopath)[1]), "the key says no path")

    # Class sets: from seeds, each maze followed by its key; from files; from a search.
    # Maze 40 has no way from S to F: a set leaves it out and says so, unless it is kept; kept,
    # every task of the set asks whether F can be reached.
    pdf = os.path.join(tmp, "set.pdf")
    done = cli("sheet", "-o", pdf, "--seeds", "5,40")
    # (The first line: a sanitizer's build adds its report after it.)
    check(done.stderr.decode().split("\n")[0] == "labyrinth-cli: sheet: left out 1 maze without a "
          "way from S to F: 40 (--keep-no-way keeps them)", f"the maze left out is said: {done.stderr.decode()!r}")
    check(len(pages_of(pdf)) == 2, "a set without the maze that has no way: 2 pages")
    check("Keine Lösung" not in page_text(pages_of(pdf)[0]), "a set of mazes with a way asks no more")
    cli("sheet", "-o", pdf, "--seeds", "5,40", "--keep-no-way")
    pages = pages_of(pdf)
    for page in (pages[0], pages[2]):
        check("Erreicht die Welle F nicht" in page_text(page), "each task asks whether F is reached")
    check(len(pages) == 4, f"4 pages for 2 mazes, got {len(pages)}")
    titles = [" ".join(page_text(p).split()[:5]) for p in pages]
    check(titles == ["Labyrinth 1 von 2: Arbeitsblatt", "Labyrinth 1 von 2: Lösung",
                     "Labyrinth 2 von 2: Arbeitsblatt", "Labyrinth 2 von 2: Lösung"],
          f"titles {titles}")
    check_maze(pages[0:2], steps, 0, "seed 5")
    check_maze(pages[2:4], ["create=40", "place=41", "solve"], 0, "seed 40")

    maze_file = os.path.join(tmp, "mine.labyrinth")
    with open(maze_file, "wb") as f:
        f.write(cli("run", "--maze", "create=5", "place=6").stdout)
    from_file = pages_of(os.path.join(tmp, "files.pdf")) if cli(
        "sheet", "-o", os.path.join(tmp, "files.pdf"), "--files", maze_file, maze_file) else []
    check(len(from_file) == 4, "2 files, 4 pages")
    seeded = pages_of(os.path.join(tmp, "one.pdf"))
    got = json.loads(cli("run", "--json", *steps).stdout)
    for page in (from_file[1], from_file[3]):
        check(field_of(page, got["start"], got["finish"]) ==
              field_of(seeded[1], got["start"], got["finish"]), "a file's key is its maze's key")

    # A search without criteria finds mazes with a way only.
    pdf = os.path.join(tmp, "any.pdf")
    cli("sheet", "-o", pdf, "--find", "--count", "4")
    for page in pages_of(pdf)[1::2]:
        steps_of = page_text(page).split("labyrinth-cli run ")[-1].split()[:3]
        check(json.loads(cli("run", "--json", *steps_of).stdout)["solves"] == ["found"],
              f"a maze of --find without criteria has a way: {steps_of}")

    found = json.loads(cli("find", "--json", "--path", "60..80", "--shortest-paths", "2..",
                           "--count", "3").stdout)
    seeds = [m["seed"] for m in found["mazes"]]
    pdf = os.path.join(tmp, "found.pdf")
    cli("sheet", "-o", pdf, "--find", "--path", "60..80", "--shortest-paths", "2..", "--count", "3")
    pages = pages_of(pdf)
    check(len(pages) == 6, f"6 pages for 3 mazes found, got {len(pages)}")
    for i, seed in enumerate(seeds):
        caption = f"Schritte: labyrinth-cli run create={seed} place={seed + 1} solve"
        check(caption in page_text(pages[2 * i + 1]), f"maze {i + 1} is seed {seed}")

    # Bad input writes nothing and keeps what was there; a search that finds too few says so.
    kept = os.path.join(tmp, "kept.pdf")
    with open(kept, "w") as f:
        f.write("mine")
    for args, status, said in (
            ([], 2, "the mazes are needed"),
            (["--seeds", "5", "create=5"], 2, "exclude each other"),
            (["--path", "60..80", "--seeds", "5"], 2, "give --find too"),
            (["--count", "3", "create=5", "place=6"], 2, "--count is for the search: give --find too"),
            (["--paper", "a5", "create=5", "place=6"], 2, "'a5' is not a paper"),
            (["--fronts", "x", "create=5", "place=6"], 2, "'x' is not a number of fronts"),
            (["--task", "fronts=0", "create=5", "place=6"], 2, "'fronts=0' is not a task"),
            (["--task", "front", "create=5", "place=6"], 2, "'front' is not a task"),
            (["--task", "expand=dfs", "create=5", "place=6"], 2, "'expand=dfs' is not a task"),
            (["--seeds", "5,,6"], 2, "is not a list of seeds"),
            (["create=5", "solve"], 2, "step 2 'solve' needs"),
            (["--files", os.path.join(tmp, "none.labyrinth")], 2,
             "none.labyrinth: cannot read it: No such file or directory (see 'labyrinth-cli sheet --help')"),
            (["--find", "--path", "3000", "--within", "20"], 1, "found 0 of 10 mazes"),
            (["--keep-no-way", "create=5", "place=6"], 2, "--keep-no-way is for a set"),
            (["--seeds", "40"], 1, "left out 1 maze without a way from S to F: 40"),
    ):
        done = cli("sheet", "-o", kept, *args, status=status)
        check(said in done.stderr.decode(), f"{args}: '{said}' not in {done.stderr.decode()!r}")
        with open(kept) as f:
            check(f.read() == "mine", f"{args}: the file was changed")
    done = cli("sheet", "-o", os.path.join(tmp, "no", "such.pdf"), *steps, status=1)
    check("cannot write" in done.stderr.decode(), f"unwritable: {done.stderr.decode()!r}")

    # What stands at the path stays what it is: a link keeps standing and its file is written
    # with its own mode (and owner, where the test may give one); a pipe or a device is refused
    # without a wait for a reader.
    places = os.path.join(tmp, "places")
    os.mkdir(places)
    mine = os.path.join(places, "mine.pdf")
    with open(mine, "w") as f:
        f.write("mine")
    os.chmod(mine, 0o600)
    if os.geteuid() == 0:
        os.chown(mine, 65534, 65534)
    os.symlink("mine.pdf", os.path.join(places, "link.pdf"))
    cli("sheet", "-o", os.path.join(places, "link.pdf"), *steps)
    check(os.path.islink(os.path.join(places, "link.pdf")), "the link was replaced")
    with open(mine, "rb") as f:
        check(f.read(5) == b"%PDF-", "the link's file was not written")
    written = os.stat(mine)
    check(written.st_mode & 0o7777 == 0o600, f"mode became {written.st_mode & 0o7777:o}")
    if os.geteuid() == 0:
        check((written.st_uid, written.st_gid) == (65534, 65534),
              f"owner became {written.st_uid}:{written.st_gid}")
    os.mkfifo(os.path.join(places, "pipe"))
    os.symlink("/proc/self/fd/1", os.path.join(places, "out"))
    for name in ("pipe", "out", "/dev/null"):
        target = os.path.join(places, name)
        done = cli("sheet", "-o", target, *steps, status=1)
        check("is not a regular file" in done.stderr.decode(), f"{name}: {done.stderr.decode()!r}")
        check(done.stdout == b"", f"{name}: the PDF went to standard output")
    check(stat.S_ISFIFO(os.stat(os.path.join(places, "pipe")).st_mode), "the pipe was replaced")
    check(os.path.islink(os.path.join(places, "out")), "the link to standard output was replaced")
    check(stat.S_ISCHR(os.stat("/dev/null").st_mode), "/dev/null was replaced")
    check(sorted(os.listdir(places)) == ["link.pdf", "mine.pdf", "out", "pipe"],
          f"files left: {os.listdir(places)}")

    check(sorted(os.listdir(tmp)) == sorted(["places", "one.pdf", "letter.pdf", "nopath.pdf", "set.pdf",
                                             "mine.labyrinth", "files.pdf", "found.pdf",
                                             "kept.pdf", "any.pdf", "tasks.pdf", "small.pdf"]),
          f"files left: {os.listdir(tmp)}")

    if failures:
        sys.exit(f"{len(failures)} failures")
    print("sheet: all checks passed")


main()
