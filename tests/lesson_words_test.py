"""The lesson's words against a second account of them (expected_lesson.py), step for step, for
every maze of the table of mazes, in both paces: each step's counter and sentence, the line of
the rules it lights and its counters, as labyrinth-cli run --lesson --json tells them; and the
caption of the lesson's picture at a few steps.

Usage: lesson_words_test.py LABYRINTH_CLI WAVE_MAZES.json"""

import json
import re
import subprocess
import sys

import expected_lesson
from expected_cells import fail

CLI, MAZES = sys.argv[1], sys.argv[2]


def run(*args):
    return subprocess.run([CLI, "run", *args], check=True, capture_output=True, text=True).stdout


with open(MAZES, encoding="utf-8") as f:
    mazes = json.load(f)
checked = 0
for maze in mazes:
    what, steps = maze["what"], maze["steps"]
    for pace in ("passes", "cells"):
        expected = expected_lesson.of_steps(CLI, steps, pace)
        told = json.loads(run("--lesson", "--json", *(["--cells"] if pace == "cells" else []),
                              *steps))
        if told["pace"] != pace:
            fail(f"{what}: the pace is {told['pace']!r}, not {pace!r}")
        said = [(f"{s['counter']}: {s['sentence']}", s["rule"], s["counts"]) for s in told["steps"]]
        if len(said) != len(expected):
            fail(f"{what}, {pace}: {len(said)} steps, the rules make {len(expected)}")
        for k, (got, want) in enumerate(zip(said, expected)):
            for part, g, w in zip(("sentence", "rule line", "counters"), got, want):
                if g != w:
                    fail(f"{what}, {pace}, step {k}: the {part} is\n  {g!r}\nwhere the rules say\n  {w!r}")
        # The text form says the same sentences.
        text = run("--lesson", *(["--cells"] if pace == "cells" else []), *steps).splitlines()
        if text != [s[0] for s in expected]:
            fail(f"{what}, {pace}: run --lesson's lines differ from its JSON")
        # The lesson's picture is captioned with the step's sentence and a German title.
        last = len(expected) - 1
        for k in sorted({0, last // 2, last}):
            svg = run("--svg", "--wave", "--step", str(k), *(["--cells"] if pace == "cells" else []),
                      *steps)
            caption = re.findall(r'<g id="caption"[^>]*>\n<text[^>]*>([^<]*)</text>\n<text[^>]*>([^<]*)</text>', svg)
            if not caption:
                fail(f"{what}: no caption in the lesson's picture")
            title, line = (t.replace("&quot;", '"').replace("&amp;", "&") for t in caption[0])
            if line != expected[k][0]:
                fail(f"{what}, {pace}, step {k}: the picture says {line!r}, the rules {expected[k][0]!r}")
            if "path found" in title or "seeds" in title or "no path" in title:
                fail(f"{what}: the lesson's title speaks English: {title!r}")
        checked += len(expected)
print(f"lesson words: {checked} steps of {len(mazes)} mazes as the rules tell them")
