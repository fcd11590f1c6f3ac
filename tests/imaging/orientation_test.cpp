// Pictures stored turned come out as their orientation tag says they are shown, and so do
// their sizes: JPEG files with an EXIF block, TIFF files with an Orientation field, read by
// Qt's readers or by the fallback, decoded whole, decoded smaller and read for their size.
#include "platform/imaging/decodeahead.h"
#include "platform/imaging/imagebuffer.h"
#include "platform/imaging/imagefile.h"
#include "tests/imaging/imagefixtures.h"
#include "tests/imaging/orientedfixtures.h"
#include "tests/support/testenv.h"

#include <functional>
#include <gtest/gtest.h>

using namespace lmv;
using namespace lmv::test;
using imaging::decodeImageFile;
using imaging::imageFileSize;

namespace {

// The stored picture: 64 x 32, red and blue above green and yellow.
constexpr int kWidth = 64, kHeight = 32;

const QColor R = Qt::red, B = Qt::blue, G = Qt::green, Y = Qt::yellow;

// What each tag value shows of the stored picture.
struct Shown {
    int tag;
    QSize size;
    Quarters quarters;
};
const Shown kShown[] = {
    {1, {64, 32}, {R, B, G, Y}}, // as stored
    {2, {64, 32}, {B, R, Y, G}}, // mirrored left to right
    {3, {64, 32}, {Y, G, B, R}}, // turned half round
    {4, {64, 32}, {G, Y, R, B}}, // mirrored top to bottom
    {5, {32, 64}, {R, G, B, Y}}, // mirrored along the falling diagonal
    {6, {32, 64}, {G, R, Y, B}}, // turned a quarter clockwise
    {7, {32, 64}, {Y, B, G, R}}, // mirrored along the rising diagonal
    {8, {32, 64}, {B, Y, R, G}}, // turned a quarter counter-clockwise
};

using Writer = std::function<QString(const QString& path, int tag)>;
struct Format {
    const char* name;
    Writer write;
};

// ImageMagick's names of the tag values, for the TIFF files that only the fallback reads.
const char* const kMagickOrientations[] = {"",           "TopLeft", "TopRight", "BottomRight",
                                           "BottomLeft", "LeftTop", "RightTop", "RightBottom",
                                           "LeftBottom"};

const Format kFormats[] = {
    {"JPEG (Intel order)",
     [](const QString& path, int tag) {
         return writeTaggedJpeg(path, quarteredPicture(kWidth, kHeight), tag, true);
     }},
    {"JPEG (Motorola order)",
     [](const QString& path, int tag) {
         return writeTaggedJpeg(path, quarteredPicture(kWidth, kHeight), tag, false);
     }},
    {"TIFF", [](const QString& path,
                int tag) { return writeTaggedTiff(path, quarteredPicture(kWidth, kHeight), tag); }},
    {"16-bit planar TIFF (fallback)",
     [](const QString& path, int tag) {
         return writeConverted(path, quarteredPicture(kWidth, kHeight), "TIFF",
                               {"-depth", "16", "-interlace", "plane", "-orient",
                                QLatin1String(kMagickOrientations[tag])});
     }},
};

QString describe(const Quarters& q) {
    QStringList names;
    for (const QColor& c : {q.topLeft, q.topRight, q.bottomLeft, q.bottomRight})
        names << c.name();
    return names.join(u' ');
}

} // namespace

TEST(Orientation, EveryTagValueShowsThePictureUprightWithItsSize) {
    const QString dir = makeDir(QStringLiteral("oriented"));
    for (const Format& format : kFormats)
        for (const Shown& shown : kShown) {
            SCOPED_TRACE(std::string(format.name) + ", tag " + std::to_string(shown.tag));
            const QString path =
                format.write(dir + QStringLiteral("/tag%1.cch").arg(shown.tag), shown.tag);
            EXPECT_EQ(imageFileSize(path), shown.size);
            const imaging::DecodedImage d = decodeImageFile(path);
            EXPECT_EQ(d.size, shown.size);
            ASSERT_EQ(d.pixels.size(), shown.size);
            EXPECT_TRUE(nearQuarters(quartersOf(d.pixels), shown.quarters))
                << describe(quartersOf(d.pixels)).toStdString();
        }
}

// A smaller decode is asked for in the size as shown; the reader is given it as stored, so the
// picture keeps its proportions.
TEST(Orientation, ASmallerDecodeKeepsTheShownProportions) {
    const QString dir = makeDir(QStringLiteral("oriented-smaller"));
    const QImage stored = quarteredPicture(640, 320);
    for (const Format& format :
         {Format{"JPEG",
                 [&](const QString&path, int tag) { return writeTaggedJpeg(path, stored, tag); }},
          Format{"TIFF",
                 [&](const QString&path, int tag) { return writeTaggedTiff(path, stored, tag); }}})
        for (const Shown& shown : kShown) {
            SCOPED_TRACE(std::string(format.name) + ", tag " + std::to_string(shown.tag));
            const QString path =
                format.write(dir + QStringLiteral("/tag%1").arg(shown.tag), shown.tag);
            QSize asked;
            const imaging::DecodedImage d = decodeImageFile(path, [&](const QSize& own) {
                asked = own;
                return imaging::fitWithin(own, QSize(100, 100));
            });
            const QSize own = shown.size * 10;
            EXPECT_EQ(asked, own);
            EXPECT_EQ(d.size, own);
            ASSERT_EQ(d.pixels.size(), imaging::fitWithin(own, QSize(100, 100)));
            EXPECT_TRUE(nearQuarters(quartersOf(d.pixels), shown.quarters))
                << describe(quartersOf(d.pixels)).toStdString();
        }
}

// The held picture decoded for a small display, then made larger for a conversion: the file is
// decoded again, turned the same way.
TEST(Orientation, AHeldPictureDecodedAgainStaysUpright) {
    const QString path = writeTaggedJpeg(makeDir(QStringLiteral("held")) + "/phone.jpg",
                                         quarteredPicture(640, 320), 6);
    imaging::ImageBuffer buffer;
    buffer.load(path, QSize(50, 50));
    EXPECT_EQ(buffer.size(), QSize(320, 640));
    EXPECT_EQ(buffer.pixels().size(), QSize(25, 50));
    buffer.resize(QSize(160, 320));
    ASSERT_EQ(buffer.pixels().size(), QSize(160, 320));
    EXPECT_TRUE(nearQuarters(quartersOf(buffer.pixels()), kShown[5].quarters));
    buffer.load(path, QSize(50, 50));
    ASSERT_EQ(buffer.fullImage().size(), QSize(320, 640));
    EXPECT_TRUE(nearQuarters(quartersOf(buffer.fullImage()), kShown[5].quarters));
}

// A page decoded ahead on the workers gives the same upright pictures as loads of their own.
TEST(Orientation, PicturesDecodedAheadAreUpright) {
    const QString dir = makeDir(QStringLiteral("ahead"));
    QStringList paths;
    for (const Shown& shown : kShown)
        paths << writeTaggedJpeg(dir + QStringLiteral("/tag%1.jpg").arg(shown.tag),
                                 quarteredPicture(640, 320), shown.tag);
    imaging::DecodeAheadPool pool(4);
    pool.expect(paths);
    pool.startWithin(QSize(100, 100));
    imaging::ImageBuffer buffer;
    for (const Shown& shown : kShown) {
        SCOPED_TRACE(shown.tag);
        buffer.load(paths[shown.tag - 1], QSize(100, 100));
        EXPECT_EQ(buffer.size(), shown.size * 10);
        ASSERT_EQ(buffer.pixels().size(), imaging::fitWithin(shown.size * 10, QSize(100, 100)));
        EXPECT_TRUE(nearQuarters(quartersOf(buffer.pixels()), shown.quarters));
    }
}
