// The lesson's field on a canvas of its own: the board of one step as large as its room, each
// cell in the colour the library gives it (maze/lesson.h), its number in black or white once a
// cell is large enough (maze::LessonLegibleCell), the marks lettered, the cell the step stands on dashed
// and the one it tests outlined, as the window's lesson paints it.

import { Cell } from "./cell-kinds.js";
import { Size } from "./field.js";
import { AnswerMarks, Mark, paintMark } from "./lesson-marks.js";

const Floor = "#ffffff";
const FontFamily = "DejaVu Sans, system-ui, sans-serif";

const colour = (rgb) => `#${rgb.toString(16).padStart(6, "0")}`;

export class LessonField {
  constructor(canvas, lesson) {
    this.canvas = canvas;
    this.lesson = lesson;
    this.cell = 0;
    this.inks = new Map(); // fill → ink, as the library chooses it
    this.cursor = -1; // the cell the grid's cursor is on, while the grid has the focus
    this.legible = lesson.legibleCell();
    this.digitSizes = new Map(); // digits → pixels, at the cell size painted
    this.sizedFor = 0;
    this.margin = 1; // of a cell of the front, at the cell size `marginFor`
    this.marginFor = 0;
    // The maze's columns and rows; its cells are numbered row * 50 + column all the same.
    this.width = lesson.size.width;
    this.height = lesson.size.height;
    this.cells = [];
    for (let k = 0; k < Size * Size; ++k)
      if (k % Size < this.width && Math.floor(k / Size) < this.height)
        this.cells.push(k);
  }

  // The field as large as `width` × `height` pixels allow, in whole pixels a cell.
  setRoom(width, height) {
    this.cell = Math.max(1, Math.floor(Math.min(width / this.width, height / this.height)));
    const across = this.cell * this.width, down = this.cell * this.height;
    const ratio = window.devicePixelRatio || 1;
    this.canvas.style.width = `${across}px`;
    this.canvas.style.height = `${down}px`;
    this.canvas.width = Math.round(across * ratio);
    this.canvas.height = Math.round(down * ratio);
    this.ratio = ratio;
    this.painted = null; // a new canvas: all of it is painted next
  }

  numbersShown() {
    return this.cell >= this.legible;
  }

  // A number's size in the cell, as the library has it; asked once per cell size and length.
  digitSize(digits) {
    if (this.sizedFor !== this.cell) {
      this.digitSizes.clear();
      this.sizedFor = this.cell;
    }
    let size = this.digitSizes.get(digits);
    if (size === undefined) {
      size = this.lesson.digitSize(this.cell, digits);
      this.digitSizes.set(digits, size);
    }
    return size;
  }

  frontMargin() {
    if (this.marginFor !== this.cell) {
      this.margin = this.lesson.frontMargin(this.cell);
      this.marginFor = this.cell;
    }
    return this.margin;
  }

  ink(fill) {
    let ink = this.inks.get(fill);
    if (ink === undefined) {
      ink = this.lesson.ink(fill);
      this.inks.set(fill, ink);
    }
    return ink;
  }

  // Paints the board; after the first time only the cells that differ from the board painted
  // before, and those outlined then or now: a step changes few.
  paint(board) {
    const context = this.canvas.getContext("2d");
    context.setTransform(this.ratio, 0, 0, this.ratio, 0, 0);
    context.textAlign = "center";
    context.textBaseline = "middle";
    this.font = "";
    const before = this.painted;
    if (!before || before.cell !== this.cell) {
      context.fillStyle = Floor;
      context.fillRect(0, 0, this.cell * this.width, this.cell * this.height);
      for (const k of this.cells)
        this.paintCell(context, board, k);
    } else {
      for (const k of this.cells)
        if (board.keys[k] !== before.board.keys[k])
          this.paintCell(context, board, k);
      for (const k of [before.board.at, before.board.tested, before.cursor, this.cursor])
        if (k >= 0)
          this.paintCell(context, board, k);
    }
    // Black or white, whichever reads better on the cell's fill (the front is black).
    const inkAt = (k) => (board.fills[k] < 0 ? "#000000" : this.ink(board.fills[k]));
    const place = (k) => [(k % Size) * this.cell, Math.floor(k / Size) * this.cell];
    if (board.at >= 0)
      paintMark(context, Mark.StepHere, ...place(board.at), this.cell, inkAt(board.at));
    if (board.tested >= 0)
      paintMark(context, Mark.Tested, ...place(board.tested), this.cell, inkAt(board.tested));
    // The cursor: a light ring between two dark ones, unlike either outline, on every fill.
    if (this.cursor >= 0) {
      const width = Math.max(Math.floor(this.cell / 10), 1);
      const k = this.cursor, cell = this.cell;
      const ring = (inset, colour) => {
        context.strokeStyle = colour;
        context.lineWidth = width;
        context.strokeRect((k % Size) * cell + inset + width / 2, Math.floor(k / Size) * cell + inset + width / 2,
                           cell - 2 * inset - width, cell - 2 * inset - width);
      };
      ring(0, "#000000");
      ring(width, "#ffffff");
      ring(2 * width, "#000000");
    }
    this.painted = { board, cell: this.cell, cursor: this.cursor };
  }

  // One cell: its fill (floor where it has none), and its letter or number.
  paintCell(context, board, k) {
    const cell = this.cell;
    const x = (k % Size) * cell, y = Math.floor(k / Size) * cell;
    const fill = board.fills[k];
    if (board.fronts[k]) {
      // As black as the walls, told from them by a margin of floor.
      const margin = this.frontMargin();
      context.fillStyle = Floor;
      context.fillRect(x, y, cell, cell);
      context.fillStyle = colour(fill);
      context.fillRect(x + margin, y + margin, cell - 2 * margin, cell - 2 * margin);
    } else {
      context.fillStyle = fill < 0 ? Floor : colour(fill);
      context.fillRect(x, y, cell, cell);
    }
    const mark = board.marks[k];
    const letter = mark === Cell.Start ? "S" : mark === Cell.Finish ? "F" : null;
    // A typed number is the learner's, in italics, until it is checked.
    const typed = board.numbers[k] === 0 && board.typed[k] > 0;
    if (letter !== null || (this.numbersShown() && (board.numbers[k] > 0 || typed))) {
      const text = letter ?? String(typed ? board.typed[k] : board.numbers[k]);
      const size = letter !== null ? Math.floor(cell * 0.7) : this.digitSize(text.length);
      const font = `${letter !== null ? "bold " : typed ? "italic " : ""}${Math.max(size, 6)}px ${FontFamily}`;
      if (font !== this.font) {
        context.font = font;
        this.font = font;
      }
      context.fillStyle = this.ink(fill);
      context.fillText(text, x + cell / 2, y + cell / 2 + 1);
    }
    this.paintOverlay(context, board, k, x, y);
  }

  // What is shown on demand, in the ink that reads on the cell, so that it shows in black and
  // white too (as the window paints it): another shortest path, the learner's answers.
  paintOverlay(context, board, k, x, y) {
    const answer = AnswerMarks[board.answers[k]];
    if (!board.others[k] && !answer)
      return;
    const fill = board.fills[k];
    const ink = fill < 0 ? "#000000" : this.ink(fill);
    if (board.others[k])
      paintMark(context, Mark.OtherPath, x, y, this.cell, ink);
    if (answer)
      paintMark(context, answer, x, y, this.cell, ink);
  }
}
