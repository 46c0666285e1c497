#!/usr/bin/python3
"""Reads a Labyrinth window started with --size W x H as a screen reader does, through AT-SPI:
its table has the maze's rows and columns, each cell named as labyrinth-cli names the same
maze's cell and placed by its row and column; after "Start/Zielmarke Setzen" and "Labyrinth
Lösen", pressed through their actions, the table names the marks and the path.

Usage: read_sized_table.py LABYRINTH_CLI SEED WIDTH HEIGHT WALLS"""

import sys
import time

import pyatspi

from atspi_tree import find, press
from expected_cells import cli_json, fail, names

CLI, SEED, WIDTH, HEIGHT, WALLS = sys.argv[1], *map(int, sys.argv[2:6])
SHAPE = [f"size={WIDTH}x{HEIGHT}", f"walls={WALLS}"]


def table_of_app():
    for _ in range(200):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            table = find(app, pyatspi.ROLE_TABLE, "Labyrinth") if app is not None else None
            if table is not None:
                return app, table
        time.sleep(0.1)
    fail("no application with a table named Labyrinth on the accessibility bus")


def read(table):
    grid = table.queryTable()
    if (grid.nRows, grid.nColumns) != (HEIGHT, WIDTH):
        fail(f"table is {grid.nRows} rows × {grid.nColumns} columns, not {HEIGHT} × {WIDTH}")
    if grid.getAccessibleAt(HEIGHT, 0) is not None or grid.getAccessibleAt(0, WIDTH) is not None:
        fail("the table has a cell beyond the maze")
    last = grid.getAccessibleAt(HEIGHT - 1, WIDTH - 1)
    if last.description != f"Zeile {HEIGHT}, Spalte {WIDTH}":
        fail(f"the last cell is described as '{last.description}'")
    return [grid.getAccessibleAt(row, col).name for row in range(HEIGHT) for col in range(WIDTH)]


def compare(step, steps):
    for _ in range(30):  # the names follow the click at once; the bus may lag a little
        shown = read(table)
        wanted = names(cli_json(CLI, *steps)["cells"])
        if shown == wanted:
            return
        time.sleep(0.1)
    wrong = [k for k in range(len(wanted)) if shown[k] != wanted[k]]
    fail(f"after {step}: {len(wrong)} cells differ, first ({wrong[0] // WIDTH}, {wrong[0] % WIDTH}): "
         f"'{shown[wrong[0]]}' instead of '{wanted[wrong[0]]}'")


app, table = table_of_app()
steps = SHAPE + [f"create={SEED}"]
compare("the start", steps)
press(app, "Start/Zielmarke Setzen")
steps.append(f"place={SEED + 1}")
compare("the marks", steps)
press(app, "Labyrinth Lösen")
steps.append("solve")
compare("the solve", steps)
print(f"PASS: a {WIDTH} × {HEIGHT} maze read through AT-SPI, cell for cell as labyrinth-cli names it")
