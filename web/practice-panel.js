// "Selbst probieren" in the lesson view: the learner works the solve before it is shown
// (maze/practice.h, the same rules as the window's). A click or tap on the field, or Space on
// the grid's cursor, picks a cell of the front asked; digits type a cell's number, Backspace
// takes one back; "Prüfen" (Enter) grades them. In the trace the four sides' buttons, or a tap
// on the neighbour, answer where the rules go. "Tipp" shows one cell, "Aufgeben" the step; the
// score counts the steps right the first time, hints and time, and "Versuche" gives a step up to
// three tries. Beside the clicking a question is answered with a number. The report is copied,
// saved as a text file or printed alone. Leaving with a score asks first. The player rests
// meanwhile.

import { copyText, download } from "./share.js";

export class PracticePanel {
  constructor(view, e) {
    this.view = view;
    this.e = e;
    this.practice = null;
    this.clock = null;
    this.feedback = "";
    e.toggle.addEventListener("click", async () => {
      if (!this.practice)
        this.start();
      else if (await this.mayLeave())
        this.stop();
    });
    e.report.addEventListener("click", async () => {
      if (!this.practice)
        return;
      await copyText(this.practice.report(this.seconds()));
      this.answered("Bericht kopiert.");
    });
    e.saveReport.addEventListener("click", () => {
      if (this.practice)
        download(new Blob([this.practice.report(this.seconds())], { type: "text/plain;charset=utf-8" }),
          "bericht.txt");
    });
    // The report alone on the paper: the page prints only it while "printing-report" is set.
    e.printReport.addEventListener("click", () => {
      if (!this.practice)
        return;
      e.printed.textContent = this.practice.report(this.seconds());
      document.body.classList.add("printing-report");
      window.addEventListener("afterprint", () => document.body.classList.remove("printing-report"), { once: true });
      window.print();
    });
    e.answerButton.addEventListener("click", () => this.answerQuestion());
    e.answer.addEventListener("keydown", (event) => {
      if (event.key === "Enter") {
        event.preventDefault();
        event.stopPropagation();
        this.answerQuestion();
      }
    });
    e.tries.addEventListener("change", () => {
      if (this.practice) {
        this.practice.setTries(Number(e.tries.value));
        this.render(false);
      }
    });
    e.check.addEventListener("click", () => this.check());
    e.hint.addEventListener("click", () => this.hint());
    e.giveUp.addEventListener("click", () => this.giveUp());
    for (const button of e.sides)
      button.addEventListener("click", () => this.side(Number(button.dataset.side)));
  }

  active() {
    return this.practice !== null;
  }

  start() {
    // From where the lesson stands: the fronts it shows are given.
    this.practice = this.view.lesson.practise(this.e.part.value, this.view.step());
    this.practice.setTries(Number(this.e.tries.value));
    this.begun = performance.now();
    this.feedback = "";
    this.e.toggle.setAttribute("aria-pressed", "true");
    this.view.e.section.classList.add("practising"); // its marks are printed then
    this.e.controls.hidden = false;
    this.e.asked.hidden = false;
    this.e.player.hidden = true;
    this.clock = setInterval(() => this.showScore(), 1000);
    this.view.stopClock();
    this.render(true);
  }

  stop() {
    if (!this.practice)
      return;
    this.practice.end();
    this.practice = null;
    clearInterval(this.clock);
    this.clock = null;
    this.e.toggle.setAttribute("aria-pressed", "false");
    this.view.e.section.classList.remove("practising");
    this.e.controls.hidden = true;
    this.e.asked.hidden = true;
    this.e.player.hidden = false;
    this.view.show(true);
  }

  // Whether leaving now would lose a score; whether "Die Übung beenden?" is being asked.
  hasScore() {
    return this.practice?.hasScore() ?? false;
  }

  asking() {
    return this.e.leave.open;
  }

  // Leaving a practice with a score asks first ("Die Übung beenden?"): true where it may end.
  async mayLeave() {
    if (!this.hasScore())
      return true;
    const dialog = this.e.leave;
    this.e.leaveScore.textContent = `Ihr Stand geht dabei verloren: ${this.practice.score(this.seconds())}`;
    dialog.returnValue = "";
    dialog.showModal();
    await new Promise((closed) => dialog.addEventListener("close", closed, { once: true }));
    return dialog.returnValue === "leave";
  }

  seconds() {
    return Math.floor((performance.now() - this.begun) / 1000);
  }

  showScore() {
    if (this.practice)
      this.view.e.counts.textContent = this.practice.score(this.seconds());
  }

  // The keys the grid leaves to practice: Space, digits, Backspace, Enter.
  takes(event) {
    return this.practice !== null && !event.ctrlKey && !event.altKey && !event.metaKey &&
      (event.key === " " || event.key === "Enter" || event.key === "Backspace" || /^[0-9]$/.test(event.key));
  }

  key(event, k) {
    event.preventDefault();
    if (event.key === " ")
      this.pick(k);
    else if (event.key === "Enter")
      this.check();
    else
      this.typeDigit(k, event.key === "Backspace" ? -1 : Number(event.key));
  }

  // The board and the texts; `said`: the sentence goes to the screen reader too.
  render(said) {
    const p = this.practice, view = this.view, e = view.e;
    const stage = p.stage();
    const board = view.lesson.board(-1);
    view.field.paint(board);
    view.nameCells(board);
    e.counter.textContent = p.heading();
    e.sentence.textContent = this.feedback ? `${this.feedback} ${p.prompt()}` : p.prompt();
    this.showScore();
    this.e.check.disabled = stage !== "front";
    this.e.hint.disabled = stage === "done";
    this.e.giveUp.disabled = stage === "done";
    for (const button of this.e.sides)
      button.disabled = stage !== "trace";
    view.lightLine(p.line());
    const question = p.question();
    this.e.question.textContent = question || "Keine Frage offen.";
    this.e.answer.disabled = !question;
    this.e.answerButton.disabled = !question;
    if (stage === "done") {
      clearInterval(this.clock);
      this.clock = null;
    }
    if (said)
      view.say(e.sentence.textContent);
  }

  answered(text) {
    this.feedback = text;
    this.render(true);
  }

  pick(k) {
    const p = this.practice;
    if (p.stage() === "trace") {
      this.answered(p.pickCell(k).sentence);
      return;
    }
    if (p.stage() !== "front")
      return;
    if (p.toggle(k)) {
      this.feedback = "";
      this.render(false);
      this.view.say(this.view.lesson.board(-1).cellName(k));
    } else {
      this.answered(p.whyNot(k));
    }
  }

  typeDigit(k, digit) {
    const p = this.practice;
    if (p.stage() !== "front")
      return;
    if (p.typeDigit(k, digit)) {
      this.feedback = "";
      this.render(false);
      this.view.say(this.view.lesson.board(-1).cellName(k));
    } else {
      this.answered(p.whyNot(k));
    }
  }

  check() {
    if (this.practice?.stage() === "front")
      this.answered(this.practice.check());
  }

  hint() {
    this.answered(this.practice.hintSentence(this.practice.hint()));
  }

  giveUp() {
    this.answered(this.practice.giveUp());
  }

  answerQuestion() {
    const number = this.e.answer.valueAsNumber;
    if (!this.practice || !this.practice.question())
      return;
    if (!Number.isInteger(number) || number < 0) {
      this.answered("Bitte eine ganze Zahl ab 0 eintragen.");
      return;
    }
    this.answered(this.practice.answerQuestion(number).sentence);
  }

  side(side) {
    if (this.practice.stage() === "trace")
      this.answered(this.practice.pick(side).sentence);
  }
}
