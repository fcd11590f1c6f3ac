#pragma once
// Picture files made by the tests: photo-like pictures in the formats Qt writes, the formats
// only ImageMagick writes (GIF, PSD, PCX, ...), icon and cursor files, animated cursors.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace lmv::test {

// Little-endian numbers appended to a file's bytes.
void appendLe16(QByteArray& bytes, quint16 value);
void appendLe32(QByteArray& bytes, quint32 value);

// A picture with gradients, shapes and fine detail, so that decoders and scalers have work.
QImage photo(int width, int height);
// A picture of one colour.
QImage plain(int width, int height, QColor colour);
// A picture whose left half is red and right half blue, so that a decode can be told to be
// the right way round.
QImage halves(int width, int height);
// Whether a colour is near another (lossy formats move colours a little).
bool near(QColor a, QColor b, int tolerance = 24);

// Writes the picture with Qt's writer in format ("jpeg", "png", "bmp", "tiff", "ico"...).
QString writeQt(const QString& path, const QImage& image, const char* format, int quality = -1);
// Writes the picture with ImageMagick in coder ("GIF", "PSD", "PCX", "XWD", "SGI", ...), with
// the coder's settings given as "coder:name=value" ("png:bit-depth=4").
QString writeMagick(const QString& path, const QImage& image, const char* coder,
                    const QList<QByteArray>& settings = {});

// Writes the picture with ImageMagick's convert program in coder, with its options
// ("-depth", "16", "-interlace", "plane"...) given after the picture is read.
QString writeConverted(const QString& path, const QImage& image, const char* coder,
                       const QStringList& options);

// An icon file holding the pictures as bitmap entries (as icon editors write them), or as PNG
// entries when png is set.
QByteArray iconBytes(const QList<QImage>& images, bool png = false);
// A cursor file: an icon file of type 2 with the hot spot in its entries.
QByteArray cursorBytes(const QList<QImage>& images, QPoint hotspot);
// An animated cursor of these frames (each an icon or cursor file) and, when given, the
// order in which its steps show them.
QByteArray animatedCursorBytes(const QList<QByteArray>& frames,
                               const QList<quint32>& sequence = {});

} // namespace lmv::test
