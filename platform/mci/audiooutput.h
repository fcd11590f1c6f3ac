#pragma once
// Whether the system has a sound output to play to: the media framework's answer, unless a
// probe is installed. The tests install theirs, so that media behave alike on machines
// with and without a sound device. The installed probe is shared by every library of the
// process (the control libraries build this code in too).

#include <functional>
#include <optional>

namespace lmv::mci {

using AudioOutputProbe = std::function<bool()>;

// Installs the probe (an empty one: the media framework answers).
void setAudioOutputProbe(AudioOutputProbe probe);
// The installed probe's answer; nullopt when none is installed.
std::optional<bool> probedAudioOutput();

} // namespace lmv::mci
