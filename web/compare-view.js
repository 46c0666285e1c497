// "Vergleichen" on the page: the maze shown searched by Lee's relatives side by side
// (maze/relatives.h in the library), one to four fields, each with its algorithm to choose, its
// counters, its step's sentence and its rules with the line at work lit, stepped together by
// one player (Home, ArrowLeft, Space, ArrowRight, End; Escape closes the dialog), and a table of
// the figures of all seven. The same as the window's view. Tab reaches each field: its cursor
// (the arrow keys, Home/End, Page Up/Down, Shift+S and Shift+F) reads it cell by cell.
//
// Opened from the lesson with one relative, it is that relative's page of the lesson.

import { moved, placeName } from "./accessible-grid.js";
import { Cell } from "./cell-kinds.js";
import { Size } from "./field.js";

const FirstShown = ["lee", "astar"];
const MostSides = 4;

// Where a key moves a field's cursor from cell k, or null for a key it does not take: the grid's
// keys, and Shift+S or Shift+F to the mark (`markAt` finds "S" or "F").
function cursorMoved(event, k, markAt, { width, height }) {
  if (event.shiftKey && (event.key === "S" || event.key === "F"))
    return markAt(event.key) ?? k;
  return event.shiftKey ? null : moved(event, k, width, height);
}

export class CompareView {
  constructor(maze, open) {
    this.maze = maze;
    this.open = open;
    this.dialog = document.getElementById("compare");
    this.heading = document.getElementById("compare-title");
    this.headingText = this.heading.textContent;
    this.sidesBox = this.dialog.querySelector(".compare-sides");
    this.template = document.getElementById("compare-side");
    this.cursorSaid = document.getElementById("compare-cursor");
    this.sides = [];
    this.buttons = ["first", "back", "play", "forward", "last"].map((id) => document.getElementById(`compare-${id}`));
    this.add = document.getElementById("compare-add");
    this.remove = document.getElementById("compare-remove");
    this.position = document.getElementById("compare-position");
    this.step = 0;
    this.last = 0;
    this.timer = null;
    this.returnTo = open;
    open.addEventListener("click", () => this.show());
    document.getElementById("compare-close").addEventListener("click", () => this.dialog.close());
    this.dialog.addEventListener("close", () => {
      this.pause();
      this.returnTo.focus();
    });
    this.add.addEventListener("click", () => this.addSide());
    this.remove.addEventListener("click", () => this.removeSide());
    const moves = [() => 0, () => this.step - 1, null, () => this.step + 1, () => this.last];
    this.buttons.forEach((button, i) => button.addEventListener("click", () => {
      if (moves[i] === null)
        this.playOrPause();
      else
        this.stepTo(moves[i]());
    }));
    this.dialog.addEventListener("keydown", (event) => {
      if (event.target instanceof HTMLSelectElement || event.ctrlKey || event.altKey || event.metaKey)
        return;
      const keys = { Home: () => this.stepTo(0), End: () => this.stepTo(this.last),
        ArrowLeft: () => this.stepTo(this.step - 1), ArrowRight: () => this.stepTo(this.step + 1),
        " ": () => this.playOrPause() };
      if (keys[event.key] && !(event.key === " " && event.target instanceof HTMLButtonElement)) {
        event.preventDefault();
        keys[event.key]();
      }
    });
  }

  // Whether the maze shown can be compared: it has S and F.
  follow() {
    this.open.disabled = !this.maze.mayCompare();
  }

  // The comparison of `shown` (algorithm names, one to four), from the control `from`; with one
  // name, the lesson's page of that relative.
  show(shown = FirstShown, from = this.open) {
    this.all = this.maze.compare();
    if (this.all.length === 0)
      return;
    this.returnTo = from;
    this.codes = this.maze.codes();
    this.size = this.maze.size();
    this.costs = this.maze.costs();
    const body = this.dialog.querySelector("#compare-table tbody");
    body.replaceChildren(...this.all.map((a) => {
      const row = document.createElement("tr");
      const cells = [a.title, a.found ? String(a.length) : "keiner", a.found ? a.cost : "–", a.visited, a.expanded,
        a.scanned, a.queue, a.bits, !a.found ? "–" : a.shortest ? "ja" : "nein"];
      cells.forEach((text, i) => {
        const cell = document.createElement(i === 0 ? "th" : "td");
        if (i === 0)
          cell.scope = "row";
        cell.textContent = String(text);
        row.append(cell);
      });
      return row;
    }));
    this.sides.forEach((side) => side.figure.remove());
    this.sides = [];
    shown.slice(0, MostSides).forEach((name) => this.makeSide(name));
    this.heading.textContent = shown.length === 1
      ? `Lektion: ${this.all.find((a) => a.name === shown[0]).title}` : this.headingText;
    this.step = 0;
    this.restart();
    this.dialog.showModal();
  }

  makeSide(name) {
    const figure = this.template.content.firstElementChild.cloneNode(true);
    const number = this.sides.length + 1;
    const side = {
      figure,
      choice: figure.querySelector(".compare-choice"),
      field: figure.querySelector(".compare-field"),
      counters: figure.querySelector(".compare-counters"),
      sentence: figure.querySelector(".compare-sentence"),
      rules: figure.querySelector(".compare-rules"),
      cursor: null, // the cell the field's cursor is on while it has the focus
    };
    side.choice.setAttribute("aria-label", `Verfahren ${number}`);
    side.rules.setAttribute("aria-label", `Regeln ${number}`);
    side.choice.replaceChildren(...this.all.map((a) => new Option(a.title, a.name, false, a.name === name)));
    side.choice.addEventListener("change", () => this.restart());
    side.field.addEventListener("focus", () => {
      side.cursor ??= this.markAt("S") ?? 0;
      this.render();
      this.sayCursor(side);
    });
    side.field.addEventListener("blur", () => this.render());
    side.field.addEventListener("keydown", (event) => {
      const next = cursorMoved(event, side.cursor ?? 0, (mark) => this.markAt(mark), this.size);
      if (next === null)
        return;
      event.preventDefault();
      event.stopPropagation(); // the player's keys wait while the cursor has the focus
      side.cursor = next;
      this.render();
      this.sayCursor(side);
    });
    this.sidesBox.append(figure);
    this.sides.push(side);
  }

  // "Feld hinzufügen": the first algorithm no field shows yet; "Feld entfernen": the last field.
  addSide() {
    if (this.sides.length >= MostSides)
      return;
    const unshown = this.all.find((a) => !this.sides.some((side) => side.choice.value === a.name));
    this.makeSide((unshown ?? this.all[0]).name);
    this.restart();
    // A button that can do no more leaves the focus in the dialog, on the one that can.
    if (this.add.disabled)
      this.remove.focus();
  }

  removeSide() {
    if (this.sides.length <= 1)
      return;
    this.sides.pop().figure.remove();
    this.restart();
    if (this.remove.disabled)
      this.add.focus();
  }

  markAt(mark) {
    const k = this.codes.indexOf(mark === "S" ? Cell.Start : Cell.Finish);
    return k < 0 ? null : k;
  }

  searchOf(side) {
    return this.all.find((a) => a.name === side.choice.value);
  }

  sayCursor(side) {
    const search = this.searchOf(side);
    this.cursorSaid.textContent = `${search.title}, ${placeName(side.cursor)}: ${search.cellName(this.step, side.cursor)}`;
  }

  // The player runs to the last step of the longest search; the shorter ones stay at their end.
  restart() {
    this.last = Math.max(...this.sides.map((side) => this.searchOf(side).steps));
    this.stepTo(Math.min(this.step, this.last));
  }

  stepTo(k) {
    this.step = Math.max(0, Math.min(k, this.last));
    if (this.step === this.last)
      this.pause();
    this.render();
  }

  playOrPause() {
    if (this.timer !== null) {
      this.pause();
    } else {
      if (this.step === this.last)
        this.step = 0;
      this.timer = setInterval(() => this.stepTo(this.step + 1), 50);
    }
    this.render();
  }

  pause() {
    if (this.timer !== null)
      clearInterval(this.timer);
    this.timer = null;
  }

  render() {
    for (const side of this.sides) {
      const search = this.searchOf(side);
      const fills = search.fills(this.step);
      const canvas = side.field;
      const context = canvas.getContext("2d");
      // The maze's cells, square, as large as the canvas holds them; the rest of it ground.
      const { width, height } = this.size;
      const cell = Math.min(canvas.width / width, canvas.height / height);
      context.fillStyle = "#ffffff";
      context.fillRect(0, 0, canvas.width, canvas.height);
      for (let k = 0; k < fills.length; ++k) {
        if (k % Size >= width || Math.floor(k / Size) >= height)
          continue;
        context.fillStyle = `#${fills[k].toString(16).padStart(6, "0")}`;
        context.fillRect((k % Size) * cell, Math.floor(k / Size) * cell, cell, cell);
      }
      // The cursor, black outside and white within: one of them shows on every fill.
      if (side.cursor !== null && document.activeElement === canvas) {
        const left = (side.cursor % Size) * cell, top = Math.floor(side.cursor / Size) * cell;
        context.lineWidth = 2;
        context.strokeStyle = "#000000";
        context.strokeRect(left + 1, top + 1, cell - 2, cell - 2);
        context.lineWidth = 1;
        context.strokeStyle = "#ffffff";
        context.strokeRect(left + 2.5, top + 2.5, cell - 5, cell - 5);
      }
      const said = `${search.title}: ${search.counters(this.step)}`;
      side.counters.textContent = said;
      canvas.setAttribute("aria-label", said);
      side.sentence.textContent = search.sentence(this.step);
      const rules = side.rules;
      if (rules.dataset.algorithm !== search.name) {
        rules.replaceChildren(...search.rules.map((line) => {
          const item = document.createElement("li");
          item.textContent = line;
          return item;
        }));
        rules.dataset.algorithm = search.name;
      }
      const lit = search.ruleLine(this.step);
      [...rules.children].forEach((item, line) => {
        if (line === lit)
          item.setAttribute("aria-current", "step");
        else
          item.removeAttribute("aria-current");
      });
    }
    this.position.textContent = `Schritt ${this.step} von ${this.last}`;
    this.buttons[0].disabled = this.buttons[1].disabled = this.step === 0;
    this.buttons[3].disabled = this.buttons[4].disabled = this.step === this.last;
    this.buttons[2].textContent = this.timer !== null ? "Anhalten" : "Abspielen";
    this.add.disabled = this.sides.length >= MostSides;
    this.remove.disabled = this.sides.length <= 1;
  }
}
