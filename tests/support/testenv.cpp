#include "tests/support/testenv.h"

#include "tests/support/processstate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>

namespace lmv::test {

namespace {
QString g_root;
ui::ScriptedMessageBoxes* g_boxes = nullptr;
shell::ScriptedShellUi* g_shellUi = nullptr;
bool g_audioOutput = true;
} // namespace

NoAudioOutput::NoAudioOutput() {
    g_audioOutput = false;
}

NoAudioOutput::~NoAudioOutput() {
    g_audioOutput = true;
}

Seams testSeams() {
    Seams s;
    auto boxes = std::make_unique<ui::ScriptedMessageBoxes>();
    g_boxes = boxes.get();
    s.messageBoxes = std::move(boxes);
    auto shellUi = std::make_unique<shell::ScriptedShellUi>();
    g_shellUi = shellUi.get();
    s.shellUi = std::move(shellUi);
    s.urlOpener = [](const QUrl& url) {
        openedUrls().append(url);
        return true;
    };
    s.programStarter = [](const QString& program, const QStringList& arguments) {
        startedPrograms().append(QStringList{program} + arguments);
        return true;
    };
    s.warning = [](const QString& text) { ui::WarningBox(text); };
    s.audioOutput = [] { return g_audioOutput; };
    return s;
}

void installTestSeams(const std::function<void(Seams&)>& change) {
    Seams seams = testSeams();
    change(seams);
    installSeams(std::move(seams));
}

ui::ScriptedMessageBoxes& boxes() {
    return *g_boxes;
}

shell::ScriptedShellUi& shellUi() {
    return *g_shellUi;
}

QList<QUrl>& openedUrls() {
    static QList<QUrl> urls;
    return urls;
}

QList<QStringList>& startedPrograms() {
    static QList<QStringList> programs;
    return programs;
}

void setUpProcessEnvironment() {
    QByteArray tmpl = QDir::tempPath().toLocal8Bit() + "/lmvtest-XXXXXX";
    if (!::mkdtemp(tmpl.data()))
        throw std::runtime_error("cannot make the test folder");
    g_root = QFile::decodeName(tmpl);
    const auto sub = [](const char* name) {
        const QString p = g_root + u'/' + QLatin1String(name);
        QDir().mkpath(p);
        return p.toLocal8Bit();
    };
    qputenv("HOME", sub("home"));
    qputenv("XDG_CONFIG_HOME", sub("home/.config"));
    qputenv("XDG_DATA_HOME", sub("home/.local/share"));
    qputenv("XDG_CACHE_HOME", sub("home/.cache"));
    qputenv("XDG_RUNTIME_DIR", sub("runtime"));
    ::chmod(qgetenv("XDG_RUNTIME_DIR").constData(), 0700);
    qputenv("LMV_HOME", sub("app"));
    qputenv("LMV_REGISTRY", (g_root + QStringLiteral("/registry")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    resetBeforeEveryTest();
}

void tearDownProcessEnvironment() {
    if (!g_root.isEmpty() && qEnvironmentVariableIsEmpty("LMV_KEEP_TEST_ROOT")) {
        std::error_code ec; // names of any bytes; what cannot go (a mount) stays
        std::filesystem::remove_all(QFile::encodeName(g_root).toStdString(), ec);
    }
}

QString root() {
    return g_root;
}
QString home() {
    return g_root + QStringLiteral("/home");
}
QString appDir() {
    return g_root + QStringLiteral("/app");
}
QString registryPath() {
    return g_root + QStringLiteral("/registry");
}
QString binDir() {
    const QString env = qEnvironmentVariable("LMV_BIN_DIR");
    if (!env.isEmpty())
        return env;
    // Run by hand: the build's bin folder beside tests-bin.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"));
}

QString makeDir(const QString& name) {
    const QString p = g_root + QStringLiteral("/fixtures/") + name;
    QDir(p).removeRecursively();
    QDir().mkpath(p);
    return p;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write a fixture file");
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace lmv::test
