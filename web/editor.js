// Edit mode on the page, as in the window ("Bearbeiten"): a click, a tap or a drag on a cell
// inside the ring toggles wall and floor (a stroke paints the kind its first cell was given on
// every cell it passes, however fast, or a line or a rectangle as "Zeichnen" says, with a brush
// one or three cells wide),
// S and F are carried to a floor cell; on the grid's cursor Space toggles the cell and S and F
// put the marks there; Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo. " " cells are shown grey.
// "Leeres Feld" and "Feld aus Wänden" start a maze of one's own. With the wave view on, every
// edit solves again at once and shows the new wave at its last front. The rules are the
// library's (Session): this only turns pointers and keys into its edits.

import { placeName } from "./accessible-grid.js";
import { Cell } from "./cell-kinds.js";
import { Size } from "./field.js";
import { DrawingTool, EditSaid } from "./maze-module.js";

// Inside the ring of the field's maze.
const interior = (field, { row, col }) =>
  row >= 1 && row <= field.mazeHeight - 2 && col >= 1 && col <= field.mazeWidth - 2;

// The cell under a pointer event on the field, or null outside its maze.
export function cellAt(field, event) {
  return field.cellAtPoint(event.clientX, event.clientY);
}

export class Editor {
  // `followSteps`: brings the window's buttons and the address up to date after a step.
  // `mazeDocument`: the maze as a document (maze-document.js), told of every edit.
  constructor({ maze, field, grid, player, controls, followSteps, mazeDocument }) {
    Object.assign(this, { maze, field, grid, player, controls, followSteps, mazeDocument });
    this.editing = false;
    this.stroke = null; // { kind: "wall" | "floor" } painting, or { mark: "start" | "finish" }
    const { mode, undo, redo, empty, walls } = controls;
    mode.addEventListener("change", () => this.setEditing(mode.checked));
    undo.addEventListener("click", () => this.undo(false));
    redo.addEventListener("click", () => this.undo(true));
    empty.addEventListener("click", () => this.newField(false));
    walls.addEventListener("click", () => this.newField(true));

    const canvas = field.canvas;
    canvas.addEventListener("pointerdown", (event) => this.press(event));
    canvas.addEventListener("pointermove", (event) => this.move(event));
    canvas.addEventListener("pointerup", (event) => this.release(event));
    canvas.addEventListener("pointercancel", () => (this.stroke = null));

    // The grid's cursor: its edit keys, which the wave view then leaves to it.
    grid.editKeys = (event) => this.editing && this.keyEdit(event) !== null;
    grid.element.addEventListener("keydown", (event) => {
      const edit = this.editing ? this.keyEdit(event) : null;
      if (edit === null)
        return;
      event.preventDefault();
      if (!event.repeat || edit !== "toggle")
        this.editAt(edit, grid.cursor);
    });
    document.addEventListener("keydown", (event) => {
      if (!this.editing || !event.ctrlKey || event.altKey || event.metaKey)
        return;
      const key = event.key.toLowerCase();
      if (key === "z" || key === "y") {
        event.preventDefault();
        this.undo(key === "y" || event.shiftKey);
      }
    });
  }

  // What a key does at the cursor: "toggle", "start", "finish", "cost1" … "cost9" (the digits:
  // what entering a floor cell costs), or null.
  keyEdit(event) {
    if (event.ctrlKey || event.altKey || event.metaKey || event.shiftKey)
      return null;
    if (/^[1-9]$/.test(event.key))
      return `cost${event.key}`;
    return { " ": "toggle", s: "start", f: "finish" }[event.key.toLowerCase()] ?? null;
  }

  // Enabled once the library is there.
  enable() {
    const { mode, empty, walls, tool, brush } = this.controls;
    for (const control of [mode, empty, walls, tool, brush])
      control.disabled = false;
    this.follow();
  }

  setEditing(on) {
    this.editing = on;
    this.controls.mode.checked = on;
    this.stroke = null;
    this.field.setShowsBlocks(on);
    this.grid.editing = on;
    if (!this.player.showing())
      this.grid.rename([...Array(Size * Size).keys()].filter((k) => this.field.code(k) === Cell.Block),
                       (k) => this.field.code(k));
    // Where the field is edited, a drag on it draws rather than scrolls the page.
    this.field.canvas.classList.toggle("editing", on);
    this.grid.announce(this.maze.editWords(on ? EditSaid.EditingOn : EditSaid.EditingOff));
    this.follow();
  }

  follow() {
    this.controls.undo.disabled = !this.editing || !this.maze.mayUndo();
    this.controls.redo.disabled = !this.editing || !this.maze.mayRedo();
  }

  // An edit at display index k: "toggle" (by the library's rule), "start" or "finish".
  editAt(edit, k, join = false) {
    const row = Math.floor(k / Size);
    const col = k % Size;
    const what = edit === "toggle" ? this.maze.toggled(this.field.code(k)) : edit;
    if (what !== null && this.maze.edit(what, row, col, join))
      this.afterEdit(k);
  }

  press(event) {
    if (!this.editing || event.button !== 0)
      return;
    const at = cellAt(this.field, event);
    if (at === null || !interior(this.field, at) || !this.maze.mayEdit())
      return;
    event.preventDefault();
    this.field.canvas.setPointerCapture?.(event.pointerId);
    const k = at.row * Size + at.col;
    const code = this.field.code(k);
    if (code === Cell.Start || code === Cell.Finish) {
      this.stroke = { mark: code === Cell.Start ? "start" : "finish" };
      return;
    }
    // What the drag draws: the cells it passes, or a line or a rectangle from here.
    const kind = this.maze.toggled(code);
    const tool = DrawingTool[this.controls.tool.value] ?? DrawingTool.freehand;
    const brush = this.controls.brush.checked ? 3 : 1;
    this.stroke = { kind, at, anchor: at, tool, brush, shown: false };
    const changed = this.maze.paintShape(kind, tool, brush, at, at);
    this.stroke.shown = changed > 0;
    if (changed > 0)
      this.afterEdit(k);
  }

  // Pointer moves come every few cells in a fast drag: the cells between the last one seen and
  // this one are painted too, in one paint.
  move(event) {
    if (this.stroke === null || this.stroke.kind === undefined)
      return;
    const at = cellAt(this.field, event);
    if (at === null || !interior(this.field, at))
      return;
    const stroke = this.stroke;
    const from = stroke.at;
    if (at.row === from.row && at.col === from.col)
      return;
    stroke.at = at;
    if (stroke.tool === DrawingTool.freehand) {
      if (this.maze.stroke(stroke.kind, from, at, stroke.brush) > 0)
        this.afterEdit(at.row * Size + at.col);
      return;
    }
    // A line or a rectangle follows the pointer: the one shown so far is taken back, and the
    // shape to here painted as one undo step.
    if (stroke.shown)
      this.maze.undo();
    stroke.shown = this.maze.paintShape(stroke.kind, stroke.tool, stroke.brush, stroke.anchor, at) > 0;
    this.afterEdit(at.row * Size + at.col);
  }

  // A mark carried is put where the pointer lets it go, if that is floor.
  release(event) {
    const stroke = this.stroke;
    this.stroke = null;
    if (stroke?.mark === undefined)
      return;
    const at = cellAt(this.field, event);
    if (at !== null && interior(this.field, at))
      this.editAt(stroke.mark, at.row * Size + at.col);
  }

  // A new field is made to be drawn on: edit mode comes on with it, and it is a new document.
  newField(walls) {
    this.player.offer(null);
    this.maze.newField(walls);
    if (!this.editing)
      this.setEditing(true);
    this.afterEdit(null, this.maze.editWords(walls ? EditSaid.WallField : EditSaid.EmptyField));
    this.mazeDocument.replaced();
  }

  undo(redo) {
    if (redo ? this.maze.redo() : this.maze.undo())
      this.afterEdit(null, this.maze.editWords(redo ? EditSaid.Redone : EditSaid.Undone));
  }

  // A maze opened from a file: shown as an edit is.
  opened() {
    this.player.offer(null);
    this.afterEdit(null, this.maze.editWords(EditSaid.Opened));
  }

  // The field shows the maze, the buttons and the address follow, an open wave view shows the
  // new solve, and screen readers hear what changed: the cell k and what it is now, or `said`.
  afterEdit(k, said = "") {
    this.mazeDocument.edited();
    const live = this.player.showing();
    if (live && this.maze.maySolve())
      this.maze.solve();
    const wave = this.maze.wave();
    this.grid.rename(this.field.setCosts(this.maze.costs()), (cell) => this.field.code(cell));
    if (live && wave !== null) {
      // One paint of the field, with the new wave and its labels.
      this.field.setCodes(this.maze.labelCodes());
      this.player.replaceShown(wave);
    } else {
      this.player.offer(wave);
      this.grid.rename(this.field.show(this.maze.labelCodes()), (cell) => this.field.code(cell));
    }
    this.followSteps();
    this.follow();
    this.grid.announce(k === null ? said : `${placeName(k)}: ${this.grid.cellName(k, this.field.code(k))}`);
  }
}
