#pragma once

#include <QString>

class QWidget;

// The window's warnings: a message box in plain text, so that a file's name or a line read from
// a file shows as written, never as markup (a heading, a link, a picture from the disk).
void warnPlainly(QWidget* parent, const QString& text);

// A file's name as a message shows it: in German quotes, control and invisible characters by
// their codes (a right-to-left mark would turn the rest of the message around).
QString shownPath(const QString& path);

// The system's reason for a failed read or write in German where Qt's translation leaves it in
// English ("Read-only file system" is "Dateisystem nur lesbar"); a reason of the C library's
// without German words here as "Fehler des Systems Nr. 71 (Protocol error)"; any other text as
// it is.
QString germanReason(const QString& reason);
