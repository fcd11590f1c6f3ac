// A small host window with one folder tree, for looking at the control: it registers the
// library built beside the program in the registry store, opens the tree at a folder and,
// when given a file name, saves a picture of the window and ends.
//
//   foldra_show [folder] [picture.png] [ImageType]
#include "lmv/services/foldraproxy.h"
#include "platform/olex/server.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString bin =
        QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).absolutePath();
    QString message;
    if (lmv::olex::failed(
            lmv::olex::registerServer(bin + QStringLiteral("/libFoldra.so"), false, &message))) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return 1;
    }
    QWidget window;
    window.setWindowTitle(QStringLiteral("Foldra"));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* container = new lmv::olex::ControlContainer(&window, QStringLiteral("Foldra"));
    layout->addWidget(container);
    try {
        container->create(lmv::foldra::CLSID_FoldraBase);
        container->initNew();
        lmv::FoldraProxy foldra(container);
        foldra.setQuickMode(false);
        if (args.size() > 3)
            foldra.setImageType(static_cast<qint16>(args[3].toInt()));
        foldra.setCurrentDirectory(args.size() > 1 ? args[1] : QDir::homePath() + u'/');
        foldra.ApInit();
    } catch (const lmv::RtError& e) {
        std::fprintf(stderr, "%d %s\n", e.number, e.description.toLocal8Bit().constData());
        return 1;
    }
    window.resize(320, 440);
    window.show();
    if (args.size() > 2) {
        QTimer::singleShot(500, [&] {
            window.grab().save(args[2]);
            app.quit();
        });
    }
    return app.exec();
}
