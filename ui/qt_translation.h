#pragma once

// Qt's own texts in German, as the rest of the window speaks: the file dialog's "Suchen in:",
// "Speichern" and "Abbrechen", the message boxes' buttons, the system's error texts. Loaded
// from Qt's translations (qtbase_de.qm, inside the program in the Windows builds) the first
// time a dialog needs them,
// so that the window's start does not wait for them; nothing changes where they are missing.
void loadQtTranslation();
// Whether Qt's German texts are loaded.
bool qtTranslationLoaded();
