// Where the page's own script cannot run (its file cut short, or missing), the page says so
// instead of saying for ever that it is loading. A plain script of its own, before that one.

addEventListener("load", () => {
  if (globalThis.labyrinthPageStarted)
    return;
  document.getElementById("status").textContent = "Die Seite konnte nicht starten: ihre Datei " +
    "labyrinth.js ist beschädigt oder fehlt. Laden Sie die Seite neu; hilft das nicht, legen Sie " +
    "die Dateien der Seite neu ab.";
  document.getElementById("window").removeAttribute("aria-busy");
});
