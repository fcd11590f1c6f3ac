#include "lmv/core/browsesession.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace lmv {

namespace {

// The owners alive, in the order they were made: the newest is the process's owner. An
// owner that ends before a newer one leaves the list wherever it stands in it, so that the
// process's owner is always one that is alive.
std::vector<BrowseSession*>& liveOwners() {
    static std::vector<BrowseSession*> owners;
    return owners;
}

// Gives value its new state; true when that differs from the one before.
template <typename T> bool changeTo(T& value, T to) {
    if (value == to)
        return false;
    value = to;
    return true;
}

} // namespace

BrowseSession::BrowseSession() : CacheTable(CacheTableRows) {
    liveOwners().push_back(this);
}

BrowseSession::~BrowseSession() {
    std::erase(liveOwners(), this);
}

void BrowseSession::EnterFolder(const QString& folder, FolderEntry how) {
    IniData.CurrentDirectory = folder;
    emit folderChanged(folder, how);
}

void BrowseSession::setFullPathListMode(bool on) {
    fullPathListMode_ = on;
}

void BrowseSession::setFileSelected(bool on) {
    fileSelected_ = on;
}

void BrowseSession::setImageSelected(bool on) {
    imageSelected_ = on;
}

void BrowseSession::setGridPage(int first) {
    if (changeTo(gridPage_, first))
        emit gridPageChanged(first);
}

void BrowseSession::setWalkRunning(bool on) {
    if (changeTo(walkRunning_, on))
        emit walkChanged(on);
}

BrowseSession& Session() {
    if (!liveOwners().empty())
        return *liveOwners().back();
    // The program's owner, made at its first use and kept until the process ends.
    static const auto owner = std::make_unique<BrowseSession>();
    return *owner;
}

void iniDataInit(const TextFontDefault& textFont) {
    iniDataInit(Session().IniData, Session().IniFile, textFont);
}

QStringList iniFileLoad() {
    return iniFileLoad(Session().IniData, Session().IniFile);
}

bool iniFileSave() {
    return iniFileSave(Session().IniData, Session().IniFile);
}

QStringList iniFileLines() {
    return iniFileLines(Session().IniData, Session().IniFile);
}

} // namespace lmv
