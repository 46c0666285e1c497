#!/usr/bin/python3
"""Reads the running Labyrinth window as a screen reader does, through AT-SPI: presses its
buttons through their accessible actions and, after each, reads the maze table cell by cell and
compares every cell with the maze labyrinth-cli computes for the same seeds.

Usage: read_accessible_table.py LABYRINTH_CLI SEED"""

import sys
import time

import pyatspi

from expected_cells import cli_json, fail, names

CLI, SEED = sys.argv[1], int(sys.argv[2])


def expected_names(*steps):
    """What each cell is called after these steps, row by row."""
    flat = names(cli_json(CLI, *steps)["cells"])
    return [flat[row * 50:(row + 1) * 50] for row in range(50)]


def find(node, role, name=None, depth=0):
    if node is None or depth > 6:
        return None
    if node.getRole() == role and (name is None or node.name == name):
        return node
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), role, name, depth + 1)
        if found is not None:
            return found
    return None


def labyrinth_app():
    for _ in range(200):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and find(app, pyatspi.ROLE_TABLE, "Labyrinth") is not None:
                return app
        time.sleep(0.1)
    fail("no application with a table named Labyrinth on the accessibility bus")


def press(app, caption):
    button = find(app, pyatspi.ROLE_PUSH_BUTTON, caption)
    if button is None:
        fail(f"no button '{caption}'")
    action = button.queryAction()
    action.doAction(0)
    time.sleep(0.3)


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
if table.getState().contains(pyatspi.STATE_FOCUSABLE):
    fail("the table takes the keyboard focus")

blank = [["leer"] * 50 for _ in range(50)]
compare("start", read_table(table), blank)
create, place = f"create={SEED}", f"place={SEED + 1}"
steps = [
    ("Labyrinth Erzeugen", expected_names(create)),
    ("Start/Zielmarke Setzen", expected_names(create, place)),
    ("Labyrinth Lösen", expected_names(create, place, "solve")),
]
times = []
for caption, expected in steps:
    press(app, caption)
    began = time.monotonic()
    compare(caption, read_table(table), expected)
    times.append(time.monotonic() - began)
print("PASS: table read after each button, 2500 cells each; seconds per reading: "
      + ", ".join(f"{t:.2f}" for t in times))
