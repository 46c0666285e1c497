#pragma once

// Screen readers see the maze picture as one table of rows and columns whose cells are named
// by what they show ("Wand", "Start", "Ziel", "Weg", "leer", "Welle 17"), instead of 2500
// unnamed labels: the window's field ("Labyrinth") and the lesson's ("Feld der Lektion").

// Installs the factory that gives every LabField and LessonField its accessible table; once is
// enough.
void installLabFieldAccessibility();

class QWidget;
// What a field tells screen readers, where one listens: that its description (what the step
// says) changed, or that any of its rows × columns cells may have a new name.
void tellDescriptionChanged(QWidget* field);
void tellCellsRenamed(QWidget* field, int rows, int columns);
// That the field's rows and columns changed, as when the maze takes another size.
void tellTableReshaped(QWidget* field);
// That the field's cursor, which has the keyboard focus, is on cell k (row * 50 + column, the
// storage's numbering, whatever the maze's size).
void tellCellFocused(QWidget* field, int k);
