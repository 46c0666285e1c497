"""What the screen-reader and browser tests share: failing with one line, and the name every
cell should have after some steps, as labyrinth-cli computes them."""

import json
import subprocess
import sys

# What a cell is called by what it shows; everything else (floor, blocks, wave numbers) is "leer".
NAMES = {"#": "Wand", "S": "Start", "F": "Ziel", "X": "Weg"}


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def cli_json(cli, *steps):
    out = subprocess.run([cli, "run", "--json", *steps], check=True, capture_output=True, text=True)
    return json.loads(out.stdout)


def names(cells):
    """The names of the cells of labyrinth-cli's JSON, row by row, as one list."""
    return [NAMES.get(text, "leer") for row in cells for text in row]


def cli_output(cli, *args):
    """What labyrinth-cli run prints on standard output for these arguments."""
    return subprocess.run([cli, "run", *args], check=True, capture_output=True, text=True).stdout
