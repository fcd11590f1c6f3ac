// The module that reads pictures with ImageMagick (magickreader.h): built as its own shared
// library and loaded by the imaging layer on first use.
#include "platform/imaging/magickreader.h"

#include <Magick++.h>
#include <cstdarg>
#include <mutex>
#include <tiffio.h>

namespace {

using lmv::imaging::MagickResult;

// ImageMagick's TIFF coder puts its own error and warning handlers into libtiff, for the
// whole process, and they report into the reading that last ran on the thread: a TIFF
// error that Qt's reader meets afterwards would land in a reading long over and bring the
// program down. libtiff's messages therefore go to ImageMagick's handlers only on a thread
// that is reading with it, and to the handlers that were there before everywhere else.
thread_local bool g_reading = false;
TIFFErrorHandler g_magickError = nullptr, g_outsideError = nullptr;
TIFFErrorHandler g_magickWarning = nullptr, g_outsideWarning = nullptr;

void routeTiffError(const char* module, const char* format, va_list args) {
    if (const TIFFErrorHandler h = g_reading ? g_magickError : g_outsideError)
        h(module, format, args);
}

void routeTiffWarning(const char* module, const char* format, va_list args) {
    if (const TIFFErrorHandler h = g_reading ? g_magickWarning : g_outsideWarning)
        h(module, format, args);
}

void routeTiffMessages() {
    g_outsideError = TIFFSetErrorHandler(nullptr);
    TIFFSetErrorHandler(g_outsideError);
    g_outsideWarning = TIFFSetWarningHandler(nullptr);
    TIFFSetWarningHandler(g_outsideWarning);
    try {
        const Magick::CoderInfo tiff("TIFF"); // registers the coder, and its handlers
        (void)tiff;
    } catch (...) {
    }
    g_magickError = TIFFSetErrorHandler(routeTiffError);
    g_magickWarning = TIFFSetWarningHandler(routeTiffWarning);
}

// Marks the thread as reading with ImageMagick while it lives.
class Reading {
public:
    Reading() { g_reading = true; }
    ~Reading() { g_reading = false; }
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;
};

void startMagick() {
    static std::once_flag once;
    std::call_once(once, [] {
        Magick::InitializeMagick(nullptr);
        Magick::ResourceLimits::thread(1); // one user-interface thread, no helpers
        routeTiffMessages();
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
    const Reading reading;
    Magick::Image image;
    if (const MagickResult r = load(image, bytes, size, coder, true); r != MagickResult::Read)
        return code(r);
    *width = int(image.columns());
    *height = int(image.rows());
    return *width > 0 && *height > 0 ? code(MagickResult::Read) : code(MagickResult::Damaged);
}

__attribute__((visibility("default"))) int lmvMagickRead(const char* bytes, std::size_t size,
                                                         const char* coder, QImage* out) {
    const Reading reading;
    Magick::Image image;
    MagickResult r = load(image, bytes, size, coder, false);
    if (r != MagickResult::Read)
        return code(r);
    const int w = int(image.columns()), h = int(image.rows());
    if (w <= 0 || h <= 0)
        return code(MagickResult::Damaged);
    // A picture without an alpha channel leaves the cache's opacity unset, whatever the memory
    // held: only its colours are taken.
    const bool alpha = image.matte();
    QImage picture(w, h, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB888);
    if (picture.isNull())
        return code(MagickResult::TooLarge);
    r = guarded([&] {
        // The pixels are taken as red, green and blue: inks and other spaces are turned
        // into them first.
        if (image.colorSpace() != Magick::sRGBColorspace &&
            image.colorSpace() != Magick::GRAYColorspace &&
            image.colorSpace() != Magick::RGBColorspace)
            image.colorSpace(Magick::sRGBColorspace);
        const char* const map = alpha ? "BGRA" : "RGB";
        for (int y = 0; y < h; ++y) // one row at a time: Qt's rows may be padded
            image.write(0, y, size_t(w), 1, map, Magick::CharPixel, picture.scanLine(y));
    });
    if (r != MagickResult::Read)
        return code(r);
    *out = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return code(MagickResult::Read);
}

} // extern "C"
