#pragma once
// The MIDI synthesizer as a module of its own (liblmvmidisynth.so), loaded when a MIDI file
// is first played: the synthesizer library draws in several sound systems' libraries, which
// would cost every start of the program. No exception crosses the module's interface.

extern "C" {
// The result of a rendering.
enum LmvMidiResult {
    LmvMidiRendered = 0,
    LmvMidiNoSynth = 1, // the synthesizer or the sound font cannot be loaded
    LmvMidiInvalid = 2, // the bytes hold no playable sequence, or it is too long
    LmvMidiWriteFailed = 3,
};
// Takes one block of 16-bit stereo frames; false stops the rendering.
using LmvMidiWriteFn = bool (*)(void* context, const short* frames, int count);
// Renders a standard MIDI file with the sound font at the rate, block after block, at most
// maxFrames frames; *frames receives the number rendered.
using LmvMidiRenderFn = int (*)(const char* soundFont, const char* smf, int smfSize, int rate,
                                long long maxFrames, LmvMidiWriteFn write, void* context,
                                long long* frames);
}
