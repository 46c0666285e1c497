// The window on every screen, as frame-fit.js fits it (kept or flowing, the field scaled),
// again whenever the room changes. The field is painted at the screen's own resolution times
// its scale, and again whenever that changes (zoom, another monitor), so that it stays sharp.

export function fitWindow(frame, field) {
  const fit = () => field.setResolution((window.devicePixelRatio || 1) * globalThis.labyrinthFitFrame(frame));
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
