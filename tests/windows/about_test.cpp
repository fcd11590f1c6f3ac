// The version box.
#include "lmv/main/frmSplash.h"
#include "lmv/windows/frmAbout.h"
#include "tests/support/testenv.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace lmv;

TEST(About, ShowsNameVersionAndTheSplashLogoAndLeavesTheSplashHidden) {
    frmSplash::unload();
    QWidget owner;
    QPixmap icon(16, 16);
    icon.fill(Qt::red);
    owner.setWindowIcon(QIcon(icon));
    frmAbout about(&owner);
    EXPECT_EQ(about.windowTitle(), QStringLiteral("バージョン情報"));
    EXPECT_EQ(about.lblApName->text(), QStringLiteral("Lumivue"));
    // "Version " + major + "." + minor immediately followed by the revision.
    EXPECT_EQ(about.lblVersion->text(), QStringLiteral("Version %1.%2%3")
                                            .arg(LMV_VERSION_MAJOR)
                                            .arg(LMV_VERSION_MINOR)
                                            .arg(LMV_VERSION_PATCH));
    EXPECT_EQ(about.lblVersion->text(), frmSplash::instance()->lblVersion->text());
    ASSERT_FALSE(about.picBanner->pixmap().isNull());
    EXPECT_LE(about.picBanner->pixmap().width(), about.picBanner->width());
    EXPECT_LE(about.picBanner->pixmap().height(), about.picBanner->height());
    EXPECT_TRUE(frmSplash::loaded()); // loaded to lend its logo, never shown
    EXPECT_FALSE(frmSplash::instance()->isVisible());
    EXPECT_EQ(about.windowIcon().cacheKey(), owner.windowIcon().cacheKey());
    about.cmdOk->click();
    EXPECT_EQ(about.result(), QDialog::Accepted);
    frmSplash::unload();
}
