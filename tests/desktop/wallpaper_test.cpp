/*
 * Sets desktop pictures through setDesktopWallpaper and checks both the returned status and the
 * values the settings store then holds. A KeyfileDesktop stands for the desktop session, so each
 * test makes one before the call, changes its environment where the case needs that, and
 * afterwards reads the keys back through it. The failing cases tell a desktop that is not
 * supported from one where the values were written but do not read back.
 */
#include "platform/desktop/wallpaper.h"
#include "tests/support/keyfiledesktop.h"
#include "tests/support/testenv.h"

#include <QUrl>
#include <gtest/gtest.h>

using namespace lmv;
using namespace lmv::desktop;

namespace {

// The picture a background key names, from the store file's text.
QString storedPicture(const test::KeyfileDesktop& desk, const char* key) {
    const auto printed = desk.storedValue(QString::fromLatin1(key));
    // A key without a value gives an empty path, which fails the caller's comparison with a real
    // picture path.
    if (!printed)
        return {};
    QString text = printed->mid(1, printed->size() - 2); // the URI needs no escapes
    // Decoding undoes the percent escapes: a literal %20 in a file name has to be stored as %2520
    // to come back as %20.
    return QUrl(text, QUrl::StrictMode).toLocalFile();
}

} // namespace

TEST(DesktopWallpaper, PictureAndLayoutReachTheDesktopSettings) {
    // The names hold characters that mean something to a shell, a quoted string or a URI. The
    // options keep their quotes because storedValue returns the printed form.
    const struct {
        const char* name;
        PictureLayout layout;
        const char* option;
    } cases[] = {
        {"$$WALL$$.BMP", PictureLayout::Tiled, "'wallpaper'"},
        {"a b $(x) `y` *.bmp", PictureLayout::Centred, "'centered'"},
        {"it's \"q\" #1 ?&%20.bmp", PictureLayout::Scaled, "'scaled'"},
        {"壁紙\\back.bmp", PictureLayout::Tiled, "'wallpaper'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::KeyfileDesktop desk;
        const QString picture = test::root() + QStringLiteral("/pics/") + QString::fromUtf8(c.name);
        const WallpaperResult result = setDesktopWallpaper(picture, c.layout);
        EXPECT_EQ(result.status, WallpaperStatus::Set) << result.detail.toStdString();
        EXPECT_EQ(desk.storedValue(QStringLiteral("picture-options")),
                  QString::fromLatin1(c.option));
        EXPECT_EQ(storedPicture(desk, "picture-uri"), picture);
        EXPECT_EQ(storedPicture(desk, "picture-uri-dark"), picture);
    }
    // The name reaches the store as written, with nothing expanded.
    test::KeyfileDesktop desk;
    const QString wall = test::root() + QStringLiteral("/app/$$WALL$$.BMP");
    ASSERT_EQ(setDesktopWallpaper(wall, PictureLayout::Centred).status, WallpaperStatus::Set);
    // Compares the raw text, not the decoded path, so even a dollar sign stored as %24 would fail
    // here.
    EXPECT_EQ(desk.storedValue(QStringLiteral("picture-uri")),
              QStringLiteral("'file://") + wall + u'\'');
}

TEST(DesktopWallpaper, NoSupportedDesktopSaysSoAndSetsNothing) {
    const QString picture = test::root() + QStringLiteral("/pics/p.bmp");
    {
        test::KeyfileDesktop desk("KDE");
        EXPECT_EQ(setDesktopWallpaper(picture, PictureLayout::Tiled).status,
                  WallpaperStatus::NotSupported);
        EXPECT_FALSE(desk.storedValue(QStringLiteral("picture-uri")));
    }
    {
        test::KeyfileDesktop desk("");
        EXPECT_EQ(setDesktopWallpaper(picture, PictureLayout::Tiled).status,
                  WallpaperStatus::NotSupported);
    }
    {
        test::KeyfileDesktop desk;
        // With an empty folder as the search path gsettings cannot be found, and the detail has to
        // name it.
        desk.setEnv("PATH", test::makeDir(QStringLiteral("emptypath")).toLocal8Bit());
        const WallpaperResult result = setDesktopWallpaper(picture, PictureLayout::Tiled);
        EXPECT_EQ(result.status, WallpaperStatus::NotSupported);
        EXPECT_TRUE(result.detail.contains(QStringLiteral("gsettings")));
    }
    {
        test::KeyfileDesktop desk; // the tool is there, the background settings are not
        // Schemas are looked up through both variables, so both must point to the empty folder.
        const QByteArray none = test::makeDir(QStringLiteral("noschemas")).toLocal8Bit();
        desk.setEnv("GSETTINGS_SCHEMA_DIR", none);
        desk.setEnv("XDG_DATA_DIRS", none);
        EXPECT_EQ(setDesktopWallpaper(picture, PictureLayout::Tiled).status,
                  WallpaperStatus::NotSupported);
    }
}

TEST(DesktopWallpaper, ValuesThatDoNotReadBackAreAFailure) {
    test::KeyfileDesktop desk("GNOME", "memory"); // every run of the tool starts afresh
    // What one run writes is gone in the next, so reading back cannot give the written value.
    const WallpaperResult result =
        setDesktopWallpaper(test::root() + QStringLiteral("/p.bmp"), PictureLayout::Tiled);
    EXPECT_EQ(result.status, WallpaperStatus::Failed);
    EXPECT_TRUE(result.detail.contains(QStringLiteral("picture-options")))
        << result.detail.toStdString();
}

TEST(DesktopWallpaper, DesktopsOfTheGnomeFamily) {
    // A value may be a list split by colons. Unity and Pantheon count without a GNOME entry, while
    // X-Cinnamon and MATE do not.
    const struct {
        const char* value;
        bool family;
    } cases[] = {{"GNOME", true},        {"ubuntu:GNOME", true}, {"GNOME-Flashback:GNOME", true},
                 {"Budgie:GNOME", true}, {"Unity", true},        {"Pantheon", true},
                 {"KDE", false},         {"XFCE", false},        {"", false},
                 {"X-Cinnamon", false},  {"MATE", false},        {"LXQt", false}};
    for (const auto& c : cases)
        EXPECT_EQ(gnomeFamilyDesktop(QString::fromLatin1(c.value)), c.family) << c.value;
}
