#!/usr/bin/python3
"""Reads the running Labyrinth window as a screen reader does, through AT-SPI: the buttons' and
the table's descriptions and the menu bar's menus and entries; presses its
buttons through their accessible actions and, after each, reads the maze table cell by cell and
compares every cell with the maze labyrinth-cli computes for the same seeds; Tab reaches the
table, and the cursor's cell, walked by its keys, is the focused one, named and placed; then chooses
"Welle zeigen" in the field's menu with Shift+F10, Down and Return, and reads the wave at its
last front, every cell named with its number, and the table's description saying the end; then
opens "Schritt für Schritt…" the same way and reads the lesson's table at its first step and,
after End, at its last, its description saying the step.

Usage: read_accessible_table.py LABYRINTH_CLI SEED"""

import subprocess
import sys
import time

import pyatspi

from atspi_tree import find, press
from expected_cells import cli_json, fail, names, wave_names, wave_numbers

CLI, SEED = sys.argv[1], int(sys.argv[2])


def expected_names(*steps):
    """What each cell is called after these steps, row by row."""
    flat = names(cli_json(CLI, *steps)["cells"])
    return [flat[row * 50:(row + 1) * 50] for row in range(50)]


def labyrinth_app():
    for _ in range(200):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and find(app, pyatspi.ROLE_TABLE, "Labyrinth") is not None:
                return app
        time.sleep(0.1)
    fail("no application with a table named Labyrinth on the accessibility bus")


def read_table(table):
    grid = table.queryTable()
    if (grid.nRows, grid.nColumns) != (50, 50):
        fail(f"table is {grid.nRows} × {grid.nColumns}, not 50 × 50")
    names = []
    for row in range(50):
        names.append([])
        for col in range(50):
            cell = grid.getAccessibleAt(row, col)
            names[row].append(cell.name)
            if row in (0, 49) and col in (0, 49):
                # Corners: the cell knows its place and says it.
                if cell.description != f"Zeile {row + 1}, Spalte {col + 1}":
                    fail(f"cell ({row}, {col}) is described as '{cell.description}'")
                if cell.getRole() != pyatspi.ROLE_TABLE_CELL:
                    fail(f"cell ({row}, {col}) has role {cell.getRoleName()}")
    return names


def compare(step, names, expected):
    wrong = [(r, c) for r in range(50) for c in range(50) if names[r][c] != expected[r][c]]
    if wrong:
        r, c = wrong[0]
        fail(f"after {step}: {len(wrong)} cells differ, first ({r}, {c}): "
             f"'{names[r][c]}' instead of '{expected[r][c]}'")


app = labyrinth_app()
table = find(app, pyatspi.ROLE_TABLE, "Labyrinth")
window = table.parent
children = [window.getChildAtIndex(i) for i in range(window.childCount)]
roles = [child.getRole() for child in children]
if roles[:3] != [pyatspi.ROLE_PUSH_BUTTON] * 3 or pyatspi.ROLE_TABLE not in roles[3:]:
    fail(f"window children are {[child.getRoleName() for child in children]}: "
         "three buttons, then the table")
if not table.getState().contains(pyatspi.STATE_FOCUSABLE):
    fail("the table does not take the keyboard focus for its cursor")

# Beside their names, the buttons and the field say what they do: their tooltips, as descriptions.
for child in children[:3]:
    if not child.description:
        fail(f"the button {child.name!r} has no description")
if "Umschalt+F10" not in table.description:
    fail(f"the table's description does not say where its menu is: {table.description!r}")
# The menu bar (the window runs with --menu): its menus, each with its entries.
bar = find(app, pyatspi.ROLE_MENU_BAR)
if bar is None:
    fail("no menu bar with --menu")
menus = [bar.getChildAtIndex(i) for i in range(bar.childCount)]
if [menu.name for menu in menus] != ["Datei", "Bearbeiten", "Ansicht", "Lektion", "Hilfe"]:
    fail(f"the menu bar holds {[menu.name for menu in menus]}")


def entries(node, depth=0):
    found = []
    for i in range(node.childCount if depth < 4 else 0):
        child = node.getChildAtIndex(i)
        if child is not None and child.name:
            found.append(child.name)
        if child is not None:
            found += entries(child, depth + 1)
    return found


for menu, wanted in zip(menus, ("Labyrinth öffnen…", "Leeres Feld", "Menüleiste anzeigen",
                                "Selbst probieren…", "Handbuch")):
    if wanted not in entries(menu):
        fail(f"the menu {menu.name!r} has no entry {wanted!r}: {entries(menu)}")

blank = [["leer"] * 50 for _ in range(50)]
compare("start", read_table(table), blank)
create, place = f"create={SEED}", f"place={SEED + 1}"
path_cells = cli_json(CLI, create, place, "solve")["path_cells"][-1]
steps = [
    ("Labyrinth Erzeugen", expected_names(create), "Neues Labyrinth erzeugt"),
    ("Start/Zielmarke Setzen", expected_names(create, place), "Start und Ziel gesetzt"),
    ("Labyrinth Lösen", expected_names(create, place, "solve"),
     f"Weg gefunden: {path_cells} Feld{'' if path_cells == 1 else 'er'}"),
]
times = []
for caption, expected, said in steps:
    press(app, caption)
    began = time.monotonic()
    compare(caption, read_table(table), expected)
    times.append(time.monotonic() - began)
    # What the step did is said, as the page says it: the table's description.
    for _ in range(100):
        if table.description == said:
            break
        time.sleep(0.05)
    else:
        fail(f"after {caption} the table says {table.description!r}, not {said!r}")

# Without a window manager nothing gives the window the keyboard: xdotool does.
found = subprocess.run(["xdotool", "search", "--name", "^Labyrinth$"], check=True,
                       capture_output=True, text=True, timeout=10).stdout.split()
subprocess.run(["xdotool", "windowfocus", found[0]], check=True, timeout=10)

# The field's cursor: Tab goes past the buttons to the table, whose cells the keys walk; the
# cursor's cell is the focused one, named as labyrinth-cli's maze has it.
def focused_cell(wanted):
    grid = table.queryTable()
    for _ in range(50):
        cell = grid.getAccessibleAt(*wanted)
        if cell.getState().contains(pyatspi.STATE_FOCUSED):
            return cell
        time.sleep(0.05)
    fail(f"cell {wanted} is not focused")


for _ in range(4):
    if table.getState().contains(pyatspi.STATE_FOCUSED):
        break
    subprocess.run(["xdotool", "key", "Tab"], check=True, timeout=10)
    time.sleep(0.2)
else:
    fail("Tab does not reach the table")
solved_names = steps[-1][1]
j_solved = cli_json(CLI, create, place, "solve")
for keys, wanted in ((["ctrl+Home"], (0, 0)), (["Right", "Down"], (1, 1)), (["End"], (1, 49)),
                     (["Next"], (11, 49)), (["shift+s"], tuple(j_solved["start"])),
                     (["shift+f"], tuple(j_solved["finish"]))):
    subprocess.run(["xdotool", "key", *keys], check=True, timeout=10)
    cell = focused_cell(wanted)
    if cell.name != solved_names[wanted[0]][wanted[1]] or \
            cell.description != f"Zeile {wanted[0] + 1}, Spalte {wanted[1] + 1}":
        fail(f"the cursor's cell {wanted} is {cell.name!r}, {cell.description!r}")
if focused_cell(tuple(j_solved["finish"])).name != "Ziel":
    fail("Shift+F does not reach F")
subprocess.run(["xdotool", "key", "shift+Tab"], check=True, timeout=10)

# The wave view, from the keyboard as a screen-reader user opens the menu.
# Qt leaves popup menus out of the application's accessible tree (a screen reader hears them
# through focus events), so the entry is chosen with the keys a screen-reader user presses.
subprocess.run(["xdotool", "key", "shift+F10"], check=True, timeout=10)
time.sleep(1.0)  # the menu opens well within it, under the sanitizers too
subprocess.run(["xdotool", "key", "Down", "Return"], check=True, timeout=10)
j = cli_json(CLI, create, place, "solve")
_, _, highest = wave_numbers(j)
wanted_end = f"Weg gefunden: {j['path_cells'][-1]} Feld{'' if j['path_cells'][-1] == 1 else 'er'}"
for _ in range(highest + 100):
    if table.description == wanted_end:
        break
    time.sleep(0.05)
else:
    fail(f"the table's description is {table.description!r}, not {wanted_end!r}, after the wave")
flat = wave_names(j, highest)
compare("the wave's last front", read_table(table), [flat[r * 50:(r + 1) * 50] for r in range(50)])

# The lesson, from the menu's second entry: its own window and table.
subprocess.run(["xdotool", "key", "Escape"], check=True, timeout=10)
subprocess.run(["xdotool", "key", "shift+F10"], check=True, timeout=10)
time.sleep(1.0)
subprocess.run(["xdotool", "key", "Down", "Down", "Return"], check=True, timeout=10)
lesson = None
for _ in range(100):
    lesson = find(app, pyatspi.ROLE_TABLE, "Feld der Lektion", depth=-4)
    if lesson is not None:
        break
    time.sleep(0.1)
if lesson is None:
    fail("no table named 'Feld der Lektion' after choosing the lesson")
compare("the lesson's first step", read_table(lesson), expected_names(create, place))
found = subprocess.run(["xdotool", "search", "--name", "^Schritt für Schritt – Labyrinth$"], check=True,
                       capture_output=True, text=True, timeout=10).stdout.split()
subprocess.run(["xdotool", "windowfocus", found[0]], check=True, timeout=10)
subprocess.run(["xdotool", "key", "End"], check=True, timeout=10)
for _ in range(100):
    if lesson.description.endswith(": " + wanted_end):
        break
    time.sleep(0.05)
else:
    fail(f"the lesson's table says {lesson.description!r} after End, not the outcome")
compare("the lesson's last step", read_table(lesson), [flat[r * 50:(r + 1) * 50] for r in range(50)])
print("PASS: table read after each button, 2500 cells each; the cursor walked by keys; seconds per reading: "
      + ", ".join(f"{t:.2f}" for t in times) + f"; the wave's {highest} fronts, named and said; "
      "the lesson's table at its first and last steps")
