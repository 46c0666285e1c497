#!/usr/bin/python3
"""The page's lesson in a real headless Chromium, against labyrinth-cli's pictures of the same
lesson: for every maze of tests/wave_mazes.json, opened from its address at chosen steps of
both paces (?run=…&step=K, &pace=cells), the counter and sentence are the CLI's caption, every
cell of the field has the CLI's colour, the lit line of the rules is the one the sentence tells
of, and "SVG speichern" saves the CLI's picture byte for byte. The player's keys work whichever
control has the focus, buttons that can do nothing are disabled, Escape leaves for the window;
the in-place wave view takes Home, End, Space and Escape too; bad steps in the address are
named. Prints the median time to show one step of the long maze at 1920 x 1080.

Usage: web_lesson_test.py SITE_DIR LABYRINTH_CLI WAVE_MAZES.json [SCREENSHOT.png]"""

import base64
import json
import statistics
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

import chromium_page
import expected_lesson
from chromium_page import chromium, console_problems, serve
from expected_cells import fail

SITE, CLI, MAZES = sys.argv[1:4]
SHOT = sys.argv[4] if len(sys.argv) > 4 else None
SVG = "{http://www.w3.org/2000/svg}"
SIDES = ("unten", "oben", "rechts", "links")


def expect(what, got, wanted):
    if got != wanted:
        fail(f"{what}: {got!r} instead of {wanted!r}")


def cli_lesson(steps, k, by_cell):
    """The CLI's lesson picture at step k: its bytes, its caption's step line, each cell's fill,
    and the cells it outlines (where the step stands, what it tests)."""
    args = [CLI, "run", "--svg", "--wave", "--numbers", "--legend", "--step", str(k)]
    svg = subprocess.run(args + (["--cells"] if by_cell else []) + steps, check=True,
                         capture_output=True).stdout
    root = ElementTree.fromstring(svg)
    line = [t.text for t in root.find(f"{SVG}g[@id='caption']").iter(SVG + "text")][1]
    fills = ["#ffffff"] * 2500
    for group in root.find(f"{SVG}g[@id='field']"):
        for rect in group.iter(SVG + "rect"):
            fills[(int(rect.get("y")) - 60) // 20 * 50 + int(rect.get("x")) // 20] = group.get("fill")
    outlined = {(int(r.get("y")) - 61) // 20 * 50 + (int(r.get("x")) - 1) // 20
                for r in root.iter(SVG + "rect") if r.get("id") in ("stands", "tested")}
    numbers = {}
    for group in root.find(f"{SVG}g[@id='numbers']"):
        for t in group.iter(SVG + "text"):
            numbers[(int(t.get("y")) - 74) // 20 * 50 + int(t.get("x")) // 20] = int(t.text)
    names = []
    for c in range(2500):
        fill = fills[c]
        if c in numbers:
            names.append(("Weg, " if fill == "#ffd84d" else "") + f"Welle {numbers[c]}")
        else:
            names.append({"#000000": "Wand", "#2f6b0a": "Start", "#b80000": "Ziel"}.get(fill, "leer"))
    return svg, line, fills, outlined, names


server, site_address = serve(SITE)
driver = chromium(window_size="1600,1000")
downloads = chromium_page.allow_downloads(driver)


def load(query):
    chromium_page.load_page(driver, site_address, query)


def element(name):
    return driver.find_element(By.ID, name)


def text(name):
    return element(name).text


def painted_fills():
    """Each cell's colour on the lesson's canvas, read near its top right corner."""
    return driver.execute_script("""
        const canvas = document.getElementById("lesson-field");
        // Read from a copy, so that the page's own canvas is not read back again and again.
        const copy = document.createElement("canvas");
        copy.width = canvas.width;
        copy.height = canvas.height;
        const context = copy.getContext("2d", { willReadFrequently: true });
        context.drawImage(canvas, 0, 0);
        const data = context.getImageData(0, 0, canvas.width, canvas.height).data;
        const cell = canvas.width / 50;
        const hex = (v) => v.toString(16).padStart(2, "0");
        const out = [];
        for (let k = 0; k < 2500; ++k) {
          const x = Math.floor((k % 50) * cell + cell - 3), y = Math.floor(Math.floor(k / 50) * cell + 2);
          const at = (y * canvas.width + x) * 4;
          out.push("#" + hex(data[at]) + hex(data[at + 1]) + hex(data[at + 2]));
        }
        return out;""")


def saved(name, before):
    data = chromium_page.saved(downloads.name, name, before)
    if data is None:
        fail(f"nothing was saved as {name}")
    return data


def lit_line():
    return driver.execute_script(
        "return document.querySelector('#lesson-code li[aria-current=step]')?.textContent ?? null")


try:
    with open(MAZES, encoding="utf-8") as f:
        mazes = json.load(f)
    for maze in mazes:
        what, steps = maze["what"], maze["steps"]
        run = "?run=" + ",".join(steps)
        for by_cell in (False, True):
            pace = "&pace=cells" if by_cell else ""
            _, last_line, _, _, _ = cli_lesson(steps, 0, by_cell)
            last = int(last_line.split(":")[0].split(" von ")[1])
            told = expected_lesson.of_steps(CLI, steps, "cells" if by_cell else "passes")
            expect(f"{what}: the steps the rules make", len(told), last + 1)
            for k in sorted({0, 1, last // 3, last // 2, max(last - 1, 0), last}):
                load(f"{run}&step={k}{pace}")
                expect(f"{what}: the address", driver.execute_script("return location.search"),
                       f"{run}&step={k}{pace}")
                expect(f"{what}: the window's replica is hidden",
                       element("frame").is_displayed(), False)
                svg, line, fills, skip, names = cli_lesson(steps, k, by_cell)
                expect(f"{what}, step {k}: the counter and sentence",
                       f"{text('lesson-counter')}: {text('lesson-sentence')}", line)
                # As the rules tell the step: its words, its line of the rules, its counters.
                expect(f"{what}, step {k}: the sentence the rules tell",
                       f"{text('lesson-counter')}: {text('lesson-sentence')}", told[k][0])
                expect(f"{what}, step {k}: the lit line", (lit_line() or "").strip(),
                       told[k][1].strip())
                expect(f"{what}, step {k}: the counters", text("lesson-counts"), told[k][2])
                painted = painted_fills()
                wrong = [c for c in range(2500) if c not in skip and painted[c] != fills[c]]
                if wrong:
                    c = wrong[0]
                    fail(f"{what}, step {k}: {len(wrong)} cells differ from the CLI's, first "
                         f"row {c // 50}, column {c % 50}: {painted[c]} instead of {fills[c]}")
                # The grid a screen reader reads names the cells as the picture shows them (a
                # path cell just marked, black as the front, still says "Weg").
                named = chromium_page.grid_names(driver, "#lesson-grid")
                misnamed = [c for c in range(2500) if named[c] != names[c] and
                            not (fills[c] == "#000000" and named[c].endswith(names[c]))]
                if misnamed:
                    c = misnamed[0]
                    fail(f"{what}, step {k}: {len(misnamed)} cells misnamed, first row {c // 50}, "
                         f"column {c % 50}: {named[c]!r} instead of {names[c]!r}")
                lit = lit_line()
                sentence = text("lesson-sentence")
                if k == 0 and not lit.startswith("Zahlen und X"):
                    fail(f"{what}: step 0 lights {lit!r}")
                # The legend names every mark over a cell, as the window's does.
                if k == 0:
                    legend = text("lesson-legend")
                    for mark in ("hier steht der Schritt", "geprüft oder beschrieben",
                                 "auch ein kürzester Weg", "gewählt", "richtig", "übersehen",
                                 "falsch", "getippt"):
                        expect(f"{what}: the legend names '{mark}'", mark in legend, True)
                # The lit line's number, outside its dark box, stands in the ground's ink.
                expect(f"{what}, step {k}: the lit line's number", driver.execute_script(
                    "const li = document.querySelector('#lesson-code li[aria-current=step]');"
                    "return getComputedStyle(li, '::marker').color"), "rgb(0, 0, 0)")
                if k == last and not lit.startswith("Ergebnis"):
                    fail(f"{what}: the last step lights {lit!r}")
                if sentence.startswith("Rückweg bei"):
                    side = sentence.split(": ", 1)[1].split(" ")[0]
                    if side not in SIDES or not lit.strip().startswith(side):
                        fail(f"{what}, step {k}: '{sentence}' lights {lit!r}")
            # Saved, the page's SVG is the CLI's picture, byte for byte.
            name = chromium_page.picture_name(steps, "svg", k)
            expect(f"{what}: the saved lesson", saved(name, element("lesson-svg").click), svg)

    # The player's keys, whichever control has the focus; Escape leaves for the window.
    load("?run=create=5,place=6,solve&step=0")
    # The skip link to the wave view goes with the window's field it points into.
    expect("the skip link in the lesson", element("skip").is_displayed() or
           driver.execute_script("return !document.getElementById('skip').hidden"), False)
    forward, last, first = element("lesson-forward"), element("lesson-last"), element("lesson-first")
    expect("at step 0, Anfang", first.is_enabled(), False)
    def key(k):
        ActionChains(driver).send_keys(k).perform()

    def focused_id():
        return driver.execute_script("return document.activeElement.id")

    for focused in ("lesson-forward", "lesson-speed"):
        driver.execute_script(f"document.getElementById('{focused}').focus()")
        key(Keys.HOME)
        expect("Home", text("lesson-counter"), "Schritt 0 von 248")
        key(Keys.ARROW_RIGHT)
        expect(f"Right on {focused}", text("lesson-counter"), "Schritt 1 von 248")
        expect("the focus after Right", focused_id(), focused)
        key(Keys.ARROW_LEFT)
        key(Keys.ARROW_LEFT)
        expect("Left at the start", text("lesson-counter"), "Schritt 0 von 248")
        key(Keys.END)
        expect("End", text("lesson-counter"), "Schritt 248 von 248")
        expect("at the end, Weiter", forward.is_enabled(), False)
        expect("at the end, Ende", last.is_enabled(), False)
        expect("at the end, Anfang", first.is_enabled(), True)
        expect("the focus at the end", focused_id(), "lesson-play" if focused == "lesson-forward" else focused)
        key(Keys.SPACE)
        expect(f"Space on {focused}", text("lesson-play"), "Anhalten")
        key(Keys.SPACE)
        expect("Space again", text("lesson-play"), "Abspielen")
        expect("the box after Space", element("lesson-by-cell").is_selected(), False)
        expect("the speed after the arrows", element("lesson-speed").get_attribute("value"), "5")
    # A focused switch takes Space and Enter: it is switched, and the player stays still.
    for switch, state in (("lesson-by-cell", lambda: element("lesson-by-cell").is_selected()),
                          ("lesson-all-paths", lambda: element("lesson-all-paths").is_selected()),
                          ("lesson-practise",
                           lambda: element("lesson-practise").get_attribute("aria-pressed") == "true")):
        for pressed in (Keys.SPACE, Keys.ENTER):
            driver.execute_script(f"document.getElementById('{switch}').focus()")
            was = state()
            key(pressed)
            expect(f"{switch} after {pressed!r}", state(), not was)
            expect(f"the player after {pressed!r} on {switch}",
                   driver.execute_script("return document.getElementById('lesson-play').textContent"),
                   "Abspielen")
    key(Keys.ESCAPE) if element("lesson-practise").get_attribute("aria-pressed") == "true" else None
    driver.execute_script("document.getElementById('lesson-forward').focus()")
    # Stepped there, the field is what it is when opened there: each step repaints only what
    # changed.
    for keys, k in (([Keys.HOME] + [Keys.ARROW_RIGHT] * 40, 40), ([Keys.END], 248),
                    ([Keys.ARROW_LEFT] * 5, 243), ([Keys.HOME], 0)):
        for pressed in keys:
            key(pressed)
        _, _, fills, skip, names = cli_lesson(["create=5", "place=6", "solve"], k, False)
        painted = painted_fills()
        wrong = [c for c in range(2500) if c not in skip and painted[c] != fills[c]]
        if wrong:
            fail(f"stepped to {k}: {len(wrong)} cells differ from the CLI's, first {wrong[0]}")
        named = chromium_page.grid_names(driver, "#lesson-grid")
        misnamed = [c for c in range(2500) if named[c] != names[c] and
                    not (fills[c] == "#000000" and named[c].endswith(names[c]))]
        if misnamed:
            fail(f"stepped to {k}: {len(misnamed)} cells misnamed, first {misnamed[0]}")
    # Playing fast, the screen reader's region says a sentence a second at most, and last the
    # step it stopped at.
    driver.execute_script("""
        window.testSaid = [];
        const said = document.getElementById("lesson-said");
        new MutationObserver(() => window.testSaid.push(said.textContent))
          .observe(said, { childList: true, characterData: true, subtree: true });""")
    Select(element("lesson-speed")).select_by_value("40")
    element("lesson-play").click()
    time.sleep(2.5)
    element("lesson-play").click()
    time.sleep(1.1)
    said = driver.execute_script("return window.testSaid")
    stopped = f"{text('lesson-counter')}: {text('lesson-sentence')}"
    if not 2 <= len(said) <= 5 or said[-1] != stopped:
        fail(f"playing at 40 steps a second for 2.5 s said {said}, stopped at {stopped!r}")
    driver.execute_script("document.getElementById('lesson-forward').focus()")
    key(Keys.ESCAPE)
    expect("after Escape, the lesson", element("lesson").is_displayed(), False)
    expect("after Escape, the window", element("frame").is_displayed(), True)
    expect("after Escape, the address", driver.execute_script("return location.search"),
           "?run=create=5,place=6,solve")
    expect("after Escape, the focus", driver.execute_script("return document.activeElement.id"),
           "lesson-open")
    element("lesson-open").click()
    expect("opened by its button", text("lesson-counter"), "Schritt 0 von 248")
    element("lesson-leave").click()

    # The wave view in place: Home, End, Space and Escape, from any control.
    # (On the toggle itself, Space switches the view, as a switch takes it.)
    element("wave-shown").click()
    shown = element("wave-shown")
    driver.execute_script("document.getElementById('copy-link').focus()")
    key(Keys.SPACE)
    expect("Space pauses the wave, the box stays", shown.is_selected(), True)
    expect("Space pauses the wave", text("wave-play"), "Abspielen")
    key(Keys.HOME)
    expect("Home in the wave view", text("wave-counter"), "Welle 0 von 67")
    driver.execute_script("document.getElementById('cmd_CreateLab').focus()")
    key(Keys.END)
    expect("End in the wave view", text("wave-counter"), "Welle 67 von 67")
    key(Keys.SPACE)
    expect("Space on a button of the window in the wave view", driver.execute_script(
        "return location.search"), "?run=create=5,place=6,solve")
    key(Keys.ESCAPE)
    expect("Escape ends the wave view", shown.is_selected(), False)

    # Bad lesson steps in the address are named; the window starts without the lesson.
    for query, notice in (
            ("?run=create=5,place=6,solve&step=abc", "„abc“ ist kein Schritt der Lektion (eine Zahl ab 0)."),
            ("?run=create=5,place=6,solve&step=249",
             "Die Lektion hat die Schritte 0 bis 248; Schritt 249 gibt es nicht."),
            ("?run=create=5,place=6&step=3",
             "Die Adresse nennt einen Schritt der Lektion, doch ihre Schritte enden nicht mit solve."),
            ("?step=3", "Die Adresse nennt einen Schritt der Lektion, doch ihre Schritte enden nicht mit solve.")):
        load(query)
        expect(f"{query}: the notice", text("status"), notice)
        expect(f"{query}: the lesson", element("lesson").is_displayed(), False)

    # Full HD: cells of 20 pixels or more, numbers in them; the time to show one step.
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": 1920, "height": 1080, "deviceScaleFactor": 1, "mobile": False})
    load("?run=create=1799,place=1800,solve&step=0")
    width = driver.execute_script("return document.getElementById('lesson-field').getBoundingClientRect().width")
    inner = driver.execute_script("return [innerWidth, innerHeight]")
    if width < 1000:
        fail(f"at {inner[0]} x {inner[1]} the lesson's field is {width} pixels wide, cells under 20")
    expect("with numbers, no hint", element("lesson-numbers-hint").is_displayed(), False)
    # On a 1280 × 720 projector the 50 × 50 field's cells are too small: the lesson says how to
    # get the numbers, with its cells' size.
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": 1280, "height": 720, "deviceScaleFactor": 1, "mobile": False})
    driver.execute_script("dispatchEvent(new Event('resize'))")
    cell = driver.execute_script(
        "return Math.floor(document.getElementById('lesson-field').getBoundingClientRect().width / 50)")
    expect("the hint at 1280 × 720", text("lesson-numbers-hint"),
           f"Die Zahlen erscheinen ab 16 Pixeln je Feld, jetzt sind es {cell}: F11 füllt den "
           "Bildschirm; auch ein größeres Fenster oder ein kleineres Labyrinth hilft.")
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": 1920, "height": 1080, "deviceScaleFactor": 1, "mobile": False})
    driver.execute_script("dispatchEvent(new Event('resize'))")
    times = driver.execute_script("""
        const forward = document.getElementById("lesson-forward");
        const times = [];
        while (!forward.disabled) {
          const start = performance.now();
          forward.click();
          times.push(performance.now() - start);
        }
        return times;""")
    print(f"one step of the long maze's lesson shown at {inner[0]} x {inner[1]} with numbers: "
          f"{statistics.median(times):.2f} ms median over {len(times)} steps")
    # Reflow: at 400 % of a 1280 x 900 screen (320 x 225) and on a 390 px phone with classic
    # scroll bars, neither view scrolls sideways, nor the practice's panel.
    for width, height in ((320, 225), (390, 844)):
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
        for query in ("?run=create=5,place=6,solve", "?run=create=5,place=6,solve&step=3"):
            load(query)
            for practising in ((False, True) if "step" in query else (False,)):
                if practising:
                    element("lesson-practise").click()
                wide, room = driver.execute_script(
                    "return [document.documentElement.scrollWidth, document.documentElement.clientWidth]")
                if wide > room:
                    fail(f"{width} x {height}, {query}{', practising' if practising else ''}: "
                         f"{wide} px of content in {room} px")
    driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    # "Animation als APNG" and "… als GIF": a frame for each step of a short lesson (F three
    # cells from S on an empty field), each as long as a step at the speed chosen; the APNG's
    # frames are the steps as "PNG speichern" draws them, pixel for pixel, and Chromium shows it.
    from PIL import Image, ImageChops, ImageSequence  # noqa: E402 (only this part needs it)
    import io  # noqa: E402
    short = ["empty", "start=1:1", "finish=1:4", "solve"]
    last = len(subprocess.run([CLI, "run", "--lesson", *short], check=True, capture_output=True,
                              text=True).stdout.splitlines()) - 1
    base = "labyrinth-" + "-".join(s.replace("=", "").replace(":", "_") for s in short)
    pictures = {}
    for k in (0, last):
        load("?run=" + ",".join(short) + f"&step={k}")
        pictures[k] = Image.open(io.BytesIO(saved(f"{base}-schritt{k}.png", element("lesson-png").click))).convert("RGB")
    Select(element("lesson-speed")).select_by_index(0)
    tick = driver.execute_script("return 1000 / Number(document.getElementById('lesson-speed').value)")
    for button, ending in (("lesson-apng", "png"), ("lesson-gif", "gif")):
        data = saved(f"{base}-schritte0-{last}.{ending}", element(button).click)
        with Image.open(io.BytesIO(data)) as animation:
            frames = [(frame.convert("RGB"), frame.info.get("duration")) for frame in ImageSequence.Iterator(animation)]
        expect(f"{ending}: frames", len(frames), last + 1)
        expect(f"{ending}: each frame's time", {d for _, d in frames}, {round(tick)})
        if ending == "png":
            for k, picture in pictures.items():
                expect(f"apng frame {k} is the step's PNG",
                       ImageChops.difference(frames[k][0], picture).getbbox(), None)
            shown = driver.execute_async_script(
                "const done = arguments[1], image = new Image();"
                "image.onload = () => done([image.naturalWidth, image.naturalHeight]);"
                "image.onerror = () => done(null);"
                "image.src = 'data:image/apng;base64,' + arguments[0];", base64.b64encode(data).decode())
            expect("Chromium shows the APNG", shown, list(pictures[0].size))
    expect("the button is itself again", element("lesson-gif").text, "Animation als GIF")

    if SHOT:
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": 1440, "height": 900, "deviceScaleFactor": 1, "mobile": False})
        load("?run=create=5,place=6,solve&step=150")
        driver.save_screenshot(SHOT)
    problems = console_problems(driver)
    if problems:
        fail(f"the console reported: {problems}")
finally:
    driver.quit()
    server.shutdown()
print("PASS: the page's lesson is the CLI's, step for step and cell for cell; its keys, its "
      "address and its pictures work")
