// Lumivue: an image and media file browser.
#include "lmv/main/program.h"
#include "lmv/widgets/splashpicture.h"
#include "platform/ui/fontconfigahead.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    lmv::ui::FontConfigAhead fonts;
    lmv::DecodeSplashLogoAhead();
    QApplication app(argc, argv);
    fonts.wait();
    return lmv::Run();
}
