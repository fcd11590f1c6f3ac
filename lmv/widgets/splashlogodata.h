#pragma once
// The splash logo's PNG file, built into the program as plain bytes rather than as a resource
// of the toolkit: it is decoded while the toolkit starts, before the application object
// exists, when nothing of the toolkit may be touched yet.

#include <cstddef>

namespace lmv {

extern const unsigned char kSplashLogoPng[];
extern const std::size_t kSplashLogoPngSize;

} // namespace lmv
