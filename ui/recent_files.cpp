/*
 * Keeps the list in the settings alone. Each call reads it afresh through files(), changes its own
 * copy and writes that back through keep(), so no list in memory can go stale.
 */
#include "recent_files.h"

#include "window_settings.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const QString Key = QStringLiteral("recentFiles");

QSettings settings() {
    return labyrinthSettings();
}

} // namespace

QStringList RecentFiles::files() const {
    const QVariant kept = settings().value(Key);
    // A lone string is taken too, since QSettings can hand a one-entry list back as a plain
    // string; toStringList() makes a list of it again.
    if (kept.typeId() != QMetaType::QStringList && kept.typeId() != QMetaType::QString)
        return {};
    QStringList files = kept.toStringList();
    files.removeAll(QString());
    return files.mid(0, Most);
}

void RecentFiles::add(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = this->files();
    // The newest entry opened again changes nothing, so nothing is written.
    if (!files.isEmpty() && files.front() == absolute)
        return;
    files.removeAll(absolute);
    files.prepend(absolute);
    keep(files.mid(0, Most));
}

void RecentFiles::remove(const QString& path) {
    QStringList files = this->files();
    if (files.removeAll(path) > 0)
        keep(files);
}

void RecentFiles::clear() {
    if (!files().isEmpty())
        keep({});
}

void RecentFiles::keep(const QStringList& files) const {
    QSettings kept = settings();
    if (files.isEmpty())
        kept.remove(Key);
    else
        kept.setValue(Key, files);
}
