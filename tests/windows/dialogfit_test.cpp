// The settings windows, the toolkit's file dialogs and the full-size view on a 1600 x 900 screen at
// the normal scale and at 1.5 times with 144 dpi fonts, each shown by a process of its own started
// on that screen (dialogfit_probe): every window with its frame lies within the screen's free room,
// and none of its controls is cut off by the window's edge.
#include "tests/support/testenv.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRect>
#include <gtest/gtest.h>

using namespace lmv;

namespace {

struct Shown {
    QString name;
    QRect frame;
    QRect room;
    QStringList cut;
};

QRect rectAt(const QStringList& words, int first) {
    return {words[first].toInt(), words[first + 1].toInt(), words[first + 2].toInt(),
            words[first + 3].toInt()};
}

// Runs the probe on an offscreen screen of 1600 x 900 pixels with frames around windows.
QList<Shown> showAll(const char* scale, const char* fontDpi) {
    const QString config = test::root() + QStringLiteral("/screen-%1.json").arg(scale);
    test::writeFile(config, R"({"synchronousWindowSystemEvents": false,
        "windowFrameMargins": true,
        "screens": [{"name": "screen", "x": 0, "y": 0, "width": 1600, "height": 900,
                     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QLatin1String(scale));
    env.insert(QStringLiteral("QT_FONT_DPI"), QLatin1String(fontDpi));
    env.insert(QStringLiteral("LMV_BIN_DIR"), test::binDir());
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(QCoreApplication::applicationDirPath() + QStringLiteral("/dialogfit_probe"), {});
    EXPECT_TRUE(probe.waitForFinished(60000));
    EXPECT_EQ(probe.exitCode(), 0);
    QList<Shown> shown;
    for (const QByteArray& line : probe.readAllStandardOutput().split('\n')) {
        const QStringList words = QString::fromUtf8(line).split(u' ', Qt::SkipEmptyParts);
        if (words.size() >= 9)
            shown.append({words[0], rectAt(words, 1), rectAt(words, 5), words.mid(9)});
    }
    return shown;
}

} // namespace

TEST(DialogFit, EverySettingsWindowFitsTheScreenWithItsFrameAndShowsAllItsControls) {
    const struct {
        const char* scale;
        const char* fontDpi;
    } screens[] = {{"1", "96"}, {"1.5", "144"}};
    for (const auto& s : screens) {
        const QList<Shown> shown = showAll(s.scale, s.fontDpi);
        ASSERT_EQ(shown.size(), 18) << s.scale;
        for (const Shown& w : shown) {
            EXPECT_TRUE(w.room.contains(w.frame))
                << s.scale << " " << w.name.toStdString() << " frame " << w.frame.width() << "x"
                << w.frame.height() << " at " << w.frame.x() << "," << w.frame.y();
            EXPECT_EQ(w.cut, QStringList()) << s.scale << " " << w.name.toStdString();
        }
    }
}
