#!/usr/bin/python3
"""Mazes of other sizes on the page in a real headless Chromium: the address's size=WxH and
walls=P make the maze labyrinth-cli makes, its grid of the maze's rows and columns named as the
CLI's cells, drawn over the field's square with larger cells and nothing of the storage beside
it; the dialog "Größe…" makes a maze of the size and wall share chosen and says what is none; the
grid's cursor keeps within the maze; and the lesson of a small maze shows its numbers on a
1280 × 720 projector and on a 390 × 844 phone.

Usage: web_size_test.py SITE_DIR LABYRINTH_CLI AXE_JS"""

import base64
import io
import sys
import urllib.parse

from PIL import Image
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

import chromium_page
import expected_cells
from chromium_page import chromium, serve
from expected_cells import fail

SITE, CLI, AXE_JS = sys.argv[1:4]


def expect(what, got, wanted):
    if got != wanted:
        fail(f"{what}: got {got!r}, wanted {wanted!r}")


def address_steps(driver):
    query = urllib.parse.parse_qs(urllib.parse.urlparse(driver.current_url).query)
    return query["run"][0].split(",") if "run" in query else []


def plain_names(driver):
    """The grid's names, the focused cell's without its place."""
    return [name.split(": ", 1)[1] if name.startswith("Zeile ") else name
            for name in chromium_page.grid_names(driver)]


def canvas_picture(driver):
    data = driver.execute_script("return document.getElementById('LabCells').toDataURL('image/png')")
    return Image.open(io.BytesIO(base64.b64decode(data.split(",", 1)[1]))).convert("RGBA")


server, site = serve(SITE)
driver = chromium(window_size="1280,1000")
by_id = lambda name: driver.find_element("id", name)  # noqa: E731
try:
    # The address's maze, as labyrinth-cli makes it for the same steps.
    for steps in (["size=12x12", "walls=25", "create=5", "place=6", "solve"],
                  ["size=20x8", "create=7", "joined=8", "solve"],
                  ["size=5x30", "walls=0", "create=3"]):
        chromium_page.load_page(driver, site, "?run=" + ",".join(steps))
        expect(f"status of {steps}", by_id("status").text, "")
        cli = expected_cells.cli_json(CLI, *steps)
        expect(f"the grid's rows of {steps}", by_id("grid").get_attribute("aria-rowcount"), str(cli["height"]))
        expect(f"the grid's columns of {steps}", by_id("grid").get_attribute("aria-colcount"), str(cli["width"]))
        expect(f"the cells of {steps}", plain_names(driver), expected_cells.names(cli["cells"]))
        expect(f"the address of {steps}", address_steps(driver), steps)

    # Drawn larger on the field's square, nothing of the storage beside it: a 20 × 8 maze's
    # cells are 25 pixels (at the canvas's 10-pixel pitch 2.5 times as large), its ring's top
    # row inked across, and nothing painted below its last row.
    chromium_page.load_page(driver, site, "?run=size=20x8,create=7")
    picture = canvas_picture(driver)
    ratio = picture.width / driver.execute_script("return document.getElementById('LabCells').clientWidth")
    origin, cell = 10 * ratio, 25 * ratio
    inked = lambda x, y: picture.getpixel((int(x), int(y)))[3] > 0  # noqa: E731
    top_row = sum(inked(x, y) for x in range(int(origin), int(origin + 20 * cell))
                  for y in range(int(origin), int(origin + cell)))
    if top_row < 20 * cell * cell / 20:
        fail(f"the ring's top row is hardly inked: {top_row} pixels")
    below = sum(inked(x, y) for x in range(0, picture.width)
                for y in range(int(origin + 8.5 * cell), picture.height))
    expect("pixels painted below the 20 × 8 maze", below, 0)

    # "Größe…": a square of the list, with a wall share, makes a maze of them at once.
    chromium_page.load_page(driver, site, "?run=create=5")
    by_id("shape-open").click()
    expect("the dialog opens", driver.execute_script("return document.getElementById('shape').open"), True)
    expect("it shows the next maze's size", Select(by_id("maze-size")).first_selected_option.text, "50 × 50 Felder")
    found = chromium_page.axe_violations(driver, AXE_JS)
    expect("axe-core in the open dialog", found, [])
    Select(by_id("maze-size")).select_by_visible_text("8 × 8 Felder")
    expect("the list's square sets the sides", [by_id("maze-width").get_attribute("value"),
                                                by_id("maze-height").get_attribute("value")], ["8", "8"])
    expect("typed sides wait for 'Andere Größe'", by_id("maze-width").is_enabled(), False)
    set_box = lambda name, value: (by_id(name).clear(), by_id(name).send_keys(value))  # noqa: E731
    set_box("maze-walls", "20")
    by_id("maze-shape").click()
    expect("the dialog closes", driver.execute_script("return document.getElementById('shape').open"), False)
    steps = address_steps(driver)
    expect("the steps of the size chosen", steps[:3], ["create=5", "size=8x8", "walls=20"])
    expect("a new maze of it", steps[3].startswith("create="), True)
    expect("the 8 × 8 maze", plain_names(driver), expected_cells.names(expected_cells.cli_json(CLI, *steps)["cells"]))
    # The grid's cursor keeps within it: Ctrl+End is the maze's last cell.
    driver.execute_script("document.querySelector('#grid [role=gridcell]').focus()")
    ActionChains(driver).key_down(Keys.CONTROL).send_keys(Keys.END).key_up(Keys.CONTROL).perform()
    focused = driver.execute_script("return document.activeElement.getAttribute('aria-label')")
    expect("the last cell of the 8 × 8 maze", focused, "Zeile 8, Spalte 8: Wand")
    ActionChains(driver).send_keys(Keys.RIGHT, Keys.PAGE_DOWN).perform()
    expect("the cursor stays in the maze", driver.execute_script(
        "return document.activeElement.getAttribute('aria-label')"), "Zeile 8, Spalte 8: Wand")

    # Any width and height; what is none is said in the dialog, which stays open, nothing changed.
    by_id("shape-open").click()
    expect("it opens with the size chosen", Select(by_id("maze-size")).first_selected_option.text, "8 × 8 Felder")
    expect("and the share", by_id("maze-walls").get_attribute("value"), "20")
    Select(by_id("maze-size")).select_by_visible_text("Andere Größe")
    before = address_steps(driver)
    for width, height, share, said in (
            ("4", "10", "39", "eine Seite hat 5 bis 50 Felder, nicht 4"),
            ("10", "51", "39", "eine Seite hat 5 bis 50 Felder, nicht 51"),
            ("10", "10", "61", "ein Wandanteil ist 0 bis 60 Prozent, nicht 61"),
            ("10", "10", "-1", "ein Wandanteil ist 0 bis 60 Prozent, nicht -1"),
            ("", "10", "39", "„Breite“ braucht eine ganze Zahl von 5 bis 50."),
            ("10", "10", "2.5", "„Wände in %“ braucht eine ganze Zahl von 0 bis 60.")):
        for box, value in (("maze-width", width), ("maze-height", height), ("maze-walls", share)):
            set_box(box, value)
        by_id("maze-shape").click()
        if said not in by_id("shape-fault").text:
            fail(f"{width} × {height}, {share} %: the dialog says '{by_id('shape-fault').text}', wanted '{said}'")
        expect(f"the focus stays in the dialog after {width} × {height}, {share} %", driver.execute_script(
            "return document.getElementById('shape').contains(document.activeElement)"), True)
        expect(f"the dialog stays open after {width} × {height}, {share} %",
               driver.execute_script("return document.getElementById('shape').open"), True)
        expect(f"the steps after {width} × {height}, {share} %", address_steps(driver), before)
    for box, value in (("maze-width", "30"), ("maze-height", "12"), ("maze-walls", "39")):
        set_box(box, value)
    by_id("maze-shape").click()
    expect("status of 30 × 12", by_id("status").text, "")
    expect("the grid of 30 × 12", [by_id("grid").get_attribute("aria-colcount"),
                                   by_id("grid").get_attribute("aria-rowcount")], ["30", "12"])
    expect("the address keeps the size", "size=30x12" in address_steps(driver), True)
    # Back to 50 × 50: the canvas is the one a fresh page paints for the same steps.
    by_id("shape-open").click()
    Select(by_id("maze-size")).select_by_visible_text("50 × 50 Felder")
    by_id("maze-shape").click()
    expect("the grid of 50 × 50 again", by_id("grid").get_attribute("aria-rowcount"), "50")
    painted = driver.execute_script("return document.getElementById('LabCells').toDataURL('image/png')")
    steps = address_steps(driver)
    chromium_page.load_page(driver, site, "?run=" + ",".join(steps))
    expect("50 × 50 again as a fresh page paints it", painted == driver.execute_script(
        "return document.getElementById('LabCells').toDataURL('image/png')"), True)
    # "Abbrechen" changes nothing.
    before = address_steps(driver)
    by_id("shape-open").click()
    Select(by_id("maze-size")).select_by_visible_text("16 × 16 Felder")
    by_id("shape-cancel").click()
    expect("the steps after 'Abbrechen'", address_steps(driver), before)

    # An address that is none is refused with a notice, and nothing is drawn.
    for steps, said in ((["size=4x4", "create"], "eine Seite hat 5 bis 50 Felder, nicht 4"),
                        (["size=20x", "create"], "eine Größe ist BREITExHÖHE"),
                        (["walls=abc", "create"], "")):
        chromium_page.load_page(driver, site, "?run=" + ",".join(steps))
        text = by_id("status").text
        if text == "" or said not in text:
            fail(f"the address {steps}: the page says '{text}'")
        expect(f"nothing drawn for {steps}", by_id("grid").get_attribute("aria-rowcount"), "50")

    # The lesson of a small maze shows its numbers on a projector and on a phone.
    for (width, height), steps in (((1280, 720), ["size=20x20", "walls=30", "create=4", "joined=5", "solve"]),
                                   ((390, 844), ["size=10x10", "walls=30", "create=4", "joined=5", "solve"])):
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 500})
        chromium_page.load_page(driver, site, "?run=" + ",".join(steps) + "&step=3")
        expect(f"the lesson is open at {width} × {height}", by_id("lesson").get_attribute("hidden"), None)
        side = int(steps[0].split("=")[1].split("x")[0])
        cell = driver.execute_script(
            "return document.getElementById('lesson-field').getBoundingClientRect().width") / side
        if cell < 24:
            fail(f"at {width} × {height} the {side} × {side} lesson's cells are {cell} pixels")
        expect(f"no hint at {width} × {height}", by_id("lesson-numbers-hint").is_displayed(), False)
        expect(f"the lesson's grid at {width} × {height}",
               by_id("lesson-grid").get_attribute("aria-rowcount"), str(side))
    problems = chromium_page.console_problems(driver)
    if problems:
        fail(f"the console: {problems}")
finally:
    driver.quit()
    server.shutdown()
print("PASS: mazes of other sizes on the page, from the address and the size choices, drawn, named and taught")
