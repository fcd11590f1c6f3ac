/*
 * Checks how the settings record gets its defaults, is read from LMV.INI and is written back, down
 * to the bytes of the file. The fixture deletes the file and resets the record with iniDataInit;
 * load() writes given content, reads it over the record and keeps the returned warnings, while
 * savedLines() saves the record and reads the file back. IniData() is shared by the tests, and a
 * load changes only what its lines name, so tables that need fresh defaults call SetUp() again for
 * each case. The default font and the step into the saved folder are tested apart from the
 * fixture.
 */
#include "common/textfile.h"
#include "lmv/core/browsesession.h"
#include "tests/support/localescope.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFontDatabase>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

using namespace lmv;

namespace {

class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        QFile::remove(iniPath());
        // A test may leave a folder at this path, which QFile::remove cannot delete, so both kinds
        // are cleared.
        QDir(iniPath()).removeRecursively();
        // A fixed font gives the TextFontName and TextFontSize lines a known text, whatever fonts
        // the machine has.
        iniDataInit({QStringLiteral("Noto Sans CJK JP"), 9.0f});
        warnings().clear();
    }
    // The warnings of the last load, for the window to show.
    static QStringList& warnings() {
        // Lives on between tests, which is why SetUp() clears it.
        static QStringList shown;
        return shown;
    }
    static QString iniPath() { return DataFilePath(QStringLiteral("LMV.INI")); }
    // Reads on top of the record as it stands: a key absent from the content keeps its present
    // value.
    static void load(const QByteArray& content) {
        test::writeFile(iniPath(), content);
        warnings() = iniFileLoad();
    }
    // EXPECT and not ASSERT, because ASSERT can only be used in functions returning void. After a
    // failed save the lines are those of whatever file is there.
    static QStringList savedLines() {
        EXPECT_TRUE(iniFileSave());
        return readTextLines(iniPath()).lines;
    }
    static size_t boxCount() { return static_cast<size_t>(warnings().size()); }
};

} // namespace

TEST_F(Settings, NoFileGivesDefaultsSilentlyAndSixtyOneLines) {
    warnings() = iniFileLoad();
    EXPECT_EQ(boxCount(), 0u);
    EXPECT_EQ(IniData().CurrentMode, 8);
    EXPECT_EQ(IniData().SplitterMain, 3000);
    EXPECT_EQ(IniData().DirImageType, 1);
    EXPECT_TRUE(IniData().DustBoxMode);
    EXPECT_EQ(IniData().OutFormat, QStringLiteral("JPEG"));
    EXPECT_EQ(IniData().CachePath, test::appDir() + QStringLiteral("/Cache/"));
    EXPECT_TRUE(IniData().CurrentDirectory.endsWith(u'/'));
    EXPECT_GT(IniData().MainWidth, 0);

    const QStringList lines = savedLines();
    // The section line and 60 key lines. Empty Execute and DestDir slots write no line, so filled
    // ones raise the count. ASSERT stops the test before a shorter list is indexed.
    ASSERT_EQ(lines.size(), 61);
    EXPECT_EQ(lines[0], QStringLiteral("[Lumivue]"));
    // A number that is not negative is written between two blanks, while texts and Booleans follow
    // the equals sign directly.
    EXPECT_EQ(lines[5], QStringLiteral("SplitterMain= 3000 "));
    EXPECT_EQ(lines[9], QStringLiteral("DirQuickMode=False"));
    EXPECT_EQ(lines[43], QStringLiteral("ContrastLevel= 0 "));
    EXPECT_EQ(lines[44], QStringLiteral("TextFontSize= 9 "));
    EXPECT_EQ(lines[45], QStringLiteral("TextFontName=Noto Sans CJK JP"));
    EXPECT_EQ(lines[60], QStringLiteral("Gif2HtmlMode=False"));
    // As many CRLF pairs as lines, so the last line is ended too.
    EXPECT_EQ(test::readFile(iniPath()).count("\r\n"), 61);
}

// Numbers round a half to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Text without digits
// reads as 0 without a warning for CurrentMode, while 70000, 10 and -1 are refused with a warning
// and leave the default 8.
TEST_F(Settings, ReadingTable) {
    // Keys must match whole and in case, so CacheModeX and cachemode change nothing. "Execute 10"
    // must not land in slot 1 by its first digit. Texts keep their trailing blanks. The last
    // column is the number of warnings expected.
    const struct {
        const char* line;
        std::function<bool()> check;
        size_t boxes;
    } cases[] = {
        {"CurrentMode= 2 ", [] { return IniData().CurrentMode == 2; }, 0},
        {"CurrentMode=2.5", [] { return IniData().CurrentMode == 2; }, 0},
        {"CurrentMode=3.5", [] { return IniData().CurrentMode == 4; }, 0},
        {"CurrentMode=abc", [] { return IniData().CurrentMode == 0; }, 0},
        {"CurrentMode= 70000", [] { return IniData().CurrentMode == 8; }, 1},
        // a filter the file list does not have: the default, with the load's warning
        {"CurrentMode= 10 ", [] { return IniData().CurrentMode == 8; }, 1},
        {"CurrentMode=-1 ", [] { return IniData().CurrentMode == 8; }, 1},
        {"CurrentMode= 9 ", [] { return IniData().CurrentMode == 9; }, 0},
        {"DirQuickMode=yes", [] { return !IniData().DirQuickMode; }, 1},
        {"DirQuickMode=1", [] { return IniData().DirQuickMode; }, 0},
        {"DirQuickMode=false", [] { return !IniData().DirQuickMode; }, 0},
        {"DirQuickMode=TRUE", [] { return IniData().DirQuickMode; }, 0},
        {"DirImageType=x", [] { return IniData().DirImageType == 1; }, 1},
        {"DirImageType= 0 ", [] { return IniData().DirImageType == 0; }, 0},
        {"TextFontSize= 10.5 ", [] { return IniData().TextFontSize == 10.5f; }, 0},
        {"FileKanriAp=/usr/bin/filer  ",
         [] { return IniData().FileKanriAp == QStringLiteral("/usr/bin/filer  "); }, 0},
        {"Execute 10=x", [] { return IniData().ExecuteList[1].isEmpty(); }, 0},
        {"Execute 3=/opt/tool",
         [] { return IniData().ExecuteList[3] == QStringLiteral("/opt/tool"); }, 0},
        {"MainTop=-120", [] { return IniData().MainTop == -120; }, 0},
        {"CacheModeX=False", [] { return IniData().CacheMode; }, 0},
        {"cachemode=False", [] { return IniData().CacheMode; }, 0},
        {"CacheMode=False", [] { return !IniData().CacheMode; }, 0},
    };
    for (const auto& c : cases) {
        // Puts the defaults back, so that no case passes on a value left by the one before.
        SetUp();
        load(QByteArray(c.line) + "\r\n");
        EXPECT_TRUE(c.check()) << c.line;
        EXPECT_EQ(boxCount(), c.boxes) << c.line;
    }
}

TEST_F(Settings, ABadLineWarnsOnceAndTheLinesAfterItAreStillRead) {
    load("CurrentMode= 70000 \r\nDirQuickMode=yes\r\nExecute 0=/usr/bin/viewer\r\n"
         "CachePrefix= 42 \r\n");
    // Two of the four lines are bad, yet the load gives one warning; the good lines behind them
    // are still taken.
    EXPECT_EQ(boxCount(), 1u);
    EXPECT_FALSE(warnings()[0].isEmpty());
    EXPECT_EQ(IniData().ExecuteList[0], QStringLiteral("/usr/bin/viewer"));
    EXPECT_EQ(IniData().CachePrefix, 42);
}

TEST_F(Settings, DestDirSlotsFollowTheLastLineRead) {
    load("DestDir 0=/a/\r\nDestDir 1=/b/\r\nDestDir 5=/f/\r\n");
    // The last line read fills slot 5, so the count becomes 6; slots 2 to 4 lie inside it and stay
    // empty.
    EXPECT_EQ(IniData().DestDirCount, 6);
    EXPECT_TRUE(IniData().DestDirList[2].isEmpty());
    const QStringList lines = savedLines();
    EXPECT_EQ(lines.filter(QStringLiteral("DestDir ")),
              QStringList({QStringLiteral("DestDir 0=/a/"), QStringLiteral("DestDir 1=/b/"),
                           QStringLiteral("DestDir 5=/f/")}));
    // 61 lines plus the three filled slots. They take positions 44 to 46 and push TextFontSize
    // from 44 to 47.
    EXPECT_EQ(lines.size(), 64);
    // They stand after ContrastLevel and before TextFontSize.
    EXPECT_EQ(lines.indexOf(QStringLiteral("DestDir 0=/a/")), 44);
    EXPECT_EQ(lines[47], QStringLiteral("TextFontSize= 9 "));
}

TEST_F(Settings, WritingForms) {
    // The minus sign takes the place of the leading blank: "=-10 " against "= 1620 ".
    IniData().SaturationLevel = -10;
    IniData().MainTop = 1620;
    IniData().DestDirList[0] = QStringLiteral("/x/");
    // Slot 0 holds a text, but with a count of 0 it lies outside the list and must not be written.
    IniData().DestDirCount = 0;
    IniData().ExecuteList[0] = QStringLiteral("/opt/viewer");
    const QStringList lines = savedLines();
    EXPECT_TRUE(lines.contains(QStringLiteral("SaturationLevel=-10 ")));
    EXPECT_TRUE(lines.contains(QStringLiteral("MainTop= 1620 ")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Execute 0=/opt/viewer")));
    EXPECT_TRUE(lines.filter(QStringLiteral("DestDir")).isEmpty());
}

TEST_F(Settings, DuplicateKeysTakeTheLaterLine) {
    load("CinemaTimer= 3 \r\nCinemaTimer= 7 \r\n");
    EXPECT_EQ(IniData().CinemaTimer, 7);
}

TEST_F(Settings, FoldersGetTheirSeparatorAndAMissingCurrentFolderIsIgnored) {
    const QString dir = test::makeDir(QStringLiteral("cur"));
    const QString before = QDir::currentPath();
    const QString old = IniData().CurrentDirectory;
    // The folder does not exist, so the record keeps its old value, and loading does not change
    // the process's current folder.
    load(("CurrentDirectory=" + dir + "/missing\r\n").toUtf8());
    EXPECT_EQ(IniData().CurrentDirectory, old);
    EXPECT_EQ(QDir::currentPath(), before);

    load(("CurrentDirectory=" + dir + "\r\nCachePath=" + dir + "/cache\r\nOutDirectory=" + dir +
          "\r\n")
             .toUtf8());
    EXPECT_EQ(IniData().CurrentDirectory, dir + u'/');
    EXPECT_EQ(IniData().CachePath, dir + QStringLiteral("/cache/"));
    EXPECT_EQ(IniData().OutDirectory, dir + u'/');
    // Loading even an existing folder only records it; entering it is left to CurrentDirRestore.
    EXPECT_EQ(QDir::currentPath(), before);

    // An empty folder value keeps the default rather than becoming the root folder.
    const QString defaultCache = IniData().CachePath;
    SetUp();
    load("CachePath=\r\n");
    EXPECT_EQ(IniData().CachePath, test::appDir() + QStringLiteral("/Cache/"));
    (void)defaultCache;
}

TEST_F(Settings, RoundTripKeepsEveryValue) {
    IniData().MainTop = -300;
    IniData().CurrentMode = 9;
    IniData().TextFontSize = 10.5f;
    IniData().FlistCheckMode = false;
    IniData().OutFormat = QStringLiteral("TIFF");
    IniData().FileKanriAp = QStringLiteral("/usr/bin/日本語 ツール");
    IniData().ExecuteList[9] = QStringLiteral("/bin/nine");
    IniData().DestDirList[1] = QStringLiteral("/dest/");
    // Slot 0 is empty and gets no line. Reading slot 1 alone has to bring the count back to 2.
    IniData().DestDirCount = 2;
    ASSERT_TRUE(iniFileSave());
    const QByteArray first = test::readFile(iniPath());
    // Defaults with another font replace the record, so the values checked below can only come
    // from the file.
    iniDataInit({QStringLiteral("X"), 1.0f});
    warnings() = iniFileLoad();
    EXPECT_EQ(boxCount(), 0u);
    EXPECT_EQ(IniData().MainTop, -300);
    EXPECT_EQ(IniData().TextFontSize, 10.5f);
    EXPECT_EQ(IniData().FileKanriAp, QStringLiteral("/usr/bin/日本語 ツール"));
    EXPECT_EQ(IniData().DestDirCount, 2);
    ASSERT_TRUE(iniFileSave());
    // Equal bytes after a second save cover the values that are not compared one by one, such as
    // OutFormat and launcher slot 9.
    EXPECT_EQ(test::readFile(iniPath()), first);
}

// The defaults put every setting back, whatever the record held: a setting read from a file
// of other values is its default again after iniDataInit.
TEST_F(Settings, TheDefaultsPutEverySettingBack) {
    const TextFontDefault font{QStringLiteral("Noto Sans CJK JP"), 9.0f};
    iniDataInit(font);
    const QStringList defaults = iniFileLines();
    // A file with another value on every line, numbers one above, Booleans turned round.
    QByteArray other;
    for (const QString& line : defaults) {
        const qsizetype eq = line.indexOf(u'=');
        // The section line has no equals sign and is passed on unchanged.
        if (eq < 0) {
            other += line.toUtf8() + "\r\n";
            continue;
        }
        const QString key = line.left(eq + 1);
        const QString value = line.mid(eq + 1);
        bool number = false;
        const double n = value.trimmed().toDouble(&number);
        // Each changed value must still be accepted, or the load would keep the default and prove
        // nothing. " 3000 " becomes 3001, CurrentMode goes from 8 to 9, the highest value it
        // takes, and folder keys get an absolute folder that exists.
        QString changed;
        if (value == QStringLiteral("True"))
            changed = QStringLiteral("False");
        else if (value == QStringLiteral("False"))
            changed = QStringLiteral("True");
        else if (number)
            changed = QString::number(n + 1);
        else if (key == QStringLiteral("CurrentDirectory=") ||
                 key.endsWith(QStringLiteral("Path=")) || key == QStringLiteral("OutDirectory="))
            changed = test::root() + u'/';
        else
            changed = value + QStringLiteral("x");
        other += (key + changed).toUtf8() + "\r\n";
    }
    // Empty slots have no line among the defaults, so the loop cannot change them; these lines
    // fill one of each kind.
    other += "Execute 3=/bin/three\r\nDestDir 0=/dest/\r\n";
    load(other);
    ASSERT_EQ(boxCount(), 0u) << warnings().join(u'\n').toStdString();
    // Makes sure the load really changed the record before the defaults are put back.
    EXPECT_NE(iniFileLines(), defaults);
    iniDataInit(font);
    EXPECT_EQ(iniFileLines(), defaults);
}

TEST_F(Settings, DamagedFilesNeverCrashOrLoseTheOldFile) {
    // Arithmetic gives the same junk on each run. 131 is odd, so the low byte passes through all
    // 256 values, among them NUL, CR and LF.
    QByteArray junk;
    for (int i = 0; i < 20000; ++i)
        junk += static_cast<char>((i * 131 + 7) & 0xFF);
    junk += "\r\nCurrentMode=" + QByteArray(100000, '9') +
            "\r\nTextFontName=" + QByteArray(300000, 'A') + "\r\nCinemaTimer= 5 \r\n";
    load(junk);
    // The line after the junk, the 100000-digit number and the 300000-character name is still
    // read, and the name is not cut.
    EXPECT_EQ(IniData().CinemaTimer, 5);
    EXPECT_EQ(IniData().TextFontName.size(), 300000);
    EXPECT_LE(boxCount(), 1u);

    // A folder where the file should be: one box, defaults kept, and no write over it.
    SetUp();
    QDir().mkpath(iniPath());
    warnings() = iniFileLoad();
    EXPECT_EQ(boxCount(), 1u);
    EXPECT_EQ(IniData().CurrentMode, 8);
    // The save fails and leaves the folder standing, instead of replacing it with a file.
    EXPECT_FALSE(iniFileSave());
    EXPECT_TRUE(QFileInfo(iniPath()).isDir());
}

TEST(DefaultFont, IsAnInstalledJapaneseFont) {
    const TextFontDefault f = DefaultTextFont();
    EXPECT_TRUE(QFontDatabase::families().contains(f.name)) << f.name.toStdString();
    // Being installed is not enough: the family has to cover the Japanese writing system as well.
    EXPECT_TRUE(QFontDatabase::writingSystems(f.name).contains(QFontDatabase::Japanese));
    EXPECT_EQ(f.size, 9.0f);
}

TEST(CurrentDirRestore, EntersTheFolderOrLeavesTheCurrentOne) {
    const QString dir = test::makeDir(QStringLiteral("restore"));
    IniData().CurrentDirectory = dir + u'/';
    EXPECT_TRUE(CurrentDirRestore(IniData().CurrentDirectory));
    EXPECT_EQ(QDir::currentPath(), dir);
    IniData().CurrentDirectory = dir + QStringLiteral("/gone/");
    EXPECT_FALSE(CurrentDirRestore(IniData().CurrentDirectory));
    // The failed call leaves the process in the folder entered by the first one.
    EXPECT_EQ(QDir::currentPath(), dir);
}

TEST_F(Settings, NumbersAreReadAndWrittenAlikeUnderEveryLocale) {
    IniData().TextFontSize = 9.5f;
    ASSERT_TRUE(iniFileSave());
    const QByteArray written = test::readFile(iniPath());
    EXPECT_TRUE(written.contains("\r\nTextFontSize= 9.5 \r\n"));
    for (const char* locale : {"C", test::kCommaLocale}) {
        const test::LocaleScope scope(locale);
        // Without this locale on the machine the test would prove nothing, so it stops here.
        ASSERT_TRUE(scope.active()) << locale;
        iniDataInit({QStringLiteral("X"), 1.0f});
        // The appended lines repeat keys already in the text, and the later line wins. Under a
        // comma locale 3.5 must still be read with its point and round to 4; cut at the point it
        // would give 3.
        load(written + "CurrentMode=3.5\r\nCinemaTimer= 3,5 \r\n");
        EXPECT_EQ(IniData().TextFontSize, 9.5f) << locale;
        EXPECT_EQ(IniData().CurrentMode, 4) << locale;
        EXPECT_EQ(IniData().CinemaTimer, 3) << locale; // a comma ends the number
        EXPECT_EQ(boxCount(), 0u) << locale;
        // Back to the values the first file held, so that the new file can be compared with it
        // byte for byte.
        IniData().CurrentMode = 8;
        IniData().CinemaTimer = 1;
        ASSERT_TRUE(iniFileSave());
        EXPECT_EQ(test::readFile(iniPath()), written) << locale;
    }
}

TEST_F(Settings, RelativeFolderValuesKeepTheDefault) {
    // A relative folder would later resolve against whatever the current folder is.
    const QString cacheDefault = IniData().CachePath;
    const QString outDefault = IniData().OutDirectory;
    const struct {
        const char* line;
        QString cache;
        QString out;
    } cases[] = {
        {"CachePath=cache", cacheDefault, outDefault},
        {"CachePath=./cache/", cacheDefault, outDefault},
        {"OutDirectory=out", cacheDefault, outDefault},
        {"OutDirectory=../out/", cacheDefault, outDefault},
        {"CachePath=/srv/cache", QStringLiteral("/srv/cache/"), outDefault},
        {"OutDirectory=/srv/out/", cacheDefault, QStringLiteral("/srv/out/")},
    };
    for (const auto& c : cases) {
        SetUp();
        load(QByteArray(c.line) + "\r\n");
        EXPECT_EQ(IniData().CachePath, c.cache) << c.line;
        EXPECT_EQ(IniData().OutDirectory, c.out) << c.line;
        // Relative folders are dropped without a warning, unlike a number out of range.
        EXPECT_EQ(boxCount(), 0u) << c.line;
    }
}

TEST_F(Settings, TextsHoldingALineEndNeverBreakALineOfTheFile) {
    const QString base = test::makeDir(QStringLiteral("w"));
    load(("ExtViewerAp=/opt/viewer\r\nCachePath=" + base + "/cache/\r\n").toUtf8());
    // A shown folder is cut back to the part before the first name holding a line end: /a/b\rc/d/
    // leaves /a/. The program and the catalog folder keep the value loaded above. A slot is left
    // out altogether.
    const struct {
        const char* what;
        std::function<void()> change;
        QString expected; // the line written in its place; empty: no such line at all
    } cases[] = {
        {"shown folder, LF",
         [&] { IniData().CurrentDirectory = base + QStringLiteral("/nl\ndir/"); },
         "CurrentDirectory=" + base + u'/'},
        {"shown folder, CR deeper",
         [&] { IniData().CurrentDirectory = base + QStringLiteral("/a/b\rc/d/"); },
         "CurrentDirectory=" + base + QStringLiteral("/a/")},
        {"program", [] { IniData().ExtViewerAp = QStringLiteral("/opt/v\niewer"); },
         QStringLiteral("ExtViewerAp=/opt/viewer")},
        {"catalog folder", [&] { IniData().CachePath = base + QStringLiteral("/x\r\ny/"); },
         "CachePath=" + base + QStringLiteral("/cache/")},
        {"launcher slot", [] { IniData().ExecuteList[2] = QStringLiteral("/bin/a\nb"); }, {}},
        {"destination slot",
         [] {
             IniData().DestDirList[0] = QStringLiteral("/d\n/");
             IniData().DestDirCount = 1;
         },
         {}},
    };
    for (const auto& c : cases) {
        // A copy of the whole record, put back at the end of the round, so that each case changes
        // one value only.
        const IniDataRecord before = IniData();
        c.change();
        const QStringList lines = savedLines();
        // Every line of the file is the section line or one key's line.
        EXPECT_EQ(lines.size(), 61) << c.what;
        for (const QString& line : lines.mid(1))
            EXPECT_TRUE(line.contains(u'=')) << c.what << ": " << line.toStdString();
        if (c.expected.isEmpty()) {
            EXPECT_TRUE(
                lines.filter(QRegularExpression(QStringLiteral("^(Execute|DestDir) "))).isEmpty())
                << c.what;
        } else {
            EXPECT_TRUE(lines.contains(c.expected)) << c.what;
        }
        IniData() = before;
    }
}
