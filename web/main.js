// The page is the window: its buttons, its field on one canvas and, for screen readers, the
// same cells as a grid, over the maze library in WebAssembly. Until the library is loaded the
// buttons stay disabled and the page says so; where it cannot load, or the address holds a
// seed that is none, the page says that instead and the buttons stay disabled. The page is
// built into one classic script (labyrinth.js), so that it runs opened from a file too.

import { AccessibleGrid } from "./accessible-grid.js";
import { readAddress } from "./address.js";
import { Field } from "./field.js";
import { fitWindow } from "./fit.js";
import { loadMaze } from "./maze-module.js";
import { offerInstallation } from "./offline.js";
import { connectSteps } from "./window-steps.js";

const status = document.getElementById("status");
const buttons = {
  createLab: document.getElementById("cmd_CreateLab"),
  createStarFin: document.getElementById("cmd_CreateStarFin"),
  workLab: document.getElementById("cmd_WorkLab"),
};

async function start() {
  const address = readAddress();
  const field = new Field(document.getElementById("LabCells"), address);
  fitWindow(document.getElementById("frame"), field);
  if (address.badSeed !== null) {
    status.textContent = `„${address.badSeed}“ ist kein Startwert (eine Zahl von 0 bis 4294967295).`;
    return;
  }
  const grid = new AccessibleGrid(document.getElementById("grid"), document.getElementById("announcer"));
  let maze;
  try {
    maze = await loadMaze(address.firstSeed);
  } catch {
    status.textContent = "Das Labyrinth konnte nicht geladen werden; die Seite braucht ihre Datei " +
      "labyrinth-maze.js im selben Ordner.";
    return;
  }
  connectSteps({ maze, field, grid, buttons, message: document.getElementById("message") });
  status.textContent = "";
  buttons.createLab.disabled = false;
  buttons.createLab.focus(); // as in the window, Space makes a maze at once
}

start().finally(() => {
  // Ready, or refused for good: the window is no longer busy loading.
  document.getElementById("window").removeAttribute("aria-busy");
  // Only now, so that keeping the site's files does not hold up the first visit.
  offerInstallation();
});
