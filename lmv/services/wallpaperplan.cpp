/*
 * Decides from areas and shapes, in twips, whether a wallpaper is tiled or scaled. Both decisions
 * rest on the same area ratio and limit, and WallPaperPlanMake runs each one only when its setting
 * is 1.
 */
#include "lmv/services/wallpaperplan.h"

namespace lmv {

double WallPaperAreaRatio(QSize imageTwips, QSizeF screenTwips) {
    const qint64 imageArea = qint64(imageTwips.width()) * qint64(imageTwips.height());
    return (screenTwips.height() * screenTwips.width()) / static_cast<double>(imageArea);
}

QString WallPaperTileCheck(QSize imageTwips, QSizeF screenTwips, qint16 sizeChangeLimit) {
    // The comparison is strict: with a ratio of 64, a limit of 63 gives "1" and a limit of 64
    // gives "0".
    return WallPaperAreaRatio(imageTwips, screenTwips) > sizeChangeLimit ? QStringLiteral("1")
                                                                         : QStringLiteral("0");
}

std::optional<QSizeF> WallPaperSizeFit(QSize imageTwips, QSizeF screenTwips,
                                       qint16 sizeChangeLimit) {
    // The same test as in WallPaperTileCheck, so with one limit an image is never both marked for
    // tiling and given a fitted size.
    if (WallPaperAreaRatio(imageTwips, screenTwips) > sizeChangeLimit)
        return std::nullopt;
    const double w = imageTwips.width();
    const double h = imageTwips.height();
    const double sw = screenTwips.width();
    const double sh = screenTwips.height();
    const float screenShape = static_cast<float>(sw) / static_cast<float>(sh);
    const float imageShape = static_cast<float>(w) / static_cast<float>(h);
    // The resize takes single-precision sizes.
    if (!(imageShape > screenShape))
        return QSizeF(static_cast<float>(sh / h * w), static_cast<float>(sh));
    return QSizeF(static_cast<float>(sw), static_cast<float>(sw / w * h));
}

WallpaperPlan WallPaperPlanMake(QSize imageTwips, QSizeF screenTwips,
                                const IniDataRecord& settings) {
    WallpaperPlan plan;
    if (settings.AutoTileMode == 1)
        plan.tileFlag = WallPaperTileCheck(imageTwips, screenTwips, settings.SizeChangeLimit);
    if (settings.SizeChangeMode == 1)
        plan.fitSize = WallPaperSizeFit(imageTwips, screenTwips, settings.SizeChangeLimit);
    return plan;
}

} // namespace lmv
