#pragma once
// The ImageMagick reader as a module of its own, loaded when a picture first needs it: the
// library and everything it draws in cost every start of the program otherwise. The module
// keeps ImageMagick's exceptions inside and answers with these codes.

#include <QImage>
#include <cstddef>

namespace lmv::imaging {

enum class MagickResult : int {
    Read = 0,     // the picture, or its size, was read
    Damaged = 1,  // the coder does not know the bytes, or they are damaged or cut short
    TooLarge = 2, // the picture passes the reader's resource limits
};

} // namespace lmv::imaging

extern "C" {
// The size of the picture in bytes by the coder (a name such as "PSD"), without decoding it.
using LmvMagickPingFn = int (*)(const char* bytes, std::size_t size, const char* coder, int* width,
                                int* height);
// The first picture of the bytes (a layered file's composite), as premultiplied ARGB32.
using LmvMagickReadFn = int (*)(const char* bytes, std::size_t size, const char* coder,
                                QImage* out);
}
