// The field: 2500 one-character labels at the window's 10-pixel pitch, painted on one canvas.
// Only the rows whose labels changed are painted again, each label in label order, so that
// overlapping labels stack as they do in the window.

export const Size = 50;
export const Pitch = 10;
export const Origin = 10;
// The canvas covers the field and the labels' text hanging past its last row and column.
export const Width = 514;
export const Height = 519;
const FontSize = 12;
const FontFamily = "system-ui, sans-serif";
// Past a few rows, painting every label once costs less than three rows for each.
const MostRowsRedrawn = 8;

export class Field {
  // `fullRedraws`: paint everything on every change, which the partial redraw must equal
  // (index.html?redraw=full, for comparing the two).
  constructor(canvas, { fullRedraws = false } = {}) {
    this.canvas = canvas;
    this.fullRedraws = fullRedraws;
    this.shown = new Array(Size * Size).fill("");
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
    const context = this.canvas.getContext("2d");
    context.font = `${FontSize * ratio}px ${FontFamily}`;
    context.textBaseline = "top";
    context.fillStyle = "#000";
    this.context = context;
    this.drawAll();
  }

  text(k) {
    return this.shown[k];
  }

  // Shows the new texts; returns the display indices whose text changed.
  show(texts) {
    const changed = [];
    const rows = new Set();
    texts.forEach((text, k) => {
      if (this.shown[k] === text)
        return;
      this.shown[k] = text;
      changed.push(k);
      const row = Math.floor(k / Size);
      rows.add(row);
      rows.add(row + 1); // its text reaches into the band below, past the last row too
    });
    if (this.fullRedraws || !this.bandsOnPixels || rows.size > MostRowsRedrawn)
      this.drawAll();
    else
      rows.forEach((row) => this.redrawRow(row));
    return changed;
  }

  drawLabel(k) {
    const text = this.shown[k];
    if (text.trim() !== "")
      this.context.fillText(text, (Origin + (k % Size) * Pitch) * this.ratio,
                            (Origin + Math.floor(k / Size) * Pitch) * this.ratio);
  }

  drawAll() {
    this.context.clearRect(0, 0, this.canvas.width, this.canvas.height);
    for (let k = 0; k < Size * Size; ++k)
      this.drawLabel(k);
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
    for (let r = Math.max(0, row - 1); r <= row + 1 && r < Size; ++r)
      for (let col = 0; col < Size; ++col)
        this.drawLabel(r * Size + col);
    context.restore();
  }
}
