// The page's maze as a document, as the window keeps its own: the file it came from or was
// saved as, and whether it has edits not saved since. The page's title and the line beside
// "Labyrinth speichern" say so ("c78.labyrinth (geändert)"); leaving or reloading the page over
// unsaved edits asks first. A maze of the buttons alone is no document: its steps make it again.

import { visible } from "./address.js";

export class MazeDocument {
  constructor(nameShown) {
    this.shown = nameShown;
    this.name = null;
    this.unsaved = false;
    addEventListener("beforeunload", (event) => {
      if (this.unsaved)
        event.preventDefault();
    });
  }

  edited() {
    if (this.unsaved)
      return;
    this.unsaved = true;
    this.show();
  }

  // Read from the file `name`, or saved as it.
  opened(name) {
    this.name = name;
    this.unsaved = false;
    this.show();
  }

  // A new maze of the buttons, or a new field: no file, nothing unsaved.
  replaced() {
    this.name = null;
    this.unsaved = false;
    this.show();
  }

  // The name a download of the maze takes.
  fileName(ending) {
    return this.name ?? `labyrinth${ending}`;
  }

  show() {
    const name = this.name === null ? null : visible(this.name);
    const mark = this.unsaved ? "*" : "";
    document.title = name === null ? `Labyrinth${mark}` : `${name}${mark} – Labyrinth`;
    this.shown.textContent = name === null
      ? (this.unsaved ? "nicht gespeichert" : "")
      : `${name}${this.unsaved ? " (geändert)" : ""}`;
  }
}
