// "Schritt für Schritt": the last solve's lesson as a view of its own, in place of the window's
// replica. The field fills the viewport, with the panel beside it (landscape) or below it
// (portrait): the counter, the step's sentence and counters, the player, the rules with the
// step's line lit, the legend, the pictures and the link. Left and Right step, Home and End
// jump, Space plays or pauses and Escape leaves, whichever control has the focus. It opens
// paused. The address holds the view and its step (&step=K, &pace=cells), so that a link
// shares the moment; screen readers hear each step's sentence, a second apart at most while
// playing, and always the last.

import { addressFor, download, fileName, copyText } from "./share.js";
import { AccessibleGrid } from "./accessible-grid.js";
import { LessonField } from "./lesson-field.js";
import { showLegend } from "./lesson-legend.js";
import { enableEnds } from "./player-controls.js";
import { PracticePanel } from "./practice-panel.js";
import { switchTakes } from "./switches.js";

const Keys = ["ArrowLeft", "ArrowRight", "Home", "End", " ", "Escape"];
const Speeds = [1, 2, 5, 10, 20, 40, 80, 120];
const FirstSpeed = 5;
const PanelWidth = 500;
const AddressMilliseconds = 250;

export class LessonView {
  constructor({ maze, elements, onLeave }) {
    this.maze = maze;
    this.e = elements;
    this.onLeave = onLeave;
    this.lesson = null;
    this.player = null;
    this.timer = null;
    this.addressTimer = null;
    this.addressWritten = -Infinity;
    this.unsaid = null;
    const e = elements;
    // For screen readers, the field's cells as a grid, named as the wave view names them.
    this.grid = new AccessibleGrid(e.grid, e.said, {
      codeOf: (k) => this.named?.marks[k], onCursor: (k) => this.showCursor(k),
    });
    this.practice = new PracticePanel(this, e.practice);
    // Practice's keys on the grid's cursor: Space, digits, Backspace, Enter.
    this.grid.editKeys = (event) => this.practice.takes(event);
    e.grid.addEventListener("keydown", (event) => {
      if (this.practice.takes(event))
        this.practice.key(event, this.grid.cursor);
    });
    // A click or tap on the field picks its cell in practice.
    e.field.addEventListener("pointerdown", (event) => {
      if (!this.practice.active() || this.field.cell === 0)
        return;
      const rect = e.field.getBoundingClientRect();
      const col = Math.floor((event.clientX - rect.left) / this.field.cell);
      const row = Math.floor((event.clientY - rect.top) / this.field.cell);
      if (row >= 0 && row < this.field.height && col >= 0 && col < this.field.width) {
        event.preventDefault();
        this.practice.pick(row * 50 + col);
      }
    });
    e.allPaths.addEventListener("change", () => {
      this.lesson.showAllPaths(e.allPaths.checked);
      e.paths.hidden = !e.allPaths.checked;
      e.paths.textContent = e.allPaths.checked ? this.lesson.pathsText() : "";
      if (this.practice.active())
        this.practice.render(false);
      else
        this.show(true);
      if (e.allPaths.checked)
        this.say(e.paths.textContent);
    });
    for (const [i, line] of maze.lessonCode().entries()) {
      const item = document.createElement("li");
      item.textContent = line;
      item.dataset.line = String(i);
      e.code.append(item);
    }
    for (const speed of Speeds) {
      const option = document.createElement("option");
      option.value = String(speed);
      option.textContent = `${speed} ${speed === 1 ? "Schritt" : "Schritte"}/s`;
      option.selected = speed === FirstSpeed;
      e.speed.append(option);
    }
    e.first.addEventListener("click", () => this.press("Home"));
    e.back.addEventListener("click", () => this.press("ArrowLeft"));
    e.play.addEventListener("click", () => this.press(" "));
    e.forward.addEventListener("click", () => this.press("ArrowRight"));
    e.last.addEventListener("click", () => this.press("End"));
    e.leave.addEventListener("click", () => this.close());
    e.speed.addEventListener("change", () => {
      this.player?.setSpeed(Number(e.speed.value));
      this.follow();
    });
    e.byCell.addEventListener("change", () => this.setPace(e.byCell.checked));
    e.saveSvg.addEventListener("click", () => {
      download(new Blob([this.lesson.svg(this.step())], { type: "image/svg+xml" }),
               fileName(maze.stepsLine(), "svg", this.step()));
    });
    e.savePng.addEventListener("click", () => this.savePng());
    e.saveGif.addEventListener("click", () => this.saveAnimation("gif"));
    e.saveApng.addEventListener("click", () => this.saveAnimation("apng"));
    e.copyLink.addEventListener("click", async () => {
      await copyText(location.href);
      e.copyLink.textContent = "Link kopiert";
      this.say("Link kopiert");
      setTimeout(() => (e.copyLink.textContent = "Link kopieren"), 2000);
    });
    // The player's keys before any control's own use of them; Space's button press comes with
    // its release, which goes too.
    document.addEventListener("keydown", (event) => {
      if (this.practice.asking())
        return; // the question before leaving a practice has the keys
      if (event.target instanceof Element && event.target.closest("dialog[open]"))
        return; // a dialog over the lesson (a relative's page) has its own keys
      if (!this.showing() || !Keys.includes(event.key) || event.altKey || event.ctrlKey || event.metaKey ||
          this.grid.takes(event) || switchTakes(event) || (this.practice.active() && event.key !== "Escape"))
        return;
      event.preventDefault();
      // Escape out of a practice with a score asks first.
      if (event.key === "Escape" && this.practice.hasScore()) {
        this.practice.mayLeave().then((leave) => leave && this.press("Escape"));
        return;
      }
      this.press(event.key);
    }, true);
    document.addEventListener("keyup", (event) => {
      if (this.showing() && event.key === " " && !switchTakes(event))
        event.preventDefault();
    }, true);
    window.addEventListener("resize", () => this.showing() && this.fit());
  }

  showing() {
    return this.lesson !== null;
  }

  step() {
    return this.player.position();
  }

  // Opens the lesson at step k (its last where k is past it); returns false where there is no
  // solve to teach.
  open(k = 0, byCell = false) {
    if (this.showing())
      this.close();
    const lesson = this.maze.lesson(byCell);
    if (lesson === null)
      return false;
    this.lesson = lesson;
    this.field = new LessonField(this.e.field, lesson);
    this.grid.setSize(lesson.size);
    this.e.byCell.checked = byCell;
    lesson.showAllPaths(this.e.allPaths.checked);
    this.e.paths.textContent = this.e.allPaths.checked ? lesson.pathsText() : "";
    this.e.paths.hidden = !this.e.allPaths.checked;
    this.player = this.maze.player(lesson.last(), Number(this.e.speed.value));
    this.player.stepTo(k);
    showLegend(this.e.legend, lesson);
    this.e.section.hidden = false;
    this.named = null;
    this.fit();
    this.show(true);
    this.e.forward.focus();
    return true;
  }

  close() {
    if (!this.showing())
      return;
    this.practice.stop();
    this.stopClock();
    this.grid.hush();
    this.player.free();
    this.lesson.close();
    this.player = null;
    this.lesson = null;
    this.e.section.hidden = true;
    history.replaceState(null, "", addressFor(this.maze.stepsLine()) + location.hash);
    this.onLeave();
  }

  setPace(byCell) {
    const playing = this.player.playing();
    const at = this.lesson.repace(this.step(), byCell);
    this.player.free();
    this.player = this.maze.player(this.lesson.last(), Number(this.e.speed.value));
    this.player.stepTo(at);
    if (playing)
      this.player.playOrPause();
    this.show(true);
  }

  // The grid's cells named as the board shows them: all at first, then those that changed.
  nameCells(board) {
    const before = this.named;
    const cells = [];
    for (let k = 0; k < board.numbers.length; ++k)
      if (!before || before.keys[k] !== board.keys[k])
        cells.push(k);
    this.grid.name(cells, (k) => board.cellName(k));
    this.named = board;
  }

  // The field as large as the viewport allows beside (or above) the panel.
  fit() {
    const margin = 16;
    const wide = innerWidth >= innerHeight;
    const across = wide ? innerWidth - PanelWidth - 3 * margin : innerWidth - margin;
    const down = innerHeight - margin;
    const least = 250;
    this.field.setRoom(Math.max(across, least), Math.max(down, least));
    // Too small for the numbers, the lesson says how to get them.
    const hint = this.lesson.numbersHint(this.field.cell);
    this.e.numbersHint.textContent = hint;
    this.e.numbersHint.hidden = hint === "";
    this.field.paint(this.boardNow());
  }

  // The grid's cursor drawn on cell k, or on none (null).
  showCursor(k) {
    if (!this.showing())
      return;
    this.field.cursor = k ?? -1;
    this.field.paint(this.boardNow());
  }

  // Line `line` of the rules lit, the others not.
  lightLine(line) {
    const lit = String(line);
    for (const item of this.e.code.children)
      if (item.dataset.line === lit)
        item.setAttribute("aria-current", "step");
      else
        item.removeAttribute("aria-current");
  }

  // The board shown: the step's, or the practice's.
  boardNow() {
    return this.lesson.board(this.practice.active() ? -1 : this.step());
  }

  press(key) {
    const answer = this.player.press(key);
    if (answer === 2) {
      this.close();
      return;
    }
    this.show(answer !== 3);
  }

  // Step k painted and told; the buttons that can do nothing disabled; the clock run.
  show(moved) {
    if (this.practice.active()) {
      this.practice.render(false);
      return;
    }
    const k = this.step();
    const lesson = this.lesson;
    const e = this.e;
    if (moved) {
      const board = lesson.board(k);
      this.field.paint(board);
      this.nameCells(board);
      e.counter.textContent = lesson.counter(k);
      e.sentence.textContent = lesson.sentence(k);
      e.counts.textContent = lesson.counts(k);
      this.lightLine(lesson.line(k));
      this.keepInAddress();
      this.say(`${lesson.counter(k)}: ${lesson.sentence(k)}`);
    }
    enableEnds(e, this.player);
    e.play.disabled = !this.player.canPlay();
    this.follow();
  }

  // The address names the step shown: at once, and while the steps come fast (playing, a key
  // held) at most every AddressMilliseconds, as browsers slow down a page that rewrites its
  // address many times a second.
  keepInAddress() {
    const write = () => {
      this.addressWritten = performance.now();
      const byCell = this.e.byCell.checked ? "&pace=cells" : "";
      history.replaceState(null, "", `${addressFor(this.maze.stepsLine())}&step=${this.step()}${byCell}${location.hash}`);
    };
    if (this.addressTimer !== null)
      return;
    const since = performance.now() - this.addressWritten;
    if (since >= AddressMilliseconds) {
      write();
      return;
    }
    this.addressTimer = setTimeout(() => {
      this.addressTimer = null;
      if (this.showing())
        write();
    }, AddressMilliseconds - since);
  }

  follow() {
    this.stopClock();
    this.e.play.textContent = this.player.playing() ? "Anhalten" : "Abspielen";
    if (!this.player.playing())
      return;
    this.timer = setTimeout(() => {
      this.timer = null;
      this.player.tick();
      this.show(true);
    }, this.player.tickMilliseconds());
  }

  stopClock() {
    if (this.timer !== null)
      clearTimeout(this.timer);
    this.timer = null;
  }

  // A sentence a second at most while playing, and always the last one.
  say(text) {
    this.grid.announce(text, this.player?.playing() ?? false);
  }

  // Step k's SVG drawn on a canvas by the browser.
  async drawn(k, canvas) {
    const url = URL.createObjectURL(new Blob([this.lesson.svg(k)], { type: "image/svg+xml" }));
    try {
      const image = new Image();
      image.src = url;
      await image.decode();
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext("2d", { willReadFrequently: true });
      context.fillStyle = "#ffffff";
      context.fillRect(0, 0, canvas.width, canvas.height);
      context.drawImage(image, 0, 0);
      return context;
    } finally {
      URL.revokeObjectURL(url);
    }
  }

  // Every step of the lesson as an animation (the library's GIF or APNG encoder), a frame a
  // step as its SVG shows it, each as long as a step plays at the speed chosen; the button says
  // how far it is.
  async saveAnimation(format) {
    const button = format === "gif" ? this.e.saveGif : this.e.saveApng;
    if (button.disabled)
      return;
    const label = button.textContent, last = this.lesson.last(), lesson = this.lesson;
    const canvas = document.createElement("canvas");
    button.disabled = true;
    try {
      let context = await this.drawn(0, canvas);
      const writer = this.maze.animation(format, last + 1, canvas.width, canvas.height,
                                         this.player.tickMilliseconds());
      for (let k = 0; k <= last; ++k) {
        if (this.lesson !== lesson)
          return; // the lesson closed or changed meanwhile
        if (k > 0)
          context = await this.drawn(k, canvas);
        writer.add(context.getImageData(0, 0, canvas.width, canvas.height).data);
        button.textContent = `Animation: ${k + 1} von ${last + 1}`;
      }
      const bytes = writer.end();
      if (bytes === null) {
        this.say("Die Animation konnte nicht gespeichert werden.");
        return;
      }
      download(new Blob([bytes], { type: format === "gif" ? "image/gif" : "image/apng" }),
               fileName(this.maze.stepsLine(), format === "gif" ? "gif" : "png", 0, last));
      this.say("Animation gespeichert.");
    } finally {
      button.textContent = label;
      button.disabled = false;
    }
  }

  // The same picture as the SVG, painted at its size: the caption, the field, the legend.
  savePng() {
    const image = new Image();
    const svg = this.lesson.svg(this.step());
    const url = URL.createObjectURL(new Blob([svg], { type: "image/svg+xml" }));
    const step = this.step();
    image.onload = () => {
      const canvas = document.createElement("canvas");
      canvas.width = image.width;
      canvas.height = image.height;
      canvas.getContext("2d").drawImage(image, 0, 0);
      URL.revokeObjectURL(url);
      canvas.toBlob((png) => download(png, fileName(this.maze.stepsLine(), "png", step)), "image/png");
    };
    image.src = url;
  }
}
