// Lumivue: an image and media file browser.
#include "lmv/main/program.h"
#include "platform/seams/seams.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumivue"));
    QApplication::setQuitOnLastWindowClosed(false);
    lmv::installSeams(lmv::programSeams());

    int rc = 0;
    if (lmv::Main(lmv::CommandLineText(QApplication::arguments())))
        rc = QApplication::exec();
    lmv::DestroyWindows();
    return rc;
}
