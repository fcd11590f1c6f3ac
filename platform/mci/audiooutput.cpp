/*
 * Holds the installed probe in a static object and publishes its address in a process-wide slot,
 * which lookups try before the static itself.
 */
#include "platform/mci/audiooutput.h"

#include "common/processslot.h"

namespace lmv::mci {

namespace {

constexpr char kSlot[] = "lmv.mci.audioOutputProbe";

AudioOutputProbe& owned() {
    static AudioOutputProbe probe;
    return probe;
}

} // namespace

void setAudioOutputProbe(AudioOutputProbe probe) {
    owned() = std::move(probe);
    // An empty probe clears the slot, so that lookups give nullopt rather than call an empty
    // function.
    setProcessSlot(kSlot, owned() ? &owned() : nullptr);
}

std::optional<bool> probedAudioOutput() {
    const auto* probe = static_cast<const AudioOutputProbe*>(processSlot(kSlot));
    if (!probe && owned())
        probe = &owned(); // installed before the application object existed
    if (probe && *probe)
        return (*probe)();
    return std::nullopt;
}

} // namespace lmv::mci
