#pragma once
// Icon and cursor files: .ico, .cur and animated cursors (.ani, of which the first frame of
// the animation is taken). The file's entry nearest to the wanted size is chosen and given at
// that size, with the hot spot of a cursor (an icon's hot spot is its centre, as when an
// icon file is used as a pointer). Every failure throws RtError (imageerror.h).

#include <QImage>
#include <QPoint>
#include <QString>

namespace lmv::imaging {

struct CursorImage {
    QImage image;   // premultiplied ARGB, at the wanted size
    QPoint hotspot; // in the pixels of image
};

CursorImage readCursorFile(const QString& path, const QSize& size = QSize(32, 32));

// The hot spot of an icon or cursor file given at size (readCursorFile's hotspot).
QPoint cursorHotspot(const QString& path, const QSize& size = QSize(32, 32));

} // namespace lmv::imaging
