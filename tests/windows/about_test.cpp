// The version box.
#include "lmv/widgets/splashpicture.h"
#include "lmv/windows/frmAbout.h"
#include "tests/support/testenv.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace lmv;

TEST(About, ShowsNameVersionAndTheSplashLogo) {
    QWidget owner;
    // With no icon set here, both windows would fall back to the application's icon, and comparing
    // the cache keys below would prove nothing.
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
    // The logo, fitted into the banner with its proportions kept.
    const QPixmap banner = about.picBanner->pixmap();
    const QPixmap logo = SplashLogo();
    // QSize::scaled() turns an empty size into the full target size, so a missing logo has to stop
    // the test before the sizes are compared.
    ASSERT_FALSE(banner.isNull());
    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(banner.size(), logo.size().scaled(about.picBanner->size(), Qt::KeepAspectRatio));
    EXPECT_EQ(about.windowIcon().cacheKey(), owner.windowIcon().cacheKey());
    // click() runs the connected slots before it returns, so no event loop is needed. A new
    // dialog's result is Rejected, so Accepted can only come from the button.
    about.cmdOk->click();
    EXPECT_EQ(about.result(), QDialog::Accepted);
}
