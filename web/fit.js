// The window on every screen: where the viewport is smaller than the window and the controls
// below it, the whole of them is scaled down as one picture, its proportions kept, so that the
// field, all three buttons and the controls are seen without scrolling; where it is larger, the window keeps its own size. The field is
// painted at the screen's own resolution, and again whenever that changes (zoom, another
// monitor), so that it stays sharp.

import { Layout } from "./layout.js";

export function fitWindow(frame, field) {
  // The window's client area and, below it, the wave's controls, as tall as the style sheet
  // makes them.
  const controlsHeight = parseFloat(getComputedStyle(frame).getPropertyValue("--controls-height"));
  const WindowWidth = Layout.clientWidth;
  const WindowHeight = Layout.clientHeight + controlsHeight;
  const fit = () => {
    const room = Math.min(window.innerWidth / WindowWidth, window.innerHeight / WindowHeight);
    const scale = Math.min(1, room);
    frame.style.setProperty("--scale", String(scale));
    field.setResolution((window.devicePixelRatio || 1) * scale);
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
