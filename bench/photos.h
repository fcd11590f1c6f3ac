#pragma once
// The photos of the image benchmarks: made here, as heavy to decode as camera pictures.

#include <QSize>
#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace lmv::bench {

// A photo-like picture: gradients, shapes and grain, written as a JPEG of quality 90.
void writePhoto(const QString& path, const QSize& size, quint32 seed);

// count photos named IMG_0000.JPG ... in folder (created), copies of `distinct` different
// pictures; returns their paths in order.
QStringList makePhotos(const QString& folder, int count, int distinct, const QSize& size);

// The floor of the thumbnail benchmarks: each run of state runs vipsthumbnail with one
// thread, making thumbnails of photos that fit size in outFolder (created); the benchmark
// is skipped with the reason when it cannot run.
void runVipsThumbnail(benchmark::State& state, const QStringList& photos, const QSize& size,
                      const QString& outFolder);

} // namespace lmv::bench
