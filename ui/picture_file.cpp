#include "picture_file.h"

#include "plain_message.h"
#include "qt_translation.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>

namespace {

struct PictureKind {
    const char* filter;
    const char* suffix;
};
constexpr PictureKind Png{"PNG-Bild (*.png)", "png"};
constexpr PictureKind Svg{"SVG-Bild (*.svg)", "svg"};

} // namespace

QString askPicturePath(QWidget* parent) {
    QFileDialog dialog(parent, QStringLiteral("Bild speichern"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({QString::fromUtf8(Png.filter), QString::fromUtf8(Svg.filter)});
    // The dialog adds the default ending to a name typed without one before it checks for a
    // file of that name, so that its "replace?" question is about the file that is written.
    dialog.setDefaultSuffix(QString::fromUtf8(Png.suffix));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& f) {
        dialog.setDefaultSuffix(
            QString::fromUtf8(f == QString::fromUtf8(Svg.filter) ? Svg.suffix : Png.suffix));
    });
    dialog.selectFile(QStringLiteral("labyrinth.png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

void savePictureFromDialog(QWidget* parent, const std::function<QString(const QString&)>& save) {
    loadQtTranslation();
    QString path = askPicturePath(parent);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".png");
    if (const QString failure = save(path); !failure.isEmpty())
        warnPlainly(parent, QStringLiteral("Das Bild konnte nicht gespeichert werden: ") +
                                germanReason(failure));
}

QString writeWholeFile(const QString& path, const QByteArray& bytes) {
    // Replacing a device or a pipe with a plain file would break what uses it; a folder cannot
    // be replaced at all.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return QStringLiteral("%1 ist keine gewöhnliche Datei").arg(shownPath(path));

    // Each failure names the file, then the reason.
    const auto failed = [&path](const QString& reason) {
        return QStringLiteral("%1: %2").arg(shownPath(path), reason);
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    // Each stage's reason is taken where it fails: closing the file clears it again. The
    // explicit flush matters for small files, which stay in the buffer until commit, and
    // whose failed flush commit() would not see.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        file.commit(); // removes the file written beside the target
        return failed(reason);
    }
    if (!file.commit())
        return failed(file.errorString());
    return {};
}
