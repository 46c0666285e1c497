// The page is the window: its buttons, its field on one canvas and, for screen readers, the
// same cells as a grid, over the maze library in WebAssembly; below it the wave view's player,
// the link to the maze and its pictures. Until the library is loaded the buttons stay disabled
// and the page says so; where it cannot load, or the address holds a seed that is none, the
// page says that instead and the buttons stay disabled. The page is built into one classic
// script (labyrinth.js), so that it runs opened from a file too.

import { AccessibleGrid } from "./accessible-grid.js";
import { CompareView } from "./compare-view.js";
import { Editor } from "./editor.js";
import { lengthRefusal, lessonRefusal, readAddress, replayRefusal, unseenInSteps, visible } from "./address.js";
import { Field, themeColours } from "./field.js";
import { fitWindow, keepFocusClearOf } from "./fit.js";
import { LessonView } from "./lesson-view.js";
import { MazeDocument } from "./maze-document.js";
import { connectMazeFiles } from "./maze-files.js";
import { connectShape } from "./maze-shape.js";
import { loadMaze } from "./maze-module.js";
import { offerInstallation } from "./offline.js";
import { connectSharing } from "./share.js";
import { WavePlayer } from "./wave-player.js";
import { connectSwitches } from "./switches.js";
import { connectSteps } from "./window-steps.js";

const status = document.getElementById("status");
const byId = (id) => document.getElementById(id);
// F1 opens the handbook, as in the window ("Hilfe", the window's F1 text as a page).
document.addEventListener("keydown", (event) => {
  if (event.key === "F1" && !event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey) {
    event.preventDefault();
    byId("help").click();
  }
});
const buttons = {
  createLab: byId("cmd_CreateLab"),
  createStarFin: byId("cmd_CreateStarFin"),
  workLab: byId("cmd_WorkLab"),
  perfect: byId("perfect-maze"),
  clearPath: byId("clear-path"),
};
const joined = byId("joined-marks");
const controls = {
  shown: byId("wave-shown"), first: byId("wave-first"), back: byId("wave-back"),
  play: byId("wave-play"), forward: byId("wave-forward"), last: byId("wave-last"),
  speed: byId("wave-speed"), speedShown: byId("wave-speed-shown"), counter: byId("wave-counter"),
  copyLink: byId("copy-link"), saveSvg: byId("save-svg"), savePng: byId("save-png"),
};
const editControls = {
  mode: byId("edit-mode"), undo: byId("edit-undo"), redo: byId("edit-redo"),
  empty: byId("edit-empty"), walls: byId("edit-walls"), shown: controls.shown,
  tool: byId("edit-tool"), brush: byId("edit-brush"),
};
const fileControls = { open: byId("maze-open"), save: byId("maze-save"), file: byId("maze-file") };
const lessonElements = {
  section: byId("lesson"), field: byId("lesson-field"), counter: byId("lesson-counter"),
  sentence: byId("lesson-sentence"), counts: byId("lesson-counts"), numbersHint: byId("lesson-numbers-hint"), first: byId("lesson-first"),
  back: byId("lesson-back"), play: byId("lesson-play"), forward: byId("lesson-forward"),
  last: byId("lesson-last"), speed: byId("lesson-speed"), byCell: byId("lesson-by-cell"),
  code: byId("lesson-code"), legend: byId("lesson-legend"), saveSvg: byId("lesson-svg"),
  savePng: byId("lesson-png"), saveGif: byId("lesson-gif"), saveApng: byId("lesson-apng"), copyLink: byId("lesson-link"), leave: byId("lesson-leave"),
  said: byId("lesson-said"), grid: byId("lesson-grid"), player: byId("lesson-player"),
  allPaths: byId("lesson-all-paths"), paths: byId("lesson-paths"),
  practice: {
    toggle: byId("lesson-practise"), controls: byId("lesson-practice"), player: byId("lesson-player"),
    check: byId("practice-check"), hint: byId("practice-hint"), giveUp: byId("practice-give-up"),
    sides: [...document.querySelectorAll(".practice-side")],
    tries: byId("practice-tries"), leave: byId("practice-leave"), leaveScore: byId("practice-leave-score"),
    part: byId("practice-part"), report: byId("practice-report"),
    saveReport: byId("practice-save-report"), printReport: byId("practice-print-report"),
    printed: byId("practice-print"), asked: byId("practice-asked"),
    question: byId("practice-question"), answer: byId("practice-answer"),
    answerButton: byId("practice-answer-button"),
  },
};

// The steps of the address, replayed where they are all steps in an order the window allows;
// else the page says which one is wrong and starts without them. Returns the lesson's step the
// address asks for, where it can be shown.
function replay(maze, field, grid, player, address) {
  const { steps, tooLong } = address;
  if (tooLong !== null) {
    status.textContent = lengthRefusal(tooLong);
    return null;
  }
  if (steps.length === 0) {
    status.textContent = lessonRefusal(address, null) ?? "";
    return null;
  }
  const refused = unseenInSteps(steps) ?? maze.replay(steps);
  if (refused !== null) {
    status.textContent = replayRefusal(steps, refused);
    return null;
  }
  grid.rename(field.setCosts(maze.costs()), (k) => field.code(k));
  grid.rename(field.show(maze.labelCodes()), (k) => field.code(k));
  const wave = maze.wave();
  player.offer(wave);
  // The window says it in its message box after the click; replayed, the page says it.
  if (wave !== null && !wave.found)
    status.textContent = "Keine Lösung möglich!";
  // The lesson at the address's step, where there is one to show; else the page says why.
  const lesson = wave === null ? null : maze.lesson(address.byCell);
  const last = lesson?.last() ?? null;
  lesson?.close();
  const refusal = lessonRefusal(address, last);
  if (refusal !== null)
    status.textContent = refusal;
  return refusal === null ? address.lessonStep : null;
}

// The page's script has run: the check in startup-check.js need not speak.
globalThis.labyrinthPageStarted = true;
connectSwitches();

async function start() {
  const address = readAddress();
  const field = new Field(byId("LabCells"), address);
  fitWindow(byId("frame"), field);
  keepFocusClearOf(status);
  // A high-contrast theme, now or later: the field in its colours.
  const forced = matchMedia("(forced-colors: active)");
  const followTheme = () => field.setColours(forced.matches ? themeColours() : null);
  forced.addEventListener("change", followTheme);
  if (forced.matches)
    followTheme();
  if (address.seedGivenTwice) {
    status.textContent = `Der Startwert ist mehr als einmal angegeben („${visible(address.badSeed)}“); ` +
      "die Adresse darf nur einen nennen.";
    return;
  }
  if (address.badSeed !== null) {
    status.textContent = `„${visible(address.badSeed)}“ ist kein Startwert (eine Zahl von 0 bis 4294967295).`;
    return;
  }
  const grid = new AccessibleGrid(byId("grid"), byId("announcer"), {
    codeOf: (k) => field.code(k), onCursor: (k) => field.showCursor(k),
  });
  grid.costOf = (k) => field.costs[k];
  field.onSized = (size) => grid.setSize(size);
  let maze;
  try {
    maze = await loadMaze(address.firstSeed);
  } catch {
    status.textContent = "Das Labyrinth konnte nicht geladen werden; die Seite braucht ihre Datei " +
      "labyrinth-maze.js im selben Ordner.";
    return;
  }
  field.sizeOf = () => maze.size();
  const frame = byId("frame");
  const skip = byId("skip");
  const openLesson = byId("lesson-open");
  const lesson = new LessonView({
    maze, elements: lessonElements,
    onLeave: () => {
      frame.hidden = false;
      skip.hidden = false;
      openLesson.focus();
    },
  });
  const player = new WavePlayer({
    maze, field, grid, controls,
    onOffer: (wave) => (openLesson.disabled = wave === null),
  });
  const showLesson = (k, byCell) => {
    player.end();
    frame.hidden = true;
    skip.hidden = true; // its target, the wave view, is hidden with the window's field
    lesson.open(k, byCell);
  };
  openLesson.addEventListener("click", () => showLesson(0, false));
  const shared = connectSharing({ maze, field, player, controls, grid });
  const comparison = new CompareView(maze, byId("compare-open"));
  // The lesson's page of one relative: the comparison with that field alone.
  const relative = byId("lesson-relative");
  relative.replaceChildren(...maze.algorithms().filter((a) => a.name !== "lee")
    .map((a) => new Option(a.title, a.name)));
  byId("lesson-relative-open").addEventListener("click",
    () => comparison.show([relative.value], byId("lesson-relative-open")));
  let editor = null;
  let followFiles = () => {};
  const enableShape = connectShape({ maze, open: byId("shape-open"), createLab: buttons.createLab });
  // A printed page names the steps that make its maze again.
  const caption = () => {
    const steps = maze.shareLine();
    byId("print-caption").textContent = steps ? `Labyrinth: labyrinth-cli run ${steps}` : "Labyrinth";
  };
  const afterStep = () => {
    caption();
    comparison.follow();
    shared();
    editor?.follow();
    followFiles();
  };
  const followSteps = connectSteps({
    maze, field, grid, buttons, joined, message: byId("message"), player, afterStep,
  });
  const mazeDocument = new MazeDocument(byId("maze-file-name"));
  editor = new Editor({ maze, field, grid, player, controls: editControls, followSteps, mazeDocument });
  followFiles = connectMazeFiles({
    maze, editor, mazeDocument, controls: fileControls, status, onOpened: () => lesson.close(),
  });
  for (const button of [buttons.createLab, buttons.perfect])
    button.addEventListener("click", () => mazeDocument.replaced());
  status.textContent = "";
  const lessonStep = replay(maze, field, grid, player, address);
  // What the address's replay said is over once the user takes a step.
  for (const button of Object.values(buttons))
    button.addEventListener("click", () => (status.textContent = ""));
  buttons.createLab.disabled = false;
  buttons.perfect.disabled = false;
  joined.disabled = false;
  editor.enable();
  enableShape();
  followSteps();
  caption();
  window.addEventListener("beforeprint", caption);
  if (lessonStep !== null)
    showLesson(lessonStep, address.byCell);
  else
    // As in the window, Space makes a maze at once; the field stays in sight where the page flows.
    buttons.createLab.focus({ preventScroll: true });
}

start().finally(() => {
  // Ready, or refused for good: the window is no longer busy loading.
  byId("window").removeAttribute("aria-busy");
  // Only now, so that keeping the site's files does not hold up the first visit.
  offerInstallation();
});
