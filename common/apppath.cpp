#include "common/apppath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <unistd.h>

namespace lmv {

QString AppPath() {
    const QString env = qEnvironmentVariable("LMV_HOME");
    if (!env.isEmpty()) {
        // A folder named here that is not there yet is made, as the default one is: the data
        // files are then missing, not unreachable, and the start takes their defaults.
        const QString home = QDir::cleanPath(QFileInfo(env).absoluteFilePath());
        QDir().mkpath(home);
        return home;
    }
    const QString exeDir = QCoreApplication::applicationDirPath();
    if (!exeDir.isEmpty() && ::access(QFile::encodeName(exeDir).constData(), W_OK) == 0)
        return exeDir;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                         QStringLiteral("/lumivue");
    QDir().mkpath(data);
    return data;
}

} // namespace lmv
