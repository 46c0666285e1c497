// What the page's address asks for: ?seed=N seeds the first step with N, the next with N + 1
// and so on, as `labyrinth --seed N` does; ?run=create=5,place=6,solve replays those steps, as
// labyrinth-cli run takes them; ?redraw=full paints the whole field on every change (to
// compare the partial redraw with). A seed that is not one is named in `badSeed`, and the page
// then refuses to start, as the window does.

const MaxSeed = 0xffffffff;

export function readAddress(search = location.search) {
  const parameters = new URLSearchParams(search);
  const seeds = parameters.getAll("seed");
  const seed = seeds.length === 1 ? seeds[0] : null;
  const valid = seed !== null && /^\d+$/.test(seed) && Number(seed) <= MaxSeed;
  const runs = parameters.getAll("run");
  return {
    firstSeed: valid ? Number(seed) : null,
    badSeed: seeds.length === 0 || valid ? null : seeds.join(", "),
    // The steps to replay, as written; one run only.
    steps: runs.length === 0 ? [] : runs.join(",").split(",").filter((step, i, all) => step !== "" || all.length > 1),
    fullRedraws: parameters.get("redraw") === "full",
  };
}

// Why the address's steps were not replayed, in the page's words: the step named, and what
// the steps may be or what it needs first.
export function replayRefusal(steps, refused) {
  const step = steps[refused.step - 1];
  if (refused.notAStep)
    return `Die Adresse nennt „${step}“ als Schritt ${refused.step}; ein Schritt ist create, ` +
      "create=STARTWERT, place, place=STARTWERT oder solve (ein Startwert ist eine Zahl von 0 " +
      "bis 4294967295). Nichts wurde nachgespielt.";
  return `Schritt ${refused.step} „${step}“ der Adresse kommt zu früh: erst create, dann place ` +
    "auf jedem neuen Labyrinth, dann solve. Nichts wurde nachgespielt.";
}
