#include "platform/mci/midirender.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QtEndian>
#include <fluidsynth.h>
#include <vector>

namespace lmv::mci {

namespace {

constexpr int kRate = 44100;
constexpr int kBlock = 256; // frames per step: the end is found to within 6 ms
constexpr qint64 kMaxFrames = qint64(kRate) * 60 * 60;

// One synthesizer with the sound font loaded, kept for the process.
class Synth {
public:
    static Synth* instance() {
        static Synth s;
        return s.synth_ ? &s : nullptr;
    }
    fluid_synth_t* get() const { return synth_; }

private:
    Synth() {
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
        fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
        const QString font = soundFontPath();
        if (font.isEmpty())
            return;
        settings_ = new_fluid_settings();
        fluid_settings_setstr(settings_, "player.timing-source", "sample");
        fluid_settings_setnum(settings_, "synth.sample-rate", kRate);
        fluid_settings_setint(settings_, "synth.lock-memory", 0);
        synth_ = new_fluid_synth(settings_);
        if (synth_ &&
            fluid_synth_sfload(synth_, QFile::encodeName(font).constData(), 1) == FLUID_FAILED) {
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

struct PlayerGuard {
    fluid_player_t* p;
    fluid_synth_t* synth;
    ~PlayerGuard() {
        delete_fluid_player(p);
        fluid_synth_system_reset(synth);
    }
};

} // namespace

QByteArray unwrapRmi(const QByteArray& bytes) {
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "RMID")
        return bytes;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        if (bytes.mid(at, 4) == "data")
            return bytes.mid(at + 8, std::min<qint64>(size, bytes.size() - at - 8));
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
    if (!smf.startsWith("MThd"))
        return MCIERR_INVALID_FILE;
    Synth* synth = Synth::instance();
    if (!synth)
        return MCIERR_CANNOT_LOAD_DRIVER;
    fluid_synth_t* s = synth->get();
    PlayerGuard player{new_fluid_player(s), s};
    if (!player.p || fluid_player_add_mem(player.p, smf.constData(), smf.size()) != FLUID_OK ||
        fluid_player_play(player.p) != FLUID_OK)
        return MCIERR_INVALID_FILE;

    auto wav =
        std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/lmv-midi-XXXXXX.wav"));
    if (!wav->open() || wav->write(wavHeader(0)) != 44)
        return MCIERR_CANNOT_LOAD_DRIVER;
    std::vector<qint16> block(kBlock * 2);
    qint64 frames = 0;
    // The player reads the sequence in its first step; the sequence ends at its last tick.
    while (fluid_player_get_status(player.p) == FLUID_PLAYER_PLAYING) {
        if (frames >= kMaxFrames)
            return MCIERR_INVALID_FILE;
        fluid_synth_write_s16(s, kBlock, block.data(), 0, 2, block.data(), 1, 2);
        const auto bytes = static_cast<qint64>(block.size() * sizeof(qint16));
        if (wav->write(reinterpret_cast<const char*>(block.data()), bytes) != bytes)
            return MCIERR_CANNOT_LOAD_DRIVER;
        frames += kBlock;
        const int total = fluid_player_get_total_ticks(player.p);
        if (total > 0 && fluid_player_get_current_tick(player.p) >= total)
            break;
    }
    if (frames == 0)
        return MCIERR_INVALID_FILE;
    if (!wav->seek(0) || wav->write(wavHeader(frames)) != 44 || !wav->flush())
        return MCIERR_CANNOT_LOAD_DRIVER;
    out->wav = std::move(wav);
    out->lengthMs = frames * 1000 / kRate;
    return 0;
}

} // namespace lmv::mci
