/*
 * Checks that previewing a mouse pointer writes the chosen file into the user's Arrow registry
 * value and shows it, and that a release puts the earlier value back. SystemCursorChange takes
 * mode 1 with a file for a preview and mode 0 for a release. The earlier value is kept in the
 * global CursorSave, so state carries over from call to call and has to be reset before a new
 * sequence. The fixture replaces the pointer and the cursor file reader, and the pointer's calls
 * land in a log; the last test reads files from disk through CursorFileRead instead.
 */
#include "lmv/services/regeditlib.h"
#include "lmv/services/systemcursor.h"
#include "platform/desktop/cursorpreview.h"
#include "tests/support/testenv.h"

#include <QImageWriter>
#include <QPixmap>
#include <gtest/gtest.h>
#include <optional>

using namespace lmv;

namespace {

const QString kCursors = QStringLiteral("Control Panel\\Cursors");
const QString kArrow = QStringLiteral("Arrow");

// Records what the pointer was asked to do: "show A", "show B", "restore".
class RecordingCursor : public desktop::CursorService {
public:
    explicit RecordingCursor(QStringList& log) : log_(log) {}
    void show(const QCursor& cursor) override {
        // The hotspot's x is the only mark that tells the cursors apart here: 0 is logged as "show
        // A", 1 as "show B".
        log_ << QStringLiteral("show ") + QChar(u'A' + cursor.hotSpot().x());
    }
    void restore() override { log_ << QStringLiteral("restore"); }

private:
    QStringList& log_;
};

// The value of "Arrow"; nothing when the value does not exist.
std::optional<QString> arrow() {
    // A missing key and a missing value both give nullopt, while an existing empty value gives an
    // empty string.
    const auto key = reg::Key::open(reg::Root::CurrentUser, kCursors);
    return key ? key->queryString(kArrow) : std::nullopt;
}

class CursorPreview : public ::testing::Test {
protected:
    void SetUp() override {
        reset();
        test::installTestSeams([this](Seams& s) {
            // The recorder holds a reference to log_, so the log is cleared in place and the
            // fixture must outlive any use of the recorder.
            s.cursorPointer = std::make_unique<RecordingCursor>(log_);
            // A.cur and B.cur are cursors (told apart by their hotspots); any other file is
            // not.
            s.cursorFileReader = [](const QString& path) -> std::optional<QCursor> {
                const QString name = path.section(u'/', -1);
                if (name != QLatin1String("A.cur") && name != QLatin1String("B.cur"))
                    return std::nullopt;
                // For B.cur the x is u'B' - u'A' = 1, which RecordingCursor::show turns back into
                // the letter B.
                return QCursor(QPixmap(8, 8), name.at(0).unicode() - u'A', 0);
            };
        });
    }
    // A fresh run: nothing kept, no "Arrow" value, nothing recorded.
    void reset() {
        // CursorSave is global: with Saved left true, the next preview would not keep the Arrow
        // value it finds.
        CursorSave = {};
        reg::deleteTree(reg::Root::CurrentUser, kCursors);
        log_.clear();
    }
    QStringList log_;
};

} // namespace

TEST_F(CursorPreview, ModeSequences) {
    const QString a = QStringLiteral("/c/A.cur"), b = QStringLiteral("/c/B.cur");
    const QString before = QStringLiteral("/usr/share/icons/arrow.cur");
    struct Call {
        qint16 mode;
        QString file;
    };
    const struct {
        const char* name;
        // Here nullopt means that the value does not exist and QString() that it exists but is
        // empty. A preview and release that began with no value end with an empty one.
        std::optional<QString> arrowBefore;
        std::vector<Call> calls;
        std::optional<QString> arrowAfter;
        // Saved stays true after a release. In "A then B" the kept path is still the one from
        // before A, because the second preview does not replace it.
        bool saved;
        QString arrowPath;
        QStringList log;
    } cases[] = {
        {"release before any preview", before, {{0, {}}}, before, false, {}, {}},
        {"release with no value at all", std::nullopt, {{0, {}}}, std::nullopt, false, {}, {}},
        {"one preview", before, {{1, a}, {0, {}}}, before, true, before, {"show A", "restore"}},
        {"two previews in a row",
         before,
         {{1, a}, {0, {}}, {1, b}, {0, {}}},
         before,
         true,
         before,
         {"show A", "restore", "show B", "restore"}},
        {"A then B without a release",
         before,
         {{1, a}, {1, b}},
         b,
         true,
         before,
         {"show A", "show B"}},
        {"A then B, then the release",
         before,
         {{1, a}, {1, b}, {0, {}}},
         before,
         true,
         before,
         {"show A", "show B", "restore"}},
        {"empty value before",
         QString(),
         {{1, a}, {0, {}}},
         QString(),
         true,
         QString(),
         {"show A", "restore"}},
        {"no value before",
         std::nullopt,
         {{1, a}, {0, {}}},
         QString(),
         true,
         QString(),
         {"show A", "restore"}},
        {"other modes do nothing", before, {{2, a}, {-1, a}, {0, {}}}, before, false, {}, {}},
        {"a file that is no cursor",
         before,
         {{1, QStringLiteral("/c/readme.txt")}},
         QStringLiteral("/c/readme.txt"),
         true,
         before,
         {"restore"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows run inside one fixture, so registry, CursorSave and log must be emptied for
        // each.
        reset();
        if (c.arrowBefore) {
            ASSERT_TRUE(RegStringWrite(HKEY_CURRENT_USER, kCursors, kArrow, *c.arrowBefore));
        }
        for (const Call& call : c.calls)
            SystemCursorChange(call.mode, call.file);
        // A null and an empty QString compare equal, but the optional still tells an empty value
        // from a missing one.
        EXPECT_EQ(arrow(), c.arrowAfter);
        EXPECT_EQ(CursorSave.Saved, c.saved);
        EXPECT_EQ(CursorSave.ArrowPath, c.arrowPath);
        EXPECT_EQ(log_, c.log);
    }
}

// The first preview keeps /first.cur and Saved remains true, so the preview of B.cur does not pick
// up /other.cur and the last release writes /first.cur again.
TEST_F(CursorPreview, TheValueOfTheFirstPreviewIsKeptForTheWholeRun) {
    RegStringWrite(HKEY_CURRENT_USER, kCursors, kArrow, QStringLiteral("/first.cur"));
    SystemCursorChange(1, QStringLiteral("/c/A.cur"));
    SystemCursorChange(0, {});
    // Another program changes the arrow meanwhile: the next release writes the first back.
    RegStringWrite(HKEY_CURRENT_USER, kCursors, kArrow, QStringLiteral("/other.cur"));
    SystemCursorChange(1, QStringLiteral("/c/B.cur"));
    SystemCursorChange(0, {});
    EXPECT_EQ(arrow(), QStringLiteral("/first.cur"));
}

TEST(CursorFileRead, IconAndCursorFilesBecomePointers) {
    const QString dir = test::makeDir(QStringLiteral("cursors"));
    QImage image(24, 20, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    const QString ico = dir + QStringLiteral("/pointer.ico");
    ASSERT_TRUE(QImageWriter(ico, "ico").write(image));
    // A cursor file is an icon file with type 2 and a hotspot in place of the colour data.
    QByteArray cur = test::readFile(ico);
    // Byte 2 is the low byte of the file type; bytes 10 and 12 are the low bytes of the first
    // entry's hotspot x and y, giving (3, 4).
    cur[2] = 2;
    cur[10] = 3;
    cur[12] = 4;
    const QString curPath = dir + QStringLiteral("/pointer.cur");
    test::writeFile(curPath, cur);

    // Shown at a pointer's size, with the cursor's own hotspot; an icon's is its middle.
    const auto icon = CursorFileRead(ico);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->pixmap().size(), QSize(32, 32));
    EXPECT_EQ(icon->hotSpot(), QPoint(16, 16));
    const auto pointer = CursorFileRead(curPath);
    ASSERT_TRUE(pointer);
    EXPECT_EQ(pointer->pixmap().size(), QSize(32, 32));
    // Scaled from 24 x 20 to 32 x 32, the hotspot (3, 4) comes to at most (4, 6.4). The bound of 8
    // leaves room for rounding and still rules out the middle, 16.
    EXPECT_LT(pointer->hotSpot().x(), 8);
    EXPECT_LT(pointer->hotSpot().y(), 8);
    const QString ani = dir + QStringLiteral("/busy.ani");
    // The length is passed because the text holds zero bytes, at the first of which QByteArray
    // would otherwise stop.
    test::writeFile(ani, QByteArray("RIFF\x10\0\0\0ACONanih", 16)); // cut off
    EXPECT_FALSE(CursorFileRead(ani));
    EXPECT_FALSE(CursorFileRead(dir + QStringLiteral("/missing.cur")));
}
