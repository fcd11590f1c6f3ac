// The windowless rules of the settings windows: number boxes and file-type rows.
#include "common/filetype.h"
#include "lmv/windows/filetyperows.h"
#include "lmv/windows/formplace.h"
#include "lmv/windows/numberfield.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

using namespace lmv;

// NumberFieldFix gets the typed text, the stored value and the two limits. It returns the text to
// put in its place, or nothing when the typed text may stay.
TEST(NumberField, NonNumbersTakeTheStoredValueAndNumbersTheirRange) {
    struct Case {
        const char* typed;
        const char* expected; // nullptr: the text stands
    };
    // 1e400 is too large for a double but still counts as a number, so it goes to the upper limit
    // and not back to 7. " 250 " and "2.5" stay as typed: neither the spaces nor the fraction is
    // tidied here.
    const Case cases[] = {
        {"abc", "7"},   {"", "7"},         {"12x", "7"},       {"0", "1"},
        {"-3", "1"},    {"5000", "1000"},  {"1e400", "1000"},  {"-1e400", "1"},
        {"1", nullptr}, {"1000", nullptr}, {" 250 ", nullptr}, {"2.5", nullptr},
    };
    for (const Case& c : cases) {
        const auto fixed = NumberFieldFix(QString::fromUtf8(c.typed), 7, 1, 1000);
        if (c.expected)
            EXPECT_EQ(fixed, QString::fromUtf8(c.expected)) << c.typed;
        else
            EXPECT_FALSE(fixed.has_value()) << c.typed;
    }
}

TEST(FileTypeRows, AnExtensionMustBeGivenNewAndFitOneLine) {
    const QString incomplete = QStringLiteral("全ての項目を正しく入力して下さい");
    const QString duplicate = QStringLiteral("すでに登録済みの拡張子です");
    // The second row is in lower case on purpose: "JPEG" passes only because case matters in the
    // comparison.
    const QStringList rows = {QStringLiteral("JPG"), QStringLiteral("jpeg")};
    struct Case {
        QString extension;
        int type;
        std::optional<QString> refusal;
    };
    // A type of -1 is refused like an empty extension. A comma or a line break inside the
    // extension gets that same message, not one of its own.
    const Case cases[] = {
        {QStringLiteral("PNG"), 0, std::nullopt},
        {QStringLiteral(".JPG"), 0, std::nullopt}, // the dot is kept, a new extension
        {QStringLiteral("JPEG"), 0, std::nullopt}, // the comparison is exact
        {QStringLiteral("JPG"), 3, duplicate},
        {QString(), 0, incomplete},
        {QStringLiteral("PNG"), -1, incomplete},
        {QStringLiteral("A,B"), 0, incomplete},
        {QStringLiteral("A\rB"), 0, incomplete},
        {QStringLiteral("A\nB"), 0, incomplete},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileTypeAddCheck(rows, c.extension, c.type), c.refusal)
            << c.extension.toStdString();
}

TEST(FileTypeRows, TheTableLimitRefusesTheRowAfterTheLast) {
    QStringList rows;
    // Leaves exactly one row free. The names differ from each other and from NEW, so only the
    // limit can cause a refusal.
    for (int i = 0; i < FileTypeRows - 1; ++i)
        rows.append(QStringLiteral("E%1").arg(i));
    EXPECT_FALSE(FileTypeAddCheck(rows, QStringLiteral("NEW"), 0).has_value());
    rows.append(QStringLiteral("LAST"));
    const auto refusal = FileTypeAddCheck(rows, QStringLiteral("NEW"), 0);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_TRUE(refusal->contains(QStringLiteral("151")));
}

// The position is that of the frame's corner, while the size is the client area without the frame.
TEST(WindowPlace, TheFrameStaysWithinTheRoomToo) {
    const QRect room(0, 0, 1600, 1000);
    // The frame takes 1 + 1 = 2 across and 21 + 4 = 25 down, so the largest client area in this
    // room is 1598 by 975. In the third case the outer size is 802 by 425, which moves the corner
    // to 1600 - 802 = 798 and 1000 - 425 = 575.
    const QMargins frame(1, 21, 1, 4); // a window manager's title bar and borders
    const struct {
        const char* name;
        QPoint at;
        QSize client;
        QMargins frame;
        QRect placed;
    } cases[] = {
        {"a saved full-screen size at 1.0", {0, 0}, {1600, 1000}, frame, {0, 0, 1598, 975}},
        {"a size that fits without its frame", {10, 10}, {1580, 980}, frame, {10, 0, 1580, 975}},
        {"off the bottom right", {900, 800}, {800, 400}, frame, {798, 575, 800, 400}},
        {"fits as it is", {100, 50}, {800, 600}, frame, {100, 50, 800, 600}},
        {"no frame", {0, 0}, {1700, 1100}, {}, {0, 0, 1600, 1000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect placed = ClientKeptInRoom(c.at, c.client, c.frame, room);
        EXPECT_EQ(placed, c.placed);
        // Adds the frame back to the size, so the check covers the whole window and not just its
        // client area.
        EXPECT_TRUE(room.contains(QRect(placed.topLeft(), placed.size().grownBy(c.frame))));
    }
}
