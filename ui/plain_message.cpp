#include "plain_message.h"

#include <maze/printable.h>

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>

#include <cerrno>
#include <cstring>

void warnPlainly(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), text,
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString shownPath(const QString& path) {
    return QStringLiteral("„%1“").arg(
        QString::fromStdString(maze::printable(QDir::toNativeSeparators(path).toStdString())));
}

QString germanReason(const QString& reason) {
    // The C library's texts (Qt passes them on) for what a save or an opening meets, in the
    // words of its German translation.
    static const struct {
        int code;
        const char* german;
    } reasons[] = {
        {EROFS, "Dateisystem nur lesbar"},
        {EACCES, "Keine Berechtigung"},
        {EPERM, "Die Operation ist nicht erlaubt"},
        {ENOENT, "Datei oder Verzeichnis nicht gefunden"},
        {ENOSPC, "Auf dem Gerät ist kein Speicherplatz mehr verfügbar"},
#ifdef EDQUOT // not on Windows
        {EDQUOT, "Der zugewiesene Plattenplatz (Quota) ist überschritten"},
#endif
        {EISDIR, "Ist ein Verzeichnis"},
        {ENOTDIR, "Ist kein Verzeichnis"},
        {ENAMETOOLONG, "Der Dateiname ist zu lang"},
        {EIO, "Eingabe-/Ausgabefehler"},
        {ELOOP, "Zu viele Ebenen aus symbolischen Links"},
        {EFBIG, "Die Datei ist zu groß"},
        {EMFILE, "Zu viele offene Dateien"},
        {EBUSY, "Das Gerät oder die Ressource ist belegt"},
        {ETXTBSY, "Das Programm kann nicht ausgeführt oder verändert werden"},
    };
    QString german = reason;
    for (const auto& [code, words] : reasons) {
        const QString english = QString::fromLocal8Bit(std::strerror(code));
        if (german.contains(english, Qt::CaseInsensitive))
            return german.replace(english, QString::fromUtf8(words), Qt::CaseInsensitive);
    }
    // Any other of the C library's texts is named as the system's fault, its English words in
    // brackets after it.
    for (int code = 1; code < 160; ++code) {
        const QString english = QString::fromLocal8Bit(std::strerror(code));
        if (!english.startsWith(QStringLiteral("Unknown error")) && german.contains(english))
            return german.replace(
                english, QStringLiteral("Fehler des Systems Nr. %1 (%2)").arg(code).arg(english));
    }
    return german;
}
