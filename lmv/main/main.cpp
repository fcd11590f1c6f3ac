// Lumivue: an image and media file browser.
#include "common/warning.h"
#include "lmv/main/program.h"
#include "platform/ui/msgbox.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumivue"));
    QApplication::setQuitOnLastWindowClosed(false);
    lmv::setWarningHandler([](const QString& text) { lmv::ui::WarningBox(text); });

    int rc = 0;
    if (lmv::Main(lmv::CommandLineText(QApplication::arguments())))
        rc = QApplication::exec();
    lmv::DestroyWindows();
    return rc;
}
