#!/usr/bin/python3
"""Edit mode and maze files on the page, in a real headless Chromium: walls drawn by a mouse
drag and by a touch drag, the start carried, edits from the grid's cursor and undone by the
keyboard, the wave view solving every edit again, the address and "Labyrinth speichern" making
the same maze as labyrinth-cli, maze files opened by the picker, a drop and a paste, and every
bad file named with its line and column while nothing changes. The names the grid gives
Chromium's accessibility tree are held against labyrinth-cli run of the steps in the address.

Usage: web_edit_test.py SITE_DIR LABYRINTH_CLI"""

import os
import sys
import tempfile
import time
import urllib.parse

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.support.ui import Select
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import chromium_page
import expected_cells
from chromium_page import allow_downloads, chromium, console_problems, load_page, serve
from expected_cells import fail, names

SITE, CLI = sys.argv[1], sys.argv[2]
server, site_address = serve(SITE)
driver = chromium()
downloads = allow_downloads(driver)
work = tempfile.TemporaryDirectory()


def by_id(name):
    return driver.find_element(By.ID, name)


def address_steps():
    """The steps the page keeps in its address."""
    query = urllib.parse.parse_qs(urllib.parse.urlparse(driver.current_url).query)
    return query["run"][0].split(",") if "run" in query else []


def expect(what, got, wanted):
    if got != wanted:
        if isinstance(got, list) and isinstance(wanted, list) and len(got) == len(wanted):
            first = next(i for i, (a, b) in enumerate(zip(got, wanted)) if a != b)
            fail(f"{what}: cell {first // 50}:{first % 50} is '{got[first]}', wanted '{wanted[first]}'")
        fail(f"{what}: got {got!r}, wanted {wanted!r}")


def shown_names():
    """The grid's names, the focused cell's without the place it carries ("Zeile 2, Spalte 4: ")."""
    return [name.split(": ", 1)[1] if name.startswith("Zeile ") else name
            for name in chromium_page.grid_names(driver)]


def names_now(cells):
    """The names of labyrinth-cli's cells as the page gives them now: in edit mode a " " cell is
    named as what it is."""
    editing = driver.execute_script("return document.getElementById('edit-mode').checked")
    return [("gesperrt" if editing and text == " " else name)
            for text, name in zip((text for row in cells for text in row), names(cells))]


def shows_the_address_maze(what):
    """The grid's names are those labyrinth-cli gives the steps in the address."""
    expect(what, shown_names(), names_now(expected_cells.cli_json(CLI, *address_steps())["cells"]))


def centre(row, col):
    """A cell's centre in the viewport's CSS pixels."""
    return driver.execute_script("""
        const box = document.getElementById("LabCells").getBoundingClientRect();
        const [row, col] = arguments;
        return [box.left + (10 + 10 * col + 5) * box.width / 514, box.top + (10 + 10 * row + 5) * box.height / 519];
    """, row, col)


def mouse(kind, row, col, buttons=1):
    x, y = centre(row, col)
    driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
        "type": kind, "x": x, "y": y, "button": "left" if kind != "mouseMoved" or buttons else "none",
        "buttons": buttons, "clickCount": 1 if kind != "mouseMoved" else 0})


def mouse_drag(cells):
    mouse("mousePressed", *cells[0])
    for cell in cells[1:]:
        mouse("mouseMoved", *cell)
    mouse("mouseReleased", *cells[-1], buttons=0)


def touch_drag(cells):
    def points(cell):
        x, y = centre(*cell)
        return [{"x": x, "y": y, "id": 1}]
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": points(cells[0])})
    for cell in cells[1:]:
        driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchMove", "touchPoints": points(cell)})
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


def cell_text(row, col):
    return expected_cells.cli_json(CLI, *address_steps())["cells"][row][col]


load_page(driver, site_address, "?run=create=5,place=6")
by_id("edit-mode").click()
if not driver.execute_script("return document.getElementById('LabCells').classList.contains('editing')"):
    fail("edit mode did not start")

# A mouse drag along row 1 from floor at 1:3: walls, in the address as edits.
mouse_drag([(1, col) for col in range(3, 11)])
steps = address_steps()
if "wall=1:3" not in steps or "wall=1:4" not in steps:
    fail(f"the drag's walls are not in the address: {steps}")
for col in range(3, 11):
    expect(f"cell 1:{col} after the drag", cell_text(1, col), "#")
shows_the_address_maze("after the mouse drag")

# A touch drag from a wall paints floor: the canvas takes the touch, the page does not scroll.
if driver.execute_script("return getComputedStyle(document.getElementById('LabCells')).touchAction") != "none":
    fail("in edit mode a touch on the field would scroll the page")
touch_drag([(1, 5), (2, 5), (3, 5)])
expect("cell 1:5 after the touch drag", cell_text(1, 5), "")
shows_the_address_maze("after the touch drag")

# The start carried from 43:46 to floor; a drop on a wall leaves it.
start = expected_cells.cli_json(CLI, *address_steps())["start"]
mouse_drag([tuple(start), (1, 1)])
expect("start after a drop on a wall", expected_cells.cli_json(CLI, *address_steps())["start"], start)
floor = next((r, c) for r in range(40, 48) for c in range(1, 49)
             if expected_cells.cli_json(CLI, *address_steps())["cells"][r][c] == "")
mouse_drag([tuple(start), floor])
expect("start after the carry", expected_cells.cli_json(CLI, *address_steps())["start"], list(floor))
shows_the_address_maze("after carrying the start")

# From the keyboard: the cursor on 1:3 (after Tab to the grid), Space makes it floor, F puts the
# finish there; Ctrl+Z twice takes both back, Ctrl+Y and Ctrl+Shift+Z bring them again.
driver.execute_script("document.querySelector('#grid [tabindex=\"0\"]').focus()")
keys = ActionChains(driver)
keys.send_keys(Keys.HOME, Keys.PAGE_UP, Keys.PAGE_UP, Keys.PAGE_UP, Keys.PAGE_UP, Keys.PAGE_UP)
keys.send_keys(Keys.DOWN, Keys.RIGHT, Keys.RIGHT, Keys.RIGHT, " ").perform()
expect("cell 1:3 after Space", cell_text(1, 3), "")
said = driver.execute_script("return document.getElementById('announcer').textContent")
ActionChains(driver).send_keys("f").perform()
expect("cell 1:3 after F", cell_text(1, 3), "F")
shows_the_address_maze("after the keys")
before_undo = address_steps()
ActionChains(driver).key_down(Keys.CONTROL).send_keys("z").key_up(Keys.CONTROL).perform()
ActionChains(driver).key_down(Keys.CONTROL).send_keys("z").key_up(Keys.CONTROL).perform()
expect("cell 1:3 after two undos", cell_text(1, 3), "#")
ActionChains(driver).key_down(Keys.CONTROL).send_keys("y").key_up(Keys.CONTROL).perform()
expect("cell 1:3 after a redo", cell_text(1, 3), "")
if "Zeile 2, Spalte 4" not in said:
    fail(f"the edit by Space was said as '{said}'")
ActionChains(driver).key_down(Keys.CONTROL).key_down(Keys.SHIFT).send_keys("z").key_up(Keys.SHIFT).key_up(Keys.CONTROL).perform()
expect("the steps after undo and redo", address_steps(), before_undo)
shows_the_address_maze("after undo and redo")

# The address is the maze: opened again, the page shows it.
kept = urllib.parse.urlparse(driver.current_url).query
load_page(driver, site_address, "?" + kept)
shows_the_address_maze("the address opened again")

# The digits at the cursor give a floor cell its cost: named and said with it, kept in the
# address, written by labyrinth-cli as a maze file of the second version; Ctrl+Z takes it back.
load_page(driver, site_address, "?run=create=5,place=6")
by_id("edit-mode").click()
driver.execute_script("document.querySelector('#grid [tabindex=\"0\"]').focus()")
keys = ActionChains(driver)
keys.send_keys(Keys.HOME, Keys.PAGE_UP, Keys.PAGE_UP, Keys.PAGE_UP, Keys.PAGE_UP, Keys.PAGE_UP)
keys.send_keys(Keys.DOWN, Keys.RIGHT, Keys.RIGHT, Keys.RIGHT, "7").perform()
said = driver.execute_script("return document.getElementById('announcer').textContent")
expect("the cost said", said, "Zeile 2, Spalte 4: leer, Kosten 7")
expect("the cell named with its cost", shown_names()[1 * 50 + 3], "leer, Kosten 7")
written = expected_cells.cli_output(CLI, "--maze", *address_steps()).split("\n")
expect("the file's version", written[0], "labyrinth-maze 2")
expect("the cost in the file", written[2][3], "7")
ActionChains(driver).key_down(Keys.CONTROL).send_keys("z").key_up(Keys.CONTROL).perform()
expect("the cost undone", shown_names()[1 * 50 + 3], "leer")
expect("the steps undone", address_steps(), ["create=5", "place=6"])

# A fast drag is seen every few cells: a stroke seen at one end of row 20, then at the other,
# then back, walls the whole row, and the finish in row 16 is cut off from the start in row 43.
load_page(driver, site_address, "?run=create=5,place=6")
by_id("edit-mode").click()
first = next(c for c in range(1, 49) if cell_text(20, c) == "")
mouse_drag([(20, first), (20, 48), (20, 1)])
for col in range(1, 49):
    expect(f"cell 20:{col} after the fast drag", cell_text(20, col), "#")
shows_the_address_maze("after the fast drag")
expect("the solve after the fast drag",
       expected_cells.cli_json(CLI, *address_steps(), "solve")["solves"], ["no solution"])

# "Zeichnen": a line follows the pointer and only the last one stays; a rectangle with the wide
# brush is three cells thick. Each is one undo step, and the address makes it again.
load_page(driver, site_address, "?run=empty")
by_id("edit-mode").click()
Select(by_id("edit-tool")).select_by_visible_text("Linie")
mouse_drag([(10, 10), (10, 30), (20, 10)])
walls = [(r, c) for r, row in enumerate(expected_cells.cli_json(CLI, *address_steps())["cells"])
         for c, text in enumerate(row) if text == "#" and 0 < r < 49 and 0 < c < 49]
expect("the walls of the line", walls, [(r, 10) for r in range(10, 21)])
shows_the_address_maze("after the line")
ActionChains(driver).key_down(Keys.CONTROL).send_keys("z").key_up(Keys.CONTROL).perform()
expect("the steps after undoing the line", address_steps(), ["empty"])
Select(by_id("edit-tool")).select_by_visible_text("Rechteck")
by_id("edit-brush").click()
mouse_drag([(10, 10), (40, 40), (30, 30)])
for cell, text in (((9, 9), "#"), ((11, 20), "#"), ((31, 31), "#"), ((20, 29), "#"),
                   ((12, 12), ""), ((20, 20), ""), ((40, 40), ""), ((35, 35), "")):
    expect(f"cell {cell} after the wide rectangle", cell_text(*cell), text)
shows_the_address_maze("after the wide rectangle")

# "Start und Ziel verbunden": on maze 1 the plain marks have no way between them, the joined
# ones always; "Weg löschen" takes the solve off again.
load_page(driver, site_address, "?seed=1")
by_id("cmd_CreateLab").click()
if expected_cells.cli_json(CLI, "create=1", "place=2", "solve")["solves"] != ["no solution"]:
    fail("maze 1's own marks should have no way between them")
by_id("joined-marks").click()
by_id("cmd_CreateStarFin").click()
by_id("cmd_WorkLab").click()
if driver.execute_script("return document.getElementById('message').open"):
    fail("joined marks gave no way")
expect("the steps of joined marks", address_steps(), ["create=1", "joined=2", "solve"])
shows_the_address_maze("joined marks, solved")
by_id("clear-path").click()
expect("the steps after Weg löschen", address_steps(), ["create=1", "joined=2", "solve", "clear"])
if "X" in (text for row in expected_cells.cli_json(CLI, *address_steps())["cells"] for text in row):
    fail("the path is still there after Weg löschen")
shows_the_address_maze("after Weg löschen")
if by_id("clear-path").is_enabled() or not by_id("cmd_WorkLab").is_enabled():
    fail("after Weg löschen it is offered again, or solving is not")

# With the wave view on, an edit solves again and shows the new wave at its last front: a wall
# on the path of create=5 place=6 (66 cells) sends the wave round it.
load_page(driver, site_address, "?run=create=5,place=6,solve")
by_id("edit-mode").click()
by_id("wave-shown").click()
path = next((r, c) for r, row in enumerate(expected_cells.cli_json(CLI, *address_steps())["cells"])
            for c, text in enumerate(row) if text == "X")
mouse_drag([path])
if address_steps()[-1] != "solve":
    fail(f"the edit in the wave view did not solve again: {address_steps()[-3:]}")
solved = expected_cells.cli_json(CLI, *address_steps())
fronts = solved["path_cells"][-1] + 1  # the finish is reached one front after the path's last cell
counter = driver.execute_script("return document.getElementById('wave-counter').textContent")
if not by_id("wave-shown").is_selected() or counter != f"Welle {fronts} von {fronts}":
    fail(f"the wave view does not show the new solve at its last front {fronts}: '{counter}'")
# Its speed, the cell toggled back and forth: from the press until the edit, its solve and the
# field's painting have run, and until the frame after (timed in the page; printed, not
# asserted).
driver.execute_script("""
    window.editTimes = [];
    window.frameTimes = [];
    const canvas = document.getElementById("LabCells");
    let began = 0;
    document.addEventListener("pointerdown", () => (began = performance.now()), true);
    canvas.addEventListener("pointerdown", () => {
      editTimes.push(performance.now() - began);
      requestAnimationFrame(() => frameTimes.push(performance.now() - began));
    });""")
for _ in range(20):
    mouse_drag([path])
    time.sleep(0.05)
edit_times = sorted(driver.execute_script("return editTimes"))
frame_times = sorted(driver.execute_script("return frameTimes"))
by_id("wave-shown").click()

def saved_as(name):
    """"Labyrinth speichern" clicked: the text of the file it downloads as `name`."""
    by_id("maze-save").click()
    path = os.path.join(downloads.name, name)
    for _ in range(100):
        if os.path.exists(path):
            break
        time.sleep(0.05)
    with open(path, encoding="utf-8") as file:
        return file.read()


# "Labyrinth speichern": the maze file labyrinth-cli writes for the same steps.
expect("the saved maze file", saved_as("labyrinth.labyrinth"),
       expected_cells.cli_output(CLI, "--maze", *address_steps()))


def open_file(path):
    document = driver.execute_cdp_cmd("DOM.getDocument", {"depth": 0})
    node = driver.execute_cdp_cmd("DOM.querySelector", {"nodeId": document["root"]["nodeId"], "selector": "#maze-file"})
    driver.execute_cdp_cmd("DOM.setFileInputFiles", {"nodeId": node["nodeId"], "files": [path]})
    WebDriverWait(driver, 5).until(lambda d: d.execute_script(
        "return document.getElementById('status').textContent !== '' || !location.search.includes('create=5')"))


# A maze file from labyrinth-cli, opened by the picker: the page shows its maze and marks.
mine = os.path.join(work.name, "mine.labyrinth")
with open(mine, "w", encoding="utf-8") as file:
    file.write(expected_cells.cli_output(CLI, "--maze", "create=12", "place=13", "wall=2:2"))
open_file(mine)
expect("status after opening", by_id("status").text, "")
expect("the opened maze", shown_names(), names_now(expected_cells.cli_json(CLI, "open=" + mine)["cells"]))
shows_the_address_maze("the opened maze's address")
if by_id("cmd_WorkLab").get_attribute("disabled") is not None:
    fail("the opened maze's marks do not allow a solve")


# A maze of another size than 50 × 50: shown at its size, as labyrinth-cli makes it; and from
# the address.
small = os.path.join(work.name, "small.labyrinth")
with open(small, "w", encoding="utf-8") as file:
    file.write(expected_cells.cli_output(CLI, "--maze", "size=12x8", "create=5"))
open_file(small)
expect("status after opening a 12 × 8 maze", by_id("status").text, "")
expect("the 12 × 8 maze", shown_names(), names_now(expected_cells.cli_json(CLI, "size=12x8", "create=5")["cells"]))
expect("the grid's rows", by_id("grid").get_attribute("aria-rowcount"), "8")
load_page(driver, site_address, "?run=size=20x20,walls=30,create=5")
expect("status of a 20 × 20 address", by_id("status").text, "")
shows_the_address_maze("the 20 × 20 address's maze")
load_page(driver, site_address, "?run=create=12,place=13,wall=2:2")
open_file(mine)


# The opened maze is the file's document: its name in the title and beside "Labyrinth
# speichern", an edit marked there, and leaving the page over it asks first; saved, under the
# file's own name, the mark is gone and leaving asks nothing.
def held():
    return driver.execute_script("""
        const leaving = new Event("beforeunload", { cancelable: true });
        dispatchEvent(leaving);
        return [document.title, document.getElementById("maze-file-name").textContent,
                leaving.defaultPrevented];""")


def set_editing(on):
    if by_id("edit-mode").is_selected() != on:
        by_id("edit-mode").click()


expect("the opened file held", held(), ["mine.labyrinth – Labyrinth", "mine.labyrinth", False])
set_editing(True)
mouse_drag([(5, 5)])
expect("the file edited", held(), ["mine.labyrinth* – Labyrinth", "mine.labyrinth (geändert)", True])
expect("the file saved under its name", saved_as("mine.labyrinth"),
       expected_cells.cli_output(CLI, "--maze", *address_steps()))
expect("the file saved", held(), ["mine.labyrinth – Labyrinth", "mine.labyrinth", False])
set_editing(False)

# Edit mode shows as a frame round the field (and a cross); "Leeres Feld" brings it on with a new
# field, a new document of no file.
outline = "return getComputedStyle(document.getElementById('LabCells')).outlineStyle"
expect("the field's frame with edit mode off", driver.execute_script(outline), "none")
by_id("edit-empty").click()
expect("edit mode after Leeres Feld", by_id("edit-mode").is_selected(), True)
expect("the field's frame in edit mode", driver.execute_script(outline), "solid")
expect("the new field held", held(), ["Labyrinth", "", False])

# "Perfektes Labyrinth": the maze labyrinth-cli makes of perfect=SEED, and the marks placed at
# random on it are always joined.
load_page(driver, site_address)
by_id("perfect-maze").click()
made = address_steps()
if len(made) != 1 or not made[0].startswith("perfect="):
    fail(f"the perfect maze's steps: {made}")
shows_the_address_maze("the perfect maze")
by_id("cmd_CreateStarFin").click()
by_id("cmd_WorkLab").click()
expect("the perfect maze solved", expected_cells.cli_json(CLI, *address_steps())["solves"], ["found"])
expect("the status after solving it", by_id("status").text, "")
shows_the_address_maze("the perfect maze solved")

# Bad files: named with their line and column, and the maze stays.
good = expected_cells.cli_output(CLI, "--maze", "create=5", "place=6")
row4 = 17 + 51 * 3
bad = {
    "unknown": (good[:row4 + 9] + "?" + good[row4 + 10:], "Zeile 5, Spalte 10: unbekanntes Zeichen „?“"),
    "ring": (good[:row4] + "." + good[row4 + 1:], "Zeile 5, Spalte 1: "),
    "header": ("hallo\n", "Zeile 1: "),
    "large": (good + "\n" * 3000, "4096 Bytes"),
}
shown = shown_names()
steps = address_steps()
for name, (text, says) in bad.items():
    path = os.path.join(work.name, f"{name}.labyrinth")
    with open(path, "w", encoding="utf-8") as file:
        file.write(text)
    driver.execute_script("document.getElementById('status').textContent = ''")
    open_file(path)
    status = by_id("status").text
    if not status.startswith(f"Das Labyrinth konnte nicht geöffnet werden: „{name}.labyrinth“, ") or says not in status:
        fail(f"{name}: the page says '{status}'")
    expect(f"{name}: the maze after a bad file", shown_names(), shown)
    expect(f"{name}: the address after a bad file", address_steps(), steps)

# A file's name is shown as written, what cannot be seen by its code.
path = os.path.join(work.name, "b\u202eöse\u200b.labyrinth")
with open(path, "w", encoding="utf-8") as file:
    file.write("hallo\n")
open_file(path)
status = by_id("status").text
expect("a name with invisible characters", status.split("“")[0],
       "Das Labyrinth konnte nicht geöffnet werden: „b\\u202eöse\\u200b.labyrinth")

# A maze opened while the lesson shows closes the lesson of the old maze.
load_page(driver, site_address, "?run=create=13,place=14,solve&step=10")
expect("the lesson before the paste", by_id("lesson").is_displayed(), True)
pasted = expected_cells.cli_output(CLI, "--maze", "create=7", "place=8")
driver.execute_script("""
    const data = new DataTransfer();
    data.setData("text/plain", arguments[0]);
    document.dispatchEvent(new ClipboardEvent("paste", { clipboardData: data, bubbles: true }));
""", "\n \n" + pasted + "\n\n")  # blank lines round it, as a copied selection has them
expect("the lesson after the paste", by_id("lesson").is_displayed(), False)
expect("the field after the paste", by_id("frame").is_displayed(), True)
if "step=" in driver.execute_script("return location.search"):
    fail(f"the address still names a lesson step: {driver.execute_script('return location.search')}")
expect("the pasted maze, shown", shown_names(),
       names_now(expected_cells.cli_json(CLI, "create=7", "place=8")["cells"]))

# A maze file's text pasted, and a file dropped on the page.
pasted = expected_cells.cli_output(CLI, "--maze", "create=7", "place=8")
driver.execute_script("""
    const data = new DataTransfer();
    data.setData("text/plain", arguments[0]);
    document.dispatchEvent(new ClipboardEvent("paste", { clipboardData: data, bubbles: true }));
""", "\ufeff" + pasted.replace("\n", "\r\n"))
expect("the pasted maze", shown_names(), names_now(expected_cells.cli_json(CLI, "create=7", "place=8")["cells"]))
dropped = expected_cells.cli_output(CLI, "--maze", "create=9")
driver.execute_script("""
    const data = new DataTransfer();
    data.items.add(new File([arguments[0]], "dropped.labyrinth"));
    document.body.dispatchEvent(new DragEvent("drop", { dataTransfer: data, bubbles: true, cancelable: true }));
""", dropped)
WebDriverWait(driver, 5).until(lambda d: shown_names() == names_now(expected_cells.cli_json(CLI, "create=9")["cells"]))

problems = console_problems(driver)
if problems:
    fail(f"console: {problems}")
print(f"one edit with the wave view on, solved, painted and named: median {edit_times[len(edit_times) // 2]:.1f} ms, "
      f"longest {edit_times[-1]:.1f} ms over {len(edit_times)}; to the next frame: median "
      f"{frame_times[len(frame_times) // 2]:.1f} ms")
print(f"PASS: mouse and touch drags, a carried start, keys, undo and redo, the live wave, the saved, "
      f"opened, pasted and dropped files, {len(bad)} bad files refused; the keys said '{said}'")
