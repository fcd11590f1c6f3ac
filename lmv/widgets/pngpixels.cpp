#include "lmv/widgets/pngpixels.h"

#include <bit>
#include <cstdint>
#include <png.h>

namespace lmv {

std::optional<PngPixels> decodePngPixels(const unsigned char* data, std::size_t size) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size))
        return std::nullopt;
    // A native 0xAARRGGBB value is B, G, R, A in memory on a little-endian machine.
    png.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    // No more than the toolkit's images hold (2 GiB), so that the size always fits an int.
    const std::size_t stride = std::size_t(png.width) * 4;
    if (png.height > 0 && stride > std::size_t(INT32_MAX) / png.height) {
        png_image_free(&png);
        return std::nullopt;
    }
    PngPixels pixels;
    pixels.width = int(png.width);
    pixels.height = int(png.height);
    pixels.bytes.resize(stride * png.height);
    if (!png_image_finish_read(&png, nullptr, pixels.bytes.data(), png_int_32(stride), nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    return pixels;
}

} // namespace lmv
