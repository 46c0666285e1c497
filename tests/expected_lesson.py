"""A second account of the lesson, written apart from the program's: from a maze and the rules
alone it solves the maze again (every pass scans the whole grid, every test is a text
comparison) and tells each step as the lesson must tell it, in both paces: its counter, its
sentence, the line of the rules it carries out and its counters. The lesson of every edition is
held against it step for step.

Run as a program it prints those steps for the window's tests in C++, one a line,
"COUNTER: SENTENCE<TAB>RULE LINE<TAB>COUNTERS":

    expected_lesson.py LABYRINTH_CLI PACE STEP...     (PACE: passes or cells)"""

import json
import subprocess
import sys

from expected_cells import cli_json, fail

# The rules as the lesson shows them, one line a rule, in the order the program lists them.
RULES = [
    "Zahlen und X eines früheren Laufs löschen",
    "Liegt F neben S? Dann gefunden, ohne Welle",
    "Start: die Nachbarn von S prüfen, unten, oben, rechts, links;",
    "    jeder freie Nachbar erhält die 1",
    "  Kein Nachbar frei? Dann: Keine Lösung möglich!",
    "Durchlauf n = 1, 2, 3, …: alle Felder Spalte für Spalte,",
    "  jede von oben nach unten; für jedes Feld mit n:",
    "    Liegt F unten, oben, rechts oder links? Dann endet die Welle",
    "    Sonst erhält jeder freie Nachbar n + 1, der Reihe nach:",
    "      links",
    "      unten",
    "      rechts",
    "      oben",
    "  Ende des Durchlaufs: erhielt ein Feld n + 1? Dann n + 1",
    "  Sonst: Keine Lösung möglich!",
    "Rückweg ab F, gesucht das n, bei dem die Welle F berührte;",
    "  jede Runde prüft vom Feld aus, auf dem der Rückweg steht:",
    "    unten n? Dann X setzen, dorthin gehen, n − 1 suchen",
    "    oben n? Dann X setzen, dorthin gehen, n − 1 suchen",
    "    rechts n? Dann X setzen, dorthin gehen, n − 1 suchen",
    "    links n? Dann X setzen, dorthin gehen, n − 1 suchen",
    "  Nach einem Treffer prüft die Runde die nächste Seite",
    "  Nach links: n = 0? Dann ist der Rückweg fertig, sonst neue Runde",
    "Ergebnis: Weg gefunden (n Felder mit X) oder Keine Lösung möglich!",
]

BELOW, ABOVE, RIGHT, LEFT = (1, 0), (-1, 0), (0, 1), (0, -1)
WORD = {BELOW: "unten", ABOVE: "oben", RIGHT: "rechts", LEFT: "links"}
TESTS = [BELOW, ABOVE, RIGHT, LEFT]
SPREAD = [LEFT, BELOW, RIGHT, ABOVE]


def fields(n):
    return f"{n} Feld" if n == 1 else f"{n} Felder"


def place(row, col):
    return f"Zeile {row + 1}, Spalte {col + 1}"


def seen_word(text):
    if text.isdigit():
        return text
    return {"": "frei", "#": "Wand", " ": "gesperrt"}.get(text, text)


def solve(cells, start, finish):
    """The rules run on `cells` (50 rows of 50 texts, marks in place, no numbers), noting every
    event in order. Returns the events and the solved cells."""
    g = [list(row) for row in cells]
    events = [{"rule": "clear"}]
    sr, sc = start
    if any(g[sr + dr][sc + dc] == "F" for dr, dc in TESTS):
        events.append({"rule": "beside", "hit": True})
        events.append({"rule": "outcome", "found": True, "path": 0})
        return events, g
    events.append({"rule": "beside", "hit": False})
    seeded = 0
    for d in TESTS:
        r, c = sr + d[0], sc + d[1]
        seen = g[r][c]
        hit = seen == ""
        events.append({"rule": "seed", "side": d, "cell": (r, c), "seen": seen, "hit": hit})
        if hit:
            g[r][c] = "1"
            seeded += 1
    if not seeded:
        events.append({"rule": "outcome", "found": False})
        return events, g
    n = 1
    while True:
        events.append({"rule": "pass", "n": n})
        numbered, touched = 0, None
        for col in range(50):
            for row in range(50):
                if g[row][col] != str(n):
                    continue
                if any(g[row + dr][col + dc] == "F" for dr, dc in TESTS):
                    touched = (row, col)
                    break
                for d in SPREAD:
                    r, c = row + d[0], col + d[1]
                    if g[r][c] == "":
                        g[r][c] = str(n + 1)
                        numbered += 1
                        events.append({"rule": "spread", "n": n, "at": (row, col), "side": d,
                                       "cell": (r, c)})
            if touched:
                break
        if touched:
            events.append({"rule": "finish", "n": n, "at": touched})
            break
        events.append({"rule": "end", "n": n, "numbered": numbered})
        if numbered == 0:
            events.append({"rule": "outcome", "found": False})
            return events, g
        n += 1
    path = n
    row, col = finish
    at_text = "F"
    while n != 0:
        for d in TESTS:
            r, c = row + d[0], col + d[1]
            seen = g[r][c]
            hit = seen == str(n)
            events.append({"rule": "test", "side": d, "cell": (r, c), "seen": seen, "hit": hit,
                           "sought": n, "from": at_text})
            if hit:
                g[r][c] = "X"
                at_text = str(n)
                n -= 1
                row, col = r, c
    events.append({"rule": "outcome", "found": True, "path": path})
    return events, g


def told(e, seeded):
    """The sentence and the rule line of one event told alone (the pace cell by cell)."""
    kind = e["rule"]
    if kind == "clear":
        return "Vor dem Lauf: S und F stehen, Zahlen und X früherer Läufe sind gelöscht", 0
    if kind == "beside":
        return (("F liegt neben S: gefunden, ohne Welle" if e["hit"] else "F liegt nicht neben S"),
                1)
    if kind == "seed":
        text = (f"Start, {WORD[e['side']]} ({place(*e['cell'])}): {seen_word(e['seen'])}, "
                + ("erhält die 1" if e["hit"] else "bleibt"))
        line = 3 if e["hit"] else 2
        if e["side"] == LEFT and not seeded:
            text += "; kein Nachbar von S ist frei. Keine Lösung möglich!"
            line = 4
        return text, line
    if kind == "pass":
        n = e["n"]
        return f"Durchlauf {n} beginnt: gesucht werden die Felder mit {n}, Spalte für Spalte", 5
    if kind == "spread":
        n = e["n"]
        return (f"Durchlauf {n}: {place(*e['cell'])}, {WORD[e['side']]} neben der {n} in "
                f"{place(*e['at'])}, ist frei und erhält die {n + 1}",
                9 + SPREAD.index(e["side"]))
    if kind == "finish":
        n = e["n"]
        return (f"Durchlauf {n}: das Feld mit {n} in {place(*e['at'])} berührt F, die Welle "
                f"endet; der Rückweg sucht ab F die {n}", 7)
    if kind == "end":
        n, k = e["n"], e["numbered"]
        if k == 0:
            return f"Durchlauf {n} endet: kein Feld erhielt die {n + 1}. Keine Lösung möglich!", 14
        verb = "erhielt" if k == 1 else "erhielten"
        return f"Durchlauf {n} endet: {fields(k)} {verb} die {n + 1}, weiter mit Durchlauf {n + 1}", 13
    if kind == "test":
        side, n = e["side"], e["sought"]
        text = (f"Rückweg bei {e['from']}, gesucht {n}: {WORD[side]} ({place(*e['cell'])}) "
                f"{seen_word(e['seen'])}")
        left = n - 1 if e["hit"] else n
        text += f", Treffer, X gesetzt, weiter nach {WORD[side]}" if e["hit"] else ", kein Treffer"
        if n == 0:
            text += ": kein Feld trägt die 0"
        if side == LEFT:
            text += ("; die Runde ist zu Ende, n = 0: der Rückweg ist fertig" if left == 0
                     else "; die Runde ist zu Ende, die nächste beginnt unten")
        elif e["hit"]:
            following = TESTS[TESTS.index(side) + 1]
            text += ("; gesucht wäre nun 0, die Runde prüft nur noch zu Ende" if left == 0
                     else f"; die Runde prüft {WORD[following]} weiter")
        return text, 17 + TESTS.index(side)
    if e["found"]:
        return f"Weg gefunden: {fields(e['path'])}", 23
    return "Keine Lösung möglich!", 23


def steps_of(events, pace):
    """The events grouped into the lesson's steps: each event a step cell by cell; pass by pass
    the seeding and each whole pass one step."""
    steps, i = [[events[0]]], 1
    while i < len(events):
        e = events[i]
        group = [e]
        if pace == "passes" and e["rule"] == "beside" and not e["hit"]:
            while i + len(group) < len(events) and events[i + len(group)]["rule"] == "seed":
                group.append(events[i + len(group)])
        elif pace == "passes" and e["rule"] == "pass":
            while group[-1]["rule"] not in ("end", "finish"):
                group.append(events[i + len(group)])
        steps.append(group)
        i += len(group)
    return steps


def told_group(group, seeded):
    """The sentence and rule line of a step pass by pass."""
    head = group[0]
    if len(group) == 1:
        return told(head, seeded)
    if head["rule"] == "beside":
        k = sum(1 for e in group if e["rule"] == "seed" and e["hit"])
        if k == 0:
            return "Start: kein Nachbar von S ist frei. Keine Lösung möglich!", 4
        return f"Start: {fields(k)} neben S {'erhält' if k == 1 else 'erhalten'} die 1", 3
    n, last = head["n"], group[-1]
    k = sum(1 for e in group if e["rule"] == "spread")
    if last["rule"] == "finish":
        text = f"Durchlauf {n}: das Feld mit {n} in {place(*last['at'])} berührt F, die Welle endet"
        if k:
            text += f" (zuvor {'erhielt' if k == 1 else 'erhielten'} {fields(k)} die {n + 1})"
        return text + f"; der Rückweg sucht ab F die {n}", 7
    if k == 0:
        return f"Durchlauf {n}: kein Feld erhält die {n + 1}. Keine Lösung möglich!", 14
    return f"Durchlauf {n}: {fields(k)} {'erhält' if k == 1 else 'erhalten'} die {n + 1}", 8


def lesson(cells, start, finish, pace):
    """Every step of the lesson of a solve of `cells`: (counter: sentence, rule line, counters);
    and the solved cells."""
    events, solved = solve(cells, start, finish)
    seeded = any(e["rule"] == "seed" and e["hit"] for e in events)
    steps = steps_of(events, pace)
    last = len(steps) - 1
    out, reached, front, current, marked, tracing = [], 0, 0, 0, 0, False
    for k, group in enumerate(steps):
        sentence, line = told(group[0], seeded) if pace == "cells" else told_group(group, seeded)
        for e in group:
            if e["rule"] == "pass":
                current, front = e["n"], 0
            if e["rule"] in ("spread",) or (e["rule"] == "seed" and e["hit"]):
                front += 1
                reached += 1
            if e["rule"] == "test":
                tracing = True
                marked += e["hit"]
        if k == last:
            end = group[-1]
            counts = f"erreicht: {fields(reached)} · " + (
                f"Weg: {fields(end['path'])}" if end["found"] else "kein Weg")
        elif tracing:
            counts = f"Rückweg: {fields(marked)} mit X · erreicht: {fields(reached)}"
        else:
            where = f"Durchlauf {current}: " if current else "Start: "
            counts = f"{where}{fields(front)} · erreicht: {fields(reached)}"
        out.append((f"Schritt {k} von {last}: {sentence}", RULES[line], counts))
    return out, solved


def of_steps(cli, steps, pace):
    """The lesson of the last solve of labyrinth-cli's `steps` (which end with solve), told from
    the maze before that solve; the solved grid is held against the program's on the way."""
    before = list(steps)
    while before and before[-1] == "solve":
        before.pop()
    j = cli_json(cli, *before)
    cells = [["" if t == "X" or t.isdigit() else t for t in row] for row in j["cells"]]
    told_steps, solved = lesson(cells, tuple(j["start"]), tuple(j["finish"]), pace)
    if solved != cli_json(cli, *steps)["cells"]:
        fail(f"{' '.join(steps)}: the rules solve the maze otherwise than labyrinth-cli")
    return told_steps


if __name__ == "__main__":
    if len(sys.argv) < 4 or sys.argv[2] not in ("passes", "cells"):
        fail("usage: expected_lesson.py LABYRINTH_CLI PACE STEP...")
    for step in of_steps(sys.argv[1], sys.argv[3:], sys.argv[2]):
        print("\t".join(step))
