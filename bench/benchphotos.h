#pragma once
// Photos made by the benchmarks: noisy gradients and shapes, as heavy to decode as camera
// pictures, written as JPEG files of quality 90.

#include <QSize>
#include <QString>
#include <QStringList>

namespace lmv::bench {

// One photo of the size; the seed chooses its colours and shapes.
void writePhoto(const QString& path, QSize size, quint32 seed);

// count photo files in folder (created), named IMG_0000.JPG and on: copies of distinct
// different photos, so that making them stays quick. Returns their paths in order.
QStringList writePhotos(const QString& folder, int count, int distinct, QSize size);

} // namespace lmv::bench
