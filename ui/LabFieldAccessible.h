#pragma once

// Screen readers see the maze picture as one table of rows and columns whose cells are named
// by what they show ("Wand", "Start", "Ziel", "Weg", "leer", "Welle 17"), instead of 2500
// unnamed labels: the window's field ("Labyrinth") and the lesson's ("Feld der Lektion").

// Installs the factory that gives every LabField and LessonField its accessible table; once is
// enough.
void installLabFieldAccessibility();
