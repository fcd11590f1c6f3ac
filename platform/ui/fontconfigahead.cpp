/*
 * Runs FcInit on a thread that the constructor starts. wait() joins it, and the joinable check
 * makes later calls do nothing, the destructor's included; a thread still joinable when destroyed
 * would terminate the program.
 */
#include "platform/ui/fontconfigahead.h"

#include <fontconfig/fontconfig.h>

namespace lmv::ui {

FontConfigAhead::FontConfigAhead() : reader_([] { FcInit(); }) {}

FontConfigAhead::~FontConfigAhead() {
    wait();
}

void FontConfigAhead::wait() {
    if (reader_.joinable())
        reader_.join();
}

} // namespace lmv::ui
