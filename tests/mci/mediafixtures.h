#pragma once
// Media files made by the tests: a WAV tone, a MIDI sequence (plain or wrapped in RIFF
// "RMID"), and a small motion-JPEG video made with gst-launch-1.0.

#include "tests/mci/mediabytes.h"

#include <QSize>
#include <QString>

namespace lmv::test {

// Writes the file and returns its path (in a fixture folder of the test).
QString makeWav(const QString& name, int lengthMs);
QString makeMidi(const QString& name, int lengthMs);
// An AVI of motion JPEG frames (a moving test picture) of the size, 15 frames a second;
// an empty path and a test failure when gst-launch-1.0 cannot make it.
QString makeVideo(const QString& name, QSize size, int frames);

} // namespace lmv::test
