// "Vergleichen" on the page: the maze shown searched by two of Lee's relatives side by side
// (maze/relatives.h in the library), each field with its algorithm to choose and its counters,
// stepped together by one player (Home, ArrowLeft, Space, ArrowRight, End; Escape closes the
// dialog), and a table of the figures of all seven. The same as the window's view.

const FirstShown = ["lee", "astar"];

export class CompareView {
  constructor(maze, open) {
    this.maze = maze;
    this.open = open;
    this.dialog = document.getElementById("compare");
    this.choices = [...this.dialog.querySelectorAll(".compare-choice")];
    this.fields = [...this.dialog.querySelectorAll(".compare-field")];
    this.counters = [...this.dialog.querySelectorAll(".compare-counters")];
    this.sentences = [...this.dialog.querySelectorAll(".compare-sentence")];
    this.rules = [...this.dialog.querySelectorAll(".compare-rules")];
    this.buttons = ["first", "back", "play", "forward", "last"].map((id) => document.getElementById(`compare-${id}`));
    this.position = document.getElementById("compare-position");
    this.step = 0;
    this.last = 0;
    this.timer = null;
    open.addEventListener("click", () => this.show());
    document.getElementById("compare-close").addEventListener("click", () => this.dialog.close());
    this.dialog.addEventListener("close", () => {
      this.pause();
      open.focus();
    });
    this.choices.forEach((choice) => choice.addEventListener("change", () => this.restart()));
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

  show() {
    this.all = this.maze.compare();
    if (this.all.length === 0)
      return;
    this.choices.forEach((choice, side) => {
      choice.replaceChildren(...this.all.map((a) => new Option(a.title, a.name, false, a.name === FirstShown[side])));
    });
    const body = this.dialog.querySelector("#compare-table tbody");
    body.replaceChildren(...this.all.map((a) => {
      const row = document.createElement("tr");
      const cells = [a.title, a.found ? String(a.length) : "keiner", a.visited, a.expanded, a.scanned,
        a.queue, a.bits, !a.found ? "–" : a.shortest ? "ja" : "nein"];
      cells.forEach((text, i) => {
        const cell = document.createElement(i === 0 ? "th" : "td");
        if (i === 0)
          cell.scope = "row";
        cell.textContent = String(text);
        row.append(cell);
      });
      return row;
    }));
    this.step = 0;
    this.restart();
    this.dialog.showModal();
  }

  shown(side) {
    return this.all.find((a) => a.name === this.choices[side].value);
  }

  // The player runs to the last step of the longer search; the shorter stays at its end.
  restart() {
    this.last = Math.max(...this.choices.map((_, side) => this.shown(side).steps));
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
    this.fields.forEach((canvas, side) => {
      const search = this.shown(side);
      const fills = search.fills(this.step);
      const context = canvas.getContext("2d");
      const cell = canvas.width / 50;
      for (let k = 0; k < fills.length; ++k) {
        context.fillStyle = `#${fills[k].toString(16).padStart(6, "0")}`;
        context.fillRect((k % 50) * cell, Math.floor(k / 50) * cell, cell, cell);
      }
      const said = `${search.title}: ${search.counters(this.step)}`;
      this.counters[side].textContent = said;
      canvas.setAttribute("aria-label", said);
      this.sentences[side].textContent = search.sentence(this.step);
      const rules = this.rules[side];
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
    });
    this.position.textContent = `Schritt ${this.step} von ${this.last}`;
    this.buttons[0].disabled = this.buttons[1].disabled = this.step === 0;
    this.buttons[3].disabled = this.buttons[4].disabled = this.step === this.last;
    this.buttons[2].textContent = this.timer !== null ? "Anhalten" : "Abspielen";
  }
}
