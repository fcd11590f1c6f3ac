// The MIDI synthesizer module: one synthesizer with its sound font, kept for the process.
#include "platform/mci/midisynth.h"

#include <fluidsynth.h>
#include <string>
#include <vector>

namespace {

constexpr int kBlock = 256; // frames per step: the end is found to within 6 ms at 44.1 kHz

class Synth {
public:
    // The synthesizer for the font and rate, made on first use (nullptr when it cannot be).
    static Synth* instance(const char* font, int rate) {
        static Synth s(font, rate);
        return s.synth_ ? &s : nullptr;
    }
    fluid_synth_t* get() const { return synth_; }

private:
    Synth(const char* font, int rate) {
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
        fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
        if (!font || !*font)
            return;
        settings_ = new_fluid_settings();
        fluid_settings_setstr(settings_, "player.timing-source", "sample");
        fluid_settings_setnum(settings_, "synth.sample-rate", rate);
        fluid_settings_setint(settings_, "synth.lock-memory", 0);
        synth_ = new_fluid_synth(settings_);
        if (synth_ && fluid_synth_sfload(synth_, font, 1) == FLUID_FAILED) {
            delete_fluid_synth(synth_);
            synth_ = nullptr;
        }
    }
    ~Synth() {
        if (synth_)
            delete_fluid_synth(synth_);
        if (settings_)
            delete_fluid_settings(settings_);
    }
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
};

struct PlayerGuard {
    fluid_player_t* p;
    fluid_synth_t* synth;
    ~PlayerGuard() {
        delete_fluid_player(p);
        fluid_synth_system_reset(synth);
    }
};

} // namespace

extern "C" __attribute__((visibility("default"))) int
lmvMidiRender(const char* soundFont, const char* smf, int smfSize, int rate, long long maxFrames,
              LmvMidiWriteFn write, void* context, long long* frames) {
    *frames = 0;
    Synth* synth = Synth::instance(soundFont, rate);
    if (!synth)
        return LmvMidiNoSynth;
    fluid_synth_t* s = synth->get();
    PlayerGuard player{new_fluid_player(s), s};
    if (!player.p ||
        fluid_player_add_mem(player.p, smf, static_cast<size_t>(smfSize)) != FLUID_OK ||
        fluid_player_play(player.p) != FLUID_OK)
        return LmvMidiInvalid;
    std::vector<short> block(kBlock * 2);
    // The player reads the sequence in its first step; the sequence ends at its last tick.
    while (fluid_player_get_status(player.p) == FLUID_PLAYER_PLAYING) {
        if (*frames >= maxFrames)
            return LmvMidiInvalid;
        fluid_synth_write_s16(s, kBlock, block.data(), 0, 2, block.data(), 1, 2);
        if (!write(context, block.data(), kBlock))
            return LmvMidiWriteFailed;
        *frames += kBlock;
        const int total = fluid_player_get_total_ticks(player.p);
        if (total > 0 && fluid_player_get_current_tick(player.p) >= total)
            break;
    }
    return *frames == 0 ? LmvMidiInvalid : LmvMidiRendered;
}
