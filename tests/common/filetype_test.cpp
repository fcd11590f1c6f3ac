/*
 * Checks the table that maps a file name's extension to a numeric code, with 99 for a name that
 * matches no row. The table and its last index, FileTypeMaxIndex, are global, so each test fills
 * them anew before it asserts. The cases go from the built-in rows through loading a file, lines
 * that are no rows and the cap on rows, to saving the table back. Warnings are counted through
 * test::boxes(), which is cleared before the load being measured.
 */
#include "common/filetype.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

using namespace lmv;

// The lookup ignores case and goes by the last dot: archive.tar.gz is looked up as gz, which has
// no row. A name that is only a dot and an extension still matches, so .txt gives 3.
TEST(FileTypeGet, BuiltInTable) {
    FileTypeDefault();
    const struct {
        const char* name;
        int code;
    } cases[] = {
        {"photo.JPG", 0}, {"photo.jpg", 0},       {"/A/photo.Jpeg", 0},
        {"song.mid", 4},  {"clip.wmv", 6},        {"anim.ani", 10},
        {"readme", 99},   {"archive.tar.gz", 99}, {"/folder.old/readme", 99},
        {"a.cur", 9},     {"page.HTM", 8},        {"x.gif", 7},
        {"t.txt", 3},     {"d.rtf", 2},           {"i.ico", 1},
        {"w.wav", 5},     {"p.xbm", 0},           {".txt", 3},
        {"name.", 99},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileTypeGet(QString::fromUtf8(c.name)), c.code) << c.name;
    // This is the last used index and not a count, so 73 means 74 rows.
    EXPECT_EQ(FileTypeMaxIndex, 73);
}

TEST(FileTypeFile, MissingFileGivesTheBuiltInTableAndSavesIt74Lines) {
    const QString dir = test::makeDir(QStringLiteral("ext-missing"));
    // Minus one stands for an empty table, so the 73 below can only come from the load.
    FileTypeMaxIndex = -1;
    test::boxes().clear();
    FileTypeLoad(dir + QStringLiteral("/LMV.EXT"));
    EXPECT_EQ(FileTypeMaxIndex, 73);
    EXPECT_TRUE(test::boxes().shown().empty());
    ASSERT_TRUE(FileTypeSave(dir + QStringLiteral("/LMV.EXT")));
    const QByteArray bytes = test::readFile(dir + QStringLiteral("/LMV.EXT"));
    // A code is written with a sign place before it and a blank after it, so 0 becomes " 0 "
    // behind the comma.
    EXPECT_TRUE(bytes.startsWith("BMP, 0 \r\nWMF, 0 \r\n"));
    EXPECT_TRUE(bytes.endsWith("ITG, 0 \r\nSMP, 0 \r\nXBM, 0 \r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 74);
    EXPECT_TRUE(bytes.contains("\r\nANI, 10 \r\n"));
}

TEST(FileTypeFile, ReadsRowsAsWritten) {
    const QString path = test::makeDir(QStringLiteral("ext-rows")) + QStringLiteral("/LMV.EXT");
    test::writeFile(path, "gif, 7\r\nPNG, 0 \r\nXYZ,3.5\r\n\r\nnocomma\r\nABC,7   ");
    FileTypeLoad(path);
    // The rows gif, PNG, XYZ and ABC take the indexes 0 to 3. The last one counts although it has
    // no line end.
    EXPECT_EQ(FileTypeMaxIndex, 3);
    EXPECT_EQ(FileTypeTable[0].Extention, QStringLiteral("gif"));
    EXPECT_EQ(FileTypeGet(QStringLiteral("a.gif")), 99); // only the name is upper-cased
    EXPECT_EQ(FileTypeGet(QStringLiteral("a.png")), 0);
    EXPECT_EQ(FileTypeGet(QStringLiteral("a.xyz")), 4); // 3.5 rounds to the even 4
    EXPECT_EQ(FileTypeGet(QStringLiteral("a.abc")), 7);
    // Lines without a comma are not rows: they neither match names without an extension
    // nor take another line's code.
    EXPECT_EQ(FileTypeGet(QStringLiteral("readme")), 99);
    EXPECT_EQ(FileTypeGet(QStringLiteral("x.nocomma")), 99);
}

TEST(FileTypeFile, EmptyFileGivesAnEmptyTable) {
    const QString path = test::makeDir(QStringLiteral("ext-empty")) + QStringLiteral("/LMV.EXT");
    test::writeFile(path, "");
    FileTypeLoad(path);
    EXPECT_EQ(FileTypeMaxIndex, -1);
    EXPECT_EQ(FileTypeGet(QStringLiteral("a.jpg")), 99);
}

TEST(FileTypeFile, At151RowsTheRestIsIgnoredAndNotWrittenBack) {
    const QString dir = test::makeDir(QStringLiteral("ext-160"));
    QByteArray bytes;
    // E0 to E159 are offered, but the indexes stop at 150, so E151 and those after it are dropped.
    for (int i = 0; i < 160; ++i)
        bytes += "E" + QByteArray::number(i) + ", 0 \r\n";
    test::writeFile(dir + QStringLiteral("/LMV.EXT"), bytes);
    FileTypeLoad(dir + QStringLiteral("/LMV.EXT"));
    EXPECT_EQ(FileTypeMaxIndex, 150);
    EXPECT_EQ(FileTypeTable[150].Extention, QStringLiteral("E150"));
    ASSERT_TRUE(FileTypeSave(dir + QStringLiteral("/OUT.EXT")));
    const QByteArray out = test::readFile(dir + QStringLiteral("/OUT.EXT"));
    EXPECT_EQ(out.count("\r\n"), 151);
    EXPECT_FALSE(out.contains("E151,"));
}

// A line is bad when it has more than 10 commas or a code that does not fit 16 bits. Two bad lines
// in one file still raise a single box.
TEST(FileTypeFile, BadLinesAreSkippedWithOneWarningAndTheRowsAfterThemKept) {
    const struct {
        const char* bytes;
        QStringList rows;
        size_t boxes;
    } cases[] = {
        {"JPG, 0 \r\nA,B,C,D,E,F,G,H,I,J,K,L\r\nPNG, 0 \r\n", {"JPG", "PNG"}, 1}, // 11 commas
        {"JPG, 0 \r\nBIG, 70000\r\nPNG, 0 \r\n", {"JPG", "PNG"}, 1},              // out of 16 bits
        {"BIG, 70000\r\nX,,,,,,,,,,,\r\nPNG, 0 \r\n", {"PNG"}, 1},                // two bad lines
        {"A,1,2,3,4,5,6,7,8,9,10\r\n", {"A"}, 0}, // 10 commas are fine
    };
    const QString dir = test::makeDir(QStringLiteral("ext-bad"));
    const QString path = dir + QStringLiteral("/LMV.EXT");
    for (const auto& c : cases) {
        test::writeFile(path, c.bytes);
        test::boxes().clear();
        FileTypeLoad(path);
        QStringList rows;
        for (int i = 0; i <= FileTypeMaxIndex; ++i)
            rows << FileTypeTable[static_cast<size_t>(i)].Extention;
        EXPECT_EQ(rows, c.rows) << c.bytes;
        EXPECT_EQ(test::boxes().shown().size(), c.boxes) << c.bytes;
    }
    // The rows after a bad line are written back at the next exit.
    ASSERT_TRUE(FileTypeSave(dir + QStringLiteral("/OUT.EXT")));
    // The table still holds the last case. Its fields after the first code were not kept, so they
    // are not written.
    EXPECT_EQ(test::readFile(dir + QStringLiteral("/OUT.EXT")), QByteArray("A, 1 \r\n"));
    test::writeFile(path, "BIG, 70000\r\nPNG, 0 \r\n");
    FileTypeLoad(path);
    ASSERT_TRUE(FileTypeSave(dir + QStringLiteral("/OUT.EXT")));
    EXPECT_EQ(test::readFile(dir + QStringLiteral("/OUT.EXT")), QByteArray("PNG, 0 \r\n"));
}

TEST(FileTypeFile, BinaryJunkAndAFolderNeverCrash) {
    const QString dir = test::makeDir(QStringLiteral("ext-junk"));
    QByteArray junk;
    // 7919 is odd, so every 256 steps run through all byte values once; NUL, CR, LF and commas all
    // occur.
    for (int i = 0; i < 4096; ++i)
        junk += static_cast<char>((i * 7919) & 0xFF);
    test::writeFile(dir + QStringLiteral("/LMV.EXT"), junk);
    FileTypeLoad(dir + QStringLiteral("/LMV.EXT"));
    EXPECT_LE(FileTypeMaxIndex, 150);

    test::boxes().clear();
    FileTypeLoad(dir); // a folder where the file should be
    // A folder is not treated like a missing file: the table ends up empty, with one warning, and
    // the built-in rows are not used.
    EXPECT_EQ(FileTypeMaxIndex, -1);
    EXPECT_EQ(test::boxes().shown().size(), 1u);
    EXPECT_FALSE(FileTypeSave(dir));
}
