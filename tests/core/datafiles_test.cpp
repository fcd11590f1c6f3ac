// The data files that the program reads line by line and writes back at exit (LMV.INI,
// LMV.EXT, LMV.CTB), each through its own reader and writer.
#include "common/filetype.h"
#include "common/textfile.h"
#include "common/warning.h"
#include "lmv/core/browsesession.h"
#include "lmv/core/cachetable.h"
#include "tests/support/testroot.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

using namespace lmv;

namespace {

// One data file with its reader and writer as the start-up and the exit run them.
struct DataFile {
    const char* name;
    // Reads the file; returns the warnings the start-up shows.
    std::function<QStringList()> load;
    std::function<bool()> save;
};

QString pathOf(const char* name) {
    return DataFilePath(QLatin1String(name));
}

// The warning boxes of the helpers, as the window would show them.
QStringList& shownWarnings() {
    static QStringList shown;
    return shown;
}

QStringList loadExt() {
    shownWarnings().clear();
    const WarningHandler before =
        setWarningHandler([](const QString& text) { shownWarnings().append(text); });
    FileTypeLoad(pathOf("LMV.EXT"));
    setWarningHandler(before);
    return shownWarnings();
}

QStringList loadCtb() {
    const std::optional<QString> warning = CacheTableLoad();
    return warning ? QStringList{*warning} : QStringList{};
}

const DataFile kIni{"LMV.INI", [] { return iniFileLoad(); }, [] { return iniFileSave(); }};
const DataFile kExt{"LMV.EXT", loadExt, [] { return FileTypeSave(pathOf("LMV.EXT")); }};
const DataFile kCtb{"LMV.CTB", loadCtb, [] { return CacheTableSave(); }};

class DataFiles : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* f : {"LMV.INI", "LMV.EXT", "LMV.CTB"})
            QFile::remove(pathOf(f));
        iniDataInit({QStringLiteral("Noto Sans CJK JP"), 9.0f});
        std::fill(CacheTable().begin(), CacheTable().end(), CacheEntry{});
        IniData().CachePath = test::makeDir(QStringLiteral("catalog")) + u'/';
        CacheTableInit();
    }
};

} // namespace

// A name in another encoding (a path setting, an extension, a catalogued folder) keeps naming
// what it named: its line goes back as the bytes it came as, while the program leaves it as
// read. A line the program changed is written as UTF-8.
TEST_F(DataFiles, LinesThatAreNotUtf8GoBackByteForByte) {
    const struct {
        const char* name;
        const DataFile& file;
        QByteArray content;
        std::function<void()> change; // what the program changes between reading and writing
        QByteArray kept;              // a line the written file holds as it is
        QByteArray gone;              // a line it no longer holds
    } cases[] = {
        {"a path setting",
         kIni,
         "FileKanriAp=/opt/f\xe9/fm\x82\xa0\r\nCinemaTimer= 7 \r\n",
         {},
         "FileKanriAp=/opt/f\xe9/fm\x82\xa0\r\n",
         {}},
        {"a setting read twice keeps its last line",
         kIni,
         "ExtViewerAp=/a\xff\r\nExtViewerAp=/a\xfe\r\n",
         {},
         "ExtViewerAp=/a\xfe\r\n",
         "ExtViewerAp=/a\xff"},
        {"an external command",
         kIni,
         "Execute 0=/opt/\xb0\xea/view\r\n",
         {},
         "Execute 0=/opt/\xb0\xea/view\r\n",
         {}},
        {"a folder setting without its separator",
         kIni,
         "OutDirectory=/data/\xe9t\xe9\r\n",
         {},
         "OutDirectory=/data/\xe9t\xe9\r\n",
         {}},
        {"a path setting the program changed", kIni, "FileKanriAp=/opt/f\xe9/fm\r\n",
         [] { IniData().FileKanriAp = QStringLiteral("/usr/bin/fm"); },
         "FileKanriAp=/usr/bin/fm\r\n", "FileKanriAp=/opt/f\xe9"},
        {"an extension", kExt, "J\xffG,0\r\nPNG, 0 \r\n", {}, "J\xffG,0\r\nPNG, 0 \r\n", {}},
        {"two extensions that read alike",
         kExt,
         "A\xff, 0 \r\nA\xfe, 0 \r\n",
         {},
         "A\xff, 0 \r\nA\xfe, 0 \r\n",
         {}},
        {"a catalogued folder",
         kCtb,
         "/pics/\xe9t\xe9/,0001, 0 \r\n/b/,0002, 0 \r\n",
         {},
         "/pics/\xe9t\xe9/,0001, 0 \r\n/b/,0002, 0 \r\n",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        test::writeFile(pathOf(c.file.name), c.content);
        EXPECT_EQ(c.file.load(), QStringList{});
        if (c.change)
            c.change();
        ASSERT_TRUE(c.file.save());
        const QByteArray written = test::readFile(pathOf(c.file.name));
        EXPECT_TRUE(written.contains(c.kept)) << written.toStdString();
        if (!c.gone.isEmpty()) {
            EXPECT_FALSE(written.contains(c.gone)) << written.toStdString();
        }
    }
}

// A line that cannot be read costs only itself: the lines after it are taken, and the one
// box names the file, its path and the line.
TEST_F(DataFiles, ABadLineIsPassedOverAndNamedWithItsFileAndNumber) {
    const struct {
        const DataFile& file;
        QByteArray content;
        const char* where; // the file's name and the first bad line, as the box names them
        const char* cause; // what the box says is wrong with it
        std::function<bool()> restTaken;
    } cases[] = {
        {kIni, "CinemaTimer= 3 \r\nCurrentMode= 70000 \r\nDirQuickMode=yes\r\nCachePrefix= 42 \r\n",
         "LMV.INI の 2 行目ほか 1 行", "CurrentMode の値「 70000 」は範囲を超えています。",
         [] { return IniData().CinemaTimer == 3 && IniData().CachePrefix == 42; }},
        {kExt, "JPG, 0 \r\nBIG, 70000\r\nPNG, 7 \r\n", "LMV.EXT の 2 行目",
         "BIG の値「 70000」は範囲を超えています。",
         [] { return FileTypeMaxIndex == 1 && FileTypeGet(QStringLiteral("a.png")) == 7; }},
        {kCtb, "/a/,0001, 0 \r\n/b/,0002, 99999 \r\n/c/,0003, 0 \r\n/d/,0004, 0 \r\n",
         "LMV.CTB の 2 行目", "削除フラグの値「 99999 」は範囲を超えています。",
         [] {
             return IniData().CacheMaxIndex == 2 && CacheTableFind(QStringLiteral("/d/")) == 2 &&
                    CacheTableFind(QStringLiteral("/b/")) == -1;
         }},
        {kCtb, "/a/,0001, 0 \r\n\r\n/b/\r\n/c/,0003, 0 \r\n", "LMV.CTB の 3 行目",
         "フォルダー、番号、削除フラグの 3 項目がそろっていません。",
         [] { return CacheTableFind(QStringLiteral("/c/")) == 1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        SetUp();
        test::writeFile(pathOf(c.file.name), c.content);
        const QStringList warnings = c.file.load();
        ASSERT_EQ(warnings.size(), 1);
        const QStringList lines = warnings[0].split(u'\r');
        ASSERT_GE(lines.size(), 3);
        EXPECT_TRUE(lines[0].startsWith(QString::fromUtf8(c.where))) << lines[0].toStdString();
        EXPECT_EQ(lines[1], pathOf(c.file.name));
        EXPECT_TRUE(lines[2].endsWith(QString::fromUtf8(c.cause))) << lines[2].toStdString();
        EXPECT_TRUE(c.restTaken());
    }
}
