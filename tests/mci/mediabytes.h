#pragma once
// The bytes of media files made by code: a WAV tone and a MIDI sequence (plain or wrapped
// in RIFF "RMID"), for the tests and the benchmarks.

#include <QByteArray>

namespace lmv::test {

// 44.1 kHz mono 16-bit PCM of a 440 Hz tone, lengthMs long.
QByteArray wavBytes(int lengthMs);
// A format-0 MIDI sequence at 120 beats a minute (480 ticks a beat) that plays notes for
// lengthMs (a multiple of 250) and ends there.
QByteArray midiBytes(int lengthMs);
// The same sequence inside a RIFF "RMID" file.
QByteArray rmiBytes(int lengthMs);

} // namespace lmv::test
