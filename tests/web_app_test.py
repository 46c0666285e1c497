#!/usr/bin/python3
"""The page as an app, in a real headless Chromium: installable (the browser finds no fault in
its manifest and worker), working with its server gone, taking up a new version, opened from
the unpacked zip as a file, and on screens from 320 x 480 up: the whole window seen without
scrolling where it fits, the page flowing around the field where it does not, its buttons
pressed by touch, the field as sharp as the screen and redrawn when the
screen's resolution changes. The cells are read from the page's grid and compared with
labyrinth-cli; the console stays free of errors and warnings.

Usage: web_app_test.py SITE_DIR LABYRINTH_CLI WEB_ZIP [SCREENSHOT_DIR]"""

import hashlib
import os
import re
import sys
import tempfile
import zipfile

from selenium.webdriver.support.ui import WebDriverWait

import expected_cells
from chromium_page import (chromium, console_problems, copy_site, load_ms, ready, serve,
                           time_loads)
from expected_cells import fail, names

SITE, CLI, ZIP = sys.argv[1:4]
SHOTS = sys.argv[4] if len(sys.argv) > 4 else None
# The window's client area, as the page shows it unscaled, from the page's own layout module
# (written from the window's geometry), and the frame with the wave's controls below it.
_layout = open(os.path.join(SITE, "modules", "layout.js"), encoding="utf-8").read()
_number = lambda name: int(re.search(rf"\b{name}: (\d+)", _layout).group(1))
WINDOW = (_number("clientWidth"), _number("clientHeight"))
# The style sheet's --controls-height.
_controls = int(re.search(r"--controls-height: (\d+)px",
                          open(os.path.join(SITE, "labyrinth.css"), encoding="utf-8").read()).group(1))
FRAME = (WINDOW[0], WINDOW[1] + _controls)


def expect(what, got, wanted):
    if got != wanted:
        fail(f"{what}: {got!r} instead of {wanted!r}")


def cell_names(driver):
    return driver.execute_script("return [...document.querySelectorAll('#grid [role=gridcell]')]"
                                 ".map((cell) => cell.getAttribute('aria-label'))")


def open_page(driver, address):
    driver.get(address)
    WebDriverWait(driver, 10).until(ready)
    expect(f"status of {address}", driver.execute_script(
        "return document.getElementById('status').textContent"), "")


def rect(driver, element_id):
    return driver.execute_script(
        "const r = document.getElementById(arguments[0]).getBoundingClientRect();"
        "return [r.left, r.top, r.right, r.bottom]", element_id)


def click(driver, element_id):
    driver.execute_script("document.getElementById(arguments[0]).click()", element_id)


def walk(driver, seed, press=click):
    """Create, place and solve, each compared with labyrinth-cli for the same steps."""
    create, place = f"create={seed}", f"place={seed + 1}"
    for name, steps in (("cmd_CreateLab", [create]), ("cmd_CreateStarFin", [create, place]),
                        ("cmd_WorkLab", [create, place, "solve"])):
        press(driver, name)
        expect(f"cells after {' '.join(steps)}", cell_names(driver),
               names(expected_cells.cli_json(CLI, *steps)["cells"]))


def solvable_seed():
    for seed in range(1, 100000, 2):
        if expected_cells.cli_json(CLI, f"create={seed}", f"place={seed + 1}", "solve")["solves"] == ["found"]:
            return seed
    fail("no seed found")


def wait_for_worker(driver, cache):
    """Until the page is controlled by the worker whose cache is `cache`, and no other is kept."""
    WebDriverWait(driver, 20).until(lambda d: d.execute_async_script("""
        const [cache, done] = arguments;
        caches.keys().then((names) => done(navigator.serviceWorker.controller !== null
                                            && names.length === 1 && names[0] === cache));""", cache))


def screen(driver, width, height, ratio=1, mobile=False):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": mobile})


SEED = solvable_seed()
version = re.search(r'const Cache = "labyrinth-([^"]+)"',
                    open(os.path.join(SITE, "service-worker.js"), encoding="utf-8").read()).group(1)
work = tempfile.TemporaryDirectory()
driver = chromium()
time_loads(driver)
try:
    # Installable, and working without its server once visited.
    site = os.path.join(work.name, "site")
    copy_site(SITE, site)
    server, address = serve(site)
    port = server.server_address[1]
    open_page(driver, address + f"index.html?seed={SEED}")
    first_ms = load_ms(driver)
    wait_for_worker(driver, f"labyrinth-{version}")
    expect("installability errors", driver.execute_cdp_cmd("Page.getInstallabilityErrors", {}),
           {"installabilityErrors": []})
    manifest = driver.execute_cdp_cmd("Page.getAppManifest", {})
    expect("manifest errors", manifest["errors"], [])
    expect("manifest address", manifest["url"], address + "manifest.webmanifest")
    # The load again from the server, past the worker, beside the load from its cache.
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
    open_page(driver, address + f"index.html?seed={SEED}")
    network_ms = load_ms(driver)
    driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": False})
    server.shutdown()
    server.server_close()
    open_page(driver, address + f"index.html?seed={SEED}")
    cache_ms = load_ms(driver)
    walk(driver, SEED)
    open_page(driver, address)  # the folder itself is the page too
    print(f"offline: the page and its steps work with the server of {address} stopped; load to "
          f"painted window {network_ms:.0f} ms over the network, {cache_ms:.0f} ms from the "
          f"worker's cache ({first_ms:.0f} ms the first time, in a browser just started)")

    # The worker answers for the site's own files alone: another page of the same server, and
    # one that is missing, are the server's, not Labyrinth.
    with open(os.path.join(site, "other.html"), "w", encoding="utf-8") as other:
        other.write("<!DOCTYPE html><title>Another page</title><p>not Labyrinth</p>")
    server, _ = serve(site, port)
    open_page(driver, address + "index.html")
    for path, title in (("other.html", "Another page"), ("blog/", "Error response"),
                        ("missing.html", "Error response")):
        driver.get(address + path)
        expect(f"title of {path} beside the worker", driver.title, title)
    # The server's own answers, said in the console: the missing pages, and the favicon the
    # browser asks for on a page without one.
    for problem in console_problems(driver):
        if not re.search(r"/(blog/|missing\.html|favicon\.ico) - Failed to load resource: the server "
                         r"responded with a status of 404", problem["message"]):
            fail(f"beside the worker: {problem['message']}")

    # A file in the cache that is not the one built (cut short, say) is never handed out: the
    # worker fetches it again, and the page starts as ever.
    open_page(driver, address + "index.html")
    wait_for_worker(driver, f"labyrinth-{version}")
    driver.execute_async_script("""
        const [cache, done] = arguments;
        caches.open(cache).then((kept) => kept.put('labyrinth.js', new Response('(() => {',
            { headers: { 'Content-Type': 'text/javascript' } }))).then(() => done());""",
                                f"labyrinth-{version}")
    open_page(driver, address + f"index.html?seed={SEED}")
    walk(driver, SEED)
    kept = driver.execute_async_script("""
        const [cache, done] = arguments;
        caches.open(cache).then((kept) => kept.match('labyrinth.js')).then((r) => r.arrayBuffer())
            .then((bytes) => done(bytes.byteLength));""", f"labyrinth-{version}")
    expect("labyrinth.js kept again whole", kept, os.path.getsize(os.path.join(site, "labyrinth.js")))
    print("worker: other pages of the server are the server's; a damaged cached file is fetched again")

    # A new version on the same server: the open page takes it up on its next load, and the old
    # version's cache is gone. The new index.html's hash goes into the new worker, as the build
    # writes it.
    with open(os.path.join(site, "index.html"), encoding="utf-8") as page:
        old_html = page.read()
    html = old_html.replace("<title>Labyrinth</title>", "<title>Labyrinth, next</title>")
    with open(os.path.join(site, "index.html"), "w", encoding="utf-8") as page:
        page.write(html)
    with open(os.path.join(site, "service-worker.js"), encoding="utf-8") as worker:
        script = worker.read().replace(f'"labyrinth-{version}"', '"labyrinth-next"')
    digest = lambda text: hashlib.sha256(text.encode("utf-8")).hexdigest()
    if digest(old_html) not in script:
        fail("the worker does not hold the hash of index.html")
    script = script.replace(digest(old_html), digest(html))
    with open(os.path.join(site, "service-worker.js"), "w", encoding="utf-8") as worker:
        worker.write(script)
    open_page(driver, address + "index.html")
    wait_for_worker(driver, "labyrinth-next")
    open_page(driver, address + "index.html")
    expect("title after the new version", driver.title, "Labyrinth, next")
    server.shutdown()

    # Where the page's script is cut short (and no worker stands in), the page says so instead
    # of loading for ever.
    damaged = os.path.join(work.name, "damaged")
    copy_site(SITE, damaged)
    with open(os.path.join(damaged, "labyrinth.js"), "r+b") as script_file:
        script_file.truncate(os.path.getsize(os.path.join(damaged, "labyrinth.js")) // 2)
    server, damaged_address = serve(damaged)
    driver.get(damaged_address + "index.html")
    WebDriverWait(driver, 10).until(ready)
    status = driver.execute_script("return document.getElementById('status').textContent")
    if not status.startswith("Die Seite konnte nicht starten: ihre Datei labyrinth.js"):
        fail(f"a cut-off labyrinth.js: the status says {status!r}")
    problems = [p["message"] for p in console_problems(driver)]
    if len(problems) != 1 or "labyrinth.js" not in problems[0] or "SyntaxError" not in problems[0]:
        fail(f"console of the cut-off script: {problems}")
    server.shutdown()
    print("damaged: a cut-off script is said on the page")

    # Opened from the unpacked zip as a file: every step works, and the console stays quiet.
    unpacked = os.path.join(work.name, "unpacked")
    with zipfile.ZipFile(ZIP) as archive:
        archive.extractall(unpacked)
    page_file = os.path.join(unpacked, "labyrinth-web", "index.html")
    open_page(driver, f"file://{page_file}?seed={SEED}")
    walk(driver, SEED)
    expect("console errors and warnings", console_problems(driver), [])
    print(f"file: the unpacked zip works from {page_file}")

    # Every screen: where it holds the window and its controls, all of it seen without
    # scrolling at the window's own size; where it does not, the page flows: the whole field in
    # sight at once, nothing wider than the screen, the rest below or beside it.
    server, address = serve(SITE)
    page = address + f"index.html?seed={SEED}"
    for width, height, mobile in ((320, 480, True), (480, 320, True), (390, 844, True),
                                  (844, 390, True), (1280, 800, False), (540, 800, False)):
        screen(driver, width, height, mobile=mobile)
        open_page(driver, page)
        inner = driver.execute_script("return [innerWidth, innerHeight]")
        expect(f"viewport at {width} x {height}", inner, [width, height])
        flows = width < FRAME[0] or height < FRAME[1]
        expect(f"the page flows at {width} x {height}", driver.execute_script(
            "return document.getElementById('frame').classList.contains('flow')"), flows)
        seen = ("LabCells",) if flows else ("window", "cmd_CreateLab", "cmd_CreateStarFin", "cmd_WorkLab",
                                            "LabCells", "wave", "wave-counter", "save-png")
        for part in seen:
            left, top, right, bottom = rect(driver, part)
            if left < 0 or top < 0 or right > width + 0.01 or bottom > height + 0.01:
                fail(f"{part} at {width} x {height} is not all seen: {left, top, right, bottom}")
        for part in ("cmd_CreateLab", "cmd_CreateStarFin", "cmd_WorkLab", "wave-counter", "save-png"):
            left, top, right, bottom = rect(driver, part)
            if left < 0 or right > width + 0.01:
                fail(f"{part} at {width} x {height} is cut off: {left, right}")
        # Every control's text on one line inside its button, every button inside the controls.
        overrun = driver.execute_script("""
            const wave = document.getElementById("wave").getBoundingClientRect();
            return [...document.querySelectorAll("#wave button")]
              .filter((b) => b.scrollWidth > b.clientWidth || b.scrollHeight > b.clientHeight ||
                             b.getBoundingClientRect().right > wave.right + 0.5)
              .map((b) => b.id);""")
        expect(f"buttons whose text runs over at {width} x {height}", overrun, [])
        extent = driver.execute_script(
            "return [document.scrollingElement.scrollWidth, document.scrollingElement.scrollHeight]")
        if extent[0] > width or (not flows and extent[1] > height):
            fail(f"the page scrolls at {width} x {height}: it is {extent[0]} x {extent[1]}")
        if not flows:
            left, top, right, bottom = rect(driver, "window")
            expect(f"window's size at {width} x {height}", [round(right - left, 1), round(bottom - top, 1)],
                   [WINDOW[0], WINDOW[1]])
        if SHOTS and (width, height) in ((390, 844), (1280, 800)):
            walk(driver, SEED)
            driver.save_screenshot(os.path.join(SHOTS, f"screenshot-web-{width}x{height}.png"))
    print("screens: the whole window and its controls at its own size where they fit; elsewhere "
          "the field in sight and the page flowing, nothing wider than the screen, from 320 x 480 to 1280 x 800")

    # The first paint is laid out as the page stays, before the page's scripts have come: with
    # labyrinth.js held back, on a phone the frame already flows and its field is scaled to the
    # room. And the library's larger file is asked for only once the page has painted.
    screen(driver, 390, 844, mobile=True)
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": ["*/labyrinth.js"]})
    driver.get(page)
    WebDriverWait(driver, 5).until(lambda d: d.execute_script("return document.readyState") == "complete")
    flows, zoom, started = driver.execute_script("""
        const frame = document.getElementById("frame");
        return [frame.classList.contains("flow"), getComputedStyle(frame).getPropertyValue("--field-zoom"),
                globalThis.labyrinthPageStarted === true];""")
    expect("the page's script held back", started, False)
    expect("flowing before the page's script", flows, True)
    wanted_zoom = min(1, (390 - 16) / _number("fieldWidth"), (844 - 16) / _number("fieldHeight"))
    if abs(float(zoom) - wanted_zoom) > 1e-9:
        fail(f"the field's scale before the page's script: {zoom} instead of {wanted_zoom}")
    driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": []})
    console_problems(driver)  # the file held back, said so
    open_page(driver, page)
    painted, asked = driver.execute_script("""
        const paint = performance.getEntriesByName("first-contentful-paint")[0];
        const library = performance.getEntriesByType("resource")
                          .find((entry) => entry.name.endsWith("/labyrinth-maze.js"));
        return [paint?.startTime ?? null, library?.startTime ?? null];""")
    if painted is None or asked is None or asked < painted:
        fail(f"the library's file asked for at {asked} ms, the page first painted at {painted} ms")
    print(f"first paint: laid out before the page's script, the library asked for after it "
          f"({asked - painted:.0f} ms later)")

    # Touch: a finger's tap on each button, on a phone's screen.
    screen(driver, 390, 844, ratio=3, mobile=True)
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
    open_page(driver, page)

    def tap(driver, element_id):
        left, top, right, bottom = rect(driver, element_id)
        point = {"x": (left + right) / 2, "y": (top + bottom) / 2}
        driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [point]})
        driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
    walk(driver, SEED, press=tap)
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
    print("touch: create, place and solve by taps")

    # Sharp at every resolution: the canvas has a pixel for every pixel of the screen, and when
    # the resolution changes under an open page, the field is painted anew exactly as a page
    # opened at that resolution paints it. The changes are those of zooming in and out (the
    # viewport shrinks as the ratio grows), which the browser's emulation makes as a real
    # browser does, resize and resolution change alike.
    def backing():
        return driver.execute_script(
            "const c = document.getElementById('LabCells'); return [c.width, c.height]")

    def field():
        """The canvas' pixels, as a digest: their PNG encoding may differ where they do not."""
        return driver.execute_async_script("""
            const done = arguments[0], canvas = document.getElementById('LabCells');
            const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
            crypto.subtle.digest('SHA-256', pixels).then((digest) =>
              done(Array.from(new Uint8Array(digest), (b) => b.toString(16).padStart(2, '0')).join('')));""")

    def two_steps():
        click(driver, "cmd_CreateLab")
        click(driver, "cmd_CreateStarFin")

    zooms = ((1280, 800, 1), (640, 400, 2), (427, 267, 3), (853, 533, 1.5), (1280, 800, 1))
    wanted = {}
    for width, height, ratio in zooms[:4]:
        screen(driver, width, height, ratio)
        open_page(driver, page)
        two_steps()
        wanted[ratio] = field()
    screen(driver, *zooms[0])
    open_page(driver, page)
    two_steps()
    for width, height, ratio in zooms[1:]:
        screen(driver, width, height, ratio)
        # Where the page flows, the field is scaled to fit (fit.js): to a margin of 16 px.
        flows = width < FRAME[0] or height < FRAME[1]
        pixels = ratio * (max(0.45, min(1, (width - 16) / _number("fieldWidth"),
                                        (height - 16) / _number("fieldHeight"))) if flows else 1)
        WebDriverWait(driver, 5).until(lambda d: backing() == [round(_number("fieldWidth") * pixels),
                                                               round(_number("fieldHeight") * pixels)])
        if field() != wanted[ratio]:
            fail(f"the field repainted at {width} x {height}, {ratio} dppx differs from one opened so")
    print("resolution: the field follows zooms to 2, 3 and 1.5 dppx and back, as sharp as when opened so")
    # But for the browser's advice to this test's own reading of the canvas, many times over.
    expect("console errors and warnings", [entry for entry in console_problems(driver)
                                           if "willReadFrequently" not in entry["message"]], [])
    server.shutdown()
    print(f"PASS: installable, offline, new version, file://, screens, touch, resolution (seed {SEED})")
finally:
    driver.quit()
