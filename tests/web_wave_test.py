#!/usr/bin/python3
"""The page's wave view, address and pictures in a real headless Chromium: for every maze of
tests/wave_mazes.json, loaded from its ?run= address, the cells Chromium's accessibility tree
names at several fronts are those labyrinth-cli numbers up to that front, the counter and the
announcer say each step, the arrow keys step, and the saved SVG is labyrinth-cli's byte for
byte (plain, and with --wave at the last front); the address follows every click without new
history entries, bad addresses are named and nothing is replayed, "Link kopieren" copies the
address, and "PNG speichern" saves the field at twice its size. Prints the time to paint one
front (median over the long maze's fronts), and the canvas stepped to a front equals one painted whole there.

Usage: web_wave_test.py SITE_DIR LABYRINTH_CLI WAVE_MAZES.json [SCREENSHOT.png]"""

import json
import statistics
import sys
import time
import xml.etree.ElementTree as ElementTree

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import chromium_page
import expected_cells
from chromium_page import chromium, console_problems, ready, serve
from expected_cells import fail, names

SITE, CLI, MAZES = sys.argv[1:4]
SHOT = sys.argv[4] if len(sys.argv) > 4 else None
SVG = "{http://www.w3.org/2000/svg}"


def expect(what, got, wanted):
    if got != wanted:
        fail(f"{what}: {got!r} instead of {wanted!r}")


server, site_address = serve(SITE)
driver = chromium()
downloads = chromium_page.allow_downloads(driver)
driver.execute_cdp_cmd("Browser.grantPermissions",
                       {"origin": site_address.rstrip("/"),
                        "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})


def load(query):
    chromium_page.load_page(driver, site_address, query)


def element(name):
    return driver.find_element(By.ID, name)


def text(name):
    return element(name).text


def grid_names():
    return chromium_page.grid_names(driver)


def first_wrong(got, wanted):
    for k, (a, b) in enumerate(zip(got, wanted)):
        if a != b:
            return f"row {k // 50}, column {k % 50}: {a!r} instead of {b!r}"
    return None if len(got) == len(wanted) else f"{len(got)} cells instead of {len(wanted)}"


def named(steps, ending):
    """The name the page gives a picture of these steps."""
    return chromium_page.picture_name(steps, ending)


def saved(name, before):
    data = chromium_page.saved(downloads.name, name, before)
    if data is None:
        fail(f"nothing was saved as {name}")
    return data


def announced():
    return driver.execute_script("return document.getElementById('announcer').textContent")


try:
    with open(MAZES, encoding="utf-8") as f:
        mazes = json.load(f)
    step_times = []
    for maze in mazes:
        what, steps = maze["what"], maze["steps"]
        j = expected_cells.cli_json(CLI, *steps)
        _, numbers, highest = expected_cells.wave_numbers(j)
        load("?run=" + ",".join(steps))
        expect(f"{what}: the address", driver.execute_script("return location.search"),
               "?run=" + ",".join(steps))
        expect(f"{what}: the status", text("status"),
               "" if j["solves"][-1] == "found" else "Keine Lösung möglich!")
        problem = first_wrong(grid_names(), names(j["cells"]))
        if problem:
            fail(f"{what}: replayed from the address, {problem}")
        svg = saved(named(steps, "svg"), element("save-svg").click).decode()
        expect(f"{what}: the saved SVG", svg, expected_cells.cli_output(CLI, "--svg", *steps))

        # The toggle starts the player; Home holds it at front 0 (where "Erste" is disabled, so
        # a click on it could come while the player is still there and do nothing); the arrow
        # keys step.
        element("wave-shown").click()
        element("wave-play").send_keys(Keys.HOME)
        expect(f"{what}: the counter", text("wave-counter"), f"Welle 0 von {highest}")
        forward = element("wave-forward")
        at = 0
        for k in sorted({0, min(1, highest), highest // 2, highest}):
            while at < k:
                if k == highest:
                    element("wave-last").click()
                    at = highest
                else:
                    forward.send_keys(Keys.ARROW_RIGHT)
                    at += 1
            expect(f"{what}: the counter at front {k}", text("wave-counter"), f"Welle {k} von {highest}")
            problem = first_wrong(grid_names(), expected_cells.wave_names(j, k))
            if problem:
                fail(f"{what}, front {k}: {problem}")
        if highest >= 2:
            # At the last front "Weiter" can do nothing and is disabled: the keys go to "Zurück".
            element("wave-back").send_keys(Keys.ARROW_LEFT)
            expect(f"{what}: a step back", text("wave-counter"), f"Welle {highest - 1} von {highest}")
            front_one = sum(1 for n in numbers if n == 1)
            element("wave-first").click()
            forward.send_keys(Keys.ARROW_RIGHT)
            expect(f"{what}: said at front 1", announced(),
                   f"Welle 1: {front_one} {'Feld' if front_one == 1 else 'Felder'}")
            # A picture of the wave part-way: the fronts up to the one shown, no path yet.
            element("wave-last").click()
            for _ in range(highest // 2):
                element("wave-back").send_keys(Keys.ARROW_LEFT)
            middle = ElementTree.fromstring(saved(named(steps, "svg"), element("save-svg").click))
            fronts = [g.get("id") for g in middle.iter(SVG + "g") if (g.get("id") or "").startswith("front-")]
            expect(f"{what}: the SVG's fronts at {highest - highest // 2}", fronts,
                   [f"front-{n}" for n in range(1, highest - highest // 2 + 1)])
            element("wave-last").click()
        expect(f"{what}: said at the end", announced(),
               f"Weg gefunden: {j['path_cells'][-1]} Feld{'' if j['path_cells'][-1] == 1 else 'er'}"
               if j["solves"][-1] == "found"
               else f"Keine Lösung möglich: die Welle endet bei {highest}")
        svg = saved(named(steps, "svg"), element("save-svg").click).decode()
        expect(f"{what}: the saved SVG of the wave", svg,
               expected_cells.cli_output(CLI, "--svg", "--wave", *steps))
        if highest > 100:
            # The time to paint one front, every front of a long maze in turn.
            step_times = driver.execute_script("""
                const forward = document.getElementById('wave-forward'), times = [];
                document.dispatchEvent(new KeyboardEvent('keydown', { key: 'Home' }));
                for (let k = 1; k <= arguments[0]; ++k) {
                  const start = performance.now();
                  forward.click();
                  times.push(performance.now() - start);
                }
                return times;""", highest)
            # Stepping repaints only the cells that change: the canvas at a front reached step
            # by step, back and forth, equals one painted whole (?redraw=full) at that front.
            def canvas_at(query, there):
                load(query)
                element("wave-shown").click()
                return driver.execute_async_script("""
                    const [path, done] = [arguments[0], arguments[arguments.length - 1]];
                    const byId = (id) => document.getElementById(id);
                    // Home, as "Erste" is disabled while the player is still at front 0.
                    document.dispatchEvent(new KeyboardEvent('keydown', { key: 'Home' }));
                    for (const step of path) byId(step).click();
                    const canvas = byId('LabCells');
                    const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
                    crypto.subtle.digest('SHA-256', pixels).then((d) =>
                      done(Array.from(new Uint8Array(d), (b) => b.toString(16).padStart(2, '0')).join('')));""",
                    there)
            k = highest // 2
            stepped = canvas_at("?run=" + ",".join(steps),
                                ["wave-last"] + ["wave-back"] * (highest - k - 3) + ["wave-first"]
                                + ["wave-forward"] * k)
            whole = canvas_at("?run=" + ",".join(steps) + "&redraw=full", ["wave-forward"] * k)
            expect(f"{what}: the canvas at front {k} stepped against painted whole", stepped, whole)
            if SHOT:
                element("wave-first").click()
                for _ in range(highest // 2):
                    element("wave-forward").send_keys(Keys.ARROW_RIGHT)
                driver.save_screenshot(SHOT)
        # Unchecked, the window's own picture and names come back.
        element("wave-shown").click()
        problem = first_wrong(grid_names(), names(j["cells"]))
        if problem:
            fail(f"{what}: after the view, {problem}")
        print(f"{what}: {highest} fronts named, counted and said as labyrinth-cli numbers them")
    if not step_times:
        fail("no maze of the table has a long wave")
    print(f"one front painted and named: median {statistics.median(step_times):.2f} ms, "
          f"longest {max(step_times):.2f} ms over {len(step_times)} fronts")

    # The address follows each click, in place.
    load("?seed=5")
    history = driver.execute_script("return history.length")
    for button, search in (("cmd_CreateLab", "?run=create=5"), ("cmd_CreateStarFin", "?run=create=5,place=6"),
                           ("cmd_WorkLab", "?run=create=5,place=6,solve")):
        element(button).click()
        expect(f"the address after {button}", driver.execute_script("return location.search"), search)
    expect("history entries", driver.execute_script("return history.length"), history)
    element("copy-link").click()
    WebDriverWait(driver, 5).until(lambda d: announced() == "Link kopiert")
    expect("the button after copying", text("copy-link"), "Link kopiert")
    # The speed's unit in the singular and the plural.
    for value, shown in (("1", "1 Welle/s"), ("2", "2 Wellen/s")):
        driver.execute_script("const s = document.getElementById('wave-speed'); s.disabled = false;"
                              "s.value = arguments[0]; s.dispatchEvent(new Event('input'));", value)
        expect(f"speed {value}", text("wave-speed-shown"), shown)
    driver.execute_script("const s = document.getElementById('wave-speed'); s.value = 20;"
                          "s.dispatchEvent(new Event('input')); s.disabled = true;")
    copied = driver.execute_async_script("navigator.clipboard.readText().then(arguments[0])")
    expect("the link copied", copied, site_address + "index.html?run=create=5,place=6,solve")
    # From the keyboard: Tab from the last button reaches the field's cursor, the next the
    # toggle, Space checks it, Tab goes on to the player, whose buttons Enter presses. With less
    # motion asked for, the wave waits at front 0, where "Erste" and "Zurück" can do nothing and
    # are passed over; the play button names what it does next.
    active = lambda: driver.switch_to.active_element.get_attribute("id")
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": [
        {"name": "prefers-reduced-motion", "value": "reduce"}]})
    element("cmd_WorkLab").send_keys(Keys.TAB)
    expect("focus after the buttons", driver.switch_to.active_element.get_attribute("role"), "gridcell")
    driver.switch_to.active_element.send_keys(Keys.TAB)
    expect("focus after the field", active(), "wave-shown")
    driver.switch_to.active_element.send_keys(Keys.SPACE)
    expect("Space on the toggle", element("wave-shown").is_selected(), True)
    expect("at front 0", text("wave-counter"), "Welle 0 von 67")
    expect("Erste and Zurück at front 0", [element(b).is_enabled() for b in ("wave-first", "wave-back")],
           [False, False])
    driver.switch_to.active_element.send_keys(Keys.TAB)
    expect("focus after the toggle", active(), "wave-play")
    expect("the play button, waiting", text("wave-play"), "Abspielen")
    driver.switch_to.active_element.send_keys(Keys.ENTER)
    expect("the play button, playing", text("wave-play"), "Anhalten")
    WebDriverWait(driver, 5).until(lambda d: element("wave-first").is_enabled())
    driver.switch_to.active_element.send_keys(Keys.ENTER)
    expect("the play button, paused", text("wave-play"), "Abspielen")
    driver.switch_to.active_element.send_keys(Keys.TAB)
    driver.switch_to.active_element.send_keys(Keys.TAB)
    expect("focus two on", active(), "wave-last")
    driver.switch_to.active_element.send_keys(Keys.ENTER)
    expect("Enter on Letzte", text("wave-counter"), "Welle 67 von 67")
    expect("Weiter and Letzte at the last front",
           [element(b).is_enabled() for b in ("wave-forward", "wave-last")], [False, False])
    expect("the focus, handed on from Letzte", active(), "wave-play")
    # With the view on, the edit switch takes Space all the same.
    element("edit-mode").send_keys(Keys.SPACE)
    expect("Space on Bearbeiten with the view on", element("edit-mode").is_selected(), True)
    element("edit-mode").send_keys(Keys.SPACE)
    expect("Space on Bearbeiten again", element("edit-mode").is_selected(), False)
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})
    png = saved("labyrinth-create5-place6-solve.png", element("save-png").click)
    # A cell of front 1 off the path, in the colour the SVG gives front 1, and the ground.
    j = expected_cells.cli_json(CLI, "create=5", "place=6", "solve")
    cells, numbers, _ = expected_cells.wave_numbers(j)
    cell = next(k for k, n in enumerate(numbers) if n == 1 and cells[k] != "X")
    wave_svg = ElementTree.fromstring(expected_cells.cli_output(CLI, "--svg", "--wave", "create=5", "place=6", "solve"))
    front_one = next(g.get("fill") for g in wave_svg.iter(SVG + "g") if g.get("id") == "front-1")
    colours = driver.execute_async_script("""
        const [data, points] = arguments, done = arguments[arguments.length - 1], image = new Image();
        image.onload = () => {
          const canvas = document.createElement('canvas');
          canvas.width = image.width; canvas.height = image.height;
          const context = canvas.getContext('2d', { willReadFrequently: true });
          context.drawImage(image, 0, 0);
          done([image.width, image.height, ...points.map(([x, y]) => '#' + Array.from(
            context.getImageData(x, y, 1, 1).data.slice(0, 3), (c) => c.toString(16).padStart(2, '0')).join(''))]);
        };
        image.src = 'data:image/png;base64,' + data;""",
        __import__("base64").b64encode(png).decode(),
        [[0, 0], [(10 + cell % 50 * 10 + 5) * 2, (10 + cell // 50 * 10 + 5) * 2]])
    expect("the PNG's size, ground and a cell of front 1", colours, [1028, 1038, "#efefef", front_one])

    # Bad addresses: named, nothing replayed, the page usable from a new maze.
    for query, named in (("plaze", "„plaze“ als Schritt 1"), ("create=abc", "„create=abc“ als Schritt 1"),
                         ("create,place=4294967296", "„place=4294967296“ als Schritt 2"),
                         ("create,solve=3", "„solve=3“ als Schritt 2"), ("create,,solve", "„“ als Schritt 2"),
                         ("solve", "Schritt 1 „solve“"), ("create,place,place", "Schritt 3 „place“"),
                         # Bytes that have no place in a step are named, in the step they are in.
                         ("create=5,place=6%00,solve", "„place=6\\x00“ (mit dem Steuerzeichen U+0000) als Schritt 2"),
                         ("create%0Afoo,place", "„create\\x0afoo“ (mit dem Steuerzeichen U+000A) als Schritt 1"),
                         ("create,pl%E2%80%8Bace", "„pl\\u200bace“ (mit dem unsichtbaren Zeichen U+200B) als Schritt 2"),
                         # A long wrong step is quoted in part.
                         ("create,x" + "y" * 1000, "„x" + "y" * 39 + "…“ als Schritt 2"),
                         # What a step refused needs, as labyrinth-cli says it, in German.
                         ("empty,finish=5:5,solve", "Schritt 3 „solve“ der Adresse kommt zu früh: er braucht "
                          "einen Start: erst start=ZEILE:SPALTE."),
                         ("empty,wall=0:3", "Schritt 2 „wall=0:3“ der Adresse passt nicht auf dieses Feld: er "
                          "braucht ein Feld innerhalb des Rings: Zeilen und Spalten 1 bis 48, nicht 0:3."),
                         # A maze code cut short or changed is damaged, and said so.
                         ("maze=" + "A" * 700, "Schritt 1 „maze=" + "A" * 35 + "…“ der Adresse: der "
                          "Labyrinth-Code ist beschädigt: er hat 700 Zeichen, ein ganzer 768."),
                         ("maze=" + "A" * 10 + "." + "A" * 757, "Schritt 1 „maze=AAAAAAAAAA." + "A" * 24 +
                          "…“ der Adresse: der Labyrinth-Code ist beschädigt: Zeichen 11 („.“) kommt in "
                          "keinem Code vor."),
                         # More than a replay takes: too many steps, or too long a text.
                         ("create" + ",solve" * 16384, "Die Adresse nennt 16.385 Schritte; nachgespielt werden höchstens 1.000."),
                         ("create=" + "1" * 130000, "Die Schritte der Adresse sind 130.007 Zeichen lang; nachgespielt werden höchstens 18.000.")):
        load(f"?run={query}")
        if named not in text("status") or "Nichts wurde nachgespielt." not in text("status"):
            fail(f"?run={query}: the status says {text('status')!r}")
        expect(f"?run={query}: the cells", set(grid_names()), {"leer"})
        expect(f"?run={query}: the buttons", [element(n).is_enabled() for n in
                                              ("cmd_CreateLab", "cmd_CreateStarFin", "cmd_WorkLab")],
               [True, False, False])
    # The pointer's cell tells its name as the wave stands, after a step too, and nothing once
    # the view ends.
    load("?run=create=5,place=6,solve")
    element("wave-shown").click()
    element("wave-play").send_keys(Keys.HOME)
    j = expected_cells.cli_json(CLI, "create=5", "place=6", "solve")
    _, numbers, _ = expected_cells.wave_numbers(j)
    cell = numbers.index(1)
    row, col = cell // 50, cell % 50
    ActionChains(driver).move_to_element_with_offset(
        element("LabCells"), 10 + col * 10 + 5 - 514 / 2, 10 + row * 10 + 5 - 519 / 2).perform()
    title = lambda: element("LabCells").get_attribute("title")
    expect("the pointer's cell at front 0", title(), f"Zeile {row + 1}, Spalte {col + 1}: leer")
    # Stepped from the keyboard, so that the pointer stays on the cell.
    element("wave-forward").send_keys(Keys.ARROW_RIGHT)
    expect("the pointer's cell at front 1", title(), f"Zeile {row + 1}, Spalte {col + 1}: Welle 1")
    element("wave-shown").send_keys(Keys.ESCAPE)  # Space plays or pauses in the view
    expect("the view ended", element("wave-shown").is_selected(), False)
    expect("the pointer's cell after the view", title(), "")

    # Steps without seeds count on from the first, as labyrinth-cli run's do.
    load("?run=create,place,solve")
    seeds = driver.execute_script("return location.search")
    found = __import__("re").fullmatch(r"\?run=create=(\d+),place=(\d+),solve", seeds)
    if not found or int(found.group(2)) != int(found.group(1)) + 1:
        fail(f"?run=create,place,solve replayed as {seeds}")
    # The page's own address stays one it can replay: past the steps an address takes, it
    # holds the fewest that make the maze shown, the first create kept since a maze drawn after
    # another comes out otherwise. (Clicked from a long address, since Chromium drops address
    # changes that come faster than a person clicks.)
    pairs = [f"create={7 + 2 * i},place={8 + 2 * i}" for i in range(499)]
    load("?run=" + ",".join(pairs) + ",solve")
    expect("the status of 999 steps", text("status"), "")
    element("cmd_WorkLab").click()
    steps = driver.execute_script("return location.search")[len("?run="):].split(",")
    expect("the address of 1,000 steps", (len(steps), steps[-2:]), (1000, ["solve", "solve"]))
    element("cmd_WorkLab").click()
    expect("the address of 1,001 steps", driver.execute_script("return location.search"),
           "?run=create=7,create=1003,place=1004,solve")
    shown = grid_names()
    driver.refresh()
    WebDriverWait(driver, 10).until(ready)
    expect("the status after reloading it", text("status"), "")
    problem = first_wrong(grid_names(), shown)
    if problem:
        fail(f"the compact address reloaded: {problem}")
    expect("console errors and warnings", console_problems(driver), [])
    print("PASS: the wave in every maze of the table, the address, the link, the pictures, bad addresses")
finally:
    driver.quit()
    server.shutdown()
