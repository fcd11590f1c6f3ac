// Icon, cursor and animated cursor files: the entry nearest to the wanted size, the hot
// spot, the first step of an animation, the mask of a classic two-colour cursor, and clear
// failures for broken files.
#include "platform/imaging/cursorfile.h"
#include "platform/imaging/imageerror.h"
#include "tests/imaging/imagefixtures.h"
#include "tests/support/errorof.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

using namespace lmv;
using namespace lmv::test;

namespace {

// A classic 32x32 two-colour cursor as cursor editors write it: a colour bitmap and a mask,
// rows from the bottom up. The upper half is black, the lower left white, the lower right
// transparent (mask bit set, colour bit clear). Hot spot (3, 4).
QByteArray twoColourCursor() {
    QByteArray dib;
    appendLe32(dib, 40);
    appendLe32(dib, 32);
    appendLe32(dib, 64); // colour bitmap and mask together
    appendLe16(dib, 1);
    appendLe16(dib, 1);
    for (int i = 0; i < 6; ++i)
        appendLe32(dib, 0);
    appendLe32(dib, 0x00000000); // black
    appendLe32(dib, 0x00FFFFFF); // white
    QByteArray colour, mask;
    for (int row = 0; row < 32; ++row) {
        const bool lower = 31 - row >= 16; // the row's place from the top
        colour += lower ? QByteArray("\xFF\xFF\x00\x00", 4) : QByteArray(4, '\0');
        mask += lower ? QByteArray("\x00\x00\xFF\xFF", 4) : QByteArray(4, '\0');
    }
    dib += colour + mask;
    QByteArray file;
    appendLe16(file, 0);
    appendLe16(file, 2);
    appendLe16(file, 1);
    file.append(char(32)).append(char(32)).append(char(2)).append('\0');
    appendLe16(file, 3);
    appendLe16(file, 4);
    appendLe32(file, quint32(dib.size()));
    appendLe32(file, 22);
    return file + dib;
}

} // namespace

TEST(CursorFile, TheEntryNearestToTheWantedSizeIsTakenAtThatSize) {
    const QString dir = makeDir(QStringLiteral("icons"));
    const QImage small = plain(16, 16, Qt::blue), mid = plain(32, 32, Qt::red),
                 large = plain(48, 48, Qt::green);
    writeFile(dir + QStringLiteral("/three.ico"), iconBytes({small, mid, large}));
    writeFile(dir + QStringLiteral("/png.ico"), iconBytes({large, mid}, true));
    writeFile(dir + QStringLiteral("/large.ico"), iconBytes({plain(64, 64, Qt::green)}));
    writeFile(dir + QStringLiteral("/big.cur"), cursorBytes({plain(64, 64, Qt::red)}, {10, 20}));
    const struct {
        QString name;
        QColor colour;
        QPoint hotspot;
    } cases[] = {
        {QStringLiteral("three.ico"), Qt::red, {16, 16}}, // an icon's hot spot is its centre
        {QStringLiteral("png.ico"), Qt::red, {16, 16}},
        {QStringLiteral("large.ico"), Qt::green, {16, 16}},
        {QStringLiteral("big.cur"), Qt::red, {5, 10}}, // scaled with the picture
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const imaging::CursorImage got = imaging::readCursorFile(dir + u'/' + c.name);
        EXPECT_EQ(got.image.size(), QSize(32, 32));
        EXPECT_EQ(got.image.pixelColor(16, 16), c.colour);
        EXPECT_EQ(got.hotspot, c.hotspot);
        EXPECT_EQ(imaging::cursorHotspot(dir + u'/' + c.name), c.hotspot);
    }
    EXPECT_EQ(imaging::readCursorFile(dir + QStringLiteral("/three.ico"), {16, 16})
                  .image.pixelColor(8, 8),
              QColor(Qt::blue));
}

TEST(CursorFile, ATwoColourCursorKeepsItsMaskAndHotSpot) {
    const QString path = makeDir(QStringLiteral("classic")) + QStringLiteral("/arrow.cur");
    writeFile(path, twoColourCursor());
    const imaging::CursorImage got = imaging::readCursorFile(path);
    EXPECT_EQ(got.hotspot, QPoint(3, 4));
    EXPECT_EQ(got.image.pixelColor(2, 2), QColor(Qt::black));
    EXPECT_EQ(got.image.pixelColor(5, 20), QColor(Qt::white));
    EXPECT_EQ(got.image.pixelColor(20, 20).alpha(), 0);
}

TEST(CursorFile, AnAnimatedCursorShowsTheFrameOfItsFirstStep) {
    const QString dir = makeDir(QStringLiteral("ani"));
    const QByteArray red = cursorBytes({plain(32, 32, Qt::red)}, {1, 2});
    const QByteArray green = cursorBytes({plain(32, 32, Qt::green)}, {7, 8});
    writeFile(dir + QStringLiteral("/plain.ani"), animatedCursorBytes({red, green}));
    writeFile(dir + QStringLiteral("/seq.ani"), animatedCursorBytes({red, green}, {1, 0, 1}));
    writeFile(dir + QStringLiteral("/bad-seq.ani"), animatedCursorBytes({red, green}, {5}));
    const imaging::CursorImage first = imaging::readCursorFile(dir + QStringLiteral("/plain.ani"));
    EXPECT_EQ(first.image.pixelColor(16, 16), QColor(Qt::red));
    EXPECT_EQ(first.hotspot, QPoint(1, 2));
    const imaging::CursorImage step = imaging::readCursorFile(dir + QStringLiteral("/seq.ani"));
    EXPECT_EQ(step.image.pixelColor(16, 16), QColor(Qt::green));
    EXPECT_EQ(step.hotspot, QPoint(7, 8));
    EXPECT_EQ(errorOf([&] { imaging::readCursorFile(dir + QStringLiteral("/bad-seq.ani")); }),
              imaging::kInvalidPicture);
}

TEST(CursorFile, BrokenFilesFailWithAClearText) {
    const QString dir = makeDir(QStringLiteral("broken"));
    const QByteArray ico = iconBytes({plain(32, 32, Qt::red)});
    const QByteArray ani = animatedCursorBytes({ico});
    QByteArray farOffset = ico;
    farOffset[18] = char(0x7F); // the entry's picture would lie beyond the end
    const struct {
        QString name;
        QByteArray bytes;
        int number;
    } cases[] = {
        {QStringLiteral("cut.ico"), ico.left(ico.size() / 2), imaging::kInvalidPicture},
        {QStringLiteral("header.ico"), ico.left(10), imaging::kInvalidPicture},
        {QStringLiteral("far.ico"), farOffset, imaging::kInvalidPicture},
        {QStringLiteral("cut.ani"), ani.left(ani.size() / 2), imaging::kInvalidPicture},
        {QStringLiteral("text.cur"), "not a cursor", imaging::kInvalidPicture},
        {QStringLiteral("empty.ico"), {}, imaging::kInvalidPicture},
    };
    for (const auto& c : cases) {
        writeFile(dir + u'/' + c.name, c.bytes);
        EXPECT_EQ(errorOf([&] { imaging::readCursorFile(dir + u'/' + c.name); }), c.number)
            << c.name.toStdString();
    }
    EXPECT_EQ(errorOf([&] { imaging::readCursorFile(dir + QStringLiteral("/none.cur")); }),
              err::FileNotFound);
}
