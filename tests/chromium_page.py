"""What the browser tests share: a quiet web server for a folder on 127.0.0.1, and Debian's
Chromium, headless, driven by selenium, with the network off but for 127.0.0.1."""

import functools
import http.server
import os
import sys
import shutil
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(folder, port=0):
    """A server for `folder` on 127.0.0.1 (a free port unless given); returns it and its address."""
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port),
                                             functools.partial(Quiet, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/"


def copy_site(build, folder):
    """The site's files of a web build, as the build lists them, copied into `folder`."""
    with open(os.path.join(build, "site-files.txt"), encoding="utf-8") as listing:
        for name in listing.read().split():
            os.makedirs(os.path.join(folder, os.path.dirname(name)), exist_ok=True)
            shutil.copy(os.path.join(build, name), os.path.join(folder, name))


def chromium(window_size="540,1000", page_load="normal"):
    """A fresh headless Chromium with a profile of its own, its console kept for the test. Its
    default window gives the page a viewport that holds the window and every control below it,
    so that the page keeps the window's own layout. With page_load "none", navigating returns at
    once, before the page has loaded."""
    profile = tempfile.TemporaryDirectory()
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--disable-quic", f"--user-data-dir={profile.name}", f"--window-size={window_size}",
                 "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1"):
        options.add_argument(flag)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    options.page_load_strategy = page_load
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.implicitly_wait(0)
    driver.profile = profile  # removed with the driver's object
    return driver


def allow_downloads(driver):
    """A fresh folder the browser saves downloads into, without asking; removed with its object."""
    folder = tempfile.TemporaryDirectory()
    driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                           {"behavior": "allow", "downloadPath": folder.name})
    return folder


def load_page(driver, site_address, query=""):
    """The site's page with `query`, once it is ready or has refused for good."""
    driver.get(site_address + "index.html" + query)
    WebDriverWait(driver, 10).until(ready)


def time_loads(driver):
    """From now on, each page notes before any script of its own runs the time from the start
    of its navigation to the first frame after the window stops being busy loading."""
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
        new MutationObserver((changes, observer) => {
          const window_ = document.getElementById("window");
          if (window_ && !window_.hasAttribute("aria-busy")) {
            observer.disconnect();
            requestAnimationFrame(() => { window.testLoadMs = performance.now(); });
          }
        }).observe(document, { subtree: true, attributes: true, attributeFilter: ["aria-busy"] });"""})


def load_ms(driver):
    """The current page's time from navigation to its painted window (time_loads)."""
    WebDriverWait(driver, 5).until(lambda d: d.execute_script("return window.testLoadMs"))
    return driver.execute_script("return window.testLoadMs")


def ready(driver):
    """Whether the page has stopped being busy loading (ready, or refused for good)."""
    return driver.execute_script("return !document.getElementById('window').hasAttribute('aria-busy')")


def console_problems(driver):
    return [entry for entry in driver.get_log("browser") if entry["level"] in ("SEVERE", "WARNING")]


def grid_names(driver, selector="#grid"):
    """The grid's cells' names as a screen reader gets them from Chromium's accessibility tree,
    row by row; a row holding anything but cells is a failure."""
    document = driver.execute_cdp_cmd("DOM.getDocument", {"depth": 0})
    grid = driver.execute_cdp_cmd("DOM.querySelector",
                                  {"nodeId": document["root"]["nodeId"], "selector": selector})

    def accessible(role):
        return driver.execute_cdp_cmd("Accessibility.queryAXTree",
                                      {"nodeId": grid["nodeId"], "role": role})["nodes"]
    cells = {node["nodeId"]: node for node in accessible("gridcell")}
    names = []
    for row in accessible("row"):
        for child in row["childIds"]:
            cell = cells.get(child)
            if cell is None or cell["ignored"]:
                raise AssertionError(f"row {row['nodeId']} holds something other than a cell: {child}")
            names.append(cell["name"]["value"])
    return names


def picture_name(steps, ending, lesson_step=None):
    """The name the page gives a picture of these steps: labyrinth-create5-place6-solve.svg,
    -schrittK for a lesson's step, a cell's ROW:COL as ROW_COL; at most 100 characters, from the
    last create on (or the first step) where the whole is longer."""
    def named(some):
        return "labyrinth-" + "-".join(s.replace("=", "", 1).replace(":", "_") for s in some)
    tail = "" if lesson_step is None else f"-schritt{lesson_step}"
    base = named(steps)
    if len(base) + len(tail) + 1 + len(ending) > 100:
        creates = [i for i, s in enumerate(steps) if s.startswith("create")]
        base = named(steps[creates[-1] if creates else 0:])[:100 - len(tail) - 1 - len(ending)]
    return f"{base}{tail}.{ending}"


def saved(folder, name, before):
    """The file a page saved as `name` into the downloads `folder` after `before` (a click), once
    fully written; None where nothing came within ten seconds."""
    path = os.path.join(folder, name)
    if os.path.exists(path):
        os.remove(path)
    before()
    deadline = time.time() + 10
    while time.time() < deadline:
        if os.path.exists(path) and not any(f.endswith(".crdownload") for f in os.listdir(folder)):
            with open(path, "rb") as f:
                return f.read()
        time.sleep(0.05)
    print(f"saved: no {name} in {folder}, which holds {sorted(os.listdir(folder))}", file=sys.stderr)
    return None


def axe_violations(driver, axe_js):
    """What axe-core (from `axe_js`) finds on the page as it stands, by every rule but the AAA
    ones: a line for each violation, empty where there is none."""
    driver.execute_script(open(axe_js, encoding="utf-8").read())
    return driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        const rules = axe.getRules().filter((rule) => !rule.tags.some((tag) => /aaa$/.test(tag)))
          .map((rule) => rule.ruleId);
        axe.run(document, { runOnly: { type: "rule", values: rules }, resultTypes: ["violations"] })
          .then((result) => done(result.violations.map((v) => v.id + ": " +
            v.nodes.slice(0, 3).map((n) => n.target.join(" ")).join(", "))));""")
