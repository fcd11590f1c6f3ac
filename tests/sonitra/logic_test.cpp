// The player's routines that need no window.
#include "controls/sonitra/playerlogic.h"

#include <gtest/gtest.h>

using namespace lmv::sonitra;

// Parts of a second are cut off, not rounded: 999 gives 0:00, and 65432 gives 65 seconds, so 1:05.
// Minutes do not turn into hours: 3600000 is 60:00.
TEST(SonitraLogic, TimeTexts) {
    const struct {
        double ms;
        const char* text;
    } cases[] = {{0, "0:00"},     {999, "0:00"},      {1000, "0:01"},
                 {65432, "1:05"}, {3600000, "60:00"}, {3599999, "59:59"}};
    for (const auto& c : cases)
        EXPECT_EQ(MsecTimeFormat(c.ms), QString::fromLatin1(c.text)) << c.ms;
}

// Fields count from 1 and each single space separates, so "a  b" has an empty field 2 and "b" as
// field 3. Field 0 and fields past the end are empty.
TEST(SonitraLogic, FieldsOfAText) {
    const struct {
        const char* text;
        qint16 n;
        const char* field;
    } cases[] = {
        {"0 0 320 240", 3, "320"}, {"0 0 320 240", 4, "240"}, {"0 0", 4, ""}, {"whole", 1, "whole"},
        {"a  b", 2, ""},           {"a  b", 3, "b"},          {"", 1, ""},    {"x y", 0, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(StrFieldGet(QString::fromLatin1(c.text), c.n, u' '), QString::fromLatin1(c.field))
            << c.text << " field " << c.n;
}

// The number at the start counts and the rest is ignored, also after a NUL; no number gives 0.
// Halves go to the even neighbour: 2500.5 becomes 2500, 2501.5 becomes 2502.
TEST(SonitraLogic, NumbersOfReplies) {
    const struct {
        QString reply;
        qint64 number;
    } cases[] = {{QStringLiteral("1000"), 1000},          {QStringLiteral(""), 0},
                 {QStringLiteral("stopped"), 0},          {QStringLiteral("2500.5"), 2500},
                 {QStringLiteral("2501.5"), 2502},        {QStringLiteral("12 and more"), 12},
                 {QString::fromUtf16(u"34\u0000 56"), 34}};
    for (const auto& c : cases)
        EXPECT_EQ(ReplyNumber(c.reply), c.number) << c.reply.toStdString();
}

TEST(SonitraLogic, SpeedTableAndVolumeScale) {
    const int speeds[] = {100, 200, 400, 600, 800, 1000, 1200, 1400, 1600, 1800, 2000};
    // Slider values -5 to 5 map to indexes 0 to 10, so the middle, 0, gives 1000. Beyond the ends
    // there is no value.
    for (int v = -5; v <= 5; ++v)
        EXPECT_EQ(SpeedOf(v), speeds[v + 5]) << v;
    EXPECT_FALSE(SpeedOf(6));
    EXPECT_FALSE(SpeedOf(-6));
    EXPECT_EQ(VolumeOf(500, 1000), 500);
    // The result is on a scale of 1000: 1 of 3 is 333.3, cut to 333. A maximum of 0 gives 0
    // instead of a division by zero.
    EXPECT_EQ(VolumeOf(1, 3), 333);
    EXPECT_EQ(VolumeOf(5, 0), 0);
}
