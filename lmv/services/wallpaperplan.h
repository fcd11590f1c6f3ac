#pragma once
// The wallpaper's tiling and fitting decisions, from the image's and the screen's sizes in
// twips. Nothing here touches a file or the desktop.

#include "lmv/services/inidata.h"

#include <QSize>
#include <QSizeF>
#include <QString>
#include <optional>

namespace lmv {

// The screen's area over the image's, the image's area as a 64-bit product (an image of
// more than 2,147,483,647 square twips is an ordinary photograph).
double WallPaperAreaRatio(QSize imageTwips, QSizeF screenTwips);

// "1" (tile) when the image covers less than one limit-th of the screen, else "0".
QString WallPaperTileCheck(QSize imageTwips, QSizeF screenTwips, qint16 sizeChangeLimit);

// The size in twips the image is scaled to: nothing for an image small enough to be
// tiled; else one side matches the screen and the other keeps the image's shape (the
// height when the image is not wider in shape than the screen, as single-precision
// numbers compare).
std::optional<QSizeF> WallPaperSizeFit(QSize imageTwips, QSizeF screenTwips,
                                       qint16 sizeChangeLimit);

struct WallpaperPlan {
    std::optional<QString> tileFlag; // the automatic tiling decision, when it ran
    std::optional<QSizeF> fitSize;   // the size in twips to scale to, when scaled
};

// Both decisions as the settings ask for them (AutoTileMode, SizeChangeMode and
// SizeChangeLimit).
WallpaperPlan WallPaperPlanMake(QSize imageTwips, QSizeF screenTwips,
                                const IniDataRecord& settings);

} // namespace lmv
