// Entry of every test program: a private environment, a Qt application on the offscreen
// platform, scripted message boxes (no test ever waits on a modal box).
#include "common/warning.h"
#include "platform/ui/msgbox.h"
#include "tests/support/testenv.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <sys/stat.h>

int main(int argc, char** argv) {
    lmv::test::setUpProcessEnvironment();
    int rc = 0;
    {
        QApplication app(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        lmv::test::setBoxes(&lmv::ui::installScriptedMessageBoxes());
        lmv::setWarningHandler([](const QString& text) { lmv::ui::WarningBox(text); });
        ::testing::InitGoogleTest(&argc, argv);
        rc = RUN_ALL_TESTS();
    }
    lmv::test::tearDownProcessEnvironment();
    return rc;
}
