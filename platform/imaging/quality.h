#pragma once
// The quality factor of saved JPEG files: 2 (best) to 255 (smallest file), low is better.
// One mapping onto Qt's writer quality 0 (smallest) to 100 (best), used by every writer.

namespace lmv::imaging {

constexpr int kBestQualityFactor = 2;
constexpr int kLeastQualityFactor = 255;

// Qt's quality for a quality factor; factors outside 2..255 count as the nearest end.
int qtQuality(int qualityFactor);

} // namespace lmv::imaging
