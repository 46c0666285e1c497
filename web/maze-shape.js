// "Größe…": the size and the wall share of the next new mazes, as the steps size=WxH and walls=P
// set them, in a dialog: a square a class starts with (8 × 8 to 50 × 50) or any width and height
// from 5 to 50, and a share of walls from 0 to 60 %. "Neues Labyrinth" sets them and makes a
// maze of them at once, as "Labyrinth Erzeugen" makes one; a value that is none is said in the
// dialog, which stays open, and nothing changes. The dialog opens showing what the next maze is.

const Squares = ["8", "12", "16", "20", "30", "50"];

export function connectShape({ maze, open, createLab }) {
  const byId = (name) => document.getElementById(name);
  const dialog = byId("shape");
  const [size, width, height, walls] = ["maze-size", "maze-width", "maze-height", "maze-walls"].map(byId);
  const fault = byId("shape-fault");
  const typed = () => size.value === "other";
  const showTyped = () => {
    width.disabled = !typed();
    height.disabled = !typed();
    if (!typed()) {
      width.value = size.value;
      height.value = size.value;
    }
  };
  size.addEventListener("change", showTyped);
  // A number box holds no number where it is empty or its text is none.
  const number = (input, name) =>
    input.value === "" || input.validity.badInput || !Number.isInteger(Number(input.value))
      ? { fault: `„${name}“ braucht eine ganze Zahl von ${input.min} bis ${input.max}` }
      : { value: Number(input.value) };
  const make = () => {
    const read = [number(width, "Breite"), number(height, "Höhe"), number(walls, "Wände in %")];
    const refused = read.find((r) => r.fault !== undefined)?.fault ??
      maze.setShape(read[0].value, read[1].value, read[2].value);
    if (refused !== null) {
      fault.textContent = `Nicht möglich: ${refused}.`;
      return false;
    }
    return true;
  };
  byId("shape-form").addEventListener("submit", (event) => {
    if (!make()) {
      event.preventDefault();
      return;
    }
    // Closed first, so that the focus goes back to "Größe…" and the new maze is announced.
    dialog.close();
    createLab.click();
  });
  byId("shape-cancel").addEventListener("click", () => dialog.close());
  open.addEventListener("click", () => {
    const next = maze.nextShape();
    const square = next.width === next.height && Squares.includes(String(next.width));
    size.value = square ? String(next.width) : "other";
    width.value = next.width;
    height.value = next.height;
    walls.value = next.walls;
    fault.textContent = "";
    showTyped();
    dialog.showModal();
  });
  return () => (open.disabled = false);
}
