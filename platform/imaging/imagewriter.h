#pragma once
// Saving a picture by the program's format codes. The picture is encoded whole first, then
// written beside its target, checked and renamed over it (filereplace.h): an existing file
// is replaced whole or not at all, and a failed write leaves no temporary file behind.

#include <QImage>
#include <QString>

namespace lmv::imaging {

namespace format {
constexpr int Tiff = 3;
constexpr int Bitmap = 6;   // Windows bitmap: 24 bits per pixel, or 8 with a palette
constexpr int Jpeg = 10;    // 24 bits colour, or 8 bits grey; quality from the factor
constexpr int Catalog = 20; // the compact catalog format: a small JPEG of fixed quality
} // namespace format

// Writes image to path. bitsPerPixel 8 or less gives a palette (grey for JPEG), anything
// else 24-bit colour; the quality factor counts for JPEG only (quality.h). A format code
// outside the four fails with error 380; a file that cannot be written with the error of
// its cause (imageerror.h; 61 for a disk that runs full).
void saveImage(const QImage& image, const QString& path, int formatCode, int bitsPerPixel,
               int qualityFactor);

// Writes the bytes of a picture file to path in one step. Throws RtError: 52 for a path
// without a file name, 75 for a folder at path, 76 for a missing folder, 70 for a file or
// folder that cannot be written, 61 for a full disk (or a file-size limit).
void writeImageFile(const QString& path, const QByteArray& bytes);

} // namespace lmv::imaging
