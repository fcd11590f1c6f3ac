// Lumivue: an image and media file browser.
#include "lmv/main/program.h"
#include "platform/ui/fontconfigahead.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    lmv::ui::FontConfigAhead fonts;
    QApplication app(argc, argv);
    fonts.wait();
    return lmv::Run();
}
