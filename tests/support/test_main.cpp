// Entry of every test program: a private environment, a Qt application on the offscreen
// platform, scripted message boxes and file-operation questions (no test ever waits on a
// modal box), and a desktop opener that only records (no test starts a program).
#include "common/warning.h"
#include "platform/shell/scriptedshellui.h"
#include "platform/shell/urlopen.h"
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
        lmv::test::setShellUi(&lmv::shell::installScriptedShellUi());
        lmv::shell::setUrlOpener([](const QUrl& url) {
            lmv::test::openedUrls().append(url);
            return true;
        });
        lmv::setWarningHandler([](const QString& text) { lmv::ui::WarningBox(text); });
        ::testing::InitGoogleTest(&argc, argv);
        rc = RUN_ALL_TESTS();
    }
    lmv::test::tearDownProcessEnvironment();
    return rc;
}
