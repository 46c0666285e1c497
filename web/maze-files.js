// Maze files on the page: "Labyrinth öffnen…" (a file picker, Ctrl+O), a file dropped on the
// page, a maze file's text pasted, and a file the installed app is opened with (its manifest's
// file_handlers); "Labyrinth speichern" downloads the maze shown as a maze file. A file that is
// none is named with the line and column of its fault, and nothing changes.

import { visible } from "./address.js";
import { download } from "./share.js";

export const MazeFileEnding = ".labyrinth";
export const MazeFileType = "application/x-labyrinth-maze";

// onOpened: a maze file has replaced the maze shown, before the page shows it; the views of the
// old maze (the lesson) close there.
// `mazeDocument` (maze-document.js) holds the file's name.
export function connectMazeFiles({ maze, editor, mazeDocument: held, controls, status, onOpened = () => {} }) {
  const { open, save, file } = controls;

  // `fromFile`: the maze is that file's from now on; pasted text is a new maze of no file.
  const opened = (name, bytes, fromFile = true) => {
    const why = maze.openMazeFile(bytes);
    if (why !== null) {
      status.textContent = `Das Labyrinth konnte nicht geöffnet werden: „${visible(name)}“, ${why}`;
      editor.grid.announce(status.textContent);
      return;
    }
    onOpened();
    status.textContent = "";
    editor.opened();
    if (fromFile)
      held.opened(name);
    else
      held.replaced();
  };
  // A file, read no further than a maze file can be long (the library tells one too large).
  const readFile = async (chosen) => {
    try {
      opened(chosen.name, new Uint8Array(await chosen.slice(0, 8192).arrayBuffer()));
    } catch {
      status.textContent = `Das Labyrinth konnte nicht geöffnet werden: „${visible(chosen.name)}“ lässt sich nicht lesen.`;
    }
  };

  open.addEventListener("click", () => file.click());
  file.addEventListener("change", () => {
    if (file.files.length > 0)
      readFile(file.files[0]);
    file.value = ""; // the same file again is a change too
  });
  document.addEventListener("keydown", (event) => {
    if (event.ctrlKey && !event.shiftKey && !event.altKey && event.key.toLowerCase() === "o" &&
        !open.disabled) {
      event.preventDefault();
      file.click();
    }
  });
  // A file dropped anywhere on the page.
  document.addEventListener("dragover", (event) => {
    if (event.dataTransfer?.types.includes("Files"))
      event.preventDefault();
  });
  document.addEventListener("drop", (event) => {
    const dropped = event.dataTransfer?.files;
    if (!dropped || dropped.length === 0)
      return;
    event.preventDefault();
    readFile(dropped[0]);
  });
  // A maze file's text pasted: the first line names the format. Blank lines before or after it,
  // as a selection copied from a page brings them, are no part of it.
  document.addEventListener("paste", (event) => {
    const text = (event.clipboardData?.getData("text/plain") ?? "").trim();
    if (!/^\ufeff?labyrinth-maze /.test(text))
      return;
    event.preventDefault();
    opened("eingefügter Text", new TextEncoder().encode(text + "\n"), false);
  });
  // The installed app opened with a maze file (file_handlers).
  if ("launchQueue" in globalThis)
    globalThis.launchQueue.setConsumer(async (launch) => {
      for (const handle of launch.files ?? [])
        await readFile(await handle.getFile());
    });

  // Saved under the name of the file it came from, if any.
  save.addEventListener("click", () => {
    const name = held.fileName(MazeFileEnding);
    download(new Blob([maze.mazeFile()], { type: MazeFileType }), name);
    held.opened(name);
  });
  return () => {
    open.disabled = false;
    save.disabled = !maze.mayEdit();
  };
}
