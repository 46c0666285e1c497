// What the page's address asks for: ?seed=N seeds the first step with N, the next with N + 1
// and so on, as `labyrinth --seed N` does; ?redraw=full paints the whole field on every change
// (to compare the partial redraw with). A seed that is not one is named in `badSeed`, and the
// page then refuses to start, as the window does.

const MaxSeed = 0xffffffff;

export function readAddress(search = location.search) {
  const parameters = new URLSearchParams(search);
  const seeds = parameters.getAll("seed");
  const seed = seeds.length === 1 ? seeds[0] : null;
  const valid = seed !== null && /^\d+$/.test(seed) && Number(seed) <= MaxSeed;
  return {
    firstSeed: valid ? Number(seed) : null,
    badSeed: seeds.length === 0 || valid ? null : seeds.join(", "),
    fullRedraws: parameters.get("redraw") === "full",
  };
}
