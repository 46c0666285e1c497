// The window on every screen: where the viewport holds the window and the controls below it,
// they keep the window's own sizes and places; where it is smaller (a phone, or a page zoomed
// in), the page flows: the field scaled to the room, the buttons and controls at the browser's
// text size beside or below it (#frame.flow in the style sheet). The field is painted at the
// screen's own resolution times its scale, and again whenever that changes (zoom, another
// monitor), so that it stays sharp.

import { Layout } from "./layout.js";

const Margin = 16;
// The field no smaller than this, however short the viewport: it scrolls instead.
const LeastZoom = 0.45;

export function fitWindow(frame, field) {
  // The window's client area and, below it, the wave's controls, as tall as the style sheet
  // makes them.
  const controlsHeight = parseFloat(getComputedStyle(frame).getPropertyValue("--controls-height"));
  const WindowWidth = Layout.clientWidth;
  const WindowHeight = Layout.clientHeight + controlsHeight;
  const fit = () => {
    const flow = window.innerWidth < WindowWidth || window.innerHeight < WindowHeight;
    const zoom = flow
      ? Math.max(LeastZoom, Math.min(1, (window.innerWidth - Margin) / Layout.fieldWidth,
                                     (window.innerHeight - Margin) / Layout.fieldHeight))
      : 1;
    frame.classList.toggle("flow", flow);
    frame.style.setProperty("--field-zoom", String(zoom));
    field.setResolution((window.devicePixelRatio || 1) * zoom);
  };
  // A change of resolution that does not resize the viewport is seen only by a media query for
  // the resolution that held until then.
  const watchResolution = () => {
    const query = matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
    query.addEventListener("change", () => {
      fit();
      watchResolution();
    }, { once: true });
  };
  window.addEventListener("resize", fit);
  fit();
  watchResolution();
}
