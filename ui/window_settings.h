#pragma once

// What the program keeps from one start to the next, in the user's settings (QSettings,
// organisation and program "Labyrinth": ~/.config/Labyrinth/Labyrinth.conf, on Windows the
// registry under HKEY_CURRENT_USER\Software\Labyrinth): whether the first start's hint was
// shown, whether the menu bar is shown, and the recent files (ui/recent_files.h). Each is
// written only when it changes.

#include <QSettings>
#include <QString>

#include <optional>

QSettings labyrinthSettings();

namespace window_settings {

inline const QString HintShown = QStringLiteral("hintShown");
inline const QString MenuBar = QStringLiteral("menuBar");

// A yes or no kept under `key`: none where it was never written, and none with `fault` set
// where the settings cannot be read or hold something else there ("hintShown: 'vielleicht'
// is neither true nor false").
std::optional<bool> flag(const QString& key, QString* fault = nullptr);
// Writes it, where it is not already so.
void setFlag(const QString& key, bool on);

} // namespace window_settings
