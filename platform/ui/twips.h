#pragma once
// Twips: 1440 per logical inch. One pixel is 1440 / logical DPI twips (15 at 96 DPI).

namespace lmv::ui {

int twipsPerPixelX();
int twipsPerPixelY();
int twipsToPixelsX(double twips);
int twipsToPixelsY(double twips);
int pixelsToTwipsX(int pixels);
int pixelsToTwipsY(int pixels);

} // namespace lmv::ui
