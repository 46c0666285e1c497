/*
 * Reads and writes yes-or-no values in the user's settings, with a QSettings opened anew for each
 * call. Reading gives none without a reason for a key never written, and none with a reason for
 * unreadable settings or a malformed value. Writing reads first.
 */
#include "window_settings.h"

QSettings labyrinthSettings() {
    return QSettings(QStringLiteral("Labyrinth"), QStringLiteral("Labyrinth"));
}

namespace window_settings {

std::optional<bool> flag(const QString& key, QString* fault) {
    const QSettings settings = labyrinthSettings();
    const auto say = [&](const QString& why) {
        if (fault)
            *fault = why;
        return std::nullopt;
    };
    if (settings.status() != QSettings::NoError)
        return say(QStringLiteral("the settings in %1 cannot be read").arg(settings.fileName()));
    const QVariant kept = settings.value(key);
    if (!kept.isValid())
        return std::nullopt;
    // An INI file keeps every value as text; the registry keeps them as their types.
    if (kept.typeId() == QMetaType::Bool)
        return kept.toBool();
    if (const QString text = kept.toString(); text == QStringLiteral("true") || text == u'1')
        return true;
    else if (text == QStringLiteral("false") || text == u'0')
        return false;
    return say(QStringLiteral("%1 in %2 is neither true nor false").arg(key, settings.fileName()));
}

void setFlag(const QString& key, bool on) {
    // None equals neither true nor false, so a first write and one over a malformed value both go
    // through.
    if (flag(key) == on)
        return;
    QSettings settings = labyrinthSettings();
    settings.setValue(key, on);
}

} // namespace window_settings
