// A player's buttons in line with what it can do now: "Erste"/"Anfang" and "Zurück" away from
// the first step, "Vor"/"Weiter" and "Letzte"/"Ende" before the last. A button about to be
// disabled hands the focus to the play button first, which stays usable; a disabled button
// would drop the focus to the page.

export function enableEnds({ first, back, forward, last, play }, player) {
  const ends = [[first, player.canGoBack()], [back, player.canGoBack()],
                [forward, player.canGoForward()], [last, player.canGoForward()]];
  if (ends.some(([control, can]) => !can && document.activeElement === control))
    play.focus();
  for (const [control, can] of ends)
    control.disabled = !can;
}
