/*
 * Turns an image file into a bitmap in the program folder, then points the desktop or a registry
 * value at it. The two change commands load and save the picture as separate steps under the error
 * trap, and reach the registry only once the bitmap is written. The wallpaper command also asks
 * the plan for tiling and a fitted size in between. TileWallpaperFlag is the shared state: the
 * plan may replace it, and both the registry value and the desktop layout are then taken from it.
 */
#include "lmv/services/wallpaper.h"

#include "common/rterror.h"
#include "common/textfile.h"
#include "lmv/services/regeditlib.h"
#include "lmv/services/wallpaperimage.h"
#include "lmv/services/wallpaperplan.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/steprunner.h"
#include "platform/ui/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace lmv {

// Outlives a single change: when the plan makes no tiling decision, the value set earlier stays in
// force.
QString TileWallpaperFlag;

namespace {

const QString kDesktopKey = QStringLiteral("Control Panel\\desktop");
const QString kToolbarKey = QStringLiteral("Software\\Microsoft\\Internet Explorer\\Toolbar");
const QString kBackBitmap = QStringLiteral("BackBitmap");
// The toolbar background is recorded, but no toolbar here reads it.
const QString kNoToolbarEffect = QStringLiteral("このシステムではツールバーの表示は変わりません。");

// Runs one step under the error trap; true only when the step did its work (false after
// Abort and after Ignore).
bool stepDone(const ui::Step& step) {
    // Set only after step() returns, so a throw leaves it false and a retry that succeeds makes it
    // true.
    bool done = false;
    ui::runSteps({[&] {
        step();
        done = true;
    }});
    return done;
}

QSizeF screenTwips() {
    // Stands in when there is no GUI application or no primary screen; the cast keeps
    // primaryScreen() from being asked without one.
    QSize pixels(800, 600);
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            pixels = screen->size();
    return QSizeF(double(pixels.width()) * ui::twipsPerPixelX(),
                  double(pixels.height()) * ui::twipsPerPixelY());
}

void setDesktop(const QString& bitmap, bool fitted) {
    // The layout is worked out from the flag at this moment, so a tiling decision must be stored
    // before this runs.
    const desktop::WallpaperResult result =
        desktop::setDesktopWallpaper(bitmap, WallPaperLayout(TileWallpaperFlag, fitted));
    switch (result.status) {
    case desktop::WallpaperStatus::Set:
        return;
    // An unsupported desktop gets a warning and counts as a finished step, while a refusal is
    // thrown so that the trap can offer Retry.
    case desktop::WallpaperStatus::NotSupported:
        ui::WarningBox(QStringLiteral("このデスクトップでは壁紙の変更に対応していません。"));
        return;
    case desktop::WallpaperStatus::Failed:
        throw RtError(err::InvalidCall,
                      QStringLiteral("デスクトップが壁紙の設定を受け付けませんでした。") + u'\r' +
                          result.detail);
    }
}

// Writes the bitmap; an error names the file that was not written.
void bitmapSave(const QImage& image, const QString& target) {
    try {
        WallPaperBitmapSave(image, target);
    } catch (const RtError& e) {
        // Keeps the error number and replaces only the text.
        throw RtError(e.number, NotSavedText(e, target));
    }
}

} // namespace

QString WallPaperBitmapPath() {
    return DataFilePath(QStringLiteral("$$WALL$$.BMP"));
}

QString IetoolbarBitmapPath() {
    return DataFilePath(QStringLiteral("$$IETOOL.BMP"));
}

desktop::PictureLayout WallPaperLayout(const QString& tileFlag, bool fitted) {
    // Tiling wins over fitting; an empty flag is not "1", so it gives Scaled or Centred.
    if (tileFlag.trimmed() == QLatin1String("1"))
        return desktop::PictureLayout::Tiled;
    return fitted ? desktop::PictureLayout::Scaled : desktop::PictureLayout::Centred;
}

void WallPaperChange(const QString& path, const IniDataRecord& settings) {
    QImage image;
    if (!stepDone([&] { image = WallPaperImageLoad(path); }))
        return;
    const QString target = WallPaperBitmapPath();
    const int perPixelX = ui::twipsPerPixelX();
    const int perPixelY = ui::twipsPerPixelY();
    const WallpaperPlan plan = WallPaperPlanMake(
        QSize(image.width() * perPixelX, image.height() * perPixelY), screenTwips(), settings);
    if (plan.tileFlag)
        TileWallpaperFlag = *plan.tileFlag;
    bool fitted = false;
    if (plan.fitSize) {
        // Back from twips to whole pixels, rounded because the sizes were cut to single precision:
        // at 15 twips per pixel, 12000 gives 800.
        const QSize pixels(int(std::lround(plan.fitSize->width() / perPixelX)),
                           int(std::lround(plan.fitSize->height() / perPixelY)));
        // After Ignore, fitted is still false and the image unscaled, so the change goes on with
        // the original size.
        const auto outcome = ui::runSteps({[&] {
            image = WallPaperImageResize(image, pixels);
            fitted = true;
        }});
        if (outcome == ui::StepsOutcome::Aborted)
            return;
    }
    if (!stepDone([&] { bitmapSave(image, target); }))
        return;
    // The flag is recorded before the desktop is called, so Abort in the first step leaves the
    // desktop untouched.
    ui::runSteps({
        [&] {
            RegStringWrite(HKEY_CURRENT_USER, kDesktopKey, QStringLiteral("TileWallpaper"),
                           TileWallpaperFlag);
        },
        [&] { setDesktop(target, fitted); },
    });
}

void IetoolbarChange(const QString& path) {
    QImage image;
    if (!stepDone([&] { image = WallPaperImageLoad(path); }))
        return;
    const QString target = IetoolbarBitmapPath();
    if (!stepDone([&] { bitmapSave(image, target); }))
        return;
    ui::runSteps({
        [&] { RegValueDelete(HKEY_CURRENT_USER, kToolbarKey, kBackBitmap); },
        [&] { RegStringWrite(HKEY_CURRENT_USER, kToolbarKey, kBackBitmap, target); },
        [&] {
            ui::MsgBox(path + QStringLiteral("がIEツールバーの背景に指定されました") + u'\r' +
                           kNoToolbarEffect,
                       ui::vbInformation);
        },
    });
}

void IetoolbarDelete() {
    ui::runSteps({
        [&] { RegValueDelete(HKEY_CURRENT_USER, kToolbarKey, kBackBitmap); },
        [&] {
            ui::MsgBox(QStringLiteral("IEツールバーの背景を削除しました") + u'\r' +
                           kNoToolbarEffect,
                       ui::vbInformation);
        },
    });
}

} // namespace lmv
