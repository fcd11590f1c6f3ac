// Pictures decoded ahead for a page of thumbnails: the same picture or failure as a load's
// own decode, within a memory limit between them.
#include "platform/imaging/decodeahead.h"
#include "platform/imaging/imagebuffer.h"
#include "tests/imaging/imagefixtures.h"
#include "tests/support/errorof.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

using namespace lmv;
using namespace lmv::test;

namespace {

// The pictures made below are all 4:3, like this box, so a picture fitted into it comes out at
// exactly 160x120 and the size checks can be exact.
const QSize kBox(160, 120);

QStringList pictures(const QString& dir, int count, QSize size) {
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths << writeQt(dir + QStringLiteral("/p%1.png").arg(i),
                         halves(size.width(), size.height()), "png");
    return paths;
}

} // namespace

TEST(DecodeAhead, PicturesDecodedAtOnceStayWithinTheMemoryLimit) {
    const QSize size(800, 600);
    // Four bytes a pixel: 800 x 600 x 4 = 1,920,000 bytes for one decoded picture.
    const qint64 one = qint64(size.width()) * size.height() * 4;
    const QStringList paths = pictures(makeDir(QStringLiteral("ahead-limit")), 12, size);
    const struct {
        // With room for two and a half pictures (4,800,000 bytes), two take 3,840,000 and a third
        // would pass the limit, so the peak may be two at most.
        qint64 limit, mostHeld;
    } cases[] = {
        {2 * one + one / 2, 2 * one}, // two at a time
        {one / 2, one},               // a picture larger than the limit runs alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        // Each case has a pool of its own, so the peak read at the end belongs to this limit
        // alone.
        imaging::DecodeAheadPool pool(6, c.limit);
        pool.expect(paths);
        imaging::ImageBuffer buffer;
        for (const QString& path : paths) {
            buffer.load(path, kBox);
            ASSERT_EQ(buffer.pixels().size(), QSize(160, 120));
            EXPECT_TRUE(near(buffer.pixels().pixelColor(40, 60), Qt::red));
            EXPECT_TRUE(near(buffer.pixels().pixelColor(120, 60), Qt::blue));
        }
        // The lower bound shows that pictures were really held ahead. A pool that decoded nothing
        // would pass the upper bound alone.
        EXPECT_GE(pool.peakHeldBytes(), one);
        EXPECT_LE(pool.peakHeldBytes(), c.mostHeld);
    }
}

TEST(DecodeAhead, APngWithAChunkLongerThanTheFileFailsAheadAsDamaged) {
    const QString dir = makeDir(QStringLiteral("ahead-damaged"));
    QStringList paths = pictures(dir, 2, QSize(64, 48));
    const QByteArray whole = readFile(paths.front());
    // 8 bytes of signature, then the header chunk: length 4, type 4, data 13, checksum 4, which
    // makes 33.
    QByteArray huge = whole.left(33); // signature and header
    // The length is given because the bytes contain a zero, at which a plain string would end. The
    // chunk claims 0x7FFFFF00 bytes and the file stops right after its type.
    huge += QByteArray("\x7F\xFF\xFF\x00tEXt", 8);
    for (int i = 0; i < 4; ++i) {
        paths << dir + QStringLiteral("/huge_%1.png").arg(i);
        writeFile(paths.back(), huge);
    }
    imaging::DecodeAheadPool pool(4);
    pool.expect(paths);
    imaging::ImageBuffer buffer;
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        const int error = errorOf([&] { buffer.load(path, kBox); });
        // The two whole pictures come first in the same pool and must still load without an error
        // (0), so a damaged file fails only its own load.
        EXPECT_EQ(error, path.contains(QStringLiteral("huge")) ? 481 : 0);
    }
}

TEST(DecodeAhead, DecodesStartedBeforeTheFirstLoadGiveEachLoadItsOwnPicture) {
    const QStringList paths = pictures(makeDir(QStringLiteral("ahead-started")), 6, {640, 480});
    const QStringList others = pictures(makeDir(QStringLiteral("ahead-others")), 2, {320, 240});
    const struct {
        const char* what;
        QSize startBox, loadBox;
        QStringList expectedAgain; // expected once more before the loads
    } cases[] = {
        {"the same box", kBox, kBox, {}},
        {"another box", QSize(80, 60), kBox, {}},
        {"the same files again", kBox, kBox, paths},
        {"other files", kBox, kBox, others},
        {"no box", QSize(), kBox, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        imaging::DecodeAheadPool pool(4);
        pool.expect(paths);
        // Work starts here, before the second expect and before a load has named its box. A start
        // box of 80x60 must therefore not leak into a load that asks for 160x120.
        pool.startWithin(c.startBox);
        if (!c.expectedAgain.isEmpty())
            pool.expect(c.expectedAgain);
        imaging::ImageBuffer buffer;
        // The other pictures are loaded in each case, though only one case expects them, so a load
        // the pool was not told of must work too.
        for (const QString& path : paths + others) {
            buffer.load(path, c.loadBox);
            ASSERT_EQ(buffer.pixels().size(), c.loadBox);
            EXPECT_TRUE(near(buffer.pixels().pixelColor(40, 60), Qt::red));
            EXPECT_TRUE(near(buffer.pixels().pixelColor(120, 60), Qt::blue));
        }
    }
}
