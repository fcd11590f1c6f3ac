#include "tests/mci/mediafixtures.h"

#include "tests/support/testenv.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>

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

QString fixtureFolder() {
    static const QString dir = makeDir(QStringLiteral("media"));
    return dir;
}

} // namespace

QByteArray wavBytes(int lengthMs) {
    constexpr int rate = 44100;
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
    put32le(b, static_cast<quint32>(4 + 8 + smf.size() + (smf.size() & 1)));
    b.append("RMIDdata");
    put32le(b, static_cast<quint32>(smf.size()));
    b.append(smf);
    if (smf.size() & 1)
        b.append('\0');
    return b;
}

QString makeWav(const QString& name, int lengthMs) {
    const QString path = fixtureFolder() + u'/' + name;
    writeFile(path, wavBytes(lengthMs));
    return path;
}

QString makeMidi(const QString& name, int lengthMs) {
    const QString path = fixtureFolder() + u'/' + name;
    writeFile(path, name.endsWith(QLatin1String(".rmi"), Qt::CaseInsensitive)
                        ? rmiBytes(lengthMs)
                        : midiBytes(lengthMs));
    return path;
}

QString makeVideo(const QString& name, QSize size, int frames) {
    const QString path = fixtureFolder() + u'/' + name;
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("gst-launch-1.0"));
    EXPECT_FALSE(tool.isEmpty()) << "gst-launch-1.0 is missing (scripts/install-deps.sh)";
    if (tool.isEmpty())
        return {};
    QProcess p;
    p.start(tool,
            {QStringLiteral("-q"), QStringLiteral("videotestsrc"), QStringLiteral("pattern=ball"),
             QStringLiteral("num-buffers=%1").arg(frames), QStringLiteral("!"),
             QStringLiteral("video/x-raw,width=%1,height=%2,framerate=15/1")
                 .arg(size.width())
                 .arg(size.height()),
             QStringLiteral("!"), QStringLiteral("jpegenc"), QStringLiteral("!"),
             QStringLiteral("avimux"), QStringLiteral("!"), QStringLiteral("filesink"),
             QStringLiteral("location=") + path});
    const bool done = p.waitForFinished(60000) && p.exitCode() == 0;
    EXPECT_TRUE(done) << p.readAllStandardError().toStdString();
    return done ? path : QString();
}

} // namespace lmv::test
