/*
 * Installs Qt's German translation at most once per run, taking the first folder that has it.
 */
#include "qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

bool loaded = false;
bool tried = false;

} // namespace

void loadQtTranslation() {
    if (tried || !QCoreApplication::instance())
        return;
    // Set before the search, so that a missing translation is not searched for again at every
    // dialog. A call made before the application exists does not use up the one try.
    tried = true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    // Qt's own folder (Debian's qt6-translations-l10n), or the copy inside the program (Windows).
    for (const QString& folder :
         {QLibraryInfo::path(QLibraryInfo::TranslationsPath), QStringLiteral(":/translations")}) {
        if (translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                             QStringLiteral("_"), folder)) {
            loaded = QCoreApplication::installTranslator(translator);
            return;
        }
    }
    delete translator;
}

bool qtTranslationLoaded() {
    return loaded;
}
