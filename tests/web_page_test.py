#!/usr/bin/python3
"""The page in a real headless Chromium (Debian's, driven by selenium): the window's buttons,
places and enabled states, the cells after create, place and solve for a table of seeds read
through the ARIA grid and compared with labyrinth-cli, the partial redraw against a full one
pixel for pixel, the module's SVG against labyrinth-cli's, the dialog, the keyboard walk, and
no console message; the network is off but for 127.0.0.1. Timings are taken from outside the
page, by scripts of this test.

Usage: web_page_test.py SITE_DIR LABYRINTH_CLI [SCREENSHOT.png]"""

import os
import re
import sys
import tempfile

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import chromium_page
import expected_cells
from chromium_page import (chromium, console_problems, copy_site, load_ms, ready, serve,
                           time_loads)
from expected_cells import fail, names

SITE, CLI = sys.argv[1], sys.argv[2]
SHOT = sys.argv[3] if len(sys.argv) > 3 else None


def cli_json(*steps):
    return expected_cells.cli_json(CLI, *steps)


def seeds_where(wanted):
    return expected_cells.seed_where(CLI, wanted)


def touching(j):
    (a, b), (c, d) = j["start"], j["finish"]
    return abs(a - c) + abs(b - d) == 1


server, site_address = serve(SITE)
base = site_address + "index.html"
driver = chromium()


time_loads(driver)


def load(query=""):
    driver.get(base + query)
    WebDriverWait(driver, 10).until(ready)


def button(name):
    return driver.find_element(By.ID, name)


def accessible(role):
    """The nodes of Chromium's own accessibility tree under the grid with this role, in order."""
    document = driver.execute_cdp_cmd("DOM.getDocument", {"depth": 0})
    grid = driver.execute_cdp_cmd("DOM.querySelector",
                                  {"nodeId": document["root"]["nodeId"], "selector": "#grid"})
    return driver.execute_cdp_cmd("Accessibility.queryAXTree",
                                  {"nodeId": grid["nodeId"], "role": role})["nodes"]


def grid_names():
    return chromium_page.grid_names(driver)


def picture():
    return driver.execute_script("return document.getElementById('LabCells').toDataURL()")


def states():
    return [button(n).is_enabled() for n in ("cmd_CreateLab", "cmd_CreateStarFin", "cmd_WorkLab")]


def dialog_open():
    return driver.execute_script("return document.getElementById('message').open")


def click_at(element):
    # As a person clicks: at the element's place, whatever is there.
    ActionChains(driver).move_to_element(element).click().perform()


def expect(what, got, wanted):
    if got != wanted:
        fail(f"{what}: {got!r} instead of {wanted!r}")


try:
    load("?seed=1")
    expect("title", driver.title, "Labyrinth")
    layout = {"cmd_CreateLab": ("Labyrinth Erzeugen", 8, 520, 240, 28),
              "cmd_WorkLab": ("Labyrinth Lösen", 8, 560, 496, 28),
              "cmd_CreateStarFin": ("Start/Zielmarke Setzen", 264, 520, 240, 28)}
    for name, (caption, *rect) in layout.items():
        box = driver.execute_script(
            "const r = arguments[0].getBoundingClientRect(); return [r.left, r.top, r.width, r.height]",
            button(name))
        expect(f"{name} caption", button(name).text, caption)
        expect(f"{name} place and size", [round(v) for v in box], rect)
    expect("the grid", [(node["role"]["value"], node["name"]["value"]) for node in accessible("grid")],
           [("grid", "Labyrinth")])
    expect("grid rows", len(accessible("row")), 50)
    expect("blank start", grid_names(), ["leer"] * 2500)
    expect("buttons at start", states(), [True, False, False])
    blank = picture()
    click_at(button("cmd_CreateStarFin"))
    click_at(button("cmd_WorkLab"))
    expect("picture after clicks on disabled buttons", picture() == blank, True)

    solvable = seeds_where(lambda j: j["solves"] == ["found"])
    unsolvable = seeds_where(lambda j: j["solves"] == ["no solution"])
    marks_touch = seeds_where(touching)
    for seed in (solvable, unsolvable, marks_touch):
        load(f"?seed={seed}")
        create, place = f"create={seed}", f"place={seed + 1}"
        click_at(button("cmd_CreateLab"))
        expect(f"seed {seed} after create", grid_names(), names(cli_json(create)["cells"]))
        expect("buttons after create", states(), [True, True, False])
        if picture() == blank:
            fail("no walls drawn after create")
        click_at(button("cmd_CreateStarFin"))
        expect(f"seed {seed} after place", grid_names(), names(cli_json(create, place)["cells"]))
        expect("buttons after place", states(), [True, False, True])
        marked = picture()
        solved = cli_json(create, place, "solve")
        click_at(button("cmd_WorkLab"))
        if solved["solves"] == ["found"]:
            expect("dialog after a found path", dialog_open(), False)
            expect(f"seed {seed} after solve", grid_names(), names(solved["cells"]))
            after = picture()
            click_at(button("cmd_WorkLab"))
            expect("picture after solving again", picture() == after, True)
        else:
            expect("dialog after no solution", dialog_open(), True)
            text = driver.find_element(By.ID, "message-text").text
            expect("message", text, "Keine Lösung möglich!")
            expect("dialog title", driver.find_element(By.ID, "message-title").text, "labyrinth")
            expect("focus in the dialog", driver.switch_to.active_element.get_attribute("id"), "message-ok")
            driver.switch_to.active_element.send_keys(Keys.RETURN)
            expect("dialog after Return", dialog_open(), False)
            expect("picture after a failed solve", picture() == marked, True)
            expect("cells after a failed solve", grid_names(), names(cli_json(create, place)["cells"]))
            click_at(button("cmd_WorkLab"))
            driver.switch_to.active_element.send_keys(Keys.ESCAPE)
            expect("dialog after Escape", dialog_open(), False)
        expect("buttons after solve", states(), [True, False, True])

    # The partial redraw against painting everything, after each click, pixel for pixel.
    def pictures(query, seed):
        load(query)
        shots = []
        for name in ("cmd_CreateLab", "cmd_CreateStarFin", "cmd_WorkLab", "cmd_CreateLab",
                     "cmd_CreateStarFin", "cmd_WorkLab"):
            button(name).click()
            if dialog_open():
                driver.switch_to.active_element.send_keys(Keys.ESCAPE)
            shots.append((name, picture()))
        return shots
    for seed in (solvable, unsolvable, marks_touch):
        partial, full = pictures(f"?seed={seed}", seed), pictures(f"?seed={seed}&redraw=full", seed)
        for step, ((name, got), (_, wanted)) in enumerate(zip(partial, full)):
            if got != wanted:
                fail(f"seed {seed}, click {step + 1} ({name}): the partial redraw differs from a full one")
        if len(set(shot for _, shot in partial)) < 4:
            fail(f"seed {seed}: the clicks changed the picture only {len(set(partial))} times")

    # The module's SVG writer, in a module of its own next to the page's: byte for byte what
    # labyrinth-cli run --svg prints for the same steps.
    for seed in (solvable, unsolvable):
        svg = driver.execute_async_script("""
            const [seed, done] = arguments;
            createLabyrinthMaze().then((m) => {
              const session = m._labNewSession(1, seed);
              m._labCreate(session); m._labPlace(session); m._labSolve(session);
              done(m.UTF8ToString(m._labSvg(session, -1)));
            });""", seed)
        wanted = expected_cells.cli_output(CLI, "--svg", f"create={seed}", f"place={seed + 1}", "solve")
        expect(f"the module's SVG for seed {seed}", svg, wanted)

    # The keyboard walk: the focus starts on the first button, as in the window; Space, Tab,
    # Return, keypad Enter.
    load(f"?seed={solvable}")
    expect("first focus", driver.switch_to.active_element.get_attribute("id"), "cmd_CreateLab")
    ActionChains(driver).send_keys(Keys.SPACE).perform()
    ActionChains(driver).send_keys(Keys.TAB).perform()
    expect("focus after Tab", driver.switch_to.active_element.get_attribute("id"), "cmd_CreateStarFin")
    ActionChains(driver).send_keys(Keys.RETURN).perform()
    expect("focus after placing", driver.switch_to.active_element.get_attribute("id"), "cmd_WorkLab")
    ActionChains(driver).send_keys(Keys.ENTER).perform()
    create, place = f"create={solvable}", f"place={solvable + 1}"
    expect("cells after the keyboard walk", grid_names(), names(cli_json(create, place, "solve")["cells"]))
    if SHOT:
        driver.execute_script("window.scrollTo(0, 0)")
        driver.save_screenshot(SHOT)

    # Figures, not assertions: load to the painted window, clicks to their painted result, in
    # the page and as the browser's event timing sees it (click to the next paint; it reports
    # only clicks that took 16 ms or more, in steps of 8 ms).
    load(f"?seed={solvable}")
    page_load_ms = load_ms(driver)
    # A click's start, seen first of all (capture on the document); its handler's end, seen by
    # a listener added after the page's own; its painted result, the next frame.
    driver.execute_script("""
        window.testClicks = [];
        let began = 0;
        document.addEventListener("click", () => { began = performance.now(); }, true);
        for (const [id, step] of [["cmd_CreateLab", "create"], ["cmd_CreateStarFin", "place"],
                                  ["cmd_WorkLab", "solve"]])
          document.getElementById(id).addEventListener("click", () => {
            const handled = performance.now() - began, start = began;
            requestAnimationFrame(() =>
              window.testClicks.push({ step, handled, ms: performance.now() - start }));
          });
        window.slowPaints = [];
        new PerformanceObserver((list) => {
          for (const entry of list.getEntries())
            if (entry.name === "click") window.slowPaints.push([entry.target.id, entry.duration]);
        }).observe({ type: "event", durationThreshold: 16 });""")
    for _ in range(10):
        for name in ("cmd_CreateLab", "cmd_CreateStarFin", "cmd_WorkLab"):
            button(name).click()
        if dialog_open():
            driver.switch_to.active_element.send_keys(Keys.ESCAPE)
    WebDriverWait(driver, 5).until(lambda d: len(d.execute_script("return window.testClicks")) >= 30)
    clicks = driver.execute_script("return window.testClicks")
    def median(step, key):
        values = sorted(c[key] for c in clicks if c["step"] == step)
        return values[len(values) // 2]
    print(f"page load to painted window {page_load_ms:.0f} ms; click to the next frame (handler alone), "
          "medians of 10: " + ", ".join(f"{s} {median(s, 'ms'):.1f} ms ({median(s, 'handled'):.1f})"
                                        for s in ("create", "place", "solve")))
    slow = driver.execute_script("return window.slowPaints")
    print("clicks painted 16 ms or more after the click, of 10: " + ", ".join(
        f"{step} {sum(1 for target, _ in slow if target == name)}"
        + "".join(f" {ms:.0f}" for target, ms in sorted(slow, key=lambda e: e[1]) if target == name)
        for step, name in (("create", "cmd_CreateLab"), ("place", "cmd_CreateStarFin"),
                           ("solve", "cmd_WorkLab"))))

    expect("console errors and warnings", console_problems(driver), [])

    # While the module loads (over a slow connection here) the page says so and no button can
    # be clicked; then the first one takes the focus. The module comes inside its loader script,
    # which holds up the page's load event, so this browser does not wait for that event.
    impatient = chromium(page_load="none")
    try:
        impatient.execute_cdp_cmd("Network.enable", {})
        impatient.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": False, "latency": 2000, "downloadThroughput": 50000, "uploadThroughput": 50000})
        impatient.get(base + f"?seed={solvable}")
        WebDriverWait(impatient, 30).until(lambda d: d.execute_script(
            "return document.getElementById('status') !== null"))
        if ready(impatient):
            fail("the module was ready before the slow connection could deliver it")
        status_text = lambda: impatient.find_element(By.ID, "status").text
        expect("status while loading", status_text(), "Labyrinth wird geladen …")
        slow_states = lambda: [impatient.find_element(By.ID, n).is_enabled()
                               for n in ("cmd_CreateLab", "cmd_CreateStarFin", "cmd_WorkLab")]
        expect("buttons while loading", slow_states(), [False, False, False])
        ActionChains(impatient).move_to_element(impatient.find_element(By.ID, "cmd_CreateLab")).click().perform()
        WebDriverWait(impatient, 30).until(ready)
        expect("buttons once loaded", slow_states(), [True, False, False])
        expect("status once loaded", status_text(), "")
        expect("focus once loaded", impatient.switch_to.active_element.get_attribute("id"), "cmd_CreateLab")
        cells = impatient.execute_script("return [...document.querySelectorAll('#grid [role=gridcell]')]"
                                         ".map((c) => c.getAttribute('aria-label'))")
        expect("a click while loading drew nothing", cells, ["leer"] * 2500)
    finally:
        impatient.quit()

    # A seed that is none: named on the page, and nothing is drawn from it.
    for query, said in (("abc", "„abc“ ist kein Startwert (eine Zahl von 0 bis 4294967295)."),
                        ("-1", "„-1“ ist kein Startwert (eine Zahl von 0 bis 4294967295)."),
                        ("4294967296", "„4294967296“ ist kein Startwert (eine Zahl von 0 bis 4294967295)."),
                        ("", "„“ ist kein Startwert (eine Zahl von 0 bis 4294967295)."),
                        ("1&seed=2", "Der Startwert ist mehr als einmal angegeben („1, 2“); die "
                                     "Adresse darf nur einen nennen."),
                        # What cannot be seen is shown by its code.
                        ("1%E2%80%8B2", "„1\\u200b2“ ist kein Startwert (eine Zahl von 0 bis 4294967295)."),
                        ("%00%0A7", "„\\x00\\x0a7“ ist kein Startwert (eine Zahl von 0 bis 4294967295).")):
        load(f"?seed={query}")
        expect(f"status for ?seed={query}", driver.find_element(By.ID, "status").text, said)
        expect(f"buttons for ?seed={query}", states(), [False, False, False])

    # A notice never hides the focus: on a viewport as short as a page at 400 % (320 x 225),
    # each control Tab reaches is clear of it.
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": 320, "height": 225, "deviceScaleFactor": 1, "mobile": False})
    load("?run=bogus")
    if not driver.find_element(By.ID, "status").text:
        fail("no notice for ?run=bogus")
    hidden = driver.execute_script("""
        const hidden = [];
        document.body.focus();
        const status = document.getElementById("status");
        const seen = new Set();
        for (let i = 0; i < 40; ++i) {
          const focusable = [...document.querySelectorAll("button, input, select, a[href], [tabindex='0']")]
            .filter((e) => !e.disabled && e.offsetParent !== null && !seen.has(e));
          if (focusable.length === 0) break;
          const e = focusable[0];
          seen.add(e);
          e.focus();
          const a = e.getBoundingClientRect(), b = status.getBoundingClientRect();
          if (a.bottom > b.top && a.top < b.bottom && a.right > b.left && a.left < b.right)
            hidden.push(e.id || e.textContent);
        }
        return hidden;""")
    if hidden:
        fail(f"the notice covers the focused {hidden}")
    driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    # Unseeded steps draw from the clock of the day, not from the milliseconds since the page
    # loaded, which repeat from visit to visit.
    load("?run=create,place,solve")
    steps_line, now = driver.execute_script("return [location.search, Date.now() % 2 ** 32]")
    first = int(re.search(r"create(?:=|%3D)(\d+)", steps_line).group(1))
    if not abs(first - now) < 120_000:
        fail(f"the first seed {first} is not the clock of the day ({now}): {steps_line}")

    # A place on a field without floor is named as such.
    load("?run=walls,place")
    said = driver.find_element(By.ID, "status").text
    if "findet keinen freien Boden für S und F" not in said or "eine Änderung" in said:
        fail(f"a place on walls: {said}")

    # "Hilfe" and F1 open the handbook beside the page, from the site itself: the window's F1
    # text, every heading of it, and nothing fetched from elsewhere.
    load()
    with open(os.path.join(os.path.dirname(__file__), "..", "docs", "handbuch.md"),
              encoding="utf-8") as source:
        headings = [line.lstrip("#").strip() for line in source if line.startswith("#")]
    for how in ("Hilfe", "F1"):
        tabs = driver.window_handles
        if how == "F1":
            ActionChains(driver).send_keys(Keys.F1).perform()
        else:
            driver.find_element(By.ID, "help").click()
        WebDriverWait(driver, 5).until(lambda d: len(d.window_handles) > len(tabs))
        driver.switch_to.window(next(tab for tab in driver.window_handles if tab not in tabs))
        WebDriverWait(driver, 5).until(lambda d: d.execute_script("return document.readyState") == "complete")
        expect(f"the handbook's address by {how}", driver.current_url.split("/")[-1], "handbuch.html")
        shown = [h.text for h in driver.find_elements(By.CSS_SELECTOR, "h1, h2")]
        expect(f"the handbook's headings by {how}", shown, headings)
        outside = driver.execute_script(
            "return performance.getEntriesByType('resource').map((r) => r.name)"
            ".filter((n) => !n.startsWith(location.origin))")
        expect("what the handbook fetches from elsewhere", outside, [])
        driver.close()
        driver.switch_to.window(tabs[0])

    # Without its module the page says so in one sentence, and the buttons stay disabled.
    with tempfile.TemporaryDirectory() as broken:
        copy_site(SITE, broken)
        os.remove(os.path.join(broken, "labyrinth-maze.js"))
        bare, bare_address = serve(broken)
        driver.get(bare_address + "index.html")
        WebDriverWait(driver, 10).until(ready)
        expect("status without the module", driver.find_element(By.ID, "status").text,
               "Das Labyrinth konnte nicht geladen werden; die Seite braucht ihre Datei "
               "labyrinth-maze.js im selben Ordner.")
        expect("buttons without the module", states(), [False, False, False])
        bare.shutdown()
    print(f"PASS: layout, states, seeds {solvable} {unsolvable} {marks_touch} equal labyrinth-cli, "
          "partial redraws equal full ones, the module's SVG equals the tool's, dialog, keyboard "
          "walk, no console message; loading, bad seeds and a missing module said on the page")
finally:
    driver.quit()
    server.shutdown()
