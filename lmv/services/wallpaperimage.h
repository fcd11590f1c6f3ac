#pragma once
// The picture work of the desktop bitmaps: an image file read whole, and a 24-bit Windows
// bitmap written in one step. Failures are thrown as run-time errors, for the error trap
// of the command that calls them.

#include <QImage>
#include <QSize>
#include <QString>

namespace lmv {

// The image of a file (its first frame), read by the imaging layer. Throws RtError: 53 for a
// missing file, 75 for a folder, 481 for a file that is no readable picture.
QImage WallPaperImageLoad(const QString& path);

// The image scaled to exactly size pixels. Throws RtError 7 when it cannot be made.
QImage WallPaperImageResize(const QImage& image, QSize size);

// Writes the image as a 24-bit bitmap, replacing the file in one step (a failed write
// keeps the old file and leaves no temporary file). Throws RtError: 75 for a folder at the
// path, 76 for a missing folder, 70 when the file cannot be written, 61 for a full disk,
// 7 when the bitmap cannot be made.
void WallPaperBitmapSave(const QImage& image, const QString& path);

} // namespace lmv
