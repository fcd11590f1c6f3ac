/*
 * Names the hosted control libraries and repairs their registration from the program's folder,
 * which Qt can tell only once the application object exists.
 */
#include "lmv/services/controlsetup.h"

#include "platform/olex/server.h"

#include <QCoreApplication>

namespace lmv {

QStringList ControlLibraryNames() {
    return {QStringLiteral("Foldra"), QStringLiteral("Mediora"), QStringLiteral("Sonitra")};
}

QStringList ControlLibrariesRepair() {
    return olex::repairRegistrations(QCoreApplication::applicationDirPath(), ControlLibraryNames());
}

} // namespace lmv
