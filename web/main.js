// The page is the window: its buttons, its field on one canvas and, for screen readers, the
// same cells as a grid, over the maze library in WebAssembly.

import { AccessibleGrid } from "./accessible-grid.js";
import { readAddress } from "./address.js";
import { Field } from "./field.js";
import { loadMaze } from "./maze-module.js";
import { connectSteps } from "./window-steps.js";

const address = readAddress();
const field = new Field(document.getElementById("LabCells"), address);
const grid = new AccessibleGrid(document.getElementById("grid"), document.getElementById("announcer"));
const maze = await loadMaze(address.firstSeed);
connectSteps({
  maze,
  field,
  grid,
  buttons: {
    createLab: document.getElementById("cmd_CreateLab"),
    createStarFin: document.getElementById("cmd_CreateStarFin"),
    workLab: document.getElementById("cmd_WorkLab"),
  },
  message: document.getElementById("message"),
});
// Ready for clicks: the window is no longer busy loading.
document.getElementById("window").removeAttribute("aria-busy");
