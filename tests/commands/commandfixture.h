#pragma once
// Stand-ins for what the file commands need: a main window that keeps a file list of entry
// texts, records every call the commands make of it and fills its thumbnail page through
// the real page fill onto recording cells; dialogs that answer from a script through the
// dialogs' own OK logic; and a fixture with a fresh folder that is CurrentDirectory.

#include "common/filetype.h"
#include "common/rterror.h"
#include "lmv/core/browsesession.h"
#include "lmv/core/thumbnailfill.h"
#include "lmv/main/filecommands.h"
#include "lmv/main/frmDestDirSelect.h"
#include "lmv/main/frmRename.h"
#include "lmv/services/shfilelib.h"
#include "tests/core/recordinggrid.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <deque>
#include <gtest/gtest.h>
#include <optional>

namespace lmv::test {

class RecordingHost : public FileCommandHost {
public:
    QStringList texts;
    std::vector<bool> checks;
    bool checkBoxes = false;
    int selected = 0;
    bool singleView = true;
    bool fileSelected = true;
    int scroll = 0;
    QStringList calls;
    RecordingGrid grid{4};
    // The next calls of this kind fail with a run-time error, as many times as given.
    QString failing;
    int failures = 0;

    // The list holds the folder's files by name, nothing checked, the first selected.
    void listFolder(const QString& folder) {
        texts = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        checks.assign(static_cast<size_t>(texts.size()), false);
        selected = texts.isEmpty() ? 0 : 1;
    }
    void check(std::initializer_list<int> positions) {
        checkBoxes = true;
        for (int n : positions)
            checks.at(static_cast<size_t>(n - 1)) = true;
    }
    // What the thumbnail cells show, "" for a hidden cell.
    QStringList page() const {
        QStringList shown;
        for (const RecordingCell& c : grid.cells) {
            QString name;
            for (const QString& call : c.calls)
                if (call.startsWith(QStringLiteral("Filename=")))
                    name = call.mid(9);
            shown << (c.visible ? name : QString());
        }
        return shown;
    }
    // The calls of one kind ("ListItemRemove 2" is of kind "ListItemRemove").
    QStringList callsOf(const QString& kind) const {
        QStringList found;
        for (const QString& c : calls)
            if (c == kind || c.startsWith(kind + u' '))
                found << c;
        return found;
    }

    QWidget* window() override { return nullptr; }
    int ListCount() const override { return static_cast<int>(texts.size()); }
    QString ListItemText(int n) const override {
        valid(n);
        return texts[n - 1];
    }
    bool ListItemChecked(int n) const override {
        valid(n);
        return checks[static_cast<size_t>(n - 1)];
    }
    void setListItemChecked(int n, bool on) override {
        valid(n);
        checks[static_cast<size_t>(n - 1)] = on;
        record(QStringLiteral("setListItemChecked %1 %2").arg(n).arg(on));
    }
    void setListItemText(int n, const QString& text) override {
        valid(n);
        texts[n - 1] = text;
        record(QStringLiteral("setListItemText %1 %2").arg(n).arg(text));
    }
    void ListItemRemove(int n) override {
        valid(n);
        texts.removeAt(n - 1);
        checks.erase(checks.begin() + (n - 1));
        record(QStringLiteral("ListItemRemove %1").arg(n));
    }
    int SelectedPosition() const override { return selected; }
    bool ExistCheck() const override {
        return checkBoxes && std::find(checks.begin(), checks.end(), true) != checks.end();
    }
    void FileListSummary() override { record(QStringLiteral("FileListSummary")); }
    void FileListRefresh() override {
        record(QStringLiteral("FileListRefresh"));
        listFolder(IniData().CurrentDirectory);
    }
    void mnuViewRefresh_Click() override { record(QStringLiteral("mnuViewRefresh_Click")); }
    bool FileSelected() const override { return fileSelected; }
    void FileCommandEnable() override { record(QStringLiteral("FileCommandEnable")); }
    void FileCommandDisable() override { record(QStringLiteral("FileCommandDisable")); }
    bool SingleViewTabSelected() const override { return singleView; }
    void PlayerStopClose() override { record(QStringLiteral("PlayerStopClose")); }
    void PlayerPlay(int code, const QString& path) override {
        record(QStringLiteral("PlayerPlay %1 %2").arg(code).arg(path));
    }
    void ClipCopy(int FromMode, int Index) override {
        record(QStringLiteral("ClipCopy %1 %2").arg(FromMode).arg(Index));
    }
    int ThumbnailScrollValue() const override { return scroll; }
    void ThumbnailRebuild() override {
        record(QStringLiteral("ThumbnailRebuild"));
        ThumbnailDisp(grid, *this, scroll);
    }
    void FullDispShow(int position) override {
        record(QStringLiteral("FullDispShow %1").arg(position));
    }
    void ExecShow(const QString& text) override { record(QStringLiteral("ExecShow ") + text); }
    void StackAdd(const QString& path) override { record(QStringLiteral("StackAdd ") + path); }
    void FolderTreeApInit() override { record(QStringLiteral("FolderTreeApInit")); }
    void progressShow(int maximum) override {
        record(QStringLiteral("progressShow %1").arg(maximum));
    }
    void progressValue(int value) override {
        record(QStringLiteral("progressValue %1").arg(value));
    }
    void progressHide() override { record(QStringLiteral("progressHide")); }

private:
    void record(const QString& call) {
        calls << call;
        if (failures > 0 && (call == failing || call.startsWith(failing + u' '))) {
            --failures;
            throw RtError(err::DeviceUnavailable);
        }
    }
    void valid(int n) const {
        if (n < 1 || n > texts.size())
            throw RtError(err::IndexOutOfBounds);
    }
};

// Dialogs that answer from a script through the dialogs' own OK logic: a destination
// typed and accepted (nothing: Cancel), a rename typed (nothing: Cancel), a folder name.
class ScriptedDialogs : public CommandDialogs {
public:
    std::deque<std::optional<QString>> destinations;
    std::deque<std::optional<QString>> renames;
    std::deque<QString> folderNames;
    QStringList shown;
    // The folder the last new-folder dialog was given, and what the last rename returned.
    QString mkDirParent;
    std::optional<QString> renamed;

    std::optional<QString> DestDirSelect(QWidget* owner) override {
        shown << QStringLiteral("frmDestDirSelect");
        if (destinations.empty())
            return std::nullopt;
        const std::optional<QString> typed = destinations.front();
        destinations.pop_front();
        return typed ? frmDestDirSelect::Accept(*typed, owner) : std::nullopt;
    }
    void MkDir(QWidget*, const QString& parent) override {
        shown << QStringLiteral("frmMkDir");
        mkDirParent = parent;
        if (folderNames.empty())
            return;
        DirMake(parent, folderNames.front());
        folderNames.pop_front();
    }
    std::optional<QString> Rename(QWidget* owner, const QString& source) override {
        shown << QStringLiteral("frmRename ") + source;
        renamed.reset();
        if (renames.empty())
            return std::nullopt;
        const std::optional<QString> typed = renames.front();
        renames.pop_front();
        if (typed && frmRename::Apply(source, *typed, owner) == frmRename::Outcome::Renamed)
            renamed = typed;
        return renamed;
    }
};

// A fresh folder that is CurrentDirectory, the settings at their defaults, the list of its
// files in the host, and the scripted boxes, questions and program starts cleared.
class CommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        iniDataInit({QStringLiteral("Noto Sans CJK JP"), 9.0f});
        FileTypeDefault();
        folder = makeDir(QStringLiteral("commands")) + u'/';
        IniData().CurrentDirectory = folder;
        Session().setFullPathListMode(false);
        Session().ThumbnailPageMaxIndex = 3;
        boxes().clear();
        shellUi().clear();
        startedPrograms().clear();
        openedUrls().clear();
    }
    void TearDown() override {
        Session().setFullPathListMode(false);
        Session().ThumbnailPageMaxIndex = 0;
    }

    // Files in the folder, then the host lists them.
    void files(std::initializer_list<const char*> names) {
        for (const char* n : names)
            writeFile(folder + QString::fromUtf8(n), QByteArray(n));
        host.listFolder(folder);
    }
    QString at(const QString& name) const { return folder + name; }
    bool exists(const QString& name) const { return QFileInfo::exists(at(name)); }

    QString folder;
    RecordingHost host;
    ScriptedDialogs dialogs;
    FileCommands commands{host, dialogs};
};

} // namespace lmv::test
