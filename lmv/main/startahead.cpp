/*
 * Starts the logo decoding on construction; finished() blocks until both jobs end.
 */
#include "lmv/main/startahead.h"

#include "lmv/widgets/splashpicture.h"

namespace lmv {

StartAhead::StartAhead() {
    DecodeSplashLogoAhead();
}

void StartAhead::finished() {
    fonts_.wait();
    WaitForSplashLogoAhead();
}

} // namespace lmv
