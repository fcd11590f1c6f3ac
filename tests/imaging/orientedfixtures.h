#pragma once
// Pictures stored turned, with the tag that says how to show them: a JPEG file with an EXIF
// block, a TIFF file with its Orientation field, as cameras, phones and scanners write them.
// The stored picture is four quarters of four colours, so that every turn and mirror of it
// can be told apart.

#include <QColor>
#include <QImage>
#include <QString>

namespace lmv::test {

// The quarters of a picture as shown: top left, top right, bottom left, bottom right.
struct Quarters {
    QColor topLeft, topRight, bottomLeft, bottomRight;
};

// A width x height picture whose quarters are red, blue / green, yellow.
QImage quarteredPicture(int width, int height);
// The colours in the middle of the picture's four quarters.
Quarters quartersOf(const QImage& image);
// Whether each quarter is near the other's (lossy formats move colours a little).
bool nearQuarters(const Quarters& a, const Quarters& b);

// Writes the picture as a JPEG file with an EXIF block (after the JFIF one, as cameras write
// it) whose Orientation is tag; in Intel or Motorola byte order.
QString writeTaggedJpeg(const QString& path, const QImage& image, int tag,
                        bool littleEndian = true);
// Writes the picture as a TIFF file whose Orientation field is tag.
QString writeTaggedTiff(const QString& path, const QImage& image, int tag);

} // namespace lmv::test
