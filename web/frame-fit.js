// Whether the page keeps the window's own sizes or flows, and how far the field is scaled, set
// before anything is painted: a plain script the page runs as soon as its frame begins, before
// the page's larger scripts arrive, so that the first paint is laid out as the page stays (no
// shift of the buttons when the scripts come, nothing painted twice). Where the viewport holds
// the window and the controls below it, they keep the window's own sizes and places; where it
// is smaller (a phone, or a page zoomed in), the page flows: the field scaled to the room, the
// buttons and controls at the browser's text size beside or below it (#frame.flow in the style
// sheet). The sizes are the style sheet's (layout.css, made from the window's geometry).
// fit.js calls it again whenever the room changes.

globalThis.labyrinthFitFrame = (frame) => {
  const Margin = 16;
  // The field no smaller than this, however short the viewport: it scrolls instead.
  const LeastZoom = 0.45;
  const style = getComputedStyle(frame);
  const size = (name) => parseFloat(style.getPropertyValue(name));
  const windowWidth = size("--client-width");
  const windowHeight = size("--client-height") + size("--controls-height");
  // The room inside a classic scroll bar, which the viewport's width counts in.
  const room = document.documentElement.clientWidth;
  const flow = room < windowWidth || window.innerHeight < windowHeight;
  const zoom = flow
    ? Math.max(LeastZoom, Math.min(1, (room - Margin) / size("--field-width"),
                                   (window.innerHeight - Margin) / size("--field-height")))
    : 1;
  frame.classList.toggle("flow", flow);
  frame.style.setProperty("--field-zoom", String(zoom));
  return zoom;
};

globalThis.labyrinthFitFrame(document.getElementById("frame"));
