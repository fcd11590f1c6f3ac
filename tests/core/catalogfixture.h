/*
 * Supplies the fixture for tests that watch catalog images being shown and saved. SetUp resets the
 * index and makes a picture folder the current one, and giveEntry can then put that folder into
 * the index. The string helpers build the texts that a test compares with the calls a cell has
 * recorded, so their wording and order must match what is recorded there.
 */
#pragma once
// The common set-up of the catalog tests: a fresh catalog index and folder, a picture
// folder that is CurrentDirectory, and the calls a cell is expected to receive.

#include "common/filetype.h"
#include "lmv/core/browsesession.h"
#include "lmv/core/cachetable.h"
#include "tests/core/recordinggrid.h"
#include "tests/support/testroot.h"

#include <QFile>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace lmv::test {

inline constexpr time_t kPictureTime = 1'000'000'000;

// The times are set after the write, because writing would move the modification time to the
// present.
inline void writeAt(const QString& path, time_t when) {
    test::writeFile(path, "x");
    const timespec times[2] = {{when, 0}, {when, 0}};
    ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
}

class CatalogFixture : public ::testing::Test {
protected:
    void SetUp() override {
        iniDataInit({QStringLiteral("Noto Sans CJK JP"), 9.0f});
        FileTypeDefault();
        std::fill(CacheTable().begin(), CacheTable().end(), CacheEntry{});
        IniData().CachePath = test::makeDir(QStringLiteral("catalog")) + u'/';
        CacheTableInit();
        folder = test::makeDir(QStringLiteral("pictures")) + u'/';
        IniData().CurrentDirectory = folder;
        // The mode belongs to the session, which outlives a single test, so it is switched off
        // here and again in TearDown.
        Session().setFullPathListMode(false);
        Session().ThumbnailPageMaxIndex = 0;
    }
    void TearDown() override { Session().setFullPathListMode(false); }

    // The folder's entry at index 1 with prefix 0007 (entry 0 is the empty one).
    void giveEntry() {
        IniData().CacheMaxIndex = 1;
        // Matches the prefix given below, so a further new folder would be numbered from 0008 on.
        IniData().CachePrefix = 7;
        CacheTable()[1] = {folder, QStringLiteral("0007"), 0};
    }
    QString catalogName(const QString& prefix, const QString& text) const {
        return IniData().CachePath + prefix + text + QStringLiteral(".cch");
    }
    QStringList direct(const QString& path, int code = 0) const {
        return {QStringLiteral("CacheMode=False"), QStringLiteral("ExtentionType=%1").arg(code),
                QStringLiteral("Filename=") + path};
    }
    QStringList fromCatalog(const QString& catalog, const QString& path) const {
        return {QStringLiteral("CacheMode=True"), QStringLiteral("CacheFileName=") + catalog,
                QStringLiteral("ExtentionType=0"), QStringLiteral("Filename=") + path};
    }
    static QString save(const QString& catalog) { return catalog + QStringLiteral(",3"); }

    QString folder;
};

} // namespace lmv::test
