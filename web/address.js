// What the page's address asks for: ?seed=N seeds the first step with N, the next with N + 1
// and so on, as `labyrinth --seed N` does; ?run=create=5,place=6,solve replays those steps, as
// labyrinth-cli run takes them, and &step=K opens the last solve's lesson at its step K
// ("Schritt K von N"; &pace=cells counts the steps cell by cell); ?redraw=full paints the whole
// field on every change (to
// compare the partial redraw with). A seed that is not one, or one given twice, is named in
// `badSeed`, and the page then refuses to start, as the window does.

const MaxSeed = 0xffffffff;

// The most steps an address replays, and so the most the page writes into its own address
// (share.js keeps it within this). The longest step, "create=4294967295", and its comma bound
// the length of the whole ?run= value.
export const MaxSteps = 1000;
export const MaxRunLength = MaxSteps * "create=4294967295,".length;
// How much of a wrong step a notice quotes.
const QuotedLength = 40;

export function readAddress(search = location.search) {
  const parameters = new URLSearchParams(search);
  const seeds = parameters.getAll("seed");
  const seed = seeds.length === 1 ? seeds[0] : null;
  const valid = seed !== null && /^\d+$/.test(seed) && Number(seed) <= MaxSeed;
  const runs = parameters.getAll("run");
  const run = runs.join(",");
  const steps = runs.length === 0 ? [] : run.split(",").filter((step, i, all) => step !== "" || all.length > 1);
  return {
    firstSeed: valid ? Number(seed) : null,
    badSeed: seeds.length === 0 || valid ? null : seeds.join(", "),
    seedGivenTwice: seeds.length > 1,
    // The steps to replay, as written; one run only.
    steps: run.length > MaxRunLength || steps.length > MaxSteps ? [] : steps,
    // Where the steps are more than a replay takes: how many, and how long the text is.
    tooLong: run.length > MaxRunLength || steps.length > MaxSteps
      ? { steps: steps.length, length: run.length } : null,
    fullRedraws: parameters.get("redraw") === "full",
    // The lesson's step, or null; a value that is no step is kept in `badStep`.
    lessonStep: lessonStep(parameters.getAll("step")),
    badStep: parameters.getAll("step").length > 0 && lessonStep(parameters.getAll("step")) === null
      ? parameters.getAll("step").join(", ") : null,
    byCell: parameters.get("pace") === "cells",
  };
}

// The most steps a lesson can have and still be asked for: beyond any maze's.
const MaxLessonStep = 1000000;
function lessonStep(values) {
  if (values.length !== 1 || !/^\d{1,7}$/.test(values[0]) || Number(values[0]) > MaxLessonStep)
    return null;
  return Number(values[0]);
}

// Why the address's lesson step cannot be shown, or null where it can: `last` is the lesson's
// last step, null where the steps end without a solve to teach.
export function lessonRefusal(address, last) {
  if (address.badStep !== null)
    return `„${visible(address.badStep)}“ ist kein Schritt der Lektion (eine Zahl ab 0).`;
  if (address.lessonStep === null)
    return null;
  if (last === null)
    return "Die Adresse nennt einen Schritt der Lektion, doch ihre Schritte enden nicht mit solve.";
  if (address.lessonStep > last)
    return `Die Lektion hat die Schritte 0 bis ${last}; Schritt ${address.lessonStep} gibt es nicht.`;
  return null;
}

// Characters that would not show in the notice as they are: controls (C0, DEL, C1), and those
// that show nothing of themselves (zero-width and bidirectional ones, separators, the byte
// order mark).
const Unseen = /[\u0000-\u001f\u007f-\u009f\u00ad\u034f\u061c\u115f\u1160\u180b-\u180f\u200b-\u200f\u2028-\u202e\u2060-\u206f\u3164\ufe00-\ufe0f\ufeff\uffa0\ufff9-\ufffb]/u;
function named(c) {
  const code = c.codePointAt(0);
  const kind = code < 0x20 || (code >= 0x7f && code <= 0x9f) ? "Steuerzeichen" : "unsichtbaren Zeichen";
  return `mit dem ${kind} U+${code.toString(16).toUpperCase().padStart(4, "0")}`;
}

// A step as a notice shows it: what cannot be seen written as \xNN or \uNNNN, and a long one
// cut short.
export function visible(step) {
  const shown = Array.from(step, (c) => {
    if (!Unseen.test(c))
      return c;
    const code = c.codePointAt(0);
    return code < 0x100 ? `\\x${code.toString(16).padStart(2, "0")}` : `\\u${code.toString(16).padStart(4, "0")}`;
  });
  return shown.length > QuotedLength ? shown.slice(0, QuotedLength).join("") + "…" : shown.join("");
}

// The first step with a character that has no place in a step and cannot be seen, named by its
// code point; such a step is refused before the library sees it.
export function unseenInSteps(steps) {
  for (let i = 0; i < steps.length; ++i) {
    const found = Unseen.exec(steps[i]);
    if (found)
      return { step: i + 1, notAStep: true, unseen: named(found[0]) };
  }
  return null;
}

// Why the address's steps were not replayed, in the page's words: the step named, and what
// the steps may be or what it needs first.
export function replayRefusal(steps, refused) {
  const step = visible(steps[refused.step - 1]);
  if (refused.notAStep && refused.codeFault)
    return `Schritt ${refused.step} „${step}“ der Adresse: ${refused.codeFault}. ` +
      "Nichts wurde nachgespielt.";
  if (refused.notAStep) {
    const unseen = refused.unseen ? ` (${refused.unseen})` : "";
    return `Die Adresse nennt „${step}“${unseen} als Schritt ${refused.step}; ein Schritt ist create, ` +
      "create=STARTWERT, perfect, perfect=STARTWERT, place, place=STARTWERT, joined, " +
      "joined=STARTWERT, solve oder clear (ein " +
      "Startwert ist eine Zahl von 0 bis 4294967295), oder für ein eigenes Labyrinth empty, " +
      "walls, maze=CODE, wall=Z:S, " +
      "floor=Z:S, start=Z:S, finish=Z:S oder cost=Z:S:K (Zeile und Spalte von 0 bis 49, Kosten K " +
      "von 1 bis 9). Nichts wurde nachgespielt.";
  }
  if (refused.onCell && /^place(=|$)/.test(steps[refused.step - 1]))
    return `Schritt ${refused.step} „${step}“ der Adresse findet keinen freien Boden für S und F: ` +
      "das Feld braucht mindestens zwei Bodenfelder innerhalb des Rings. Nichts wurde nachgespielt.";
  // What the step needs, as labyrinth-cli says it, in German.
  if (refused.onCell)
    return `Schritt ${refused.step} „${step}“ der Adresse passt nicht auf dieses Feld: er braucht ` +
      `${refused.needs}. Nichts wurde nachgespielt.`;
  return `Schritt ${refused.step} „${step}“ der Adresse kommt zu früh: er braucht ${refused.needs}. ` +
    "Nichts wurde nachgespielt.";
}

// Why an address too long to replay was not.
export function lengthRefusal(tooLong) {
  const german = (n) => n.toLocaleString("de-DE");
  if (tooLong.steps > MaxSteps)
    return `Die Adresse nennt ${german(tooLong.steps)} Schritte; nachgespielt werden höchstens ` +
      `${german(MaxSteps)}. Nichts wurde nachgespielt.`;
  return `Die Schritte der Adresse sind ${german(tooLong.length)} Zeichen lang; nachgespielt werden ` +
    `höchstens ${german(MaxRunLength)}. Nichts wurde nachgespielt.`;
}
