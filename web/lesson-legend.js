// What the lesson's colours mean, in the colours the library gives them: the scale of wave
// numbers 1 … N, the front just reached, the " " cells, unreached floor, the path, the walls,
// S and F.

const ScaleSwatches = 8;
// The library's colours by their number (labLessonColour) and what the legend calls them.
const Kinds = [
  [1, "", "eben erreicht"], [0, "", "nicht erreicht"], [3, "", "gesperrt (\" \")"],
  [2, "X", "Weg"], [4, "#", "Wand"], [5, "S", "Start"], [6, "F", "Ziel"],
];
const WaveColour = 7;

function swatch(fill, ink, inside) {
  const box = document.createElement("span");
  box.className = "swatch";
  box.style.background = fill;
  box.style.color = ink;
  box.textContent = inside;
  box.setAttribute("aria-hidden", "true");
  return box;
}

// Fills `list` (a <ul>) with the legend of `lesson`, whose highest wave number is `highest`.
export function showLegend(list, lesson, highest) {
  list.replaceChildren();
  const toRgb = (hex) => parseInt(hex.slice(1), 16);
  const scale = document.createElement("li");
  scale.className = "scale";
  scale.append("Wellen: ");
  const shown = Math.min(highest, ScaleSwatches);
  for (let i = 0; i < shown; ++i) {
    const n = shown === 1 ? 1 : 1 + Math.floor(((highest - 1) * i) / (shown - 1));
    const fill = lesson.colour(WaveColour, n);
    scale.append(swatch(fill, lesson.ink(toRgb(fill)), String(n)));
  }
  const words = document.createElement("span");
  words.className = "visually-hidden";
  words.textContent = `1 bis ${highest}, von Violett über Blau zu Grün`;
  scale.append(words);
  list.append(scale);
  for (const [what, inside, name] of Kinds) {
    const item = document.createElement("li");
    const fill = lesson.colour(what);
    item.append(swatch(fill, lesson.ink(toRgb(fill)), inside), name);
    list.append(item);
  }
}
