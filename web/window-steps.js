// The window's three buttons: each click runs one step of the maze and shows its result; the
// buttons offer exactly the steps that may come next, and an unsolvable maze gets the message.
// Every step ends the wave view, a solve offers its wave, and `afterStep` hears of each.
// Returns what brings the buttons and `afterStep` up to date, for steps replayed without clicks.

const PathMark = "X";

// The texts the window shows for the maze after its steps: its marks, never the wave numbers.
export function shownTexts(texts) {
  return texts.map((text) => (/^\d+$/.test(text) ? "" : text));
}

export function connectSteps({ maze, field, grid, buttons, message, player, afterStep }) {
  const { createLab, createStarFin, workLab } = buttons;
  const show = (texts) => grid.rename(field.show(texts), (k) => field.text(k));
  const followSteps = () => {
    createStarFin.disabled = !maze.mayPlace();
    workLab.disabled = !maze.maySolve();
    afterStep();
  };

  createLab.addEventListener("click", () => {
    player.offer(null);
    maze.create();
    show(maze.texts());
    followSteps();
    grid.announce("Neues Labyrinth erzeugt");
  });
  createStarFin.addEventListener("click", () => {
    player.offer(null);
    maze.place();
    show(maze.texts());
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
    const texts = maze.texts().map((text, k) => (text === PathMark ? PathMark : field.text(k)));
    show(texts);
    grid.announce(`Weg gefunden: ${length} Felder`);
  });
  message.addEventListener("close", () => workLab.focus());
  return followSteps;
}
