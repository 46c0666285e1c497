// The field for screen readers: an ARIA grid of 50 rows of 50 cells, each named as the window's
// accessible table names it, kept in step with the picture, and a polite announcer for clicks.

import { Cell, CellKinds } from "./cell-kinds.js";
import { Size } from "./field.js";

const Blank = CellKinds.get(Cell.Empty).spoken;

// What a screen reader says for a label's code, as the window's table says it.
export function plainName(code) {
  return CellKinds.get(code).spoken;
}

export class AccessibleGrid {
  constructor(grid, announcer) {
    this.announcer = announcer;
    this.cells = [];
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
        cell.setAttribute("aria-label", Blank);
        line.appendChild(cell);
        this.cells.push(cell);
      }
      grid.appendChild(line);
    }
  }

  // The cells whose label changed, named anew.
  rename(changed, codeOf) {
    this.name(changed, (k) => plainName(codeOf(k)));
  }

  // The cells given, named by `nameOf` (the wave view's names carry the wave numbers).
  name(cells, nameOf) {
    for (const k of cells) {
      const name = nameOf(k);
      if (this.cells[k].getAttribute("aria-label") !== name)
        this.cells[k].setAttribute("aria-label", name);
    }
  }

  announce(text) {
    this.announcer.textContent = text;
  }
}
