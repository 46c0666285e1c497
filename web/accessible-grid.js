// The field for screen readers and the keyboard: an ARIA grid of the maze's rows and columns (50
// of 50, or fewer: the storage's other cells are hidden), each named
// as the window's accessible table names it, kept in step with the picture, and a calm polite
// announcer. One cell at a time takes the focus (a roving tab stop): the arrow keys, Home/End
// (the row's ends), Ctrl+Home/End (the field's), Page Up/Down (ten rows) move it, Shift+S and
// Shift+F jump to the marks; the focused cell is named with its place ("Zeile 12, Spalte 30:
// Welle 17") and the picture draws it (`onCursor`).

import { Announcer } from "./announcer.js";
import { BlockNameWhileEditing, Cell, CellKinds } from "./cell-kinds.js";
import { Size } from "./field.js";

const Blank = CellKinds.get(Cell.Empty).spoken;
const PageRows = 10;
const Marks = { S: Cell.Start, F: Cell.Finish };

// What a screen reader says for a label's code, as the window's table says it.
export function plainName(code) {
  return CellKinds.get(code).spoken;
}

export function placeName(k) {
  return `Zeile ${Math.floor(k / Size) + 1}, Spalte ${(k % Size) + 1}`;
}

// Where a key moves a cursor from cell k of a maze `width` columns by `height` rows; null for a
// key the cursor does not take (the comparison's fields move theirs so too). Cells are numbered
// row * 50 + column whatever the maze's size.
export function moved(event, k, width = Size, height = Size) {
  const row = Math.floor(k / Size);
  const col = k % Size;
  const at = (r, c) => Math.min(Math.max(r, 0), height - 1) * Size + Math.min(Math.max(c, 0), width - 1);
  switch (event.key) {
  case "ArrowUp": return at(row - 1, col);
  case "ArrowDown": return at(row + 1, col);
  case "ArrowLeft": return at(row, col - 1);
  case "ArrowRight": return at(row, col + 1);
  case "PageUp": return at(row - PageRows, col);
  case "PageDown": return at(row + PageRows, col);
  case "Home": return event.ctrlKey ? 0 : at(row, 0);
  case "End": return event.ctrlKey ? at(height - 1, width - 1) : at(row, width - 1);
  default: return null;
  }
}

export class AccessibleGrid {
  // `codeOf(k)`: the code of the label at cell k, for the jumps to S and F; `onCursor(k)`: the
  // cell to draw as the cursor, null when the grid loses the focus.
  constructor(grid, announcer, { codeOf = null, onCursor = () => {} } = {}) {
    this.element = grid;
    this.announcer = new Announcer(announcer);
    this.codeOf = codeOf;
    this.onCursor = onCursor;
    this.names = new Array(Size * Size).fill(Blank);
    this.cells = [];
    this.cursor = 0;
    this.focused = false;
    // Whether edit mode takes this key at the cursor (Space, S, F), set by the editor; in edit
    // mode the " " cells are named as what they are.
    this.editKeys = () => false;
    this.editing = false;
    this.width = Size;
    this.height = Size;
    this.rows = [];
    for (let row = 0; row < Size; ++row) {
      const line = document.createElement("div");
      line.setAttribute("role", "row");
      line.setAttribute("aria-rowindex", row + 1);
      for (let col = 0; col < Size; ++col) {
        const cell = document.createElement("div");
        cell.setAttribute("role", "gridcell");
        cell.setAttribute("aria-colindex", col + 1);
        cell.tabIndex = -1;
        // Named by a label, not by text: changing 1,000 texts cost the browser a whole frame of
        // layout after each new maze, while a changed label lays out nothing.
        cell.setAttribute("aria-label", Blank);
        line.appendChild(cell);
        this.cells.push(cell);
      }
      grid.appendChild(line);
      this.rows.push(line);
    }
    this.cells[0].tabIndex = 0;
    if (codeOf)
      grid.setAttribute("aria-keyshortcuts", "Shift+S Shift+F");
    grid.addEventListener("keydown", (event) => this.press(event));
    grid.addEventListener("focusin", (event) => {
      const k = this.cells.indexOf(event.target);
      this.focused = true;
      this.moveTo(k >= 0 ? k : this.cursor, false);
    });
    grid.addEventListener("focusout", (event) => {
      if (grid.contains(event.relatedTarget))
        return;
      this.focused = false;
      this.label(this.cursor);
      this.onCursor(null);
    });
  }

  // The maze's columns and rows: the cells beyond them hidden, the cursor kept on the nearest
  // cell of the maze.
  setSize({ width, height }) {
    if (width === this.width && height === this.height)
      return;
    this.width = width;
    this.height = height;
    this.element.setAttribute("aria-rowcount", height);
    this.element.setAttribute("aria-colcount", width);
    this.rows.forEach((line, row) => (line.hidden = row >= height));
    this.cells.forEach((cell, k) => (cell.hidden = k % Size >= width));
    const row = Math.min(Math.floor(this.cursor / Size), height - 1);
    const col = Math.min(this.cursor % Size, width - 1);
    if (row * Size + col !== this.cursor)
      this.moveTo(row * Size + col, this.focused);
  }

  // Whether the grid takes this key itself (the players leave it to the grid then).
  takes(event) {
    return this.element.contains(event.target) && !event.altKey && !event.metaKey &&
      (moved(event, this.cursor, this.width, this.height) !== null || this.jumpMark(event) !== null ||
       this.editKeys(event));
  }

  jumpMark(event) {
    return this.codeOf && event.shiftKey && !event.ctrlKey ? Marks[event.key.toUpperCase()] ?? null : null;
  }

  press(event) {
    if (event.altKey || event.metaKey)
      return;
    const mark = this.jumpMark(event);
    let next = moved(event, this.cursor, this.width, this.height);
    if (mark !== null) {
      next = this.cells.findIndex((_, k) => this.codeOf(k) === mark);
      if (next < 0) {
        event.preventDefault();
        this.announce(`${event.key.toUpperCase()} ist nicht gesetzt`);
        return;
      }
    }
    if (next === null)
      return;
    event.preventDefault();
    this.moveTo(next, true);
  }

  moveTo(k, focus) {
    const before = this.cursor;
    this.cursor = k;
    this.cells[before].tabIndex = -1;
    this.cells[k].tabIndex = 0;
    this.label(before);
    this.label(k);
    if (focus)
      this.cells[k].focus();
    this.onCursor(this.focused ? k : null);
  }

  label(k) {
    const name = this.focused && k === this.cursor ? `${placeName(k)}: ${this.names[k]}` : this.names[k];
    if (this.cells[k].getAttribute("aria-label") !== name)
      this.cells[k].setAttribute("aria-label", name);
  }

  // The cells whose label changed, named anew.
  rename(changed, codeOf) {
    this.name(changed, (k) => this.cellName(k, codeOf(k)));
  }

  // What entering cell k costs, 1 to 9 (the page sets it to the field's costs).
  costOf = () => 1;

  // Cell k's name with its label's code: its plain name, and a floor cell's cost where it is
  // more than 1 ("leer, Kosten 4").
  cellName(k, code) {
    const name = this.plainName(code);
    const cost = this.costOf(k);
    return cost > 1 && (code === Cell.Empty || code === Cell.Path) ? `${name}, Kosten ${cost}` : name;
  }

  // A label's name: as the window's table says it, a " " cell in edit mode as what it is.
  plainName(code) {
    return this.editing && code === Cell.Block ? BlockNameWhileEditing : plainName(code);
  }

  // The cells given, named by `nameOf` (the wave view's names carry the wave numbers).
  name(cells, nameOf) {
    for (const k of cells) {
      this.names[k] = nameOf(k);
      this.label(k);
    }
  }

  // `playing`: said by a clock, calmly (see Announcer).
  announce(text, playing = false) {
    this.announcer.say(text, playing);
  }

  hush() {
    this.announcer.hush();
  }
}
