// What the lesson's colours and marks mean, as the library tells it (maze::LessonLegend,
// maze::LessonMarks): the scale of wave numbers 1 … N, then the front just reached, unreached
// floor, the " " cells, the path, the walls, S and F; then each mark over a cell.

import { paintMark } from "./lesson-marks.js";

const ScaleSwatches = 8;
const Floor = "#ffffff";
const SwatchSide = 22;

// A kind's square in its colour; the front's within a margin of floor, as on the field.
function swatch(fill, ink, inside, frontMargin = 0) {
  const box = document.createElement("span");
  box.className = "swatch";
  box.style.background = fill;
  if (frontMargin > 0)
    box.style.boxShadow = `inset 0 0 0 ${frontMargin}px ${Floor}`;
  box.style.color = ink;
  box.textContent = inside;
  box.setAttribute("aria-hidden", "true");
  return box;
}

// Fills `list` (a <ul>) with the legend of `lesson`.
export function showLegend(list, lesson) {
  list.replaceChildren();
  const ink = (hex) => lesson.ink(parseInt(hex.slice(1), 16));
  const scale = document.createElement("li");
  scale.className = "scale";
  scale.append("Wellen: ");
  for (const n of lesson.scale(ScaleSwatches)) {
    const fill = lesson.waveColour(n);
    scale.append(swatch(fill, ink(fill), String(n)));
  }
  const words = document.createElement("span");
  words.className = "visually-hidden";
  words.textContent = `1 bis ${Math.max(lesson.highest(), 1)}, von Violett über Blau zu Grün`;
  scale.append(words);
  list.append(scale);
  for (const { fill, inside, words: name, front } of lesson.legend()) {
    const item = document.createElement("li");
    item.append(swatch(fill, ink(fill), inside, front ? lesson.frontMargin(SwatchSide) : 0), name);
    list.append(item);
  }
  lesson.marks().forEach(({ words: name, practice }, mark) => {
    const item = document.createElement("li");
    item.className = practice ? "mark practice" : "mark";
    item.append(markSwatch(mark), name);
    list.append(item);
  });
}

// A mark on a cell of unreached floor, as the field draws it there.
function markSwatch(mark) {
  const side = 24, ratio = window.devicePixelRatio || 1;
  const canvas = document.createElement("canvas");
  canvas.className = "mark-swatch";
  canvas.width = side * ratio;
  canvas.height = side * ratio;
  canvas.style.width = `${side}px`;
  canvas.style.height = `${side}px`;
  canvas.setAttribute("aria-hidden", "true");
  const context = canvas.getContext("2d");
  context.scale(ratio, ratio);
  context.fillStyle = "#ffffff";
  context.fillRect(0, 0, side, side);
  paintMark(context, mark, 1, 1, side - 2, "#000000");
  return canvas;
}
