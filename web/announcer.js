// A polite live region that stays calm: while something plays, it speaks at most once a second,
// and always the last thing it was given; otherwise it speaks at once.

const CalmMilliseconds = 1000;

export class Announcer {
  constructor(region) {
    this.region = region;
    this.lastSaid = -Infinity;
    this.waiting = null;
  }

  // `playing`: the text comes from a clock, and the next may follow within a second.
  say(text, playing = false) {
    const now = performance.now();
    clearTimeout(this.waiting);
    this.waiting = null;
    const since = now - this.lastSaid;
    if (playing && since < CalmMilliseconds) {
      this.waiting = setTimeout(() => this.say(text), CalmMilliseconds - since);
      return;
    }
    this.lastSaid = now;
    this.region.textContent = text;
  }

  // What waits to be said is not said.
  hush() {
    clearTimeout(this.waiting);
    this.waiting = null;
  }
}
