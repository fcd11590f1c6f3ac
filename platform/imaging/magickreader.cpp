// The module that reads pictures with ImageMagick (magickreader.h): built as its own shared
// library and loaded by the imaging layer on first use.
#include "platform/imaging/magickreader.h"

#include <Magick++.h>
#include <mutex>

namespace {

using lmv::imaging::MagickResult;

void startMagick() {
    static std::once_flag once;
    std::call_once(once, [] {
        Magick::InitializeMagick(nullptr);
        Magick::ResourceLimits::thread(1); // one user-interface thread, no helpers
    });
}

Magick::Blob blobOf(const char* bytes, std::size_t size) {
    return Magick::Blob(bytes, size);
}

// Runs a reading step, turning ImageMagick's exceptions into codes. A warning leaves a
// usable picture behind and is not a failure, unless it says that the picture is damaged (a
// file cut short is read as far as it goes and reported with one).
template <class F> MagickResult guarded(F&& step) {
    try {
        step();
    } catch (const Magick::WarningCorruptImage&) {
        return MagickResult::Damaged;
    } catch (const Magick::Warning&) {
    } catch (const Magick::ErrorResourceLimit&) {
        return MagickResult::TooLarge;
    } catch (const std::exception&) {
        return MagickResult::Damaged;
    } catch (...) {
        return MagickResult::Damaged;
    }
    return MagickResult::Read;
}

int code(MagickResult r) {
    return static_cast<int>(r);
}

// Starts ImageMagick and reads the bytes into image by the coder: in full, or only as far as
// its size (ping).
MagickResult load(Magick::Image& image, const char* bytes, std::size_t size, const char* coder,
                  bool ping) {
    const MagickResult started = guarded([] { startMagick(); });
    if (started != MagickResult::Read)
        return started;
    return guarded([&] {
        image.magick(coder);
        if (ping)
            image.ping(blobOf(bytes, size));
        else
            image.read(blobOf(bytes, size));
    });
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) int
lmvMagickPing(const char* bytes, std::size_t size, const char* coder, int* width, int* height) {
    Magick::Image image;
    if (const MagickResult r = load(image, bytes, size, coder, true); r != MagickResult::Read)
        return code(r);
    *width = int(image.columns());
    *height = int(image.rows());
    return *width > 0 && *height > 0 ? code(MagickResult::Read) : code(MagickResult::Damaged);
}

__attribute__((visibility("default"))) int lmvMagickRead(const char* bytes, std::size_t size,
                                                         const char* coder, QImage* out) {
    Magick::Image image;
    MagickResult r = load(image, bytes, size, coder, false);
    if (r != MagickResult::Read)
        return code(r);
    const int w = int(image.columns()), h = int(image.rows());
    if (w <= 0 || h <= 0)
        return code(MagickResult::Damaged);
    QImage picture(w, h, QImage::Format_ARGB32);
    if (picture.isNull())
        return code(MagickResult::TooLarge);
    r = guarded([&] {
        for (int y = 0; y < h; ++y) // one row at a time: Qt's rows may be padded
            image.write(0, y, size_t(w), 1, "BGRA", Magick::CharPixel, picture.scanLine(y));
    });
    if (r != MagickResult::Read)
        return code(r);
    *out = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return code(MagickResult::Read);
}

} // extern "C"
