#pragma once
// Saving a picture by the program's format codes. The file is written beside its target and
// renamed over it, so an existing file is replaced whole or not at all.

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
// its cause (imageerror.h).
void saveImage(const QImage& image, const QString& path, int formatCode, int bitsPerPixel,
               int qualityFactor);

} // namespace lmv::imaging
