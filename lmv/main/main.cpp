// Lumivue: an image and media file browser.
#include "lmv/main/program.h"
#include "lmv/main/startahead.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Begun before the application object, with nothing of the toolkit.
    lmv::StartAhead ahead;
    QApplication app(argc, argv);
    ahead.fontsRead();
    return lmv::Run();
}
