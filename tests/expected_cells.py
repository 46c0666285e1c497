"""What the screen-reader, browser and window tests share: failing with one line, and the name
every cell should have after some steps, as labyrinth-cli computes them. Run as a program it
prints those names for the window's tests in C++, so that there is one account of them:

    expected_cells.py LABYRINTH_CLI FRONT STEP...

prints the 2500 names at front FRONT of the wave view (or, with FRONT -1, outside the view), one
a line, row by row."""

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


def seed_where(cli, wanted):
    """The first odd seed N whose `create=N place=N+1 solve` meets `wanted` (its JSON)."""
    for seed in range(1, 100000, 2):
        if wanted(cli_json(cli, f"create={seed}", f"place={seed + 1}", "solve")):
            return seed
    fail("no seed found")


def names(cells):
    """The names of the cells of labyrinth-cli's JSON, row by row, as one list."""
    return [NAMES.get(text, "leer") for row in cells for text in row]


def cli_output(cli, *args):
    """What labyrinth-cli run prints on standard output for these arguments."""
    return subprocess.run([cli, "run", *args], check=True, capture_output=True, text=True).stdout


def wave_numbers(j):
    """Each cell's wave number from labyrinth-cli's JSON, row by row (0 where the wave never
    came), the path's cells numbered along the path from the start; and the highest number."""
    cells = [text for row in j["cells"] for text in row]
    numbers = [int(text) if text.isdigit() else 0 for text in cells]
    at = j["start"][0] * 50 + j["start"][1]
    path = 0
    while True:
        for step in (50, -50, 1, -1):
            near = at + step
            if 0 <= near < 2500 and abs(near % 50 - at % 50) <= 1 and cells[near] == "X" \
                    and numbers[near] == 0:
                path += 1
                numbers[near] = path
                at = near
                break
        else:
            break
    return cells, numbers, max(numbers)


def wave_names(j, k):
    """What a screen reader should hear for each cell at front k of the wave view; for k < 0,
    outside the view, the plain names."""
    if k < 0:
        return names(j["cells"])
    cells, numbers, highest = wave_numbers(j)
    path_shown = j["solves"][-1] == "found" and k == highest
    out = []
    for text, n in zip(cells, numbers):
        if 0 < n <= k:
            out.append(f"Weg, Welle {n}" if text == "X" and path_shown else f"Welle {n}")
        elif text == "X" and not path_shown:
            out.append("leer")
        else:
            out.append(NAMES.get(text, "leer"))
    return out


if __name__ == "__main__":
    if len(sys.argv) < 4:
        fail("usage: expected_cells.py LABYRINTH_CLI FRONT STEP...")
    print("\n".join(wave_names(cli_json(sys.argv[1], *sys.argv[3:]), int(sys.argv[2]))))
