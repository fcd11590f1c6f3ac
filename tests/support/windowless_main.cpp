// Entry of the tests of the windowless core: a private environment, a Qt application without
// widgets on the offscreen platform, and a fresh owner of the browsing state before every
// test. No message box can be shown: the core returns what it has to tell.
#include "tests/support/browsestate.h"
#include "tests/support/processstate.h"
#include "tests/support/testroot.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    lmv::test::setUpProcessEnvironment();
    lmv::test::addStateReset(lmv::test::FreshBrowseSession);
    int rc = 0;
    {
        QGuiApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        rc = RUN_ALL_TESTS();
    }
    lmv::test::tearDownProcessEnvironment();
    return rc;
}
