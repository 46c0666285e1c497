// The page is the window: the three buttons switch on and off as the window's do, each click runs
// one maze operation of the WebAssembly module and shows its result on one canvas, redrawing
// only the cells that changed, and the same cells stand in an ARIA grid for screen readers.
"use strict";

const Size = 50;
const Pitch = 10;
const Origin = 10;
const Font = "12px system-ui, sans-serif";
// The library's codes for marks (maze/grid.h); wave numbers are positive and never shown.
const MarkText = new Map([[-1, ""], [-2, "#"], [-3, " "], [-4, "S"], [-5, "F"], [-6, "X"]]);
const Spoken = new Map([["#", "Wand"], ["S", "Start"], ["F", "Ziel"], ["X", "Weg"]]);

const canvas = document.getElementById("LabCells");
const createLab = document.getElementById("cmd_CreateLab");
const workLab = document.getElementById("cmd_WorkLab");
const createStarFin = document.getElementById("cmd_CreateStarFin");
const message = document.getElementById("message");
const announcer = document.getElementById("announcer");

// Seeds: ?seed=N gives N, N + 1, … in the order of the clicks, as `labyrinth --seed N` does.
const seedParameter = new URLSearchParams(location.search).get("seed");
let nextSeed = /^\d+$/.test(seedParameter ?? "") && Number(seedParameter) <= 0xffffffff
  ? Number(seedParameter) : null;

const shown = new Array(Size * Size).fill("");
const gridCells = [];

function buildGrid() {
  const grid = document.getElementById("grid");
  for (let row = 0; row < Size; ++row) {
    const line = document.createElement("div");
    line.setAttribute("role", "row");
    line.setAttribute("aria-rowindex", row + 1);
    for (let col = 0; col < Size; ++col) {
      const cell = document.createElement("div");
      cell.setAttribute("role", "gridcell");
      cell.setAttribute("aria-colindex", col + 1);
      // Named by a label, not by text: changing 1,000 texts cost the browser a whole frame of
      // layout after each new maze, while a changed label lays out nothing.
      cell.setAttribute("aria-label", "leer");
      line.appendChild(cell);
      gridCells.push(cell);
    }
    grid.appendChild(line);
  }
}

let context;
function setUpCanvas() {
  const ratio = window.devicePixelRatio || 1;
  canvas.width = Math.round(514 * ratio);
  canvas.height = Math.round(519 * ratio);
  context = canvas.getContext("2d");
  context.scale(ratio, ratio);
  context.font = Font;
  context.textBaseline = "top";
  context.fillStyle = "#000";
}

// Redraws the rows of changed cells: each such row's band is cleared and every label reaching
// into it (its own row and the one above, whose text hangs down) is drawn again, in label
// order, clipped to the band, so overlapping labels stack as they do in the window.
function drawAll() {
  context.clearRect(0, 0, 514, 519);
  for (let k = 0; k < Size * Size; ++k)
    if (shown[k].trim() !== "")
      context.fillText(shown[k], Origin + (k % Size) * Pitch, Origin + Math.floor(k / Size) * Pitch);
}

function redrawRows(rows) {
  // Past a few rows, drawing every label once costs less than three rows for each.
  if (rows.length > 8) {
    drawAll();
    return;
  }
  for (const row of rows) {
    const top = Origin + row * Pitch;
    context.save();
    context.beginPath();
    context.rect(0, top, 514, Pitch);
    context.clip();
    context.clearRect(0, top, 514, Pitch);
    for (let r = Math.max(0, row - 1); r <= Math.min(Size - 1, row + 1); ++r)
      for (let col = 0; col < Size; ++col) {
        const text = shown[r * Size + col];
        if (text.trim() !== "")
          context.fillText(text, Origin + col * Pitch, Origin + r * Pitch);
      }
    context.restore();
  }
}

function show(texts) {
  const rows = new Set();
  texts.forEach((text, k) => {
    if (shown[k] === text)
      return;
    shown[k] = text;
    gridCells[k].setAttribute("aria-label", Spoken.get(text) ?? "leer");
    const row = Math.floor(k / Size);
    rows.add(row);
    rows.add(row + 1); // its text reaches into the band below
  });
  redrawRows([...rows].filter((row) => row < Size + 1));
}

function seed(maze) {
  return nextSeed === null ? maze._labTickCount() >>> 0 : nextSeed++ >>> 0;
}

function cellTexts(maze, onlyPath) {
  const texts = shown.slice();
  for (let k = 0; k < Size * Size; ++k) {
    const code = maze._labCell(k);
    if (onlyPath)
      texts[k] = code === -6 ? "X" : texts[k];
    else
      texts[k] = code > 0 ? String(code) : MarkText.get(code);
  }
  return texts;
}

function announce(text) {
  announcer.textContent = text;
}

// What each click costs the user: from the click to the next frame with its result painted.
// The page keeps the figures for anyone who asks (the browser test prints them).
window.labyrinthTimings = { clicks: [], loadMs: null };
function timed(step, handler) {
  return () => {
    const began = performance.now();
    handler();
    const handled = performance.now() - began;
    requestAnimationFrame(() =>
      window.labyrinthTimings.clicks.push({ step, handled, ms: performance.now() - began }));
  };
}

function start(maze) {
  createLab.addEventListener("click", timed("create", () => {
    maze._labCreate(seed(maze));
    show(cellTexts(maze, false));
    createStarFin.disabled = false;
    workLab.disabled = true;
    announce("Neues Labyrinth erzeugt");
  }));
  createStarFin.addEventListener("click", timed("place", () => {
    maze._labPlace(seed(maze));
    show(cellTexts(maze, false));
    const hadFocus = document.activeElement === createStarFin;
    createStarFin.disabled = true;
    workLab.disabled = false;
    if (hadFocus)
      workLab.focus(); // the next step, not round to a new maze
    announce("Start und Ziel gesetzt");
  }));
  workLab.addEventListener("click", timed("solve", () => {
    if (maze._labSolve()) {
      show(cellTexts(maze, true));
      announce(`Weg gefunden: ${shown.filter((text) => text === "X").length} Felder`);
    } else {
      message.showModal();
    }
  }));
  message.addEventListener("close", () => workLab.focus());
  requestAnimationFrame(() => {
    window.labyrinthTimings.loadMs = performance.now(); // from the start of the navigation
    document.body.dataset.ready = "true";
  });
}

buildGrid();
setUpCanvas();
createLabyrinthMaze().then(start);
