// The lesson's marks over a cell (maze::LessonMark), drawn alike on the field and in its legend,
// as the window draws them: where the step stands (a dashed frame), what it tests (a bold
// frame), another shortest path (a corner dot); practice's picked (a middle dot), right (a thin
// frame), missed (a ring), wrong (a cross) and typed (an italic number).

export const Mark = Object.freeze({
  StepHere: 0, Tested: 1, OtherPath: 2, Chosen: 3, Right: 4, Missed: 5, Wrong: 6, Typed: 7,
});
// The learner's answers (maze::PracticeMark, 1 … 4) as marks.
export const AnswerMarks = [null, Mark.Chosen, Mark.Right, Mark.Missed, Mark.Wrong];

// Draws `mark` over the cell at (x, y), `cell` pixels wide, in `ink`.
export function paintMark(context, mark, x, y, cell, ink) {
  const w = Math.max(Math.floor(cell / 8), 2);
  context.save();
  context.fillStyle = ink;
  context.strokeStyle = ink;
  context.lineWidth = w;
  const inset = w / 2 + 1;
  const dot = (cx, cy, d) => {
    context.beginPath();
    context.arc(cx, cy, d / 2, 0, 2 * Math.PI);
    context.fill();
  };
  const frame = (width, dashed) => {
    context.lineWidth = width;
    context.setLineDash(dashed ? [3, 2] : []);
    context.strokeRect(x + width / 2, y + width / 2, cell - width, cell - width);
  };
  switch (mark) {
    case Mark.StepHere:
      frame(w, true);
      break;
    case Mark.Tested:
      frame(Math.max(Math.floor(cell / 6), 2), false);
      break;
    case Mark.OtherPath: {
      const d = Math.max(Math.floor(cell / 3), 3);
      dot(x + 1 + d / 2, y + 1 + d / 2, d);
      break;
    }
    case Mark.Chosen:
      dot(x + cell / 2, y + cell / 2, Math.max(Math.floor((cell * 2) / 5), 4));
      break;
    case Mark.Right:
      context.strokeRect(x + inset, y + inset, cell - 2 * inset, cell - 2 * inset);
      break;
    case Mark.Missed:
      context.beginPath();
      context.ellipse(x + cell / 2, y + cell / 2, cell / 2 - inset, cell / 2 - inset, 0, 0, 2 * Math.PI);
      context.stroke();
      break;
    case Mark.Wrong:
      context.beginPath();
      context.moveTo(x + inset, y + inset);
      context.lineTo(x + cell - inset, y + cell - inset);
      context.moveTo(x + cell - inset, y + inset);
      context.lineTo(x + inset, y + cell - inset);
      context.stroke();
      break;
    case Mark.Typed:
      context.font = `italic ${Math.floor(cell * 0.6)}px DejaVu Sans, system-ui, sans-serif`;
      context.textAlign = "center";
      context.textBaseline = "middle";
      context.fillText("3", x + cell / 2, y + cell / 2);
      break;
  }
  context.restore();
}
