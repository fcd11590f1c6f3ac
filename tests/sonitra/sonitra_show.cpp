// A host window with the player, for looking at it (not a test):
//   sonitra_show <media file> <png> [type]
// registers the built libraries in the user's registry store, creates the player by its
// class identifier, plays the file (type 6, video, by default) and saves a picture of the
// window after a second of playback.
#include "lmv/services/controlsetup.h"
#include "lmv/services/sonitraproxy.h"
#include "platform/olex/server.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: sonitra_show <media file> <png> [type]\n");
        return 2;
    }
    lmv::olex::repairRegistrations(QCoreApplication::applicationDirPath() +
                                       QStringLiteral("/../bin"),
                                   lmv::ControlLibraryNames());
    QWidget window;
    window.setWindowTitle(QStringLiteral("Sonitra"));
    window.resize(520, 460);
    auto* container = new lmv::olex::ControlContainer(&window, QStringLiteral("SntSingleView"));
    container->create(lmv::sonitra::CLSID_SonitraBase);
    container->initNew();
    container->move(10, 10);
    lmv::SonitraProxy player(container);
    window.show();
    player.setQuickPlay(true);
    player.setExtentionType(argc > 3 ? static_cast<qint16>(QString::fromLocal8Bit(argv[3]).toInt())
                                     : lmv::sonitra::TypeVideo);
    player.setFilename(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());
    container->resize(lmv::ui::twipsToPixelsX(player.NeedWidth()),
                      lmv::ui::twipsToPixelsY(player.NeedHeight()));
    QTimer::singleShot(1000, &app, [&] {
        window.grab().save(QString::fromLocal8Bit(argv[2]));
        app.quit();
    });
    return app.exec();
}
