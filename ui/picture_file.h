#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QWidget;

// Where "Bild speichern…" writes: the name chosen in the file dialog, with the ending of the
// kind chosen added before the dialog asks whether an existing file is to be replaced, so
// that the question is asked of the file that is written. Empty when the dialog was cancelled.
QString askPicturePath(QWidget* parent);

// "Bild speichern…" from start to end: Qt's German texts loaded, the dialog asked, PNG for a name
// it hands back without an ending (a desktop's own dialog may), `save` run on the name, and a
// message box saying why where it returns a reason.
void savePictureFromDialog(QWidget* parent, const std::function<QString(const QString&)>& save);

// Writes `bytes` to `path` beside the target, putting the file in place only once all of it is
// on the disk: a failed write leaves the old file as it was and no new one. What is there and
// is not a plain file (a device, a pipe, a folder) is never replaced. Returns why the file
// could not be written, or an empty text.
QString writeWholeFile(const QString& path, const QByteArray& bytes);
