#pragma once
// PNG data decoded by libpng alone into memory of its own. Nothing of the toolkit is touched,
// so this may run on any thread, also before the application object exists.

#include <cstddef>
#include <optional>
#include <vector>

namespace lmv {

// Rows of 32-bit pixels from the top down, width * 4 bytes each, alpha not premultiplied, each
// pixel a native 32-bit 0xAARRGGBB value (the toolkit's ARGB32).
struct PngPixels {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> bytes;
};

// The pixels of PNG data; nothing when the data is not a PNG libpng can read.
std::optional<PngPixels> decodePngPixels(const unsigned char* data, std::size_t size);

} // namespace lmv
