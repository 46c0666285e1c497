// The maze library in WebAssembly (labyrinth-maze.js loads it): one session of steps, and its
// cells read in one call.

import { CellKinds } from "./cell-kinds.js";
import { Size } from "./field.js";

const PlaceAllowed = 1;
const SolveAllowed = 2;

export async function loadMaze(firstSeed) {
  // createLabyrinthMaze is the module's loader, a classic script of the page.
  const module = await globalThis.createLabyrinthMaze();
  const session = module._labNewSession(firstSeed === null ? 0 : 1, firstSeed ?? 0);
  return {
    create: () => module._labCreate(session),
    place: () => module._labPlace(session),
    // The path's length, or null when the finish cannot be reached.
    solve: () => {
      const length = module._labSolve(session);
      return length < 0 ? null : length;
    },
    mayPlace: () => (module._labAllowed(session) & PlaceAllowed) !== 0,
    maySolve: () => (module._labAllowed(session) & SolveAllowed) !== 0,
    // Every cell's text as the window's label shows it, in display order.
    texts: () => {
      const codes = new Int16Array(module.HEAP16.buffer, module._labCells(session), Size * Size);
      return Array.from(codes, (code) => (code > 0 ? String(code) : CellKinds.get(code).text));
    },
    // The picture as `labyrinth-cli run --svg` prints it for the same steps.
    svg: () => module.UTF8ToString(module._labSvg(session)),
  };
}
