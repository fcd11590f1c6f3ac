/*
 * Keeps one program-wide set of hooks, built empty on first use and replaced by setEngineHooks.
 */
#include "platform/shell/hooks.h"

namespace lmv::shell {

namespace {
EngineHooks& installed() {
    static EngineHooks hooks;
    return hooks;
}
} // namespace

const EngineHooks& engineHooks() {
    return installed();
}

void setEngineHooks(EngineHooks hooks) {
    installed() = std::move(hooks);
}

} // namespace lmv::shell
