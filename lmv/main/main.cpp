// Lumivue: an image and media file browser.
#include "lmv/main/program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    return lmv::Run();
}
