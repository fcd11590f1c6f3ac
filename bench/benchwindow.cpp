/*
 * Prepares a benchmark's process through environment variables and files in a work folder, and
 * times nothing itself. Order matters: Qt reads the platform variable when the application object
 * is built, so the screen or display is chosen before that. The controls are registered after it,
 * because their folder is found from the application's path.
 */
#include "bench/benchwindow.h"

#include "lmv/services/controlsetup.h"
#include "platform/olex/server.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>

namespace lmv::bench {

bool useBenchScreen(const QString& work) {
    const QString screens = work + QStringLiteral("/screens.json");
    QFile config(screens);
    if (!config.open(QIODevice::WriteOnly))
        return false;
    config.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1280,
        "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.close();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens));
    qputenv("LMV_REGISTRY", QFile::encodeName(work + QStringLiteral("/registry")));
    qputenv("LMV_HOME", QFile::encodeName(work));
    return true;
}

bool useBenchDisplay(const QString& work) {
    // With xcb set here, useBenchScreen finds the variable filled and leaves out its offscreen
    // choice.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    return useBenchScreen(work);
}

void registerBuiltControls() {
    olex::repairRegistrations(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"),
                              ControlLibraryNames());
}

void decodeScaled(const QStringList& files, const QSize& size) {
    for (const QString& file : files) {
        QImageReader reader(file);
        reader.setScaledSize(size);
        const QImage image = reader.read();
        // Ends the whole run, since an undecoded file would make the floor look too fast.
        if (image.isNull())
            qFatal("%s was not decoded", qPrintable(file));
    }
}

} // namespace lmv::bench
