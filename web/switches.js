// A focused switch (a checkbox, or a button that is pressed or not) takes Space and Enter, as a
// switch does anywhere else, before the players' keys: "Feld für Feld", "Alle kürzesten Wege",
// "Selbst probieren", "Bearbeiten" and "Welle zeigen" are switched from the keyboard while a
// player has Space.

const isSwitch = (element) =>
  element instanceof HTMLElement && !element.matches(":disabled") &&
  (element.matches("input[type=checkbox]") || element.matches("button[aria-pressed]"));

// Whether the key is the focused switch's own: the players leave it alone.
export function switchTakes(event) {
  return (event.key === " " || event.key === "Enter") && isSwitch(event.target);
}

// Enter switches a checkbox too (a browser switches it with Space only).
export function connectSwitches() {
  document.addEventListener("keydown", (event) => {
    if (event.key !== "Enter" || event.altKey || event.ctrlKey || event.metaKey ||
        !isSwitch(event.target) || !event.target.matches("input[type=checkbox]"))
      return;
    event.preventDefault();
    event.target.click();
  });
}
