#pragma once
// MIDI files rendered to sound: the sequence played through the General MIDI sound font
// with FluidSynth, as fast as it renders, into a WAV file that the media player then plays
// like any audio file (so that length, position, seek and speed work as for audio).

#include "platform/mci/mcierror.h"

#include <QByteArray>
#include <QString>
#include <memory>

class QTemporaryFile;

namespace lmv::mci {

// The standard MIDI file inside a RIFF "RMID" file; any other bytes unchanged.
QByteArray unwrapRmi(const QByteArray& bytes);

// The sound font that MIDI is rendered with (the General MIDI font installed with the
// system); empty when none is installed.
QString soundFontPath();

struct RenderedMidi {
    std::unique_ptr<QTemporaryFile> wav; // removed when the value goes
    qint64 lengthMs = 0;
};

// Renders a MIDI or RMI file. MCIERR_FILE_NOT_FOUND when it cannot be read,
// MCIERR_INVALID_FILE when it holds no MIDI sequence (or one longer than an hour),
// MCIERR_CANNOT_LOAD_DRIVER when the synthesizer or its sound font cannot be loaded.
MCIERROR renderMidi(const QString& path, RenderedMidi* out);

} // namespace lmv::mci
