/*
 * Loads the toolkit's Japanese texts and remembers success in a static flag. Without an
 * application object, or after a failed load, the flag stays false, so a later call tries again.
 */
#include "platform/ui/toolkitlanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace lmv::ui {

bool installToolkitLanguage() {
    static bool installed = false;
    if (installed || !QCoreApplication::instance())
        return installed;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // The application is its parent and would keep it until exit, so each failed attempt would
        // leave one behind.
        delete translator;
        return false;
    }
    installed = QCoreApplication::installTranslator(translator);
    return installed;
}

} // namespace lmv::ui
