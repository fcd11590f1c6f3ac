// Entry of every test program: a private environment, a Qt application on the offscreen
// platform, and the test seams installed as one bundle: scripted message boxes and
// file-operation questions (no test ever waits on a modal box), a desktop opener and a
// program starter that only record (no test starts a program unless it says so), and the
// helpers' warnings as scripted boxes.
#include "platform/seams/seams.h"
#include "tests/support/testenv.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    lmv::test::setUpProcessEnvironment();
    int rc = 0;
    {
        QApplication app(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        lmv::installSeams(lmv::test::testSeams());
        ::testing::InitGoogleTest(&argc, argv);
        rc = RUN_ALL_TESTS();
    }
    lmv::test::tearDownProcessEnvironment();
    return rc;
}
