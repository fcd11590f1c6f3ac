// The end of the session as a real process sees it: the built program (and the program
// with a question open) is sent SIGTERM or SIGHUP and must save its run's state and end.
#include "common/textfile.h"
#include "tests/support/testenv.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>

using namespace lmv;

namespace {

// Waits (polling) until ready() holds; false after a generous minute.
bool waitFor(const std::function<bool()>& ready) {
    const QDeadlineTimer deadline(60000);
    while (!ready()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

struct ChildRun {
    QString program;
    QString home; // its program folder
    QString folder;
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();

    QString file(const char* name) const { return home + u'/' + QLatin1String(name); }

    void start(const QString& path, const QString& name) {
        program = path;
        home = test::makeDir(name + QStringLiteral("-home"));
        folder = test::makeDir(name + QStringLiteral("-shown"));
        test::writeFile(file("NOSPLASH"), {});
        test::writeFile(file("LMV.QLT"), "/kept/\r\n");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LMV_HOME"), home);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("LMV_PROBE_OUT"), home + QStringLiteral("/probe"));
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start(program, {folder});
    }

    // Sends the signal and waits up to ten seconds for the end.
    bool endWith(int signal) {
        ::kill(static_cast<pid_t>(process->processId()), signal);
        return process->waitForFinished(10000);
    }

    void expectTheRunSaved() const {
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process->exitCode(), 0);
        const QStringList ini = readTextLines(file("LMV.INI")).lines;
        EXPECT_EQ(ini.size(), 61);
        EXPECT_TRUE(ini.contains("CurrentDirectory=" + folder + u'/'));
        EXPECT_EQ(test::readFile(file("LMV.QLT")), QByteArray("/kept/\r\n"));
        EXPECT_TRUE(QFileInfo::exists(file("LMV.CTB")));
        EXPECT_TRUE(QFileInfo::exists(file("LMV.EXT")));
    }
};

} // namespace

TEST(SessionEnd, TheProgramSavesItsRunAndEndsOnSigtermAndSighup) {
    for (const int signal : {SIGTERM, SIGHUP}) {
        ChildRun run;
        run.start(test::binDir() + QStringLiteral("/lmv"), QStringLiteral("lmv-%1").arg(signal));
        ASSERT_TRUE(run.process->waitForStarted()) << signal;
        // The catalog folder is made during the start-up, well after the signals are heard.
        ASSERT_TRUE(waitFor([&] { return QFileInfo(run.file("Cache")).isDir(); })) << signal;
        ASSERT_TRUE(run.endWith(signal)) << signal;
        run.expectTheRunSaved();
    }
}

TEST(SessionEnd, AQuestionOnTheScreenIsAnsweredNoAndTheRunIsSaved) {
    ChildRun run;
    run.start(QCoreApplication::applicationDirPath() + QStringLiteral("/sessionend_probe"),
              QStringLiteral("probe"));
    ASSERT_TRUE(run.process->waitForStarted());
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(run.home + QStringLiteral("/probe.up")); }));
    ASSERT_TRUE(run.endWith(SIGTERM));
    run.expectTheRunSaved();
    EXPECT_EQ(test::readFile(run.home + QStringLiteral("/probe.answer")), QByteArray("7"));
}
