// What the page's address asks for: ?seed=N seeds the first step with N, the next with N + 1
// and so on, as `labyrinth --seed N` does; ?redraw=full paints the whole field on every change
// (to compare the partial redraw with).

const MaxSeed = 0xffffffff;

export function readAddress(search = location.search) {
  const parameters = new URLSearchParams(search);
  const seed = parameters.get("seed");
  return {
    firstSeed: /^\d+$/.test(seed ?? "") && Number(seed) <= MaxSeed ? Number(seed) : null,
    fullRedraws: parameters.get("redraw") === "full",
  };
}
