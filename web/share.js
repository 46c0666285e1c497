// Keeping and sharing a maze: the address holds the steps so far as labyrinth-cli run writes
// them (?run=create=5,place=6,solve), replaced in place after every step, so that the address
// is the maze (past the steps an address replays, the fewest that make it); "Link kopieren" copies it; the pictures are saved as files: the SVG
// labyrinth-cli prints for the same steps, and the field as PNG at twice its size, both with
// the wave as far as it is shown.

import { MaxSteps } from "./address.js";
import { Field } from "./field.js";

// The window's ground, behind the saved field.
const Ground = "#efefef";

// The steps an address holds: all so far, or, where they are more than an address replays,
// the fewest that make the maze shown again. Every seed is written out, so those are the steps
// since the last create, with repeated solves as one (each solve starts from a clean grid),
// after the first create where there were others before: a new maze is drawn on a grid whose
// ring an earlier one has closed, and its blocks come out otherwise than on the empty grid.
export function stepsForAddress(stepsLine) {
  const steps = stepsLine.split(" ");
  if (steps.length <= MaxSteps)
    return steps;
  const lastCreate = steps.findLastIndex((step) => step.startsWith("create"));
  const maze = steps.slice(lastCreate).filter((step, i, all) => step !== "solve" || all[i - 1] !== "solve");
  return lastCreate === 0 ? maze : [steps[0], ...maze];
}

// The address for the steps so far, the page's other wishes (?redraw=full) kept.
export function addressFor(stepsLine, search = location.search) {
  const kept = new URLSearchParams(search).get("redraw") === "full" ? "&redraw=full" : "";
  return `?run=${stepsForAddress(stepsLine).join(",")}${kept}`;
}

// A saved picture's name: its steps, as labyrinth-create5-place6-solve.svg, and the lesson's
// step where it shows one (labyrinth-create5-place6-solve-schritt40.svg); a cell's ROW:COL as
// ROW_COL, since no file name on Windows (and none a browser saves) holds a colon; past a sane
// length, the steps since the last create (or from the first), cut short where even they are
// too many.
const LongestName = 100;
export function fileName(stepsLine, ending, lessonStep = null, lastStep = null) {
  const named = (steps) =>
    `labyrinth-${steps.map((step) => step.replace("=", "").replaceAll(":", "_")).join("-")}`;
  const steps = stepsLine.split(" ");
  const tail = lessonStep === null ? "" : lastStep === null ? `-schritt${lessonStep}` : `-schritte${lessonStep}-${lastStep}`;
  let base = named(steps);
  if (base.length + tail.length + 1 + ending.length > LongestName)
    base = named(steps.slice(Math.max(steps.findLastIndex((step) => step.startsWith("create")), 0)))
      .slice(0, LongestName - tail.length - 1 - ending.length);
  return `${base}${tail}.${ending}`;
}

export function keepInAddress(stepsLine) {
  if (stepsLine !== "")
    history.replaceState(null, "", addressFor(stepsLine) + location.hash);
}

export async function copyText(text) {
  try {
    await navigator.clipboard.writeText(text);
  } catch {
    // Where the page has no clipboard access (opened from a file), as a selection copied.
    const field = document.createElement("textarea");
    field.value = text;
    document.body.appendChild(field);
    field.select();
    document.execCommand("copy");
    field.remove();
  }
}

export function download(blob, name) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

// The field as it is shown, wave included, painted anew at twice its size on the ground.
function fieldAtTwiceItsSize(field) {
  const canvas = document.createElement("canvas");
  const copy = new Field(canvas);
  copy.shown = [...field.shown];
  copy.mazeWidth = field.mazeWidth;
  copy.mazeHeight = field.mazeHeight;
  copy.wave = field.wave;
  copy.front = field.front;
  copy.ratio = 0; // painted anew at 2 even where the screen has 2 already
  copy.setResolution(2);
  const picture = document.createElement("canvas");
  picture.width = canvas.width;
  picture.height = canvas.height;
  const context = picture.getContext("2d");
  context.fillStyle = Ground;
  context.fillRect(0, 0, picture.width, picture.height);
  context.drawImage(canvas, 0, 0);
  return picture;
}

export function connectSharing({ maze, field, player, controls, grid }) {
  const { copyLink, saveSvg, savePng } = controls;
  // Said, and shown on the button for a moment.
  let copiedShown = null;
  copyLink.addEventListener("click", async () => {
    await copyText(location.href);
    grid.announce("Link kopiert");
    copyLink.textContent = "Link kopiert";
    clearTimeout(copiedShown);
    copiedShown = setTimeout(() => (copyLink.textContent = "Link kopieren"), 2000);
  });
  saveSvg.addEventListener("click", () => {
    const svg = maze.svg(player.showing() ? player.front : -1);
    download(new Blob([svg], { type: "image/svg+xml" }), fileName(maze.stepsLine(), "svg"));
  });
  savePng.addEventListener("click", () => {
    fieldAtTwiceItsSize(field).toBlob((png) => download(png, fileName(maze.stepsLine(), "png")), "image/png");
  });
  // After every step: the address, and the controls that need a maze.
  return () => {
    keepInAddress(maze.shareLine());
    for (const control of [copyLink, saveSvg, savePng])
      control.disabled = maze.stepsLine() === "";
  };
}
