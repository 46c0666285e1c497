#!/usr/bin/python3
"""Every reader of the page, in a real headless Chromium: axe-core (the version the lockfile in
tests/web-tools pins) finds nothing in any state of the page, at a phone's sizes, a desktop's
and under forced colours; the field's cell cursor walked by keys is named in Chromium's
accessibility tree as labyrinth-cli's cells say, and drawn; a page zoomed to 200 % keeps its text
at the browser's size with nothing cut off; every target is 24 px or more at 320 px; a notice is
in sight at every size; the wave playing at its fastest speaks about once a second, and last
where it stops; the skip link leads past the field; under forced colours the maze's walls and
marks are drawn in the theme's colours.

Usage: web_access_test.py SITE_DIR LABYRINTH_CLI AXE_JS PART [SCREENSHOT_DIR]
PART: "axe WxH,WxH" for axe-core at those sizes ("axe forced WxH,..." under forced colours),
"readers" for the rest; apart, so that each part runs within its time on two cores."""

import base64
import os
import sys
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import expected_cells
from chromium_page import chromium, console_problems, load_page, serve
from expected_cells import fail, names, wave_names

SITE, CLI, AXE_JS, PART = sys.argv[1:5]
SHOTS = sys.argv[5] if len(sys.argv) > 5 else None
AXE = open(AXE_JS, encoding="utf-8").read()
# WCAG 2.2 A and AA, best practices and the experimental rules: every rule but the AAA ones.
AXE_RUN = """
const done = arguments[arguments.length - 1];
const rules = axe.getRules().filter((rule) => !rule.tags.some((tag) => /aaa$/.test(tag)))
  .map((rule) => rule.ruleId);
axe.run(document, { runOnly: { type: "rule", values: rules }, resultTypes: ["violations"] })
  .then((result) => done(result.violations.map((v) =>
    `${v.id} (${v.impact}): ${v.nodes.slice(0, 3).map((n) => n.target.join(" ")).join(", ")}` +
    ` :: ${v.nodes[0].failureSummary.split("\\n").slice(0, 2).join(" ")}`)));"""


def expect(what, got, wanted):
    if got != wanted:
        fail(f"{what}: {got!r} instead of {wanted!r}")


def cli_json(*steps):
    return expected_cells.cli_json(CLI, *steps)


SOLVABLE = expected_cells.seed_where(CLI, lambda j: j["solves"] == ["found"] and j["path_cells"][0] > 40)
UNSOLVABLE = expected_cells.seed_where(CLI, lambda j: j["solves"] == ["no solution"])
server, site = serve(SITE)
driver = chromium()


def screen(width, height, ratio=1, mobile=False):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": mobile})


def forced_colours(on):
    """A dark high-contrast theme, as Windows' "Nachthimmel" (Night sky), or none."""
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": [
        {"name": "forced-colors", "value": "active" if on else "none"},
        {"name": "prefers-color-scheme", "value": "dark" if on else "light"}]})


def click(element_id):
    driver.execute_script("document.getElementById(arguments[0]).click()", element_id)


def solved(seed, lesson=False):
    load_page(driver, site, f"?run=create={seed},place={seed + 1},solve")
    if lesson:
        click("lesson-open")


def axe_finds(state):
    if not driver.execute_script("return typeof axe !== 'undefined'"):
        driver.execute_script(AXE)
    found = driver.execute_async_script(AXE_RUN)
    if found:
        fail(f"axe-core in the state {state}:\n  " + "\n  ".join(found))


def focused_cell_name():
    """The name Chromium's accessibility tree gives the focused node, and its role."""
    node = driver.execute_cdp_cmd("Accessibility.getPartialAXTree", {
        "objectId": driver.execute_cdp_cmd("Runtime.evaluate", {
            "expression": "document.activeElement"})["result"]["objectId"],
        "fetchRelatives": False})["nodes"][0]
    return node["role"]["value"], node.get("name", {}).get("value")


def keys(*sequence):
    chain = ActionChains(driver)
    for key in sequence:
        if isinstance(key, tuple):
            modifier, key = key
            chain.key_down(modifier).send_keys(key).key_up(modifier)
        else:
            chain.send_keys(key)
    chain.perform()


def place(row, col):
    return f"Zeile {row + 1}, Spalte {col + 1}"


# The states of the page, each set up from a fresh load.
STATES = {
    "fresh": lambda: load_page(driver, site, f"?seed={SOLVABLE}"),
    "created": lambda: (load_page(driver, site, f"?seed={SOLVABLE}"), click("cmd_CreateLab")),
    "placed": lambda: (load_page(driver, site, f"?seed={SOLVABLE}"), click("cmd_CreateLab"),
                       click("cmd_CreateStarFin")),
    "solved": lambda: solved(SOLVABLE),
    "no solution, the dialog open": lambda: (
        load_page(driver, site, f"?run=create={UNSOLVABLE},place={UNSOLVABLE + 1}"),
        click("cmd_WorkLab")),
    "wave view playing": lambda: (solved(SOLVABLE), driver.execute_script(
        "document.getElementById('wave-speed').value = 1;"
        "document.getElementById('wave-speed').dispatchEvent(new Event('input'));"),
        click("wave-shown")),
    "wave view paused": lambda: (solved(SOLVABLE), click("wave-shown"), click("wave-play")),
    "cursor on the field": lambda: (solved(SOLVABLE), driver.execute_script(
        "document.querySelector('#grid [tabindex=\"0\"]').focus()")),
    "lesson": lambda: solved(SOLVABLE, lesson=True),
    "lesson, cursor on its field": lambda: (solved(SOLVABLE, lesson=True), driver.execute_script(
        "document.querySelector('#lesson-grid [tabindex=\"0\"]').focus()")),
    "edit mode, cursor on the field": lambda: (solved(SOLVABLE), click("edit-mode"),
                                                driver.execute_script(
        "document.querySelector('#grid [tabindex=\"0\"]').focus()")),
    "a bad maze file opened": lambda: (load_page(driver, site, f"?seed={SOLVABLE}"), driver.execute_script(
        "const data = new DataTransfer(); data.setData('text/plain', 'labyrinth-maze 1\\n#?');"
        "document.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data }));")),
    "bad ?run=": lambda: load_page(driver, site, "?run=create=1,solve,sail"),
    "bad ?seed=": lambda: load_page(driver, site, "?seed=eleven"),
    "the handbook (Hilfe)": lambda: driver.get(site + "handbuch.html"),
}

try:
    # axe-core in every state at the sizes given; a notice at every size in sight without scrolling.
    if PART.startswith("axe"):
        started = time.time()
        forced = "forced" in PART.split()
        sizes = [tuple(map(int, size.split("x"))) for size in PART.split()[-1].split(",")]
        forced_colours(forced)
        # axe-core, there and working: an image without a text is found.
        STATES["fresh"]()
        driver.execute_script("document.getElementById('window').append(document.createElement('img'))")
        driver.execute_script(AXE)
        if not any(found.startswith("image-alt") for found in driver.execute_async_script(AXE_RUN)):
            fail("axe-core did not find an image without a text")
        for width, height in sizes:
            screen(width, height, mobile=width < 800)
            for state, set_up in STATES.items():
                set_up()
                if state == "no solution, the dialog open":
                    expect("dialog open", driver.execute_script(
                        "return document.getElementById('message').open"), True)
                axe_finds(f"{state} at {width} x {height}{', forced colours' if forced else ''}")
                if state.startswith("bad"):
                    box = driver.execute_script(
                        "const r = document.getElementById('status').getBoundingClientRect();"
                        "return [r.left, r.top, r.right, r.bottom, innerWidth, innerHeight]")
                    if box[0] < 0 or box[1] < 0 or box[2] > box[4] + 0.5 or box[3] > box[5] + 0.5:
                        fail(f"the notice of {state} at {width} x {height} is not all in sight: {box}")
        print(f"axe-core: no violation in {len(STATES)} states at {PART[4:]} "
              f"({time.time() - started:.0f} s); the notices in sight at each size")
        sys.exit(0)

    # The cursor, walked by keys from the last button's Tab, named as labyrinth-cli's cells are.
    screen(1280, 800)
    steps = [f"create={SOLVABLE}", f"place={SOLVABLE + 1}", "solve"]
    j = cli_json(*steps)
    plain = names(j["cells"])
    solved(SOLVABLE)
    driver.execute_script("[...document.querySelectorAll('#window button:enabled')].pop().focus()")
    keys(Keys.TAB)
    expect("the Tab after the buttons", focused_cell_name(), ("gridcell", f"{place(0, 0)}: {plain[0]}"))
    (sr, sc), (fr, fc) = j["start"], j["finish"]
    walk = (
        ([Keys.ARROW_RIGHT, Keys.ARROW_DOWN], 1, 1), ([Keys.END], 1, 49), ([Keys.PAGE_DOWN], 11, 49),
        ([Keys.HOME], 11, 0), ([Keys.ARROW_LEFT], 11, 0), ([Keys.PAGE_UP, Keys.PAGE_UP], 0, 0),
        ([(Keys.CONTROL, Keys.END)], 49, 49), ([Keys.ARROW_DOWN], 49, 49),
        ([(Keys.SHIFT, "s")], sr, sc), ([(Keys.SHIFT, "f")], fr, fc), ([(Keys.CONTROL, Keys.HOME)], 0, 0),
    )
    for sequence, row, col in walk:
        keys(*sequence)
        k = row * 50 + col
        expect(f"the cursor after {sequence}", focused_cell_name(), ("gridcell", f"{place(row, col)}: {plain[k]}"))
    keys((Keys.SHIFT, "f"))
    if plain[fr * 50 + fc] != "Ziel":
        fail(f"F's cell is named {plain[fr * 50 + fc]!r}")

    # Drawn: a dark ring with a light one inside on the cursor's cell (read at its foot, right,
    # where the F has no stroke), gone with the focus; the F drawn over it, every pixel it inks
    # still dark.
    def ring(k):
        return driver.execute_script("""
            const field = document.getElementById('LabCells'), k = arguments[0];
            const canvas = document.createElement('canvas');
            canvas.width = field.width;
            canvas.height = field.height;
            canvas.getContext('2d', { willReadFrequently: true }).drawImage(field, 0, 0);
            const ratio = canvas.width / parseFloat(field.style.width);
            const x = (10 + (k % 50) * 10) * ratio, y = (10 + Math.floor(k / 50) * 10) * ratio;
            const at = (dx, dy) => [...canvas.getContext('2d').getImageData(x + dx * ratio, y + dy * ratio, 1, 1).data];
            const cell = [];
            for (let dy = 0; dy < 10 * ratio; ++dy)
              for (let dx = 0; dx < 10 * ratio; ++dx)
                cell.push([...canvas.getContext('2d').getImageData(x + dx, y + dy, 1, 1).data]);
            return [at(6.5, 9.5), at(6.5, 7.5), cell];""", k)

    def dark(pixel):
        return pixel[3] > 200 and max(pixel[:3]) < 100
    driver.execute_script("document.getElementById('cmd_CreateLab').focus()")
    unfocused = ring(fr * 50 + fc)
    driver.execute_script("document.querySelectorAll('#grid [role=gridcell]')[arguments[0]].focus()", fr * 50 + fc)
    cursor_ring = ring(fr * 50 + fc)
    if cursor_ring[0][3] < 250 or max(cursor_ring[0][:3]) > 40 or min(cursor_ring[1][:3]) < 215:
        fail(f"the cursor's ring on F: outside {cursor_ring[0]}, inside {cursor_ring[1]}")
    inked = [i for i, pixel in enumerate(unfocused[2]) if dark(pixel)]
    lost = [i for i in inked if not dark(cursor_ring[2][i])]
    if len(inked) < 5 or lost:
        fail(f"the F under the cursor: {len(lost)} of its {len(inked)} dark pixels lost")
    driver.execute_script("document.getElementById('cmd_CreateLab').focus()")
    if ring(fr * 50 + fc) != unfocused:
        fail("the cursor's ring stays once the field has lost the focus")
    expect("the cell's name without the focus", driver.execute_script(
        "return document.querySelectorAll('#grid [role=gridcell]')[arguments[0]].getAttribute('aria-label')",
        fr * 50 + fc), "Ziel")

    # In the wave view the cursor takes the arrows, and names the wave's numbers; the player
    # keeps Space.
    click("wave-shown")
    click("wave-play")
    counter = driver.execute_script("return document.getElementById('wave-counter').textContent")
    driver.execute_script("document.querySelector('#grid [tabindex=\"0\"]').focus()")
    keys((Keys.CONTROL, Keys.HOME), Keys.ARROW_DOWN)
    expect("the wave's counter after the cursor's keys", driver.execute_script(
        "return document.getElementById('wave-counter').textContent"), counter)
    click("wave-last")
    driver.execute_script("document.querySelector('#grid [tabindex=\"0\"]').focus()")
    highest = expected_cells.wave_numbers(j)[2]
    in_wave = wave_names(j, highest)
    for k in (sr * 50 + sc + 1, sr * 50 + sc - 1, (sr + 1) * 50 + sc, (sr - 1) * 50 + sc, fr * 50 + fc):
        driver.execute_script("document.querySelectorAll('#grid [role=gridcell]')[arguments[0]].focus()", k)
        expect(f"cell {k} in the wave view", focused_cell_name(),
               ("gridcell", f"{place(k // 50, k % 50)}: {in_wave[k]}"))
    print(f"cursor: Tab, arrows, Home/End, Page Up/Down, Ctrl+Home/End, Shift+S/F named as "
          f"labyrinth-cli's cells (S at {place(sr, sc)}, F at {place(fr, fc)}), drawn, and in the wave view")

    # The skip link: the Tab stop before the first button (which has the focus at the start, as
    # in the window); it leads past the field to the wave's controls.
    load_page(driver, site, f"?seed={SOLVABLE}")
    expect("the focus at the start", driver.execute_script("return document.activeElement.id"), "cmd_CreateLab")
    keys((Keys.SHIFT, Keys.TAB))
    expect("the Tab stop before the first button", driver.execute_script("return document.activeElement.id"), "skip")
    keys(Keys.ENTER)
    expect("where the skip link leads", driver.execute_script("return document.activeElement.id"), "wave")
    click("cmd_CreateLab")
    click("cmd_CreateStarFin")
    click("cmd_WorkLab")
    driver.execute_script("document.getElementById('wave').focus()")
    keys(Keys.TAB)
    expect("the Tab after the skip", driver.execute_script("return document.activeElement.id"), "wave-shown")
    print("skip link: the Tab stop before the buttons, and the next after it is the wave's first control")

    # Calm: at 120 fronts a second, about one announcement a second, and the last where it stops.
    solved(SOLVABLE)
    driver.execute_script("""
        window.testSaid = [];
        new MutationObserver(() => testSaid.push(document.getElementById('announcer').textContent))
          .observe(document.getElementById('announcer'), { childList: true, characterData: true, subtree: true });
        const speed = document.getElementById('wave-speed');
        speed.value = 120;
        speed.dispatchEvent(new Event('input'));""")
    click("wave-shown")
    WebDriverWait(driver, 30).until(lambda d: d.execute_script(
        "return document.getElementById('wave-play').textContent") == "Abspielen")
    seconds = highest / 120
    time.sleep(1.2)
    said = driver.execute_script("return testSaid")
    if len(said) > seconds + 2:
        fail(f"{len(said)} announcements while {highest} fronts played in {seconds:.1f} s: {said}")
    expect("said last", said[-1] if said else None,
           driver.execute_script("return document.getElementById('announcer').textContent"))
    if f"{highest}" not in said[-1]:
        fail(f"the last announcement {said[-1]!r} is not the last front's ({highest})")
    valuetext = driver.execute_script("return document.getElementById('wave-speed').getAttribute('aria-valuetext')")
    expect("the speed, as the slider says it", valuetext, "120 Wellen/s")
    live = driver.execute_script("return document.getElementById('wave-speed-shown').getAttribute('aria-live')")
    expect("the speed's text beside the slider is not spoken again", live, "off")
    print(f"calm: {len(said)} announcements for {highest} fronts at 120 a second, the last one last; "
          "the speed spoken once, as the slider's value")

    # Zoomed to 200 % (half the viewport, twice the pixels): the page flows, its text at the
    # browser's size, nothing cut off or scrolled sideways; at 320 px every target 24 px or more.
    for width, height, ratio in ((640, 400, 2), (320, 568, 1), (320, 200, 4)):
        screen(width, height, ratio)
        solved(SOLVABLE)
        sizes = driver.execute_script("""
            // A box inside its label is clicked on the label too: the label is its target. A
            // file input that is never shown (a button opens it) is none.
            const controls = [...document.querySelectorAll('#frame button, #frame input, #frame select')]
              .filter((c) => !c.hidden).map((c) => (c.type === 'checkbox' && c.closest('label')) || c);
            return { flow: document.getElementById('frame').classList.contains('flow'),
                     scroll: document.scrollingElement.scrollWidth, width: innerWidth,
                     font: Math.min(...[...document.querySelectorAll('#frame button, #frame label, #frame output')]
                       .map((c) => parseFloat(getComputedStyle(c).fontSize))),
                     rects: controls.map((c) => { const r = c.getBoundingClientRect();
                       return [c.id || c.querySelector('input').id, r.left, r.right, r.width, r.height]; }) };""")
        expect(f"the page flows at {width} x {height}", sizes["flow"], True)
        if sizes["scroll"] > sizes["width"]:
            fail(f"the page scrolls sideways at {width} x {height}: {sizes['scroll']} px")
        if sizes["font"] < 16:
            fail(f"controls' text at {width} x {height} is {sizes['font']} px, below the browser's 16")
        for name, left, right, w, h in sizes["rects"]:
            if left < 0 or right > width + 0.5:
                fail(f"{name} at {width} x {height} is cut off: {left}..{right}")
            if w < 24 or h < 24:
                fail(f"{name} at {width} x {height} is {w:.1f} x {h:.1f} px, a target below 24 x 24")
    print("zoom: at 200 % and 400 % of 1280 x 800 and at 320 x 568 the page flows, text at 16 px, nothing cut off, targets ≥ 24 px")

    # Forced colours: the maze's walls and marks drawn in the theme's text colour on its
    # background, as many inked pixels as without the theme.
    def inked(shot):
        return driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const image = new Image();
            image.onload = () => {
              const canvas = document.createElement('canvas');
              const field = document.getElementById('LabCells').getBoundingClientRect();
              canvas.width = field.width; canvas.height = field.height;
              const context = canvas.getContext('2d');
              context.drawImage(image, -field.left, -field.top);
              const data = context.getImageData(0, 0, canvas.width, canvas.height).data;
              const back = [data[0], data[1], data[2]];
              let count = 0;
              for (let i = 0; i < data.length; i += 4)
                if (Math.abs(data[i] - back[0]) + Math.abs(data[i + 1] - back[1]) + Math.abs(data[i + 2] - back[2]) > 200)
                  ++count;
              done([count, back]);
            };
            image.src = 'data:image/png;base64,' + arguments[0];""", shot)
    screen(1280, 800)
    solved(SOLVABLE)
    plain_ink, plain_back = inked(driver.get_screenshot_as_base64())
    forced_colours(True)
    solved(SOLVABLE)
    shot = driver.get_screenshot_as_base64()
    forced_ink, forced_back = inked(shot)
    if forced_back == plain_back:
        fail(f"forced colours left the page's background as it was: {forced_back}")
    if forced_ink < 0.9 * plain_ink:
        fail(f"under forced colours {forced_ink} pixels of the field stand out, {plain_ink} without")
    if SHOTS:
        with open(os.path.join(SHOTS, "screenshot-web-forced-colours.png"), "wb") as out:
            out.write(base64.b64decode(shot))

    # Under the dark theme every kind reads at 3 : 1: the front just reached against the
    # theme's ground, the cursor's ring on a path cell against the path's highlight; the lesson
    # legend's swatches keep the colours of its field.
    def luminance(rgb):
        c = [v / 255 for v in rgb[:3]]
        c = [v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4 for v in c]
        return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2]

    def contrast(a, b):
        la, lb = sorted((luminance(a), luminance(b)))
        return (lb + 0.05) / (la + 0.05)

    def system_colour(name):
        return [int(v) for v in driver.execute_script(
            "const s = document.createElement('span'); s.style.color = arguments[0];"
            "document.body.append(s); const c = getComputedStyle(s).color; s.remove(); return c;",
            name).strip("rgba()").split(",")[:3]]

    def field_pixel(k, dx, dy):
        return driver.execute_script("""
            const field = document.getElementById('LabCells'), k = arguments[0];
            const canvas = document.createElement('canvas');
            canvas.width = field.width; canvas.height = field.height;
            const context = canvas.getContext('2d', { willReadFrequently: true });
            context.drawImage(field, 0, 0);
            const ratio = canvas.width / parseFloat(field.style.width);
            const x = (10 + (k % 50) * 10 + arguments[1]) * ratio, y = (10 + Math.floor(k / 50) * 10 + arguments[2]) * ratio;
            return [...context.getImageData(x, y, 1, 1).data];""", k, dx, dy)

    j = cli_json(f"create={SOLVABLE}", f"place={SOLVABLE + 1}", "solve")
    cells, numbers, highest = expected_cells.wave_numbers(j)
    ground = system_colour("Canvas")
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": [
        {"name": "forced-colors", "value": "active"}, {"name": "prefers-color-scheme", "value": "dark"},
        {"name": "prefers-reduced-motion", "value": "reduce"}]})
    solved(SOLVABLE)
    click("wave-shown")
    front = highest // 2
    for _ in range(front):
        driver.execute_script("document.getElementById('wave-forward').click()")
    k = next(c for c in range(2500) if numbers[c] == front and cells[c] != "X")
    shown = field_pixel(k, 5, 5)
    if contrast(shown, ground) < 3:
        fail(f"the front just reached is {shown} on the ground {ground} under forced colours")
    driver.execute_script("document.getElementById('wave-shown').click()")
    highlight = system_colour("Highlight")
    on_path = next(c for c in range(2500) if cells[c] == "X")
    driver.execute_script("document.querySelectorAll('#grid [role=gridcell]')[arguments[0]].focus()", on_path)
    rings = [field_pixel(on_path, 5, 0.5), field_pixel(on_path, 5, 2.5)]
    if max(contrast(ring, highlight) for ring in rings) < 3:
        fail(f"the cursor's rings {rings} on a path cell of {highlight}")
    click("lesson-open")
    swatches = driver.execute_script(
        "return [...document.querySelectorAll('#lesson-legend .swatch')].map((s) => getComputedStyle(s).backgroundColor)")
    if len(set(swatches)) < 5:
        fail(f"the legend's swatches under forced colours: {swatches}")
    forced_colours(False)
    print(f"forced colours: {forced_ink} of the field's pixels stand out from the background "
          f"{forced_back} ({plain_ink} in ordinary colours)")

    problems = console_problems(driver)
    expect("console errors and warnings", problems, [])
finally:
    driver.quit()
    server.shutdown()
