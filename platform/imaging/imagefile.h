#pragma once
// Reading image files. The format is found from the file's content, never from its name, so
// a catalog image reads back whatever it is called. Qt's readers come first; the still-image
// formats that Qt cannot read (PSD, PCX, SGI, Sun raster, XWD and the like), the pictures
// that its readers refuse (deep or planar TIFF, newer bitmap headers...) and deep PNG colour
// with a transparent colour, which its reader gets wrong, go through ImageMagick. A picture is
// decoded at the size it is shown: a JPEG file then uses the decoder's own downscaling instead of a
// full decode. A picture comes out as its orientation tag says it is shown (a photo taken
// upright on a phone is stored sideways, with a tag that turns it), and every size here is
// the size as shown. Every failure throws RtError (imageerror.h): a missing file, an unknown
// format, a damaged or cut-off picture.

#include <QImage>
#include <QString>
#include <functional>

namespace lmv::imaging {

struct DecodedImage {
    QImage pixels; // the picture as decoded
    QSize size;    // the image's own size as shown, which pixels may be smaller than
};

// The size to decode at, given the image's own size (both as shown).
using DecodeSize = std::function<QSize(const QSize& own)>;

// The image's own size in pixels as shown, from the file's header without decoding the
// picture.
QSize imageFileSize(const QString& path);

// Decodes the file's first picture, at decodeSize(own size) when given.
DecodedImage decodeImageFile(const QString& path, const DecodeSize& decodeSize = {});

// The largest size within box that keeps the aspect of own, at least one pixel each way;
// own itself when it fits in box already (nothing is enlarged here).
QSize fitWithin(const QSize& own, const QSize& box);

} // namespace lmv::imaging
