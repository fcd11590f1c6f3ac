/*
 * Puts generated media files into one folder, made on first use, and gives back their paths. Sound
 * files come straight from the byte builders. The video comes from a child process, so it needs
 * that program and its plugins on the machine. The same name gives the same path again.
 */
#include "tests/mci/mediafixtures.h"

#include "tests/support/testenv.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace lmv::test {

namespace {

QString fixtureFolder() {
    static const QString dir = makeDir(QStringLiteral("media"));
    return dir;
}

} // namespace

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
    // EXPECT_FALSE records the failure but lets the function go on, so this return keeps a process
    // from being started with an empty program name.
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
    // A process that does not start, or still runs after 60 seconds, fails here as a bad exit code
    // does. 30 frames make a video of 2 seconds.
    const bool done = p.waitForFinished(60000) && p.exitCode() == 0;
    EXPECT_TRUE(done) << p.readAllStandardError().toStdString();
    return done ? path : QString();
}

} // namespace lmv::test
