#pragma once
// The stack window's tests: a recording stand-in for the main window, a scripted save
// dialog, and a fresh folder per test with the settings the window reads.

#include "lmv/core/browsesession.h"
#include "lmv/windows/savedialog.h"
#include "lmv/windows/stackhost.h"
#include "tests/support/testenv.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

namespace lmv::test {

// The main window as the stack window sees it: every call is written down.
class RecordingStackHost : public StackHost {
public:
    void progressShow(int maximum) override { calls << QStringLiteral("show:%1").arg(maximum); }
    void progressValue(int value) override { calls << QStringLiteral("value:%1").arg(value); }
    void progressHide() override { calls << QStringLiteral("hide"); }
    void PlayStop() override { calls << QStringLiteral("PlayStop"); }
    void FolderTreeApInit() override { calls << QStringLiteral("ApInit"); }
    std::optional<QString> DestDirSelect(QWidget*) override {
        calls << QStringLiteral("DestDirSelect");
        return dest;
    }

    // The chooser's answer: a folder ending with "/", or nothing for Cancel.
    std::optional<QString> dest;
    QStringList calls;
};

class StackTest : public ::testing::Test {
protected:
    void SetUp() override {
        boxes().clear();
        shellUi().clear();
        IniData().StackTop = 0;
        IniData().StackLeft = 0;
        IniData().StackHeight = 4000;
        IniData().StackWidth = 6000;
        IniData().DustBoxMode = false;
        dir = makeDir(
            QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        previousSave_ = setSaveDialogRunner([this](QWidget*, const SaveFileDialog& d) {
            saveAsked.push_back(d);
            return saveAnswer;
        });
    }
    void TearDown() override {
        setSaveDialogRunner(std::move(previousSave_));
        shellUi().onUpdate({});
    }

    QString at(const QString& rel) const { return dir + u'/' + rel; }
    void write(const QString& rel, const QByteArray& bytes) const { writeFile(at(rel), bytes); }
    QByteArray read(const QString& rel) const { return readFile(at(rel)); }

    QString dir;
    RecordingStackHost host;
    // The save dialog's answer (empty: cancelled) and what it was shown with.
    QString saveAnswer;
    std::vector<SaveFileDialog> saveAsked;

private:
    SaveDialogRunner previousSave_;
};

} // namespace lmv::test
