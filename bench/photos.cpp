/*
 * Makes the JPEG files that the image benchmarks decode, and times vipsthumbnail on them as a
 * yardstick. A few distinct pictures are painted and encoded, then copied under numbered names
 * until the wanted count is reached, which avoids encoding each file anew. The yardstick runs the
 * external tool once per benchmark iteration, so its process start is part of the time, and a
 * failed run ends the benchmark with the reason.
 */
#include "bench/photos.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <algorithm>

namespace lmv::bench {

void writePhoto(const QString& path, const QSize& size, quint32 seed) {
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    QPainter p(&image);
    QLinearGradient sky(0, 0, size.width(), size.height());
    // The seed picks the hues: seed 1 runs from 40 to 90, seed 8 from 320 to 0 (720 % 360).
    sky.setColorAt(0, QColor::fromHsv(int(seed * 40 % 360), 160, 230));
    sky.setColorAt(1, QColor::fromHsv(int(seed * 90 % 360), 200, 90));
    p.fillRect(image.rect(), sky);
    for (int i = 0; i < 60; ++i) {
        p.setBrush(QColor::fromHsv(random.bounded(360), 150, 200, 120));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPoint(random.bounded(size.width()), random.bounded(size.height())),
                      random.bounded(size.width() / 10), random.bounded(size.height() / 10));
    }
    // Painting has to be finished before the pixels are changed directly through scanLine.
    p.end();
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // From -12 to 11, drawn once per pixel and added to all three channels, so the grain
            // varies brightness. Clamping keeps 250 + 11 at 255 instead of spilling out of the
            // channel.
            const int n = int(random.bounded(24u)) - 12;
            const QRgb c = row[x];
            row[x] = qRgb(std::clamp(qRed(c) + n, 0, 255), std::clamp(qGreen(c) + n, 0, 255),
                          std::clamp(qBlue(c) + n, 0, 255));
        }
    }
    QImageWriter writer(path, "jpeg");
    writer.setQuality(90);
    writer.write(image);
}

QStringList makePhotos(const QString& folder, int count, int distinct, const QSize& size) {
    QDir().mkpath(folder);
    QStringList originals;
    for (int i = 0; i < distinct; ++i) {
        originals << folder + QStringLiteral("/distinct%1.jpeg").arg(i);
        writePhoto(originals.back(), size, quint32(i + 1));
    }
    QStringList photos;
    for (int i = 0; i < count; ++i) {
        // With 8 distinct pictures, IMG_0011.JPG is a copy of number 3 (11 % 8).
        photos << folder + QStringLiteral("/IMG_%1.JPG").arg(i, 4, 10, QLatin1Char('0'));
        QFile::copy(originals[i % distinct], photos.back());
    }
    // Leaves the folder with the numbered photos and none of the originals.
    for (const QString& original : originals)
        QFile::remove(original);
    return photos;
}

namespace {

// One run of vipsthumbnail: an empty text when it ran, else why it did not.
QString vipsThumbnail(const QStringList& photos, const QSize& size, const QString& outFolder) {
    const QString vips = QStandardPaths::findExecutable(QStringLiteral("vipsthumbnail"));
    if (vips.isEmpty())
        return QStringLiteral("vipsthumbnail is not installed");
    QDir().mkpath(outFolder);
    // vipsthumbnail itself replaces %s with the input's base name, so each photo gets its own
    // output file.
    QStringList args{QStringLiteral("--size"),
                     QStringLiteral("%1x%2").arg(size.width()).arg(size.height()),
                     QStringLiteral("-o"), outFolder + QStringLiteral("/%s.jpg")};
    args += photos;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Set in the child's environment only; this process keeps its own.
    env.insert(QStringLiteral("VIPS_CONCURRENCY"), QStringLiteral("1"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(vips, args);
    // The exit code means something only after a normal exit, so a crash is tested for first. The
    // limit is ten minutes for the whole batch.
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("vipsthumbnail failed");
    return {};
}

} // namespace

void runVipsThumbnail(benchmark::State& state, const QStringList& photos, const QSize& size,
                      const QString& outFolder) {
    for (auto _ : state) {
        if (const QString failed = vipsThumbnail(photos, size, outFolder); !failed.isEmpty()) {
            state.SkipWithError(failed.toUtf8().constData());
            break;
        }
    }
}

} // namespace lmv::bench
