/*
 * Builds complete WAV, MIDI and RMI files in memory, with no encoder and no file access. Numbers
 * go in through small writers: little-endian for the RIFF parts, big-endian for the MIDI header
 * fields. The RMI bytes wrap the MIDI ones, so a change to the sequence changes both.
 */
#include "tests/mci/mediabytes.h"

#include <QtEndian>
#include <cmath>

namespace lmv::test {

namespace {

void put32le(QByteArray& b, quint32 v) {
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}
void put16le(QByteArray& b, quint16 v) {
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}
void put32be(QByteArray& b, quint32 v) {
    char c[4];
    qToBigEndian(v, c);
    b.append(c, 4);
}

} // namespace

QByteArray wavBytes(int lengthMs) {
    constexpr int rate = 44100;
    // The product is taken in 64 bits, since 44100 * lengthMs passes 32 bits above 48,695 ms. 1000
    // ms gives 44,100 samples, so 88,200 data bytes and a RIFF size of 88,236.
    const int samples = static_cast<int>(qint64(rate) * lengthMs / 1000);
    QByteArray b("RIFF");
    put32le(b, 36 + samples * 2);
    b.append("WAVEfmt ");
    put32le(b, 16);
    put16le(b, 1);
    put16le(b, 1);
    put32le(b, rate);
    put32le(b, rate * 2);
    put16le(b, 2);
    put16le(b, 16);
    b.append("data");
    put32le(b, samples * 2);
    for (int i = 0; i < samples; ++i)
        put16le(b, static_cast<quint16>(
                       static_cast<qint16>(8000 * std::sin(2 * M_PI * 440.0 * i / rate))));
    return b;
}

QByteArray midiBytes(int lengthMs) {
    // 120 beats a minute, 480 ticks a beat: 250 ms is 240 ticks.
    QByteArray track;
    track.append("\x00\xFF\x51\x03\x07\xA1\x20", 7); // tempo 500,000 us a beat
    track.append("\x00\xC0\x00", 3);                 // piano
    const int steps = lengthMs / 250;
    for (int i = 0; i < steps; ++i) {
        const char note = static_cast<char>(60 + i % 12);
        track.append('\x00');
        track.append("\x90", 1);
        track.append(note);
        track.append('\x64');
        track.append("\x81\x70", 2); // 240 ticks
        track.append("\x80", 1);
        track.append(note);
        track.append('\x00');
    }
    track.append("\x00\xFF\x2F\x00", 4);
    QByteArray b("MThd");
    put32be(b, 6);
    b.append("\x00\x00\x00\x01\x01\xE0", 6); // format 0, one track, 480 ticks a beat
    b.append("MTrk");
    put32be(b, static_cast<quint32>(track.size()));
    return b + track;
}

QByteArray rmiBytes(int lengthMs) {
    const QByteArray smf = midiBytes(lengthMs);
    QByteArray b("RIFF");
    // The RIFF size counts "RMID" (4), the data chunk's header (8), the sequence and its pad byte;
    // the data size leaves the pad out. 250 ms makes a sequence of 45 bytes: data size 45, RIFF
    // size 58.
    put32le(b, static_cast<quint32>(4 + 8 + smf.size() + (smf.size() & 1)));
    b.append("RMIDdata");
    put32le(b, static_cast<quint32>(smf.size()));
    b.append(smf);
    if (smf.size() & 1)
        b.append('\0');
    return b;
}

} // namespace lmv::test
