/*
 * Runs the wallpaper and toolbar background commands on generated pictures and checks what they
 * leave behind: a 24-bit bitmap, registry values, desktop settings and message boxes. Data goes
 * from the picture to the bitmap and only then to the registry and the desktop, so a failed read
 * or write leaves the later places untouched, while a desktop that refuses leaves the bitmap and
 * registry value in place. Answers to message boxes are queued before a command runs, and the
 * boxes shown are examined afterwards. Tests that loop over cases call SetUp again for each one,
 * since the commands work on global state and fixed paths.
 */
#include "common/regularfile.h"
#include "common/rterror.h"
#include "lmv/services/regeditlib.h"
#include "lmv/services/wallpaper.h"
#include "platform/ui/msgbox.h"
#include "tests/imaging/imagefixtures.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/keyfiledesktop.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <gtest/gtest.h>
#include <optional>

using namespace lmv;

namespace {

const QString kDesktopKey = QStringLiteral("Control Panel\\desktop");
const QString kToolbarKey = QStringLiteral("Software\\Microsoft\\Internet Explorer\\Toolbar");
// Ends both toolbar messages, the one for setting the background and the one for removing it.
const QString kNoEffect = QStringLiteral("このシステムではツールバーの表示は変わりません。");

// A missing key and a missing value both give nullopt, so a test can tell "never written" from
// "written empty", as with the empty TileWallpaper value.
std::optional<QString> registryValue(const QString& key, const QString& name) {
    const auto k = reg::Key::open(reg::Root::CurrentUser, key);
    return k ? k->queryString(name) : std::nullopt;
}

// The defaults of 0 double as the result for a file that is no bitmap, which then differs from any
// size a test expects.
struct BitmapHeader {
    int width = 0, height = 0, bitsPerPixel = 0;
    bool operator==(const BitmapHeader&) const = default;
};

BitmapHeader bitmapHeader(const QString& path) {
    const QByteArray b = test::readFile(path);
    // The last field read is the 16-bit depth at offset 28, so 30 bytes are the least that can be
    // read without running past the end.
    if (b.size() < 30 || !b.startsWith("BM"))
        return {};
    const auto* p = reinterpret_cast<const uchar*>(b.constData());
    // Width is at offset 18, height at 22 and depth at 28, all little-endian. The bytes are read
    // directly, so the depth is the one stored in the file and not that of a decoded QImage.
    return {qFromLittleEndian<qint32>(p + 18), qFromLittleEndian<qint32>(p + 22),
            qFromLittleEndian<quint16>(p + 28)};
}

// A picture file of the given size in pixels, filled with one colour.
QString picture(const QString& name, QSize size, QColor colour = QColor(30, 120, 200)) {
    const QString path = test::root() + QStringLiteral("/pictures/") + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    // EXPECT is used since ASSERT returns without a value and does not compile in a function that
    // returns a QString.
    EXPECT_TRUE(image.save(path));
    return path;
}

class Wallpaper : public ::testing::Test {
protected:
    // Besides gtest's own call before a test, the tests call this for each row of their tables. It
    // sets only SizeChangeLimit in settings; AutoTileMode and SizeChangeMode keep what the
    // previous row gave them unless the row sets them.
    void SetUp() override {
        for (const QString& bmp : {WallPaperBitmapPath(), IetoolbarBitmapPath()}) {
            // Either a file or a folder may be left at these paths, as one test puts a folder
            // there. QFile::remove takes away the file, removeRecursively the folder.
            QFile::remove(bmp);
            QDir(bmp).removeRecursively();
        }
        reg::deleteTree(reg::Root::CurrentUser, kDesktopKey);
        reg::deleteTree(reg::Root::CurrentUser, kToolbarKey);
        TileWallpaperFlag.clear();
        settings.SizeChangeLimit = 100; // the offscreen screen: 800 x 800 pixels
        test::boxes().clear();
    }
    // The list grows over a whole test until boxes().clear(), so indexes count from the last
    // SetUp.
    const std::vector<ui::ScriptedMessageBoxes::Shown>& shown() { return test::boxes().shown(); }
    IniDataRecord settings;
};

} // namespace

// The flag decides between tiling and a single picture: "1" and " 1" give 'wallpaper' whether the
// picture was scaled or not. Otherwise a fitted picture gives 'scaled' and an unscaled one
// 'centered'. Fitting keeps the proportions within 800 x 800: 160 x 90 grows by 5 to 800 x 450,
// and 300 x 400 by 2 to 600 x 800. With autoTile 1 the command sets the flag itself, to "1" for
// the small picture and "0" for the large one; with 0 the flag stays as it was.
TEST_F(Wallpaper, BitmapRegistryAndDesktopFollowTheSettings) {
    const struct {
        const char* name;
        QSize image;
        qint16 autoTile, sizeChange;
        const char* flagBefore;
        const char* flagAfter;
        QSize bitmap;
        const char* option;
    } cases[] = {
        {"no flag yet: written empty, centred", {40, 30}, 0, 0, "", "", {40, 30}, "'centered'"},
        {"the options dialog's \" 1\" tiles", {40, 30}, 0, 0, " 1", " 1", {40, 30}, "'wallpaper'"},
        {"\"0\" centres", {40, 30}, 0, 0, "0", "0", {40, 30}, "'centered'"},
        {"a small picture is tiled, unscaled", {40, 30}, 1, 1, "", "1", {40, 30}, "'wallpaper'"},
        {"a large 16:9 picture is centred and fitted",
         {160, 90},
         1,
         1,
         "1",
         "0",
         {800, 450},
         "'scaled'"},
        {"a 3:4 picture fitted to the height", {300, 400}, 0, 1, "0", "0", {600, 800}, "'scaled'"},
        {"a fitted picture with the flag \"1\" tiles",
         {300, 400},
         0,
         1,
         "1",
         "1",
         {600, 800},
         "'wallpaper'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        test::KeyfileDesktop desk;
        // Must come after SetUp, which clears the flag.
        TileWallpaperFlag = QString::fromLatin1(c.flagBefore);
        settings.AutoTileMode = c.autoTile;
        settings.SizeChangeMode = c.sizeChange;
        WallPaperChange(picture(QStringLiteral("p.png"), c.image), settings);

        EXPECT_TRUE(shown().empty());
        EXPECT_EQ(TileWallpaperFlag, QString::fromLatin1(c.flagAfter));
        EXPECT_EQ(registryValue(kDesktopKey, QStringLiteral("TileWallpaper")),
                  QString::fromLatin1(c.flagAfter));
        EXPECT_EQ(bitmapHeader(WallPaperBitmapPath()),
                  (BitmapHeader{c.bitmap.width(), c.bitmap.height(), 24}));
        // The middle of the top row has the picture's colour, so the bitmap has no margin above
        // the picture.
        EXPECT_EQ(QImage(WallPaperBitmapPath()).pixelColor(c.bitmap.width() / 2, 0),
                  QColor(30, 120, 200));
        // The stored text includes the single quotes, so the expected values carry them too.
        EXPECT_EQ(desk.storedValue(QStringLiteral("picture-options")),
                  QString::fromLatin1(c.option));
        // The desktop is pointed at the bitmap in the program's folder, not at the source under
        // pictures.
        EXPECT_EQ(desk.storedValue(QStringLiteral("picture-uri")),
                  QStringLiteral("'file://") + test::appDir() + QStringLiteral("/$$WALL$$.BMP'"));
    }
}

TEST_F(Wallpaper, EveryPictureTheProgramShowsBecomesTheBitmap) {
    // Formats that only the fallback decoder reads, and a one-bit palette picture that is
    // fitted to the screen.
    const QString dir = test::makeDir(QStringLiteral("formats"));
    QImage oneBit(1600, 1600, QImage::Format_Mono);
    oneBit.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    // Index 0 is red in the colour table, so all four pictures are expected to come out red.
    oneBit.fill(0);
    const QImage red = test::plain(60, 40, Qt::red);
    const struct {
        QString path;
        QSize bitmap;
    } cases[] = {
        {test::writeMagick(dir + QStringLiteral("/p.pcx"), red, "PCX"), {60, 40}},
        {test::writeMagick(dir + QStringLiteral("/p.psd"), red, "PSD"), {60, 40}},
        {test::writeMagick(dir + QStringLiteral("/p.tga"), red, "TGA"), {60, 40}},
        {test::writeQt(dir + QStringLiteral("/one-bit.png"), oneBit, "png"), {800, 800}},
    };
    for (const auto& c : cases) {
        for (const bool toolbar : {false, true}) {
            SCOPED_TRACE((c.path + (toolbar ? " toolbar" : " wallpaper")).toStdString());
            SetUp();
            test::KeyfileDesktop desk;
            settings.AutoTileMode = 0;
            // Fitting is on for all the pictures, yet the 60 x 40 ones keep their size; only the
            // one-bit picture is scaled, from 1600 to 800.
            settings.SizeChangeMode = 1;
            test::boxes().answer(ui::vbOK);
            toolbar ? IetoolbarChange(c.path) : WallPaperChange(c.path, settings);
            const QString bitmap = toolbar ? IetoolbarBitmapPath() : WallPaperBitmapPath();
            // The toolbar command is given no settings and does not fit to the screen. A table
            // width of 800 marks the one-bit picture, whose toolbar bitmap stays at 1600 x 1600;
            // the others are 60 x 40 for both commands.
            const QSize size = toolbar ? QSize(c.bitmap.width() == 800 ? 1600 : 60,
                                               c.bitmap.width() == 800 ? 1600 : 40)
                                       : c.bitmap;
            EXPECT_EQ(bitmapHeader(bitmap), (BitmapHeader{size.width(), size.height(), 24}));
            EXPECT_TRUE(test::near(QImage(bitmap).pixelColor(size.width() / 2, size.height() / 2),
                                   Qt::red));
        }
    }
}

TEST_F(Wallpaper, APictureThatIsNotReadEndsEitherCommand) {
    const QString dir = test::makeDir(QStringLiteral("unreadable"));
    // A valid PNG signature followed by junk: the file opens but cannot be decoded, which gives a
    // different message from a missing file.
    test::writeFile(dir + QStringLiteral("/broken.png"), QByteArray("\x89PNG\r\n\x1a\nnot really"));
    const struct {
        QString path;
        QString text;
    } cases[] = {
        {dir + QStringLiteral("/missing.jpg"), errorText(err::FileNotFound)},
        {dir + QStringLiteral("/broken.png"), QStringLiteral("ピクチャが不正です。")},
        {dir, errorText(err::PathFileAccess)},
    };
    // Put at the bitmap's path before each run, so that any write by the command would show as a
    // change.
    const QByteArray old("an older bitmap");
    for (const auto& c : cases) {
        for (const bool toolbar : {false, true}) {
            SCOPED_TRACE((c.path + (toolbar ? " toolbar" : " wallpaper")).toStdString());
            SetUp();
            test::KeyfileDesktop desk;
            const QString bitmap = toolbar ? IetoolbarBitmapPath() : WallPaperBitmapPath();
            test::writeFile(bitmap, old);
            // With the flag set to "1", a command that went on after the failed read would leave a
            // TileWallpaper value to be found below.
            TileWallpaperFlag = QStringLiteral("1");
            // The answers are used in the order they are queued: Retry makes the command read the
            // file again, which fails in the same way, and Ignore answers the second box.
            test::boxes().answer(ui::vbRetry);
            test::boxes().answer(ui::vbIgnore);
            toolbar ? IetoolbarChange(c.path) : WallPaperChange(c.path, settings);

            ASSERT_EQ(shown().size(), 2u); // the failure, its retry; Ignore ends the command
            for (const auto& box : shown()) {
                EXPECT_EQ(box.prompt, c.text);
                EXPECT_EQ(box.style, ui::vbAbortRetryIgnore | ui::vbExclamation);
            }
            EXPECT_EQ(test::readFile(bitmap), old);
            EXPECT_FALSE(registryValue(kDesktopKey, QStringLiteral("TileWallpaper")));
            EXPECT_FALSE(registryValue(kToolbarKey, QStringLiteral("BackBitmap")));
            EXPECT_FALSE(desk.storedValue(QStringLiteral("picture-uri")));
        }
    }
}

TEST_F(Wallpaper, ABitmapThatIsNotWrittenEndsEitherCommand) {
    const QString source = picture(QStringLiteral("fine.png"), {40, 30});
    const QByteArray old("an older bitmap");
    for (const bool toolbar : {false, true}) {
        SCOPED_TRACE(toolbar ? "toolbar" : "wallpaper");
        SetUp();
        test::KeyfileDesktop desk;
        const QString bitmap = toolbar ? IetoolbarBitmapPath() : WallPaperBitmapPath();
        test::writeFile(bitmap, old);
        test::boxes().answer(ui::vbIgnore);
        {
            // A 40 x 30 bitmap at 24 bits takes 54 + 30 x 120 = 3654 bytes, far over the limit of
            // 64, so the write fails. The inner block ends the limit before the checks begin.
            test::FileSizeLimit full(64);
            toolbar ? IetoolbarChange(source) : WallPaperChange(source, settings);
        }
        ASSERT_EQ(shown().size(), 1u);
        // The prompt has three parts: the error, the bitmap's path, and a sentence saying that the
        // old contents are still there. The folder case further down ends with a different
        // sentence, as it has no old file to keep.
        EXPECT_EQ(shown()[0].prompt,
                  errorText(err::DiskFull) + u'\r' + bitmap +
                      QStringLiteral("\rこのファイルは保存されず、前の内容のまま残っています。"));
        EXPECT_EQ(test::readFile(bitmap), old); // the old one stays, and nothing points at it
        const QFileInfo written(bitmap);
        // The wildcards on both sides and the Hidden filter also catch a leftover whose name adds
        // a leading dot or an ending to the bitmap's name.
        EXPECT_EQ(QDir(written.absolutePath())
                      .entryList({QLatin1Char('*') + written.fileName() + QLatin1Char('*')},
                                 QDir::Files | QDir::Hidden),
                  QStringList{written.fileName()}); // no temporary file beside it
        EXPECT_FALSE(registryValue(kDesktopKey, QStringLiteral("TileWallpaper")));
        EXPECT_FALSE(registryValue(kToolbarKey, QStringLiteral("BackBitmap")));
        EXPECT_FALSE(desk.storedValue(QStringLiteral("picture-uri")));
    }
    // A folder in the bitmap's place.
    SetUp();
    test::KeyfileDesktop desk;
    // The SetUp call just before is needed: mkpath cannot create a folder where a file of that
    // name exists.
    QDir().mkpath(WallPaperBitmapPath());
    test::boxes().answer(ui::vbAbort);
    WallPaperChange(source, settings);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].prompt, FolderInPlaceText() + u'\r' + WallPaperBitmapPath() +
                                     QStringLiteral("\rこのファイルは保存されませんでした。"));
    EXPECT_FALSE(desk.storedValue(QStringLiteral("picture-uri")));
}

// An unsupported desktop gives one box with only an OK button, as a retry could not help. The
// bitmap and the TileWallpaper value are written all the same; only the desktop setting is absent.
TEST_F(Wallpaper, ADesktopThatCannotTakeAWallpaperIsNamedPlainly) {
    test::KeyfileDesktop desk("KDE");
    TileWallpaperFlag = QStringLiteral("0");
    WallPaperChange(picture(QStringLiteral("p.png"), {40, 30}), settings);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].prompt,
              QStringLiteral("このデスクトップでは壁紙の変更に対応していません。"));
    EXPECT_EQ(shown()[0].style, ui::vbExclamation | ui::vbOKOnly);
    EXPECT_EQ(bitmapHeader(WallPaperBitmapPath()), (BitmapHeader{40, 30, 24}));
    EXPECT_EQ(registryValue(kDesktopKey, QStringLiteral("TileWallpaper")), QStringLiteral("0"));
    EXPECT_FALSE(desk.storedValue(QStringLiteral("picture-uri")));
}

TEST_F(Wallpaper, ADesktopThatDoesNotTakeTheValuesIsAnError) {
    // This desktop is a supported one, but the values do not arrive, so the failure can be
    // retried. Retry meets the same failure and brings the second box; Abort then ends the
    // command.
    test::KeyfileDesktop desk("GNOME", "memory");
    test::boxes().answer(ui::vbRetry);
    test::boxes().answer(ui::vbAbort);
    WallPaperChange(picture(QStringLiteral("p.png"), {40, 30}), settings);
    ASSERT_EQ(shown().size(), 2u);
    for (const auto& box : shown()) {
        // Only the start is compared, because more text follows the line break.
        EXPECT_TRUE(box.prompt.startsWith(
            QStringLiteral("デスクトップが壁紙の設定を受け付けませんでした。\r")));
        EXPECT_EQ(box.style, ui::vbAbortRetryIgnore | ui::vbExclamation);
    }
}

// Both pictures go to the same bitmap path, so the second replaces the first: the header shows 20
// x 10 and BackBitmap still names that path. Each call adds one box, which puts the two settings
// at indexes 0 and 1 and the two removals at 2 and 3.
TEST_F(Wallpaper, ToolbarBackgroundSetTwiceThenRemoved) {
    test::KeyfileDesktop desk;
    const QString first = picture(QStringLiteral("first.png"), {40, 30});
    const QString second = picture(QStringLiteral("second.png"), {20, 10});
    IetoolbarChange(first);
    IetoolbarChange(second);
    EXPECT_EQ(bitmapHeader(IetoolbarBitmapPath()), (BitmapHeader{20, 10, 24}));
    EXPECT_EQ(registryValue(kToolbarKey, QStringLiteral("BackBitmap")), IetoolbarBitmapPath());
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[1].prompt,
              second + QStringLiteral("がIEツールバーの背景に指定されました\r") + kNoEffect);
    EXPECT_EQ(shown()[1].style, ui::vbInformation);
    EXPECT_FALSE(desk.storedValue(QStringLiteral("picture-uri"))); // the desktop is not touched

    // Removing twice: the second time there is nothing to remove, and the box still shows.
    IetoolbarDelete();
    IetoolbarDelete();
    EXPECT_FALSE(registryValue(kToolbarKey, QStringLiteral("BackBitmap")));
    // Removal deletes the registry value only; the bitmap file stays on disk.
    EXPECT_TRUE(QFile::exists(IetoolbarBitmapPath()));
    ASSERT_EQ(shown().size(), 4u);
    for (size_t i : {2u, 3u}) {
        EXPECT_EQ(shown()[i].prompt,
                  QStringLiteral("IEツールバーの背景を削除しました\r") + kNoEffect);
        EXPECT_EQ(shown()[i].style, ui::vbInformation);
    }
}
