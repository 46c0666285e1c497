// The window's three buttons: each click runs one step of the maze and shows its result; the
// buttons offer exactly the steps that may come next, and an unsolvable maze gets the message.
// Every step ends the wave view, a solve offers its wave, and `afterStep` hears of each.
// Returns what brings the buttons and `afterStep` up to date, for steps replayed without clicks.

import { Cell } from "./cell-kinds.js";

// What the window's labels show of the maze after its steps: its marks, never the wave numbers.
export function shownCodes(codes) {
  return codes.map((code) => (code > 0 ? Cell.Empty : code));
}

export function connectSteps({ maze, field, grid, buttons, message, player, afterStep }) {
  const { createLab, createStarFin, workLab } = buttons;
  const show = (codes) => grid.rename(field.show(codes), (k) => field.code(k));
  const followSteps = () => {
    createStarFin.disabled = !maze.mayPlace();
    workLab.disabled = !maze.maySolve();
    afterStep();
  };

  createLab.addEventListener("click", () => {
    player.offer(null);
    maze.create();
    show(shownCodes(maze.codes()));
    followSteps();
    grid.announce("Neues Labyrinth erzeugt");
  });
  createStarFin.addEventListener("click", () => {
    player.offer(null);
    maze.place();
    show(shownCodes(maze.codes()));
    const hadFocus = document.activeElement === createStarFin;
    followSteps();
    if (hadFocus)
      workLab.focus(); // the next step, not round to a new maze
    grid.announce("Start und Ziel gesetzt");
  });
  workLab.addEventListener("click", () => {
    const length = maze.solve();
    player.offer(maze.wave());
    followSteps();
    if (length === null) {
      message.showModal();
      return;
    }
    // Only the path is shown; the wave numbers stay unseen.
    show(maze.codes().map((code, k) => (code === Cell.Path ? Cell.Path : field.code(k))));
    grid.announce(`Weg gefunden: ${length} ${length === 1 ? "Feld" : "Felder"}`);
  });
  message.addEventListener("close", () => workLab.focus());
  return followSteps;
}
