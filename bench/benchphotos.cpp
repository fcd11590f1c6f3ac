/*
 * Paints synthetic pictures and fills a folder with them. One function draws a gradient and
 * translucent ellipses, adds noise straight into the pixels and encodes the result; the other
 * calls it for a few seeds and copies those files under camera-like names. The random numbers of a
 * picture come from one generator started from its seed.
 */
#include "bench/benchphotos.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <algorithm>

namespace lmv::bench {

void writePhoto(const QString& path, QSize size, quint32 seed) {
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    QPainter p(&image);
    QLinearGradient sky(0, 0, size.width(), size.height());
    sky.setColorAt(0, QColor::fromHsv(int(seed * 40 % 360), 160, 230));
    sky.setColorAt(1, QColor::fromHsv(int(seed * 90 % 360), 200, 90));
    p.fillRect(image.rect(), sky);
    for (int i = 0; i < 60; ++i) {
        p.setBrush(QColor::fromHsv(random.bounded(360), 150, 200, 120));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPoint(random.bounded(size.width()), random.bounded(size.height())),
                      random.bounded(size.width() / 10), random.bounded(size.height() / 10));
    }
    // The painter lets go of the image before its rows are written through raw pointers.
    p.end();
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // From -12 to 11, the same for all three channels, so the grain is grey; 250 + 11 is
            // clamped to 255.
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

QStringList writePhotos(const QString& folder, int count, int distinct, QSize size) {
    QDir().mkpath(folder);
    QStringList made;
    for (int i = 0; i < distinct; ++i) {
        made << folder + QStringLiteral("/distinct%1.jpg").arg(i);
        writePhoto(made.back(), size, quint32(i + 1));
    }
    QStringList photos;
    for (int i = 0; i < count; ++i) {
        photos << folder + QStringLiteral("/IMG_%1.JPG").arg(i, 4, 10, QLatin1Char('0'));
        // The distinct photos are taken in turn: with 8 of them, IMG_0008 is distinct0 again. They
        // stay in the folder beside their copies.
        QFile::copy(made[i % distinct], photos.back());
    }
    return photos;
}

} // namespace lmv::bench
