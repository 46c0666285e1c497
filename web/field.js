// The field: 2500 one-character labels at the window's 10-pixel pitch, painted on one canvas.
// Each label keeps the code of the cell it shows; its text and colour come from the library's
// table (cell-kinds.js).
// Only the rows whose labels changed are painted again, each label in label order, so that
// overlapping labels stack as they do in the window. In the wave view the cells the wave has
// reached are filled under the labels in the colour of their number; in it and in edit mode
// the " " cells are grey. The grid's cursor is drawn
// as a ring on its cell. Under forced colours (a high-contrast theme) the labels take the
// theme's text colour, the path its highlight, the front just reached and the cursor its text
// colour (the cursor around its background).
// A maze smaller than 50 × 50 is painted over the same square, its cells and their labels'
// text as much larger as it is smaller, each label centred on its cell; the labels of the
// storage beside it are no part of it.

import { BlockColour, Cell, CellKinds, CostFills, FrontColour, WavePathColour } from "./cell-kinds.js";
import { Layout } from "./layout.js";

export const Size = 50;
export const Pitch = Layout.cellPitch;
export const Origin = Layout.fieldOrigin;
// The canvas covers the field and the labels' text hanging past its last row and column.
export const Width = Layout.fieldWidth;
export const Height = Layout.fieldHeight;
const FontSize = 12;
const FontFamily = "system-ui, sans-serif";
// Past a few rows, painting every label once costs less than three rows for each.
const MostRowsRedrawn = 8;
const PathColour = WavePathColour;

// The labels in black, the path's marks as they are, the cursor dark and light.
function ordinaryColours() {
  return { text: "#000", path: null, pathText: null, front: null, cursorOuter: "#000", cursorInner: "#fff" };
}

// A high-contrast theme's system colours, as the browser resolves them under forced colours.
export function themeColours() {
  const probe = document.createElement("span");
  document.body.appendChild(probe);
  const resolve = (colour) => {
    probe.style.color = colour;
    return getComputedStyle(probe).color;
  };
  // The front just reached in the text colour: the ground is the theme's, dark or light, and
  // black would vanish on a dark one. The cursor in the text colour around the ground's, so
  // that one of its rings stands out on the path's highlight as on the ground.
  const theme = {
    text: resolve("CanvasText"), path: resolve("Highlight"), pathText: resolve("HighlightText"),
    front: resolve("CanvasText"), cursorOuter: resolve("CanvasText"), cursorInner: resolve("Canvas"),
  };
  probe.remove();
  return theme;
}

export class Field {
  // `fullRedraws`: paint everything on every change, which the partial redraw must equal
  // (index.html?redraw=full, for comparing the two).
  constructor(canvas, { fullRedraws = false } = {}) {
    this.canvas = canvas;
    this.fullRedraws = fullRedraws;
    this.shown = new Array(Size * Size).fill(Cell.Empty); // the code each label shows
    this.wave = null; // the wave view: the library's wave and the front shown
    this.front = 0;
    this.cursor = null; // the cell the grid's cursor is on, while the grid has the focus
    this.blocksShown = false; // edit mode: " " cells grey, as in the wave view
    this.costs = new Array(Size * Size).fill(1); // what entering each cell costs, 1 to 9
    this.colours = ordinaryColours();
    this.mazeWidth = Size;
    this.mazeHeight = Size;
    // What the maze's size is (the page sets it to the library's), and who hears of a new one.
    this.sizeOf = null;
    this.onSized = () => {};
    canvas.style.width = `${Width}px`;
    canvas.style.height = `${Height}px`;
    this.setResolution(window.devicePixelRatio || 1);
  }

  // Device pixels per pixel of the window: the canvas gets as many and is painted anew. It is
  // painted in device pixels, with the font at its size there: a font first used at another
  // resolution keeps the glyph shapes it was made with for that one.
  setResolution(ratio) {
    if (ratio === this.ratio)
      return;
    this.ratio = ratio;
    this.canvas.width = Math.round(Width * ratio);
    this.canvas.height = Math.round(Height * ratio);
    // Where a row's band does not end on a device pixel, clearing it would leave a seam.
    this.bandsOnPixels = Number.isInteger(Math.round(ratio * Pitch * 1e6) / 1e6);
    // Where every label stands on a whole device pixel, a copy of its text drawn once is the
    // text drawn there, pixel for pixel.
    this.labelsOnPixels = this.bandsOnPixels && Number.isInteger(Math.round(ratio * Origin * 1e6) / 1e6);
    this.glyphs = new Map();
    const context = this.canvas.getContext("2d");
    context.font = `${FontSize * ratio}px ${FontFamily}`;
    context.textBaseline = "top";
    context.fillStyle = this.colours.text; // the labels' colour, between fills
    this.context = context;
    this.drawAll();
  }

  // Takes the maze's columns and rows, 5 to 50 each, without painting (the caller paints the
  // whole field then), and tells who listens; true where they changed.
  takeSize({ width, height }) {
    if (width === this.mazeWidth && height === this.mazeHeight)
      return false;
    this.mazeWidth = width;
    this.mazeHeight = height;
    this.onSized({ width, height });
    return true;
  }

  // The library's size (sizeOf), taken without painting; true where it changed.
  followSize() {
    return this.sizeOf !== null && this.takeSize(this.sizeOf());
  }

  // Whether the maze is the full 50 × 50, which every partial repaint is made for.
  get whole() {
    return this.mazeWidth === Size && this.mazeHeight === Size;
  }

  // How many times a 50 × 50 cell's side a cell is drawn: 1, or more for a smaller maze.
  get grown() {
    return Size / Math.max(this.mazeWidth, this.mazeHeight);
  }

  // Whether label k is a cell of the maze.
  holds(k) {
    return k % Size < this.mazeWidth && Math.floor(k / Size) < this.mazeHeight;
  }

  // The cell under a point of the page (a pointer's clientX and clientY), or null outside the
  // maze.
  cellAtPoint(clientX, clientY) {
    const box = this.canvas.getBoundingClientRect();
    const pitch = Pitch * this.grown;
    const col = Math.floor(((clientX - box.left) * Width / box.width - Origin) / pitch);
    const row = Math.floor(((clientY - box.top) * Height / box.height - Origin) / pitch);
    return row >= 0 && row < this.mazeHeight && col >= 0 && col < this.mazeWidth ? { row, col } : null;
  }

  // The colours of a high-contrast theme, or the ordinary ones (null), painted anew.
  setColours(theme) {
    this.colours = theme ?? ordinaryColours();
    this.glyphs = new Map();
    this.context.fillStyle = this.colours.text;
    this.drawAll();
  }

  // Floor cells that cost more than 1 in sand, darker the dearer, outside the wave view; in edit
  // mode with their cost's digit. Returns the display indices whose cost changed.
  setCosts(costs) {
    const changed = [];
    costs.forEach((cost, k) => {
      if (this.costs[k] !== cost) {
        this.costs[k] = cost;
        changed.push(k);
      }
    });
    if (changed.length > 0)
      this.drawAll();
    return changed;
  }

  // A cost stands on floor only: not on walls, " " cells or the marks.
  costShown(k) {
    const code = this.shown[k];
    return this.costs[k] > 1 && (code === Cell.Empty || code === Cell.Path) ? this.costs[k] : 1;
  }

  // Edit mode shows the " " cells, which are no floor, grey.
  setShowsBlocks(shown) {
    if (shown === this.blocksShown)
      return;
    this.blocksShown = shown;
    this.drawAll();
  }

  // The grid's cursor on cell k, or on none (null): the cells it leaves and enters painted anew.
  showCursor(k) {
    const before = this.cursor;
    this.cursor = k;
    if (before === k)
      return;
    if (!this.bandsOnPixels || !this.whole) {
      this.drawAll();
      return;
    }
    for (const cell of [before, k])
      if (cell !== null)
        this.redrawCell(cell);
  }

  // A ring inside the cell: dark outside, light inside, so that it shows on every fill; in a
  // high-contrast theme one ring in its highlight. The cell's text is drawn over it.
  drawCursor() {
    const k = this.cursor;
    if (k === null)
      return;
    const context = this.context;
    const r = this.ratio;
    const left = (Origin + (k % Size) * Pitch) * r;
    const top = (Origin + Math.floor(k / Size) * Pitch) * r;
    const side = Pitch * r;
    const ring = (inset, width, colour) => {
      context.strokeStyle = colour;
      context.lineWidth = width * r;
      const at = (inset + width / 2) * r;
      context.strokeRect(left + at, top + at, side - 2 * at, side - 2 * at);
    };
    const { cursorOuter, cursorInner } = this.colours;
    ring(0, 2, cursorOuter);
    if (cursorInner !== null)
      ring(2, 1, cursorInner);
    // The cell stays readable: the labels that reach into it drawn over the ring, within it
    // ("F" would vanish under the ring).
    context.save();
    context.beginPath();
    context.rect(left, top, side, side);
    context.clip();
    context.fillStyle = this.colours.text;
    const row = Math.floor(k / Size), col = k % Size;
    for (let r = Math.max(0, row - 1); r <= row; ++r)
      for (let c = Math.max(0, col - 1); c <= col; ++c)
        this.drawLabel(r * Size + c);
    context.restore();
  }

  code(k) {
    return this.shown[k];
  }

  // Takes the new codes without painting them (a full paint follows); returns the display
  // indices whose label changed.
  setCodes(codes) {
    this.followSize();
    const changed = [];
    codes.forEach((code, k) => {
      if (this.shown[k] !== code) {
        this.shown[k] = code;
        changed.push(k);
      }
    });
    return changed;
  }

  // Shows the new codes, marks only (a wave number shows as floor); returns the display
  // indices whose label changed.
  show(codes) {
    const resized = this.followSize();
    const changed = [];
    const rows = new Set();
    codes.forEach((code, k) => {
      if (this.shown[k] === code)
        return;
      this.shown[k] = code;
      changed.push(k);
      const row = Math.floor(k / Size);
      rows.add(row);
      rows.add(row + 1); // its text reaches into the band below, past the last row too
    });
    if (resized || this.fullRedraws || !this.bandsOnPixels || !this.whole || rows.size > MostRowsRedrawn)
      this.drawAll();
    else
      rows.forEach((row) => this.redrawRow(row));
    return changed;
  }

  drawLabel(k) {
    const code = this.shown[k];
    // In the wave view the path's marks appear with the path, at the last front.
    if (this.wave && code === Cell.Path && !this.wave.showsPath(this.front))
      return;
    const cost = this.wave === null && this.blocksShown ? this.costShown(k) : 1;
    const text = cost > 1 && code === Cell.Empty ? String(cost) : CellKinds.get(code).text;
    if (text.trim() === "")
      return;
    // A high-contrast theme's path: its marks in the text colour of its highlight.
    const forcedPath = code === Cell.Path && this.colours.path !== null;
    const left = (Origin + (k % Size) * Pitch) * this.ratio;
    const top = (Origin + Math.floor(k / Size) * Pitch) * this.ratio;
    if (this.labelsOnPixels) {
      this.context.drawImage(this.glyph(text, forcedPath ? this.colours.pathText : this.colours.text),
                             Math.round(left), Math.round(top));
      return;
    }
    if (forcedPath)
      this.context.fillStyle = this.colours.pathText;
    this.context.fillText(text, left, top);
    if (forcedPath)
      this.context.fillStyle = this.colours.text;
  }

  // A label's text in a colour, drawn once into a small canvas of its own (copying it costs a
  // tenth of drawing the text again): as wide as three cells and as tall as two, which the
  // font's glyphs never pass.
  glyph(text, colour) {
    const key = `${text}\n${colour}`;
    let image = this.glyphs.get(key);
    if (image === undefined) {
      image = document.createElement("canvas");
      image.width = Math.ceil(3 * Pitch * this.ratio);
      image.height = Math.ceil(2 * Pitch * this.ratio);
      const context = image.getContext("2d");
      context.font = this.context.font;
      context.textBaseline = "top";
      context.fillStyle = colour;
      context.fillText(text, 0, 0);
      this.glyphs.set(key, image);
    }
    return image;
  }

  // Every square filled, a colour at a time (setting a colour costs more than a square), then
  // every label.
  drawAll() {
    if (!this.whole) {
      this.drawGrown();
      return;
    }
    const context = this.context;
    context.clearRect(0, 0, this.canvas.width, this.canvas.height);
    const byColour = new Map();
    for (let k = 0; k < Size * Size; ++k) {
      const colour = this.fillOf(k);
      if (colour !== null)
        (byColour.get(colour) ?? byColour.set(colour, []).get(colour)).push(k);
    }
    const side = Pitch * this.ratio;
    for (const [colour, cells] of byColour) {
      context.fillStyle = colour;
      for (const k of cells)
        context.fillRect((Origin + (k % Size) * Pitch) * this.ratio,
                         (Origin + Math.floor(k / Size) * Pitch) * this.ratio, side, side);
    }
    context.fillStyle = this.colours.text;
    for (let k = 0; k < Size * Size; ++k)
      this.drawLabel(k);
    this.drawCursor();
  }

  // A smaller maze: every cell of it drawn at the 50 × 50 field's pitch, scaled from the field's
  // corner, each label's text centred on its cell.
  drawGrown() {
    const context = this.context;
    context.clearRect(0, 0, this.canvas.width, this.canvas.height);
    context.save();
    const scale = this.ratio * this.grown;
    const shift = Origin * (this.ratio - scale);
    context.setTransform(scale, 0, 0, scale, shift, shift);
    const square = (k) => [Origin + (k % Size) * Pitch, Origin + Math.floor(k / Size) * Pitch];
    const cells = [];
    for (let k = 0; k < Size * Size; ++k)
      if (this.holds(k))
        cells.push(k);
    for (const k of cells) {
      const colour = this.fillOf(k);
      if (colour !== null) {
        context.fillStyle = colour;
        context.fillRect(...square(k), Pitch, Pitch);
      }
    }
    context.font = `${FontSize}px ${FontFamily}`;
    context.textAlign = "center";
    context.textBaseline = "middle";
    for (const k of cells) {
      const text = this.labelText(k);
      if (text === null)
        continue;
      const forcedPath = this.shown[k] === Cell.Path && this.colours.path !== null;
      context.fillStyle = forcedPath ? this.colours.pathText : this.colours.text;
      const [left, top] = square(k);
      context.fillText(text, left + Pitch / 2, top + Pitch / 2);
    }
    if (this.cursor !== null && this.holds(this.cursor)) {
      const [left, top] = square(this.cursor);
      const ring = (inset, width, colour) => {
        context.strokeStyle = colour;
        context.lineWidth = width / this.grown;
        const at = (inset + width / 2) / this.grown;
        context.strokeRect(left + at, top + at, Pitch - 2 * at, Pitch - 2 * at);
      };
      ring(0, 2, this.colours.cursorOuter);
      if (this.colours.cursorInner !== null)
        ring(2, 1, this.colours.cursorInner);
    }
    context.restore();
    context.fillStyle = this.colours.text;
  }

  // The text label k shows now, or null where it shows none (see drawLabel).
  labelText(k) {
    const code = this.shown[k];
    if (this.wave && code === Cell.Path && !this.wave.showsPath(this.front))
      return null;
    const cost = this.wave === null && this.blocksShown ? this.costShown(k) : 1;
    const text = cost > 1 && code === Cell.Empty ? String(cost) : CellKinds.get(code).text;
    return text.trim() === "" ? null : text;
  }

  // The square under a label in the wave view: the colour of its number once the wave has
  // reached it (the front just reached in its own colour, the path in its own once drawn),
  // grey for " " cells, which the wave never floods; unreached floor stays as it is. Outside the
  // view only a high-contrast theme fills a cell: the path's, in its highlight.
  fillCell(k) {
    const colour = this.fillOf(k);
    if (colour === null)
      return;
    const context = this.context;
    context.fillStyle = colour;
    context.fillRect((Origin + (k % Size) * Pitch) * this.ratio, (Origin + Math.floor(k / Size) * Pitch) * this.ratio,
                     Pitch * this.ratio, Pitch * this.ratio);
    context.fillStyle = this.colours.text;
  }

  // The colour of the square under label k, or null where none is filled (see fillCell).
  fillOf(k) {
    let colour = null;
    if (this.wave === null) {
      if (this.colours.path !== null && this.shown[k] === Cell.Path)
        colour = this.colours.path;
      else if (this.blocksShown && this.shown[k] === Cell.Block)
        colour = BlockColour;
      else if (this.costShown(k) > 1)
        colour = CostFills[this.costShown(k)];
    } else if (this.wave.numbers[k] !== 0 && this.wave.numbers[k] <= this.front) {
      const number = this.wave.numbers[k];
      if (this.shown[k] === Cell.Path && this.wave.showsPath(this.front))
        colour = this.colours.path ?? PathColour;
      else
        colour = number === this.front ? this.colours.front ?? FrontColour : this.wave.colours[number];
    } else if (this.shown[k] === Cell.Block) {
      colour = BlockColour;
    }
    return colour;
  }

  // Shows the wave at front `front`; the same wave again only repaints the cells that change,
  // and returns them, a new one the whole field (and returns null).
  showWave(wave, front) {
    const before = this.front;
    const same = wave === this.wave;
    this.wave = wave;
    this.front = front;
    if (!same || this.fullRedraws || !this.bandsOnPixels || !this.whole) {
      this.drawAll();
      return null;
    }
    const changed = [];
    const low = Math.min(before, front);
    const high = Math.max(before, front);
    for (let k = 0; k < Size * Size; ++k) {
      const number = wave.numbers[k];
      if (number !== 0 && number >= Math.max(low, 1) && number <= high)
        changed.push(k);
    }
    if (wave.showsPath(before) !== wave.showsPath(front))
      for (let k = 0; k < Size * Size; ++k)
        if (this.shown[k] === Cell.Path)
          changed.push(k);
    for (const k of changed)
      this.redrawCell(k);
    return changed;
  }

  // Back to the labels alone, exactly as without the view.
  endWave() {
    if (this.wave === null)
      return;
    this.wave = null;
    this.front = 0;
    this.drawAll();
  }

  // One cell's square cleared and painted again: its fill, then every label reaching into it
  // (its own, and those above and to the left, whose text hangs over), in label order.
  redrawCell(k) {
    const row = Math.floor(k / Size);
    const col = k % Size;
    const context = this.context;
    const left = (Origin + col * Pitch) * this.ratio;
    const top = (Origin + row * Pitch) * this.ratio;
    const side = Pitch * this.ratio;
    context.save();
    context.beginPath();
    context.rect(left, top, side, side);
    context.clip();
    context.clearRect(left, top, side, side);
    this.fillCell(k);
    for (let r = Math.max(0, row - 1); r <= row; ++r)
      for (let c = Math.max(0, col - 1); c <= col; ++c)
        this.drawLabel(r * Size + c);
    this.drawCursor();
    context.restore();
  }

  // The row's band is cleared and every label reaching into it (its own row and the one above,
  // whose text hangs down) is drawn again, clipped to the band.
  redrawRow(row) {
    const top = (Origin + row * Pitch) * this.ratio;
    const band = Pitch * this.ratio;
    const context = this.context;
    context.save();
    context.beginPath();
    context.rect(0, top, this.canvas.width, band);
    context.clip();
    context.clearRect(0, top, this.canvas.width, band);
    for (let k = row * Size; k < (row + 1) * Size && row < Size; ++k)
      this.fillCell(k);
    for (let r = Math.max(0, row - 1); r <= row + 1 && r < Size; ++r)
      for (let col = 0; col < Size; ++col)
        this.drawLabel(r * Size + col);
    this.drawCursor();
    context.restore();
  }
}
