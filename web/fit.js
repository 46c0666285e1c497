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
    // The room inside a classic scroll bar, which the viewport's width counts in.
    const room = document.documentElement.clientWidth;
    const flow = room < WindowWidth || window.innerHeight < WindowHeight;
    const zoom = flow
      ? Math.max(LeastZoom, Math.min(1, (room - Margin) / Layout.fieldWidth,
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
  // The room changes without a resize where a scroll bar's gutter comes once the page is laid
  // out; its width is kept from then on (the style sheet's scrollbar-gutter), so this settles.
  let room = document.documentElement.clientWidth;
  new ResizeObserver(() => {
    if (document.documentElement.clientWidth !== room) {
      room = document.documentElement.clientWidth;
      fit();
    }
  }).observe(document.documentElement);
  fit();
  watchResolution();
}

// The notice's height, for the style sheet's scroll padding: a control the focus moves to is
// scrolled clear of the notice that stays at the viewport's foot.
export function keepFocusClearOf(notice) {
  new ResizeObserver(() => {
    document.documentElement.style.setProperty("--notice-height", `${notice.offsetHeight}px`);
  }).observe(notice);
}
