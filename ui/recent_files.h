#pragma once

#include <QStringList>

// The maze files opened or saved last, newest first, as "Zuletzt geöffnet" in the field's menu
// lists them, kept from one start of the program to the next in the user's settings
// (ui/window_settings.h). The settings are written only when the list changes; a list that cannot
// be read (another type, say) counts as empty.
class RecentFiles {
  public:
    static constexpr int Most = 8;

    QStringList files() const;
    // `path` (made absolute) first, an earlier entry of it dropped, the oldest beyond Most too.
    void add(const QString& path);
    void remove(const QString& path);
    void clear();

  private:
    void keep(const QStringList& files) const;
};
