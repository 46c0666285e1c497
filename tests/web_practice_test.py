#!/usr/bin/python3
"""Selbst probieren on the page, in a real headless Chromium: a scripted learner clicks and taps
the first front (right, wrong and missed cells), walks the grid's cursor and types the second
(Space and digits, Enter to check), answers the trace by button (wrong, then right) and by a tap
on the neighbour, against labyrinth-cli run --json of the same maze; the names Chromium's
accessibility tree gives say each answer, and axe-core finds nothing in the practice. Every
shortest path shows the count run --json gives. The page printed to PDF by Chromium holds the
field, the caption with the steps and the lesson's legend, and none of the controls.

Usage: web_practice_test.py SITE_FOLDER LABYRINTH_CLI AXE_JS"""

import base64
import json
import os
import re
import subprocess
import sys
import tempfile

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

import chromium_page
from chromium_page import chromium, console_problems, serve
from expected_cells import fail

SITE, CLI, AXE_JS = sys.argv[1:4]
STEPS = ["create=5", "place=6", "solve"]


def expect(what, ok, detail=""):
    if not ok:
        fail(f"{what}{': ' + str(detail) if detail else ''}")


def cli_solve(steps):
    """Cell → number from run --json, the path's counted along its "X" from S; the path from F."""
    got = json.loads(subprocess.run([CLI, "run", "--json", *steps], check=True,
                                    capture_output=True).stdout)
    cells = got["cells"]
    numbers = {r * 50 + c: int(t) for r, row in enumerate(cells) for c, t in enumerate(row)
               if t.isdigit()}
    at, seen, forward = got["start"][0] * 50 + got["start"][1], set(), []
    while True:
        nxt = [at + d for d in (50, -50, 1, -1) if cells[(at + d) // 50][(at + d) % 50] == "X"
               and at + d not in seen]
        if not nxt:
            break
        at = nxt[0]
        seen.add(at)
        forward.append(at)
        numbers[at] = len(forward)
    return got, numbers, forward[::-1]


got, numbers, back = cli_solve(STEPS)
finish = got["finish"][0] * 50 + got["finish"][1]
front = lambda n: sorted(k for k, v in numbers.items() if v == n)  # noqa: E731

server, site = serve(SITE)
driver = chromium(window_size="1600,1000")
driver.execute_cdp_cmd("Browser.grantPermissions",
                       {"origin": site.rstrip("/"),
                        "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})


def text(element_id):
    return driver.execute_script("return document.getElementById(arguments[0]).textContent", element_id)


def click(element_id):
    driver.execute_script("document.getElementById(arguments[0]).click()", element_id)


def centre(k):
    return driver.execute_script("""
        const box = document.getElementById("lesson-field").getBoundingClientRect();
        const cell = box.width / 50, k = arguments[0];
        return [box.left + (k % 50 + 0.5) * cell, box.top + (Math.floor(k / 50) + 0.5) * cell];""", k)


def mouse_click(k):
    x, y = centre(k)
    for kind in ("mousePressed", "mouseReleased"):
        driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
            "type": kind, "x": x, "y": y, "button": "left", "buttons": 1 if kind == "mousePressed" else 0,
            "clickCount": 1})


def tap(k):
    x, y = centre(k)
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart",
                                                        "touchPoints": [{"x": x, "y": y, "id": 1}]})
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


def names():
    return chromium_page.grid_names(driver, "#lesson-grid")


def axe_finds_nothing(state):
    found = chromium_page.axe_violations(driver, AXE_JS)
    expect(f"axe-core in {state}", not found, found)


try:
    chromium_page.load_page(driver, site, "?run=" + ",".join(STEPS) + "&step=0")
    expect("the lesson is open", driver.execute_script(
        "return !document.getElementById('lesson').hidden"))
    expect("no practice controls before", not driver.find_element("id", "lesson-practice").is_displayed())
    click("lesson-practise")
    expect("practice is on", driver.execute_script(
        "return document.getElementById('lesson-practise').getAttribute('aria-pressed')") == "true")
    shown = lambda element_id: driver.find_element("id", element_id).is_displayed()  # noqa: E731
    expect("the player rests", not shown("lesson-player") and not shown("lesson-play"))
    expect("the practice's controls", shown("lesson-practice") and shown("practice-check"))

    # Front 1: all but one of its cells by mouse and touch, and a far cell that is wrong.
    one, far = front(1), front(20)[0]
    expect("the start has two free neighbours", len(one) >= 2, one)
    for i, k in enumerate(one[:-1]):
        (tap if i % 2 else mouse_click)(k)
    tap(far)
    expect("a picked cell is named so", names()[far].endswith("gewählt"), names()[far])
    click("practice-check")
    sentence = text("lesson-sentence")
    expect("the check's sentence", "1 übersehen, 1 falsch." in sentence and "nicht neben S" in sentence,
           sentence)
    named = names()
    for k in one[:-1]:
        expect(f"cell {k} right", named[k] == "Welle 1, richtig", named[k])
    expect("the missed cell", named[one[-1]] == "Welle 1, übersehen", named[one[-1]])
    expect("the wrong cell", named[far].endswith("falsch"), named[far])
    axe_finds_nothing("practice after a check")

    # Front 2 from the keyboard: the grid's cursor walked there, Space on the first, "2" typed
    # on the others, Enter to check.
    driver.execute_script("document.querySelector('#lesson-grid [tabindex=\"0\"]').focus()")
    cursor = driver.execute_script("return [...document.querySelectorAll('#lesson-grid [role=gridcell]')]"
                                   ".indexOf(document.activeElement)")
    two = front(2)
    for i, k in enumerate(two):
        keys = []
        keys += [Keys.ARROW_RIGHT] * max(k % 50 - cursor % 50, 0) + [Keys.ARROW_LEFT] * max(cursor % 50 - k % 50, 0)
        keys += [Keys.ARROW_DOWN] * max(k // 50 - cursor // 50, 0) + [Keys.ARROW_UP] * max(cursor // 50 - k // 50, 0)
        keys.append(" " if i == 0 else "2")
        ActionChains(driver).send_keys(*keys).perform()
        cursor = k
    if len(two) > 1:
        expect("a typed number is named", names()[two[1]].endswith("getippt 2"), names()[two[1]])
    ActionChains(driver).send_keys(Keys.ENTER).perform()
    expect("front 2 right", text("lesson-sentence").startswith("Richtig: "), text("lesson-sentence"))

    # To the trace; a side without the number is wrong, the CLI's next "X" right; then a tap.
    for _ in range(2000):
        if not driver.execute_script("return document.getElementById('practice-check').disabled"):
            click("practice-give-up")
        else:
            break
    sides = {50: "1", -50: "2", 1: "3", -1: "4"}
    wall = next(d for d in sides if got["cells"][(finish + d) // 50][(finish + d) % 50] == "#")
    driver.execute_script(f"document.querySelector('.practice-side[data-side=\"{sides[wall]}\"]').click()")
    expect("a wrong side", text("lesson-sentence").startswith("Falsch: "), text("lesson-sentence"))
    driver.execute_script(
        f"document.querySelector('.practice-side[data-side=\"{sides[back[0] - finish]}\"]').click()")
    expect("the right side", text("lesson-sentence").startswith("Richtig: "), text("lesson-sentence"))
    tap(back[1])
    expect("a tap on the neighbour", text("lesson-sentence").startswith("Richtig: "), text("lesson-sentence"))
    expect("the path so far", names()[back[0]].startswith("Weg") and names()[back[1]].startswith("Weg"),
           (names()[back[0]], names()[back[1]]))
    for _ in range(len(back)):
        if "Geschafft" in text("lesson-sentence"):
            break
        click("practice-give-up")
    expect("the end", "Geschafft: der Weg ist gefunden" in text("lesson-sentence"), text("lesson-sentence"))
    named = names()
    expect("every path cell traced", all(named[k].startswith("Weg") for k in back))
    expect("the score", "Tipps: 0" in text("lesson-counts") and "Richtig beim ersten Mal: 2 von" in
           text("lesson-counts"), text("lesson-counts"))

    # Every shortest path.
    click("lesson-all-paths")
    paths = text("lesson-paths")
    expect("the count of shortest paths", paths.startswith(f"{got['measures']['shortest_paths']} "), paths)
    named = names()
    others = [k for k in range(2500) if named[k].endswith("auch ein kürzester Weg")]
    expect("other paths named", (len(others) > 0) == (got["measures"]["shortest_paths"] > 1), others)
    expect("none of them on the X", not set(others) & set(back))

    # Printed: the field, the caption and the legend, no controls.
    click("lesson-practise")
    expect("the player back", shown("lesson-play") and not shown("lesson-practice"))
    pdf = driver.execute_cdp_cmd("Page.printToPDF", {"printBackground": True})
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "page.pdf")
        with open(path, "wb") as f:
            f.write(base64.b64decode(pdf["data"]))
        printed = subprocess.run(["pdftotext", path, "-"], check=True, capture_output=True, text=True).stdout
        pages = subprocess.run(["pdfinfo", path], check=True, capture_output=True, text=True).stdout
    expect("the caption", "labyrinth-cli run create=5 place=6 solve" in printed, printed[:300])
    expect("the step's counter", "Schritt 0 von" in printed, printed[:300])
    expect("the legend", "eben erreicht" in printed and "Wand" in printed, printed[:300])
    for control in ("Abspielen", "Selbst probieren", "SVG speichern", "Schließen", "Tempo"):
        expect(f"no '{control}' printed", control not in printed, printed[:300])
    expect("one page", "Pages:           1" in pages, pages)

    # Practice begins where the lesson stands: at its last step the trace is asked at once.
    chromium_page.load_page(driver, site, "?run=" + ",".join(STEPS) + "&step=0")
    ActionChains(driver).send_keys(Keys.END).perform()
    click("lesson-practise")
    expect("the trace asked at once", driver.execute_script(
        "return document.getElementById('practice-check').disabled && "
        "!document.querySelector('.practice-side').disabled"))
    click("lesson-practise")  # no score yet: nothing asked
    expect("practice ended without a question", driver.execute_script(
        "return document.getElementById('lesson-practise').getAttribute('aria-pressed')") == "false")

    # "Prüfen" with nothing chosen asks; with "2 Versuche" a wrong check shows nothing of the
    # front; leaving with a score asks, by the button and by Escape.
    chromium_page.load_page(driver, site, "?run=" + ",".join(STEPS) + "&step=0")
    click("lesson-practise")
    click("practice-check")
    expect("nothing chosen", text("lesson-sentence").startswith("Noch nichts gewählt"),
           text("lesson-sentence"))
    Select(driver.find_element("id", "practice-tries")).select_by_visible_text("2 Versuche")
    tap(far)
    click("practice-check")
    expect("the first of two tries", text("lesson-sentence").startswith("Noch nicht: 0 richtig, 1 falsch"),
           text("lesson-sentence"))
    named = names()
    expect("front 1 not shown yet", not any(named[k].startswith("Welle 1") for k in one),
           [named[k] for k in one])
    click("practice-give-up")
    # The report to hand in, copied: the maze's steps, what was practised, where it stands.
    click("practice-report")
    copied = driver.execute_async_script("navigator.clipboard.readText().then(arguments[0])")
    expect("the report", copied.startswith("Selbst probieren: Bericht\nLabyrinth: labyrinth-cli run "
                                            "create=5 place=6 solve") and
           "Geübt: die Welle und der Rückweg, ab der 1; 2 Versuche je Schritt\nStand: bei der 2\n" in copied
           and "Aufgegeben: 1" in copied, copied)

    # The question beside the clicking: at the 2, the number of the 4's first cell in reading
    # order, as labyrinth-cli numbers it; the answer is told and counted.
    r, c = divmod(front(4)[0], 50)
    expect("the question", text("practice-question") == f"Welche Zahl erhält Zeile {r + 1}, Spalte {c + 1}?",
           text("practice-question"))
    answer = driver.find_element("id", "practice-answer")
    answer.clear()
    answer.send_keys("4")
    click("practice-answer-button")
    expect("the answer told", text("lesson-sentence").startswith(
        "Richtig: das Feld erhält die 4, 2 Wellen nach der 2."), text("lesson-sentence"))

    # The report saved as a text file and printed alone (the time aside, which runs on).
    timeless = lambda report: re.sub(r" · Zeit: [0-9:]+", "", report)  # noqa: E731
    downloads = chromium_page.allow_downloads(driver)
    got_file = chromium_page.saved(downloads.name, "bericht.txt", lambda: click("practice-save-report"))
    expect("the report saved", got_file is not None and "Fragen: 1 von 1 richtig" in got_file.decode()
           and timeless(got_file.decode()).startswith(timeless(copied).split("Richtig beim")[0]),
           got_file)
    driver.execute_script("window.print = () => { window.printedReport = "
                          "document.body.classList.contains('printing-report'); };")
    click("practice-print-report")
    expect("print asked with the report alone", driver.execute_script("return window.printedReport") is True)
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
    seen = driver.execute_script(
        "const shown = (id) => getComputedStyle(document.getElementById(id)).visibility === 'visible';"
        "return [shown('practice-print'), shown('lesson-field'), shown('lesson-sentence'),"
        " document.getElementById('practice-print').textContent];")
    expect("only the report on paper", seen[:3] == [True, False, False] and "Fragen: 1 von 1 richtig" in seen[3],
           seen)
    driver.execute_script("document.body.classList.remove('printing-report')")
    seen = driver.execute_script(
        "return getComputedStyle(document.getElementById('practice-print')).display;")
    expect("the lesson prints without the report otherwise", seen == "none", seen)
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})
    open_question = lambda: driver.execute_script(  # noqa: E731
        "return document.getElementById('practice-leave').open")
    click("lesson-practise")
    expect("leaving asks", open_question())
    axe_finds_nothing("the question before leaving a practice")
    driver.find_element("css selector", "#practice-leave button[value=stay]").click()
    expect("still practising", not open_question() and driver.execute_script(
        "return document.getElementById('lesson-practise').getAttribute('aria-pressed')") == "true")
    ActionChains(driver).send_keys(Keys.ESCAPE).perform()
    expect("Escape asks too", open_question())
    driver.find_element("css selector", "#practice-leave button[value=leave]").click()
    expect("the lesson closed", driver.execute_script("return document.getElementById('lesson').hidden"))

    problems = console_problems(driver)
    expect("no console problems", not problems, problems)
    print("web practice: all checks passed")
finally:
    driver.quit()
    server.shutdown()
