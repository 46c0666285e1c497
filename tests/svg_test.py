#!/usr/bin/python3
"""labyrinth-cli run --svg: a valid standalone SVG on an opaque light ground whose squares are
the text picture's walls, marks and path, cell for cell, with the marks lettered S and F, a
title naming the steps, seeds and outcome, and the text output's line on standard error when
the last solve finds no path; it renders to a PNG of the field's size.

With --wave, the wave of every maze of the table of mazes (tests/wave_mazes.json).

Usage: svg_test.py LABYRINTH_CLI WAVE_MAZES.json"""

import json
import re
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

CLI = sys.argv[1]
SVG = "{http://www.w3.org/2000/svg}"
SHOWN = {"walls": "#", "start": "S", "finish": "F", "path": "X"}


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def run(*args, errors=None):
    done = subprocess.run([CLI, "run", *args], check=True, capture_output=True)
    if errors is not None:
        errors.append(done.stderr.decode())
    return done.stdout


def picture_from_svg(document):
    root = ET.fromstring(document)
    if root.tag != SVG + "svg" or root.get("viewBox") != "0 0 500 500":
        fail(f"root is {root.tag} with viewBox {root.get('viewBox')}")
    ground = root.find(SVG + "rect")
    if ground is None or ground.get("id") != "background" or ground.get("fill") != "#ffffff" or \
            (ground.get("width"), ground.get("height")) != ("500", "500"):
        fail("the picture does not begin with an opaque white ground over the whole field")
    cells = [[" "] * 50 for _ in range(50)]
    letters = {}
    for text in root.iter(SVG + "text"):
        letters[(int(text.get("y")) // 10, int(text.get("x")) // 10)] = text.text
    for group in root.iter(SVG + "g"):
        if group.get("id") not in SHOWN:
            continue  # the letters, and the wave's groups
        shown = SHOWN[group.get("id")]
        for rect in group.iter(SVG + "rect"):
            x, y = int(rect.get("x")), int(rect.get("y"))
            if (rect.get("width"), rect.get("height")) != ("10", "10") or x % 10 or y % 10:
                fail(f"square at {x}, {y} is not one cell")
            if cells[y // 10][x // 10] != " ":
                fail(f"two squares at {x}, {y}")
            cells[y // 10][x // 10] = shown
    marks = {(r, c): cells[r][c] for r in range(50) for c in range(50) if cells[r][c] in "SF"}
    if letters != marks:
        fail(f"letters {letters} do not stand on the marks {marks}")
    return ["".join(row) for row in cells], root.find(SVG + "title").text


checked, outcomes = 0, set()
for seed in (1, 5, 21, 40):
    steps = [f"create={seed}", f"place={seed + 1}", "solve"]
    for upto in (1, 2, 3):
        errors = []
        document = run("--svg", *steps[:upto], errors=errors)
        picture, title = picture_from_svg(document)
        text = run(*steps[:upto]).decode().splitlines()
        expected = text[-50:]
        if picture != expected:
            row = next(r for r in range(50) if picture[r] != expected[r])
            fail(f"{' '.join(steps[:upto])}: row {row} is '{picture[row]}', text shows '{expected[row]}'")
        seeds = ", ".join(str(seed + i) for i in range(min(upto, 2)))
        outcome = f": {text[0]}" if upto == 3 else ""
        if title != f"Labyrinth: labyrinth-cli run {' '.join(steps[:upto])} (seeds {seeds}){outcome}":
            fail(f"title is '{title}'")
        unsolved = upto == 3 and text[0].startswith("no path")
        if errors[0] != (text[0] + "\n" if unsolved else ""):
            fail(f"{' '.join(steps[:upto])}: standard error is '{errors[0]}'")
        outcomes.add(text[0].split(":")[0] if upto == 3 else None)
        checked += 1
if outcomes != {None, "path found", "no path"}:
    fail(f"the seeds meet only {outcomes}")

def squares(group):
    return {(int(r.get("y")) // 10, int(r.get("x")) // 10) for r in group.iter(SVG + "rect")}


def check_wave(steps):
    """run --svg --wave: front k holds the cells the JSON numbers k plus the path cell numbered
    k, each X cell in one front and the path numbered 1 to n; the blocks are grey; the picture
    over the wave is the one without it."""
    root = ET.fromstring(run("--svg", "--wave", *steps))
    cells = json.loads(run("--json", *steps))["cells"]
    fronts = {}
    for group in root.find(f"{SVG}g[@id='wave']"):
        k = int(group.get("id").removeprefix("front-"))
        fronts[k] = squares(group)
        if k == 1 and group.get("fill") != "#8a4cb0":
            fail(f"{steps}: front 1 is {group.get('fill')}")
    last = max(fronts, default=0)
    if last > 1 and root.find(f"{SVG}g[@id='wave']/{SVG}g[@id='front-{last}']").get("fill") != "#2d7a31":
        fail(f"{steps}: the last front is not the palette's last colour")
    numbered = {}
    for r, row in enumerate(cells):
        for c, text in enumerate(row):
            if text.isdigit():
                numbered.setdefault(int(text), set()).add((r, c))
    path = {(r, c) for r, row in enumerate(cells) for c, text in enumerate(row) if text == "X"}
    path_numbers = []
    for k, front in fronts.items():
        on_path = front & path
        if front - on_path != numbered.get(k, set()) or len(on_path) > 1:
            fail(f"{' '.join(steps)}: front {k} is not the cells numbered {k} and one path cell")
        path_numbers += [k] * len(on_path)
    if sorted(path_numbers) != list(range(1, len(path) + 1)):
        fail(f"{' '.join(steps)}: the path cells carry {sorted(path_numbers)}")
    if set(numbered) - set(fronts):
        fail(f"{' '.join(steps)}: numbers {sorted(set(numbered) - set(fronts))} have no front")
    blocks = {(r, c) for r, row in enumerate(cells) for c, text in enumerate(row) if text == " "}
    if squares(root.find(f"{SVG}g[@id='blocks']")) != blocks:
        fail(f"{' '.join(steps)}: the grey squares are not the broken blocks")
    picture, _ = picture_from_svg(run("--svg", "--wave", *steps))
    if picture != picture_from_svg(run("--svg", *steps))[0]:
        fail(f"{' '.join(steps)}: the picture over the wave differs from the plain one")
    return last


# The table of mazes every edition's wave view is checked with.
with open(sys.argv[2], encoding="utf-8") as table:
    mazes = json.load(table)
waves = {maze["what"]: check_wave(maze["steps"]) for maze in mazes}
if not any(last > 100 for last in waves.values()) or 0 not in waves.values():
    fail(f"the table did not meet a long wave and touching marks: {waves}")

with tempfile.TemporaryDirectory() as work:
    for options in (["--svg"], ["--svg", "--wave"]):
        svg, png = f"{work}/maze.svg", f"{work}/maze.png"
        with open(svg, "wb") as out:
            out.write(run(*options, "create=5", "place=6", "solve"))
        subprocess.run(["xmllint", "--noout", svg], check=True)
        subprocess.run(["rsvg-convert", "-o", png, svg], check=True)
        with open(png, "rb") as image:
            header = image.read(24)
        width, height = struct.unpack(">II", header[16:24])
        if header[:8] != b"\x89PNG\r\n\x1a\n" or (width, height) != (500, 500):
            fail(f"{' '.join(options)}: rendered {width} x {height}, not 500 x 500")


def lesson_numbers(root):
    """The numbers written in the lesson's cells: (row, col) -> number."""
    numbers = {}
    group = root.find(f"{SVG}g[@id='numbers']")
    for text in ([] if group is None else group.iter(SVG + "text")):
        cell = ((int(text.get("y")) - 60) // 20, int(text.get("x")) // 20)
        if cell in numbers:
            fail(f"two numbers in cell {cell}")
        numbers[cell] = int(text.text)
    return numbers


def lesson_caption(root):
    return [t.text for t in root.find(f"{SVG}g[@id='caption']").iter(SVG + "text")]


def check_lesson(steps):
    """run --svg --wave --numbers --step K: at the last step every number the JSON shows stands
    in its cell, and each path cell has its place on the path, 1 to n; at earlier steps the
    numbers are fewer, never other; the caption counts the steps; cell by cell has more."""
    cells = json.loads(run("--json", *steps))["cells"]
    numbered = {(r, c): int(t) for r, row in enumerate(cells) for c, t in enumerate(row) if t.isdigit()}
    path = {(r, c) for r, row in enumerate(cells) for c, t in enumerate(row) if t == "X"}
    last = ET.fromstring(run("--svg", "--wave", "--numbers", *steps))
    caption = lesson_caption(last)
    total = int(caption[1].split(":")[0].split(" von ")[1])
    if caption[0] != lesson_title(steps) or not caption[1].startswith(f"Schritt {total} von {total}: "):
        fail(f"{' '.join(steps)}: the caption is {caption}")
    shown = lesson_numbers(last)
    if {c: n for c, n in shown.items() if c not in path} != numbered:
        fail(f"{' '.join(steps)}: the last step's numbers are not the JSON's")
    if sorted(n for c, n in shown.items() if c in path) != list(range(1, len(path) + 1)):
        fail(f"{' '.join(steps)}: the path's numbers are not 1 to {len(path)}")
    walls = {((int(r.get("y")) - 60) // 20, int(r.get("x")) // 20)
             for g in last.find(f"{SVG}g[@id='field']") if g.get("fill") == "#000000"
             for r in g.iter(SVG + "rect") if r.get("width") == "20"}  # the front is inset
    if walls != {(r, c) for r, row in enumerate(cells) for c, t in enumerate(row) if t == "#"}:
        fail(f"{' '.join(steps)}: the lesson's walls are not the maze's")
    before = {}
    for k in sorted({0, 1, total // 3, total // 2, total - 1, total}):
        root = ET.fromstring(run("--svg", "--wave", "--numbers", "--step", str(k), *steps))
        if not lesson_caption(root)[1].startswith(f"Schritt {k} von {total}: "):
            fail(f"{' '.join(steps)}: step {k}'s caption is {lesson_caption(root)}")
        now = lesson_numbers(root)
        if any(shown[c] != n for c, n in now.items()) or not set(before) <= set(now):
            fail(f"{' '.join(steps)}: step {k} shows numbers the solve never wrote there")
        before = now
    if lesson_numbers(ET.fromstring(run("--svg", "--wave", "--numbers", "--step", "0", *steps))):
        fail(f"{' '.join(steps)}: step 0 already shows numbers")
    by_cell = lesson_caption(ET.fromstring(run("--svg", "--wave", "--cells", *steps)))[1]
    if len(numbered) > 1 and int(by_cell.split(":")[0].split(" von ")[1]) <= total:
        fail(f"{' '.join(steps)}: cell by cell has no more steps than pass by pass: {by_cell}")
    plain = ET.fromstring(run("--svg", "--wave", "--step", str(total), *steps))
    if lesson_numbers(plain) or plain.find(f"{SVG}g[@id='legend']") is not None:
        fail(f"{' '.join(steps)}: numbers or legend drawn unasked")
    return total


def root_title(steps):
    return ET.fromstring(run("--svg", *steps)).find(SVG + "title").text


def lesson_title(steps):
    """The picture's title in the lesson's German: the same steps and seeds, the same outcome."""
    title = root_title(steps).replace(" (seeds ", " (Startwerte ")
    title = title.replace(": no path: the finish cannot be reached", ": Keine Lösung möglich!")
    return re.sub(r": path found: (\d+) cells?$",
                  lambda m: f": Weg gefunden: {m[1]} {'Feld' if m[1] == '1' else 'Felder'}", title)


lessons = {maze["what"]: check_lesson(maze["steps"]) for maze in mazes}
with tempfile.TemporaryDirectory() as work:
    svg, png = f"{work}/lesson.svg", f"{work}/lesson.png"
    with open(svg, "wb") as out:
        out.write(run("--svg", "--wave", "--numbers", "--legend", "--step", "40",
                      "create=5", "place=6", "solve"))
    subprocess.run(["xmllint", "--noout", svg], check=True)
    subprocess.run(["rsvg-convert", "-o", png, svg], check=True)
    with open(png, "rb") as image:
        width, height = struct.unpack(">II", image.read(24)[16:24])
    if (width, height) != (1000, 1170):
        fail(f"the lesson with its legend rendered {width} x {height}, not 1000 x 1170")

print(f"PASS: {checked} SVG pictures equal the text pictures; waves of {waves} fronts equal the "
      f"JSON's numbers; lessons of {lessons} steps show the JSON's numbers; valid XML; renders")
