// A small host window with one preview panel, for looking at the control: it registers the
// library built beside the program in the registry store, shows a file by its file-type
// code and, when given a picture name, saves a picture of the window and ends.
//
//   mediora_show file code [picture.png] [DataSize] [width height]
#include "lmv/services/medioraproxy.h"
#include "platform/olex/server.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "mediora_show file code [picture.png] [DataSize] [width height]\n");
        return 2;
    }
    const QString bin =
        QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).absolutePath();
    QString message;
    if (lmv::olex::failed(
            lmv::olex::registerServer(bin + QStringLiteral("/libMediora.so"), false, &message))) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return 1;
    }
    QWidget window;
    window.setWindowTitle(QStringLiteral("Mediora"));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* container = new lmv::olex::ControlContainer(&window, QStringLiteral("mdrSingleView"));
    layout->addWidget(container);
    const int width = args.size() > 6 ? args[5].toInt() : 400;
    const int height = args.size() > 6 ? args[6].toInt() : 300;
    window.resize(width + 12, height + 12);
    window.show();
    std::unique_ptr<lmv::MedioraProxy> mediora;
    try {
        container->create(lmv::mediora::CLSID_MedioraBase);
        container->initNew();
        mediora = std::make_unique<lmv::MedioraProxy>(container);
        if (args.size() > 4)
            mediora->setDataSize(static_cast<qint16>(args[4].toInt()));
        mediora->setExtentionType(static_cast<qint16>(args[2].toInt()));
        mediora->setFilename(QFileInfo(args[1]).absoluteFilePath());
    } catch (const lmv::RtError& e) {
        std::fprintf(stderr, "%d %s\n", e.number, e.description.toLocal8Bit().constData());
        return 1;
    }
    if (args.size() > 3) {
        QTimer::singleShot(500, [&] {
            window.grab().save(args[3]);
            app.quit();
        });
    }
    return app.exec();
}
