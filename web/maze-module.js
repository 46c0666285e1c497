// The maze library in WebAssembly (labyrinth-maze.js loads it): one session of steps, its cells
// read in one call, and the last solve's wave as the library describes it.

import { Size } from "./field.js";

const PlaceAllowed = 1;
const SolveAllowed = 2;
const EditAllowed = 4;
const UndoAllowed = 8;
const RedoAllowed = 16;
const JoinedAllowed = 32;
const ClearAllowed = 64;
// The edits, in the library's order (labEdit).
// An edit's code for labEdit; "cost1" … "cost9" give a floor cell its cost.
const Edits = { wall: 0, floor: 1, start: 2, finish: 3,
  ...Object.fromEntries([1, 2, 3, 4, 5, 6, 7, 8, 9].map((cost) => [`cost${cost}`, 3 + cost])) };
const Announcement = 0;
const Counter = 1;
const Colour = 2;
const CellName = 3;
const CellNames = 4;
// The kinds of the lesson's legend (maze::LessonLegend).
const LessonLegendItems = 7;
// The keys of the wave view, in the library's order.
// What is said of editing, in the library's order (maze::EditSaid).
export const StepSaid = Object.freeze({ Created: 0, Placed: 1, Solved: 2, Cleared: 3 });
// What a drag draws (maze::DrawingTool).
export const DrawingTool = Object.freeze({ freehand: 0, line: 1, rectangle: 2 });
export const EditSaid = Object.freeze({
  EditingOn: 0, EditingOff: 1, EmptyField: 2, WallField: 3, Undone: 4, Redone: 5, Opened: 6,
});
const PlayerKeys = ["ArrowLeft", "ArrowRight", "Home", "End", " ", "Escape"];

// After the page's first paint of its content, so that the page shows before the library's
// larger file (the WebAssembly inlined, for pages opened as files) has come. Where the browser
// tells no paints, at once.
function firstContentPaint() {
  const FirstContent = "first-contentful-paint";
  const painted = (entries) => entries.some((entry) => entry.name === FirstContent);
  if (painted(performance.getEntriesByType("paint")) ||
      !PerformanceObserver.supportedEntryTypes?.includes("paint"))
    return Promise.resolve();
  return new Promise((resolve) => {
    new PerformanceObserver((entries, observer) => {
      if (painted(entries.getEntries())) {
        observer.disconnect();
        resolve();
      }
    }).observe({ type: "paint", buffered: true });
  });
}

// The library's loader, labyrinth-maze.js, a classic script beside the page's.
async function libraryLoader() {
  if (globalThis.createLabyrinthMaze === undefined) {
    await firstContentPaint();
    await new Promise((resolve, reject) => {
      const script = document.createElement("script");
      script.src = "labyrinth-maze.js";
      script.addEventListener("load", resolve);
      script.addEventListener("error", reject);
      document.head.append(script);
    });
  }
  return globalThis.createLabyrinthMaze;
}

export async function loadMaze(firstSeed) {
  const module = await (await libraryLoader())();
  const session = module._labNewSession(firstSeed === null ? 0 : 1, firstSeed ?? 0);
  const waveText = (what, k, cell = 0) => module.UTF8ToString(module._labWaveText(session, what, k, cell));
  return {
    create: () => module._labCreate(session),
    // A maze with exactly one way between any two floor cells (the step perfect).
    createPerfect: () => module._labCreatePerfect(session),
    // The marks; `joined`: only on two cells a way joins (the step joined).
    place: (joined = false) => module._labPlace(session, joined ? 1 : 0),
    // "Weg löschen": the last solve's numbers and path off again; true where there were any.
    clearPath: () => module._labClearPath(session) === 1,
    // The path's length, or null when the finish cannot be reached.
    solve: () => {
      const length = module._labSolve(session);
      return length < 0 ? null : length;
    },
    // Runs steps written as labyrinth-cli run takes them, where all are steps in an order the
    // window allows; else nothing runs and the answer says which step is wrong and how.
    // Each step goes in as its own bytes, in the module's heap (not its small stack).
    replay: (steps) => {
      const encoder = new TextEncoder();
      for (const step of steps) {
        const bytes = encoder.encode(step);
        const at = module._malloc(Math.max(bytes.length, 1));
        module.HEAPU8.set(bytes, at);
        module._labReplayAdd(session, at, bytes.length);
        module._free(at);
      }
      const answer = module._labReplayRun(session);
      if (answer === 0)
        return null;
      // Of a step that is none: why its maze code is damaged, where it is maze=CODE; of a step
      // refused: what it needs, in German ("einen Start: erst start=ZEILE:SPALTE").
      const said = module.UTF8ToString(module._labText(session));
      return {
        step: Math.abs(answer), notAStep: answer > 0, codeFault: answer > 0 ? said : "",
        needs: answer < 0 ? said : "",
        onCell: answer < 0 && module._labReplayOnCell(session) === 1,
      };
    },
    stepsLine: () => module.UTF8ToString(module._labStepsLine(session)),
    // The fewest steps that make the maze shown again, an edited one as maze=CODE with its marks.
    shareLine: () => module.UTF8ToString(module._labShareLine(session)),
    // What is said of editing, in the window's words (maze::EditWords): EditSaid.Undone, …
    editWords: (said) => module.UTF8ToString(module._labEditWords(said)),
    // What a step of the buttons is said as: StepSaid.Created, .Placed or .Solved (the last solve).
    stepWords: (step) => module.UTF8ToString(module._labStepWords(session, step)),
    mayPlace: (joined = false) => (module._labAllowed(session) & (joined ? JoinedAllowed : PlaceAllowed)) !== 0,
    mayClearPath: () => (module._labAllowed(session) & ClearAllowed) !== 0,
    maySolve: () => (module._labAllowed(session) & SolveAllowed) !== 0,
    mayEdit: () => (module._labAllowed(session) & EditAllowed) !== 0,
    mayUndo: () => (module._labAllowed(session) & UndoAllowed) !== 0,
    mayRedo: () => (module._labAllowed(session) & RedoAllowed) !== 0,
    // An edit ("wall", "floor", "start", "finish") of cell row, col; `join`: the same undo point
    // as the edit before (one stroke). True where it changed the maze.
    edit: (what, row, col, join = false) => module._labEdit(session, Edits[what], row, col, join ? 1 : 0) === 1,
    // "wall" or "floor" painted on every cell from `from` (left out) to `to`, each { row, col },
    // with a brush `brush` cells wide, in the stroke's undo point. How many cells changed.
    stroke: (what, from, to, brush = 1) =>
      module._labStroke(session, Edits[what], from.row, from.col, to.row, to.col, brush),
    // What a drag with `tool` (DrawingTool) drew from `from` to `to`, as a new undo point: the
    // brush at `from` alone (freehand), or the whole line or rectangle. How many cells changed.
    paintShape: (what, tool, brush, from, to) =>
      module._labPaintShape(session, Edits[what], tool, brush, from.row, from.col, to.row, to.col),
    // What a click makes of a cell of this code: "wall", "floor", or null for a mark.
    toggled: (code) => [null, "wall", "floor"][module._labToggled(code) + 1],
    newField: (walls) => module._labNewField(session, walls ? 1 : 0),
    undo: () => module._labUndo(session, 0) === 1,
    redo: () => module._labUndo(session, 1) === 1,
    // Opens a maze file's bytes (a Uint8Array); null where it did, else why not, in German.
    openMazeFile: (bytes) => {
      const most = module._labMazeFileMostBytes() + 1;
      const taken = bytes.subarray(0, most);
      const at = module._malloc(Math.max(taken.length, 1));
      module.HEAPU8.set(taken, at);
      const answer = module._labOpenMaze(session, at, taken.length);
      module._free(at);
      return answer === 0 ? null : module.UTF8ToString(module._labText(session));
    },
    // The maze shown as a maze file's text.
    mazeFile: () => module.UTF8ToString(module._labMazeFile(session)),
    // The maze shown: its columns and rows, 5 to 50 each; the storage's cells beside it are no
    // part of it.
    size: () => ({ width: module._labWidth(session), height: module._labHeight(session) }),
    // What the next new maze is: its size and its share of walls in percent.
    nextShape: () => ({
      width: module._labNextWidth(session), height: module._labNextHeight(session), walls: module._labWallShare(session),
    }),
    // Sets them, as the steps size=WxH and walls=P do; null where it did, else why not, in German.
    setShape: (width, height, walls) =>
      module._labSetShape(session, width, height, walls) === 0 ? null : module.UTF8ToString(module._labText(session)),
    // Every cell's code, in display order: its wave number, or its mark (cell-kinds.js).
    codes: () => Array.from(new Int16Array(module.HEAP16.buffer, module._labCells(session), Size * Size)),
    // What entering each cell costs, 1 to 9, in display order.
    costs: () => Array.from(new Uint8Array(module.HEAPU8.buffer, module._labCosts(session), Size * Size)),
    // What the labels show, as the window's (maze::labelCode): no wave number, the path's X.
    labelCodes: () => Array.from(new Int16Array(module.HEAP16.buffer, module._labLabelCodes(session), Size * Size)),
    // The last solve's wave, while its maze is shown: its fronts, each cell's number and colour,
    // and what it says at each front; null before a solve.
    wave: () => {
      const frontCount = module._labWaveFronts(session);
      if (frontCount < 0)
        return null;
      const numbers = new Uint16Array(module.HEAP16.buffer, module._labWaveNumbers(session), Size * Size).slice();
      const colours = [""];
      for (let n = 1; n <= frontCount; ++n)
        colours.push(waveText(Colour, n));
      const found = module._labWaveFound(session) === 1;
      return {
        frontCount, found, numbers, colours,
        showsPath: (k) => found && k === frontCount,
        announcement: (k) => waveText(Announcement, k),
        counter: (k) => waveText(Counter, k),
        cellName: (cell, k) => waveText(CellName, k, cell),
        // Every cell's name at front k, in display order.
        cellNames: (k) => waveText(CellNames, k).split("\n"),
      };
    },
    // A player of `last` steps, by the rules every edition follows (maze/player.h); free() it
    // when done.
    player: (last, speed) => {
      const handle = module._labPlayerNew(last, speed);
      const act = (control) => module._labPlayerDo(handle, control);
      const state = () => module._labPlayerState(handle);
      return {
        first: () => act(0), back: () => act(1), forward: () => act(2), last: () => act(3),
        playOrPause: () => act(4), pause: () => act(5), tick: () => act(6),
        position: () => module._labPlayerPosition(handle),
        stepTo: (k) => module._labPlayerStepTo(handle, k),
        // 0 moved, 1 playing or paused now, 2 the view is to end, 3 nothing.
        press: (key) => module._labPlayerPress(handle, PlayerKeys.indexOf(key)),
        setSpeed: (stepsPerSecond) => module._labPlayerSetSpeed(handle, stepsPerSecond),
        playing: () => (state() & 1) !== 0,
        canGoBack: () => (state() & 2) !== 0,
        canGoForward: () => (state() & 4) !== 0,
        canPlay: () => (state() & 8) !== 0,
        tickMilliseconds: () => module._labPlayerTickMilliseconds(handle),
        free: () => module._labPlayerDelete(handle),
      };
    },
    // The picture as `labyrinth-cli run --svg` prints it for the same steps; with a front, the
    // wave drawn up to it (at the last front, as `--svg --wave` prints it).
    svg: (front = -1) => module.UTF8ToString(module._labSvg(session, front)),
    // The last solve's lesson (maze/lesson.h), pass by pass or cell by cell; null where the
    // maze shown is not solved. close() it when done.
    lesson: (byCell) => {
      let last = module._labLessonOpen(session, byCell ? 1 : 0);
      if (last < 0)
        return null;
      const text = (what, k) => module.UTF8ToString(module._labLessonText(session, what, k));
      return {
        // The maze's columns and rows.
        size: { width: module._labWidth(session), height: module._labHeight(session) },
        last: () => last,
        // The field at step k: each cell's fill (0xRRGGBB, -1 unreached floor), number and mark,
        // and where the step stands and what it tests (-1 none).
        // Step -1: the practice's board. Of each: the learner's answers (0 none, 1 picked, 2 right,
        // 3 missed, 4 wrong), typed numbers, the cells of the other shortest paths (1) and
        // those of the front just reached (1).
        board: (k) => {
          const fills = new Int32Array(module.HEAP32.buffer, module._labLessonFills(session, k), Size * Size).slice();
          const numbers = new Uint16Array(module.HEAP16.buffer, module._labLessonNumbers(session), Size * Size).slice();
          const marks = new Int16Array(module.HEAP16.buffer, module._labLessonMarks(session), Size * Size).slice();
          const answers = new Uint8Array(module.HEAPU8.buffer, module._labLessonAnswers(session), Size * Size).slice();
          const typed = new Uint16Array(module.HEAP16.buffer, module._labLessonTyped(session), Size * Size).slice();
          const others = new Uint8Array(module.HEAPU8.buffer, module._labLessonOthers(session), Size * Size).slice();
          const fronts = new Uint8Array(module.HEAPU8.buffer, module._labLessonFronts(session), Size * Size).slice();
          // What each cell shows, as one number: where it changed, the cell is painted and named
          // again (maze::lessonCellKey).
          const keys = new Float64Array(module.HEAPF64.buffer, module._labLessonKeys(session), Size * Size).slice();
          return {
            fills, numbers, marks, answers, typed, others, fronts, keys,
            at: module._labLessonAt(session, 0), tested: module._labLessonAt(session, 1),
            // What a screen reader calls cell k of this board; ask before the next board.
            cellName: (k) => module.UTF8ToString(module._labLessonCellName(session, k)),
          };
        },
        line: (k) => module._labLessonLine(session, k),
        sentence: (k) => text(0, k),
        counter: (k) => text(1, k),
        counts: (k) => text(2, k),
        // Step k's moment counted in the other pace's steps; the lesson steps so from now on.
        repace: (k, cells) => {
          const at = module._labLessonRepace(session, k, cells ? 1 : 0);
          last = module._labLessonLast(session);
          return at;
        },
        highest: () => module._labWaveFronts(session),
        waveColour: (n) => module.UTF8ToString(module._labLessonWaveColour(session, n)),
        // The legend beside the scale: each kind's fill, the letter on its swatch, its words.
        legend: () => Array.from({ length: LessonLegendItems }, (_, i) => {
          const [fill, inside, words, front] = module.UTF8ToString(module._labLessonLegend(session, i)).split("\t");
          return { fill, inside, words, front: front === "1" };
        }),
        // The marks over a cell, in the library's order (maze::LessonMarks): their words, and
        // whether they are practice's.
        marks: () => Array.from({ length: module._labLessonMarkCount() }, (_, i) => ({
          words: module.UTF8ToString(module._labLessonMarkWords(session, i)),
          practice: i >= module._labLessonStepMarkCount(),
        })),
        // The margin of floor round a cell of the front just reached, in a cell of `cell` pixels.
        frontMargin: (cell) => module._labLessonFrontMargin(cell),
        // The smallest cell that shows its number, and a number's size in a cell (pixels).
        legibleCell: () => module._labLessonLegibleCell(),
        // How to get the numbers while cells of `cell` pixels are too small; "" once they show.
        numbersHint: (cell) => module.UTF8ToString(module._labLessonNumbersHint(session, cell)),
        digitSize: (cell, digits) => module._labLessonDigitSize(cell, digits),
        scale: (most) => module.UTF8ToString(module._labLessonScale(session, most)).split(" ").map(Number),
        ink: (fill) => (module._labLessonInk(fill) === 0 ? "#000000" : "#ffffff"),
        svg: (k) => module.UTF8ToString(module._labLessonSvg(session, k)),
        // "Alle kürzesten Wege" on the boards from now on, or off; the paths in words.
        showAllPaths: (on) => module._labLessonAllPaths(session, on ? 1 : 0),
        pathsText: () => module.UTF8ToString(module._labLessonPathsText(session)),
        // "Selbst probieren" (maze/practice.h), begun anew from step `step` (the fronts shown
        // there given), of `part` ("both", "fronts" or "trace"); board(-1) shows it.
        practise: (part = "both", step = 0) => {
          module._labPracticeStart(session, 1, ["both", "fronts", "trace"].indexOf(part), step);
          const said = (pointer) => module.UTF8ToString(pointer);
          const answer = (pointer) => {
            const [right, sentence] = said(pointer).split("\t");
            return { right: right === "1", sentence };
          };
          return {
            stage: () => ["front", "trace", "done"][module._labPracticeStage(session)],
            toggle: (k) => module._labPracticeToggle(session, k) === 1,
            typeDigit: (k, digit) => module._labPracticeTypeDigit(session, k, digit) === 1,
            prompt: () => said(module._labPracticeText(session, 0, 0)),
            whyNot: (k) => said(module._labPracticeText(session, 1, k)),
            score: (seconds) => said(module._labPracticeText(session, 2, seconds)),
            heading: () => said(module._labPracticeText(session, 3, 0)),
            hintSentence: (k) => said(module._labPracticeText(session, 4, k)),
            // The question beside the clicking ("" where none is open), and a number answered.
            question: () => said(module._labPracticeText(session, 5, 0)),
            answerQuestion: (number) => answer(module._labPracticeAnswer(session, number)),
            line: () => module._labPracticeLine(session),
            check: () => said(module._labPracticeCheck(session)),
            hint: () => module._labPracticeHint(session),
            giveUp: () => said(module._labPracticeGiveUp(session)),
            // side: 1 below, 2 above, 3 right, 4 left; or a cell, a neighbour of the trace's.
            pick: (side) => answer(module._labPracticePick(session, side)),
            pickCell: (k) => answer(module._labPracticePickCell(session, k)),
            end: () => module._labPracticeStart(session, 0, 0, 0),
            setTries: (tries) => module._labPracticeSetTries(session, tries),
            hasScore: () => module._labPracticeHasScore(session) === 1,
            report: (seconds) => said(module._labPracticeReport(session, seconds)),
          };
        },
        close: () => module._labLessonClose(session),
      };
    },
    // "Animation speichern": frames (canvases' RGBA pixels) handed in one by one to the
    // library's encoder (GIF, or APNG), each shown `delayMs`; end() gives the file's bytes, or
    // null where it failed.
    animation: (format, frames, width, height, delayMs) => {
      const pixels = module._labAnimationBegin(session, format === "gif" ? 0 : 1, frames, width, height, delayMs);
      return {
        add: (rgba) => {
          module.HEAPU8.set(rgba, pixels);
          return module._labAnimationFrame(session) === 1;
        },
        end: () => {
          const length = module._labAnimationEnd(session);
          return length < 0 ? null : module.HEAPU8.slice(module._labAnimationBytes(session),
            module._labAnimationBytes(session) + length);
        },
      };
    },
    // "Vergleichen": whether the maze has both marks; every relative of Lee's on it, each with
    // its figures and, at a step, its cells' colours and counters.
    mayCompare: () => module._labCompareMay(session) === 1,
    // Lee and its relatives, each { name, title }, in the library's order.
    algorithms: () => Array.from({ length: module._labAlgorithmCount() }, (_, i) => {
      const [name, title] = module.UTF8ToString(module._labAlgorithm(session, i)).split("\t");
      return { name, title };
    }),
    compare: () => {
      const count = module._labCompareRun(session);
      return Array.from({ length: count }, (_, i) => {
        const [name, title, found, length, visited, expanded, scanned, queue, bits, shortest, steps, cost] =
          module.UTF8ToString(module._labCompareRow(session, i)).split("\t");
        return {
          name, title, found: found === "1", length: Number(length), visited: Number(visited),
          expanded: Number(expanded), scanned: Number(scanned), queue: Number(queue),
          bits: Number(bits), shortest: shortest === "1", steps: Number(steps), cost: Number(cost),
          fills: (step) => new Int32Array(module.HEAP32.buffer, module._labCompareFills(session, i, step), Size * Size).slice(),
          counters: (step) => module.UTF8ToString(module._labCompareCounters(session, i, step)),
          sentence: (step) => module.UTF8ToString(module._labCompareSentence(session, i, step)),
          ruleLine: (step) => module._labCompareRuleLine(session, i, step),
          // What cell k shows at `step`, as a screen reader hears it ("besucht", "Weg", …).
          cellName: (step, k) => module.UTF8ToString(module._labCompareCellName(session, i, step, k)),
          rules: Array.from({ length: 5 }, (_, line) => module.UTF8ToString(module._labCompareRule(session, i, line))),
        };
      });
    },
    // The rules as the lesson shows them, a line each.
    lessonCode: () => Array.from({ length: module._labLessonLines() }, (_, i) => module.UTF8ToString(module._labLessonCode(session, i))),
  };
}
