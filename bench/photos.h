#pragma once
// The photos of the image benchmarks: made here, as heavy to decode as camera pictures.

#include <QSize>
#include <QString>
#include <QStringList>

namespace lmv::bench {

// A photo-like picture: gradients, shapes and grain, written as a JPEG of quality 90.
void writePhoto(const QString& path, const QSize& size, quint32 seed);

// count photos named IMG_0000.JPG ... in folder (created), copies of `distinct` different
// pictures; returns their paths in order.
QStringList makePhotos(const QString& folder, int count, int distinct, const QSize& size);

} // namespace lmv::bench
