#include "tests/support/processstate.h"

#include "common/filetype.h"
#include "platform/registry/registry.h"
#include "tests/support/testroot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace lmv::test {

namespace {

std::vector<std::function<void()>>& layerResets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

std::vector<std::function<void()>>& doublesResets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

// What the process had when the first test started.
struct Baseline {
    QString currentFolder;
    QProcessEnvironment environment;
    std::optional<QByteArray> registryStore; // nothing when there was no store
};

std::optional<Baseline>& baseline() {
    static std::optional<Baseline> b;
    return b;
}

void takeBaseline() {
    Baseline b;
    b.currentFolder = QDir::currentPath();
    b.environment = QProcessEnvironment::systemEnvironment();
    QFile store(reg::storePath());
    if (store.open(QIODevice::ReadOnly))
        b.registryStore = store.readAll();
    baseline() = std::move(b);
}

void restoreEnvironment(const QProcessEnvironment& wanted) {
    const QProcessEnvironment now = QProcessEnvironment::systemEnvironment();
    for (const QString& name : now.keys())
        if (!wanted.contains(name))
            qunsetenv(name.toLocal8Bit().constData());
    for (const QString& name : wanted.keys())
        if (now.value(name) != wanted.value(name))
            qputenv(name.toLocal8Bit().constData(), wanted.value(name).toLocal8Bit());
}

void restoreRegistryStore(const std::optional<QByteArray>& content) {
    const QString path = reg::storePath();
    if (!content) {
        QFile::remove(path);
        return;
    }
    if (readFile(path) != *content)
        writeFile(path, *content);
}

// Empties a folder, whatever its entries are named.
void emptyFolder(const QString& folder) {
    std::error_code ec;
    const std::filesystem::path dir(QFile::encodeName(folder).toStdString());
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        std::filesystem::remove_all(entry.path(), ec);
}

class ResetBeforeEachTest : public ::testing::EmptyTestEventListener {
public:
    void OnEnvironmentsSetUpEnd(const ::testing::UnitTest&) override { takeBaseline(); }
    void OnTestStart(const ::testing::TestInfo&) override { ResetProcessState(); }
};

} // namespace

void addStateReset(std::function<void()> reset) {
    layerResets().push_back(std::move(reset));
}

void addDoublesReset(std::function<void()> reset) {
    doublesResets().push_back(std::move(reset));
}

void resetBeforeEveryTest() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachTest);
}

void ResetProcessState() {
    // The test doubles afresh, first: a double that the last test installed (and that may
    // refer to that test's own objects) goes with it.
    for (const auto& reset : doublesResets())
        reset();
    for (const auto& reset : layerResets())
        reset();
    // Windows closed or unloaded by a test go now, not in the middle of the next one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FileTypeMaxIndex = -1;
    if (!baseline())
        takeBaseline();
    restoreEnvironment(baseline()->environment);
    QDir::setCurrent(baseline()->currentFolder);
    emptyFolder(appDir());
    restoreRegistryStore(baseline()->registryStore);
}

} // namespace lmv::test
