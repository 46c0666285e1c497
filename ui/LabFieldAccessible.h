#pragma once

// Screen readers see the maze picture as one table of rows and columns whose cells are named
// by what they show ("Wand", "Start", "Ziel", "Weg", "leer"), instead of 2500 unnamed labels.

// Installs the factory that gives every LabField its accessible table; once is enough.
void installLabFieldAccessibility();
