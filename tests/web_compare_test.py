#!/usr/bin/python3
"""The page's "Vergleichen" in a real headless Chromium: there once the maze has S and F; its
table holds the figures labyrinth-cli compare --json prints for the same maze; one player steps
both fields (Lee's first step paints the cells the wave numbers 1, the end each search's path in
the wave views' yellow); a side's algorithm is chosen in its list; up to four fields, each read
by its cursor; axe-core finds nothing in the open dialog; Escape closes it and gives the focus
back. Cells that cost more (cost= steps in the address) are sand in the field and named with
their cost, and the table's costs are the CLI's; the lesson opens a relative's page.

Usage: web_compare_test.py SITE_DIR LABYRINTH_CLI AXE_JS"""

import base64
import io
import json
import subprocess
import sys

from PIL import Image
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

import chromium_page
from chromium_page import chromium, console_problems, serve
from expected_cells import fail

SITE, CLI, AXE_JS = sys.argv[1:4]
PATH_YELLOW = [0xff, 0xd8, 0x4d]
NEWEST_BLUE = [0x2a, 0x5d, 0xb0]


def expect(what, ok, detail=""):
    if not ok:
        fail(f"{what}{': ' + str(detail) if detail else ''}")


def cli_json(*args):
    return json.loads(subprocess.run([CLI, *args], check=True, capture_output=True).stdout)


server, site = serve(SITE)
driver = chromium(window_size="1280,1000")
try:
    chromium_page.load_page(driver, site, "?run=create=5")
    by_id = lambda name: driver.find_element("id", name)  # noqa: E731
    expect("no comparison without marks", by_id("compare-open").get_attribute("disabled") is not None)
    chromium_page.load_page(driver, site, "?run=create=5,place=6")
    expect("a comparison once S and F are there", by_id("compare-open").get_attribute("disabled") is None)
    by_id("compare-open").click()
    expect("the dialog opens", driver.execute_script("return document.getElementById('compare').open"))

    # The table: each algorithm's figures as labyrinth-cli compare gives them.
    cli = cli_json("compare", "--json", "create=5", "place=6")["algorithms"]
    rows = driver.execute_script(
        "return [...document.querySelectorAll('#compare-table tbody tr')]"
        ".map((tr) => [...tr.children].map((c) => c.textContent));")
    expect("a row for each algorithm", len(rows) == len(cli), rows)
    for row, a in zip(rows, cli):
        wanted = [str(a["length"]), str(a["cost"]), str(a["visited"]), str(a["expanded"]), str(a["scanned"]),
                  str(a["queue"]), str(a["bits"]), "ja" if a["shortest"] else "nein"]
        expect(f"{a['name']}'s figures", row[1:] == wanted, (row, wanted))

    shots = {}

    def look():
        """Both fields as the page painted them, read once as PNG."""
        for side in (0, 1):
            url = driver.execute_script(
                "return document.querySelectorAll('.compare-field')[arguments[0]].toDataURL()", side)
            shots[side] = Image.open(io.BytesIO(base64.b64decode(url.split(",")[1]))).convert("RGB")

    def pixel(side, row, col):
        cell = shots[side].width // 50
        return list(shots[side].getpixel((col * cell + cell // 2, row * cell + cell // 2)))

    # Lee's first step: the cells the wave numbers 1, in the newest step's blue.
    solved = cli_json("run", "--json", "create=5", "place=6", "solve")
    ones = [(r, c) for r, line in enumerate(solved["cells"]) for c, t in enumerate(line) if t == "1"]
    by_id("compare-forward").click()
    look()
    for r, c in ones:
        expect(f"Lee's step 1 at {r}, {c}", pixel(0, r, c) == NEWEST_BLUE, pixel(0, r, c))
    expect("the counters", by_id("compare-position").text.startswith("Schritt 1 von "))
    # The step's sentence and the lit line of the rules, as in the window: Lee's seeding.
    sentence = driver.find_elements("css selector", ".compare-sentence")[0].text
    expect("Lee's first sentence", sentence.startswith("Start: ") and "neben S" in sentence, sentence)
    lit = driver.execute_script(
        "return [...document.querySelectorAll('.compare-rules')[0].children]"
        ".findIndex((li) => li.getAttribute('aria-current') === 'step')")
    expect("the seeding's line is lit", lit == 0, lit)

    # The end, by the End key: each side's path in yellow, its counters say so.
    ActionChains(driver).send_keys(Keys.END).perform()
    look()
    for side, name in enumerate(("lee", "astar")):
        path = next(a["path"] for a in cli if a["name"] == name)
        for r, c in path[1:-1]:
            expect(f"{name}'s path at {r}, {c}", pixel(side, r, c) == PATH_YELLOW, pixel(side, r, c))
        said = driver.find_elements("css selector", ".compare-counters")[side].text
        expect(f"{name}'s counters", "Weg: 66 Felder" in said, said)

    Select(driver.find_elements("css selector", ".compare-choice")[1]).select_by_value("soukup")
    said = driver.find_elements("css selector", ".compare-counters")[1].text
    expect("Soukup chosen on the right", said.startswith("Soukup"), said)

    # Four fields at most, each a relative no other field shows.
    by_id("compare-add").click()
    by_id("compare-add").click()
    choices = driver.find_elements("css selector", ".compare-choice")
    names = [Select(c).first_selected_option.get_attribute("value") for c in choices]
    expect("four fields", len(names) == 4, names)
    expect("four relatives", len(set(names)) == 4, names)
    expect("no fifth", by_id("compare-add").get_attribute("disabled") is not None)
    # The player keeps its step; its end is now the longest search's.
    expect("the step kept", by_id("compare-position").text.startswith("Schritt 163 von "),
           by_id("compare-position").text)
    ActionChains(driver).send_keys(Keys.END).perform()
    said = driver.find_elements("css selector", ".compare-counters")[3].text
    expect("the fourth field at its end", "Weg: " in said, said)

    # The third field's cursor: Shift+S to the start, then one cell right; the player stays.
    start = next((r, c) for r, line in enumerate(solved["cells"]) for c, t in enumerate(line) if t == "S")
    position = by_id("compare-position").text
    driver.execute_script("document.querySelectorAll('.compare-field')[2].focus()")
    ActionChains(driver).key_down(Keys.SHIFT).send_keys("S").key_up(Keys.SHIFT).perform()
    heard = by_id("compare-cursor").get_attribute("textContent")
    expect("the cursor on S", heard.endswith(f"Zeile {start[0] + 1}, Spalte {start[1] + 1}: Start"), heard)
    ActionChains(driver).send_keys(Keys.ARROW_RIGHT).perform()
    heard = by_id("compare-cursor").get_attribute("textContent")
    expect("the cursor one to the right", f"Zeile {start[0] + 1}, Spalte {start[1] + 2}: " in heard, heard)
    expect("the player stays", by_id("compare-position").text == position, by_id("compare-position").text)

    found = chromium_page.axe_violations(driver, AXE_JS)
    expect("axe-core in the open comparison", not found, found)
    by_id("compare-remove").click()
    by_id("compare-remove").click()
    by_id("compare-remove").click()
    expect("one field left", len(driver.find_elements("css selector", ".compare-field")) == 1)
    expect("no fewer", by_id("compare-remove").get_attribute("disabled") is not None)

    ActionChains(driver).send_keys(Keys.ESCAPE).perform()
    expect("Escape closes it", not driver.execute_script("return document.getElementById('compare').open"))
    expect("the focus is back on the button",
           driver.execute_script("return document.activeElement.id") == "compare-open")

    # Cells that cost more: six cells of Lee's way cost 9 each.
    lee_path = next(a["path"] for a in cli if a["name"] == "lee")
    dear = lee_path[2:8]
    steps = ["create=5", "place=6"] + [f"cost={r}:{c}:9" for r, c in dear]
    chromium_page.load_page(driver, site, "?run=" + ",".join(steps))
    cell_name = driver.execute_script(
        "return document.querySelectorAll('#grid [role=gridcell]')[arguments[0]].getAttribute('aria-label')",
        dear[0][0] * 50 + dear[0][1])
    expect("a dear cell is named with its cost", cell_name == "leer, Kosten 9", cell_name)
    by_id("compare-open").click()
    weighed = cli_json("compare", "--json", *steps)["algorithms"]
    rows = driver.execute_script(
        "return [...document.querySelectorAll('#compare-table tbody tr')]"
        ".map((tr) => [...tr.children].map((c) => c.textContent));")
    for row, a in zip(rows, weighed):
        expect(f"{a['name']}'s cost", row[2] == str(a["cost"]), (row, a["cost"]))
    costs = {a["name"]: a["cost"] for a in weighed}
    expect("Dijkstra goes round the dear cells", costs["dijkstra"] < costs["lee"], costs)
    look()
    expect("a dear cell is sand", pixel(0, *dear[0]) == [0xb5, 0x7a, 0x2c], pixel(0, *dear[0]))
    ActionChains(driver).send_keys(Keys.ESCAPE).perform()

    # The lesson's page of a relative: the comparison with Hadlock's field alone.
    chromium_page.load_page(driver, site, "?run=create=5,place=6,solve")
    by_id("lesson-open").click()
    Select(by_id("lesson-relative")).select_by_value("hadlock")
    by_id("lesson-relative-open").click()
    expect("the page opens", driver.execute_script("return document.getElementById('compare').open"))
    expect("one field", len(driver.find_elements("css selector", ".compare-field")) == 1)
    heading = by_id("compare-title").text
    expect("the lesson's page of Hadlock", heading.startswith("Lektion: Hadlock"), heading)
    ActionChains(driver).send_keys(Keys.ARROW_RIGHT).perform()
    sentence = driver.find_elements("css selector", ".compare-sentence")[0].text
    expect("Hadlock's first sentence", sentence != "", sentence)
    ActionChains(driver).send_keys(Keys.ESCAPE).perform()
    expect("the focus is back in the lesson",
           driver.execute_script("return document.activeElement.id") == "lesson-relative-open")

    problems = console_problems(driver)
    expect("no console problems", not problems, problems)
    print("web compare: all checks passed")
finally:
    driver.quit()
    server.shutdown()
