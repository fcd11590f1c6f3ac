/*
 * Maps quality factors linearly, and in reverse, onto Qt's scale.
 */
#include "platform/imaging/quality.h"

#include <algorithm>
#include <cmath>

namespace lmv::imaging {

int qtQuality(int qualityFactor) {
    const int f = std::clamp(qualityFactor, kBestQualityFactor, kLeastQualityFactor);
    const double span = kLeastQualityFactor - kBestQualityFactor;
    // Factor 2 gives 100, 255 gives 0, and 128 gives 100 * 127 / 253, rounded to 50.
    return static_cast<int>(std::lround(100.0 * (kLeastQualityFactor - f) / span));
}

} // namespace lmv::imaging
