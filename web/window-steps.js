// The window's three buttons: each click runs one step of the maze and shows its result; the
// buttons offer exactly the steps that may come next, and an unsolvable maze gets the message.
// Every step ends the wave view, a solve offers its wave, and `afterStep` hears of each. Beside
// them: "Perfektes Labyrinth", "Weg löschen" and the choice "Start und Ziel verbunden".
// Returns what brings the buttons and `afterStep` up to date, for steps replayed without clicks.

import { StepSaid } from "./maze-module.js";

export function connectSteps({ maze, field, grid, buttons, joined, message, player, afterStep }) {
  const { createLab, createStarFin, workLab, perfect, clearPath } = buttons;
  const show = (codes) => grid.rename(field.show(codes), (k) => field.code(k));
  const followSteps = () => {
    createStarFin.disabled = !maze.mayPlace(joined.checked);
    workLab.disabled = !maze.maySolve();
    clearPath.disabled = !maze.mayClearPath();
    afterStep();
  };
  // "Start und Ziel verbunden": the marks only on two cells a way joins.
  joined.addEventListener("change", followSteps);

  // "Labyrinth Erzeugen", and "Perfektes Labyrinth" beside the edit controls: one way
  // between any two floor cells.
  for (const [button, make] of [[createLab, () => maze.create()], [perfect, () => maze.createPerfect()]])
    button.addEventListener("click", () => {
      player.offer(null);
      make();
      show(maze.labelCodes());
      followSteps();
      grid.announce(maze.stepWords(StepSaid.Created));
    });
  createStarFin.addEventListener("click", () => {
    player.offer(null);
    maze.place(joined.checked);
    show(maze.labelCodes());
    const hadFocus = document.activeElement === createStarFin;
    followSteps();
    if (hadFocus)
      workLab.focus(); // the next step, not round to a new maze
    grid.announce(maze.stepWords(StepSaid.Placed));
  });
  workLab.addEventListener("click", () => {
    const length = maze.solve();
    player.offer(maze.wave());
    followSteps();
    if (length === null) {
      message.showModal();
      return;
    }
    // The path is shown; the wave numbers stay unseen.
    show(maze.labelCodes());
    grid.announce(maze.stepWords(StepSaid.Solved));
  });
  // "Weg löschen": the field as before the solve, the wave view ended.
  clearPath.addEventListener("click", () => {
    player.offer(null);
    if (!maze.clearPath())
      return;
    show(maze.labelCodes());
    followSteps();
    grid.announce(maze.stepWords(StepSaid.Cleared));
  });
  message.addEventListener("close", () => workLab.focus());
  return followSteps;
}
