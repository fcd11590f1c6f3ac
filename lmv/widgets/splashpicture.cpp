#include "lmv/widgets/splashpicture.h"

#include <QFile>
#include <QImage>
#include <QSysInfo>
#include <future>
#include <png.h>

// The resources are built into the static library, which registers them only when asked.
static void initSplashResources() {
    Q_INIT_RESOURCE(lmvwidgets);
}

namespace lmv {

namespace {

// The logo is decoded here rather than through the toolkit's image reader: that reader
// loads every image format plug-in (and their libraries) on its first use, which would be
// the splash window's cost at every start.
QImage decodePng(const QByteArray& data) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data.constData(), size_t(data.size())))
        return {};
    // QImage's ARGB32 is a native 32-bit value: B, G, R, A in memory on a little-endian
    // machine.
    png.format = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage image(int(png.width), int(png.height), QImage::Format_ARGB32);
    if (image.isNull() || !png_image_finish_read(&png, nullptr, image.bits(),
                                                 png_int_32(image.bytesPerLine()), nullptr)) {
        png_image_free(&png);
        return {};
    }
    return image;
}

QImage decodeLogo() {
    static const bool registered = (initSplashResources(), true);
    (void)registered;
    QFile file(QStringLiteral(":/splash/logo.png"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return decodePng(file.readAll());
}

std::future<QImage>& logoAhead() {
    static std::future<QImage> ahead;
    return ahead;
}

} // namespace

QPixmap SplashLogo() {
    std::future<QImage>& ahead = logoAhead();
    return QPixmap::fromImage(ahead.valid() ? ahead.get() : decodeLogo());
}

void DecodeSplashLogoAhead() {
    logoAhead() = std::async(std::launch::async, decodeLogo);
}

QString VersionText(int major, int minor, int revision) {
    // Plain digits, as the splash window shows them; formatting through the locale would
    // load the locale's data before the first window is up.
    return QStringLiteral("Version ") + QString::number(major) + u'.' + QString::number(minor) +
           QString::number(revision);
}

QString ProgramVersionText() {
    return VersionText(LMV_VERSION_MAJOR, LMV_VERSION_MINOR, LMV_VERSION_PATCH);
}

} // namespace lmv
