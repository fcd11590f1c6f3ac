/*
 * Renders a MIDI file to a temporary WAV that the media playback can play like any other sound.
 * renderMidi reads the file, strips an RMI wrapper, and has the synthesizer module write 16-bit
 * stereo blocks through a callback behind a provisional header. Once the frame count is known the
 * header is rewritten, and the file and its length go to the caller.
 */
#include "platform/mci/midirender.h"

#include "common/programmodule.h"
#include "platform/mci/midisynth.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QtEndian>
#include <limits>

namespace lmv::mci {

namespace {

constexpr int kRate = 44100;
// One hour, 158760000 frames. At 4 bytes each that is 635040000 bytes, which fits the 32-bit size
// fields of the header.
constexpr qint64 kMaxFrames = qint64(kRate) * 60 * 60;

// One second, 44100 frames, gives a data size of 176400 and a RIFF size of 176436: the 36 header
// bytes after the first 8, plus the data.
QByteArray wavHeader(qint64 frames) {
    const quint32 data = static_cast<quint32>(frames * 4);
    QByteArray h(44, '\0');
    auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, h.data() + at); };
    auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, h.data() + at); };
    memcpy(h.data(), "RIFF", 4);
    put32(4, 36 + data);
    memcpy(h.data() + 8, "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1); // PCM
    put16(22, 2); // stereo
    put32(24, kRate);
    put32(28, kRate * 4);
    put16(32, 4);
    put16(34, 16);
    memcpy(h.data() + 36, "data", 4);
    put32(40, data);
    return h;
}

// The synthesizer module's render function, loaded on first use.
LmvMidiRenderFn midiRender() {
    static const LmvMidiRenderFn render = reinterpret_cast<LmvMidiRenderFn>(ProgramModuleSymbol(
        OpenProgramModule(QStringLiteral("liblmvmidisynth.so"), LMV_MIDI_SYNTH, {"lmvMidiRender"}),
        "lmvMidiRender"));
    return render;
}

} // namespace

QByteArray unwrapRmi(const QByteArray& bytes) {
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "RMID")
        return bytes;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        // A size reaching past the end of the file is cut to the bytes present.
        if (bytes.mid(at, 4) == "data")
            return bytes.mid(at + 8, std::min<qint64>(size, bytes.size() - at - 8));
        // RIFF chunks are padded to an even length: a chunk of 5 bytes advances by 14. The 64-bit
        // sum keeps a huge size from wrapping around.
        at += 8 + qint64(size) + (size & 1);
    }
    return bytes;
}

QString soundFontPath() {
    for (const char* name : {"sounds/sf2/TimGM6mb.sf2", "sounds/sf2/default-GM.sf2"}) {
        const QString p =
            QStandardPaths::locate(QStandardPaths::GenericDataLocation, QLatin1String(name));
        if (!p.isEmpty())
            return p;
    }
    return {};
}

MCIERROR renderMidi(const QString& path, RenderedMidi* out) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return MCIERR_FILE_NOT_FOUND;
    const QByteArray smf = unwrapRmi(file.readAll());
    if (!smf.startsWith("MThd") || smf.size() > std::numeric_limits<int>::max())
        return MCIERR_INVALID_FILE;
    const LmvMidiRenderFn render = midiRender();
    const QString font = soundFontPath();
    if (!render || font.isEmpty())
        return MCIERR_CANNOT_LOAD_DRIVER;
    auto wav =
        std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/lmv-midi-XXXXXX.wav"));
    // The empty header reserves the first 44 bytes, so the sound data lands behind it.
    if (!wav->open() || wav->write(wavHeader(0)) != 44)
        return MCIERR_CANNOT_LOAD_DRIVER;
    // count is in frames, so 512 means 2048 bytes. A short write returns false.
    const auto writeBlock = [](void* file, const short* frames, int count) {
        const auto bytes = static_cast<qint64>(count) * 2 * qint64(sizeof(short));
        return static_cast<QTemporaryFile*>(file)->write(reinterpret_cast<const char*>(frames),
                                                         bytes) == bytes;
    };
    long long frames = 0;
    switch (render(QFile::encodeName(font).constData(), smf.constData(), int(smf.size()), kRate,
                   kMaxFrames, writeBlock, wav.get(), &frames)) {
    case LmvMidiRendered:
        break;
    case LmvMidiInvalid:
        return MCIERR_INVALID_FILE;
    default:
        return MCIERR_CANNOT_LOAD_DRIVER;
    }
    // Flushed because the playback opens the file by name and must find all of it.
    if (!wav->seek(0) || wav->write(wavHeader(frames)) != 44 || !wav->flush())
        return MCIERR_CANNOT_LOAD_DRIVER;
    // *out changes only on success; on an earlier return the temporary file is removed with its
    // object.
    out->wav = std::move(wav);
    out->lengthMs = frames * 1000 / kRate;
    return 0;
}

} // namespace lmv::mci
