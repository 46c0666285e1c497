// The wave view's player: "Welle zeigen" shows the last solve's wave, which then plays front by
// front at the chosen speed (paused at its start where less motion is asked for) and stays at
// the last front; the buttons step, jump and pause, the keys do the same whichever control
// has the focus, and the counter and the
// announcer say where the wave stands. Any step of the window ends the view. What each control
// does is the library's player (maze/player.h), the window's too; this runs its clock.

import { Size } from "./field.js";
import { enableEnds } from "./player-controls.js";
import { switchTakes } from "./switches.js";

const AllCells = [...Array(Size * Size).keys()];
const PlayerKeys = ["ArrowLeft", "ArrowRight", "Home", "End", " ", "Escape"];
const EndAnswer = 2;

export class WavePlayer {
  constructor({ maze, field, grid, controls, onOffer = () => {} }) {
    this.onOffer = onOffer;
    this.maze = maze;
    this.field = field;
    this.grid = grid;
    this.controls = controls;
    this.wave = null; // the last solve's wave, while its maze is shown
    this.player = null; // its player, while the view is on
    this.front = 0;
    this.timer = null;
    const { shown, first, back, play, forward, last, speed, speedShown } = controls;
    shown.addEventListener("change", () => (shown.checked ? this.start() : this.end()));
    first.addEventListener("click", () => this.step((p) => p.first()));
    back.addEventListener("click", () => this.step((p) => p.back()));
    forward.addEventListener("click", () => this.step((p) => p.forward()));
    last.addEventListener("click", () => this.step((p) => p.last()));
    play.addEventListener("click", () => {
      if (!this.showing())
        return;
      this.player.playOrPause();
      this.follow();
    });
    // The speed is spoken once, as the slider's value; the text beside it only shows it.
    speed.addEventListener("input", () => {
      speedShown.textContent = `${speed.value} ${speed.value === "1" ? "Welle" : "Wellen"}/s`;
      speed.setAttribute("aria-valuetext", speedShown.textContent);
      this.player?.setSpeed(Number(speed.value));
    });
    // The cell under the pointer tells its place and number, kept up to date as the wave steps
    // and gone when the view ends.
    this.pointed = null;
    field.canvas.addEventListener("mousemove", (event) => {
      this.pointed = field.cellAtPoint(event.clientX, event.clientY);
      this.tellPointed();
    });
    field.canvas.addEventListener("mouseleave", () => {
      this.pointed = null;
      this.tellPointed();
    });
    // While the view is on, its keys whichever control has the focus: Left and Right step,
    // Home and End jump, Space plays or pauses (a button or the box keeps Space only outside
    // the view; its press comes with the release, which goes too), Escape ends the view.
    document.addEventListener("keydown", (event) => {
      if (!this.showing() || !PlayerKeys.includes(event.key) || event.altKey || event.ctrlKey ||
          event.metaKey || event.shiftKey || this.grid.takes(event) || switchTakes(event))
        return;
      event.preventDefault();
      if (this.player.press(event.key) === EndAnswer) {
        this.end();
        return;
      }
      this.follow();
    }, true);
    document.addEventListener("keyup", (event) => {
      if (this.showing() && event.key === " " && !switchTakes(event))
        event.preventDefault();
    }, true);
  }

  tellPointed() {
    const at = this.pointed;
    this.field.canvas.title = this.showing() && at !== null
      ? `Zeile ${at.row + 1}, Spalte ${at.col + 1}: ${this.wave.cellName(at.row * Size + at.col, this.front)}` : "";
  }

  showing() {
    return this.controls.shown.checked && this.wave !== null;
  }

  // A solve has run: its wave may be shown. Null takes the offer back (a new maze or marks).
  offer(wave) {
    this.end();
    this.wave = wave;
    this.controls.shown.disabled = wave === null;
    this.onOffer(wave);
  }

  // A new solve of the maze shown while the view is on (an edit's): shown at once at its last
  // front, paused there, the whole field painted and named once.
  replaceShown(wave) {
    this.stopClock();
    this.player?.free();
    this.wave = wave;
    this.onOffer(wave);
    this.player = this.maze.player(wave.frontCount, Number(this.controls.speed.value));
    this.player.stepTo(wave.frontCount);
    this.show(wave.frontCount, null);
    this.follow();
  }

  start() {
    if (this.wave === null)
      return;
    this.player = this.maze.player(this.wave.frontCount, Number(this.controls.speed.value));
    this.front = 0;
    this.show(0, null);
    this.enablePlayer(true);
    // It plays at once, unless the reader asked for less motion: then it waits, at front 0.
    if (!matchMedia("(prefers-reduced-motion: reduce)").matches)
      this.player.playOrPause();
    this.follow();
  }

  // Back to the window's own picture and names, exactly as without the view.
  end() {
    this.stopClock();
    this.player?.free();
    this.player = null;
    const { shown, counter } = this.controls;
    shown.checked = false;
    this.enablePlayer(false);
    this.controls.play.textContent = "Abspielen";
    counter.textContent = "";
    this.field.canvas.title = "";
    if (this.field.wave !== null) {
      this.field.endWave();
      this.grid.name(AllCells, (k) => this.grid.plainName(this.field.code(k)));
    }
  }

  enablePlayer(on) {
    const { first, back, play, forward, last, speed } = this.controls;
    for (const control of [first, back, play, forward, last, speed])
      control.disabled = !on;
  }

  // Front k painted, the cells that changed named anew, the counter and the announcer told.
  show(k, changed) {
    const wave = this.wave;
    this.front = k;
    const repainted = this.field.showWave(wave, k);
    if (changed === null || repainted === null) {
      const names = wave.cellNames(k);
      this.grid.name(AllCells, (cell) => names[cell]);
    } else {
      this.grid.name(repainted, (cell) => wave.cellName(cell, k));
    }
    this.controls.counter.textContent = wave.counter(k);
    this.grid.announce(wave.announcement(k), this.player?.playing() ?? false);
    this.tellPointed();
  }

  // A control by hand; the player says where it leaves the wave.
  step(control) {
    if (!this.showing())
      return;
    control(this.player);
    this.follow();
  }

  // The picture, the controls and the clock brought in line with the player: a control that
  // can do nothing now is disabled, handing the focus to the play button first.
  follow() {
    const position = this.player.position();
    if (position !== this.front)
      this.show(position, []);
    this.stopClock();
    enableEnds(this.controls, this.player);
    this.controls.play.textContent = this.player.playing() ? "Anhalten" : "Abspielen";
    if (this.player.playing())
      this.timer = setTimeout(() => {
        this.timer = null;
        this.player.tick();
        this.follow();
      }, this.player.tickMilliseconds());
  }

  stopClock() {
    if (this.timer !== null)
      clearTimeout(this.timer);
    this.timer = null;
  }
}
