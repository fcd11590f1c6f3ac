// Saving pictures by format code: bitmap depth, JPEG quality, TIFF, the catalog format read
// back by content, and failures that leave an existing file as it was.
#include "platform/imaging/imageerror.h"
#include "platform/imaging/imagefile.h"
#include "platform/imaging/imagewriter.h"
#include "platform/imaging/quality.h"
#include "tests/imaging/imagefixtures.h"
#include "tests/support/errorof.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/ramdisk.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace lmv;
using namespace lmv::test;
namespace format = imaging::format;

namespace {

quint16 bitmapBitsPerPixel(const QByteArray& bmp) {
    return qFromLittleEndian<quint16>(bmp.constData() + 28);
}

} // namespace

// A bitmap's rows are padded to four bytes; what the padding holds is written too.
TEST(ImageWriter, BitmapRowPaddingIsWrittenAsZeros) {
    const QString dir = makeDir(QStringLiteral("padding"));
    for (const int bits : {8, 24}) {
        SCOPED_TRACE(bits);
        // Memory just freed full of other bytes, as the picture's rows are likely to get.
        for (int i = 0; i < 8; ++i) {
            QImage dirty(98, 10, QImage::Format_Indexed8);
            dirty.fill(0xA5);
        }
        const QString path = dir + QStringLiteral("/p%1.bmp").arg(bits);
        imaging::saveImage(halves(98, 10), path, format::Bitmap, bits, 2);
        const QByteArray bytes = readFile(path);
        const auto pixelsAt = qFromLittleEndian<quint32>(bytes.constData() + 10);
        const int used = 98 * bits / 8;
        const int row = (used + 3) / 4 * 4;
        ASSERT_EQ(bytes.size(), qsizetype(pixelsAt) + 10 * row);
        for (int y = 0; y < 10; ++y)
            for (int x = used; x < row; ++x)
                EXPECT_EQ(bytes.at(pixelsAt + y * row + x), 0) << "row " << y << " byte " << x;
    }
}

TEST(Quality, FactorsMapOntoQtsScaleLowFactorBestQuality) {
    const struct {
        int factor, quality;
    } cases[] = {{2, 100}, {255, 0}, {100, 61}, {128, 50}, {1, 100}, {-5, 100}, {1000, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(imaging::qtQuality(c.factor), c.quality) << c.factor;
}

TEST(ImageWriter, EachFormatCodeWritesItsFormatAndReadsBack) {
    const QString dir = makeDir(QStringLiteral("save"));
    const QImage picture = halves(120, 80);
    const struct {
        int code, bits;
        QString name;
        QByteArray magic;
    } cases[] = {
        {format::Bitmap, 24, QStringLiteral("a.bmp"), "BM"},
        {format::Bitmap, 8, QStringLiteral("b.bmp"), "BM"},
        {format::Jpeg, 24, QStringLiteral("c.jpg"), "\xFF\xD8\xFF"},
        {format::Tiff, 24, QStringLiteral("d.tif"), "II*"},
        {format::Catalog, 24, QStringLiteral("e.cch"), "\xFF\xD8\xFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString path = dir + u'/' + c.name;
        imaging::saveImage(picture, path, c.code, c.bits, 2);
        const QByteArray bytes = readFile(path);
        EXPECT_TRUE(bytes.startsWith(c.magic));
        if (c.code == format::Bitmap) {
            EXPECT_EQ(bitmapBitsPerPixel(bytes), c.bits);
        }
        const imaging::DecodedImage back = imaging::decodeImageFile(path);
        EXPECT_EQ(back.size, QSize(120, 80));
        EXPECT_TRUE(near(back.pixels.pixelColor(30, 40), Qt::red));
        EXPECT_TRUE(near(back.pixels.pixelColor(90, 40), Qt::blue));
    }
    // The catalog format is compact: a photo at thumbnail size takes a few kilobytes.
    imaging::saveImage(photo(160, 120), dir + QStringLiteral("/t.cch"), format::Catalog, 24, -5);
    EXPECT_LT(QFileInfo(dir + QStringLiteral("/t.cch")).size(), 8 * 1024);
}

TEST(ImageWriter, TheQualityFactorSetsTheJpegQuality) {
    const QString dir = makeDir(QStringLiteral("quality"));
    const QImage picture = photo(400, 300);
    qint64 last = 0;
    for (int factor : {255, 150, 60, 2}) { // from the smallest file to the best picture
        const QString path = dir + QStringLiteral("/q%1.jpg").arg(factor);
        imaging::saveImage(picture, path, format::Jpeg, 24, factor);
        const qint64 size = QFileInfo(path).size();
        EXPECT_GT(size, last) << factor;
        last = size;
    }
}

TEST(ImageWriter, AFailedSaveLeavesTheExistingFileAsItWas) {
    const QString dir = makeDir(QStringLiteral("fail"));
    const QString target = dir + QStringLiteral("/keep.bmp");
    writeFile(target, "the previous content");
    const QImage picture = plain(10, 10, Qt::green);
    EXPECT_EQ(errorOf([&] { imaging::saveImage(picture, target, 7, 24, 2); }),
              err::InvalidProperty);
    EXPECT_EQ(errorOf([&] { imaging::saveImage(QImage(), target, format::Bitmap, 24, 2); }),
              imaging::kInvalidPicture);
    EXPECT_EQ(readFile(target), QByteArray("the previous content"));
    EXPECT_EQ(errorOf([&] {
                  imaging::saveImage(picture, dir + QStringLiteral("/no/such/x.bmp"),
                                     format::Bitmap, 24, 2);
              }),
              err::PathNotFound);
    EXPECT_EQ(errorOf([&] { imaging::saveImage(picture, dir, format::Bitmap, 24, 2); }),
              err::PathFileAccess);
    // A save that succeeds replaces the file whole, and leaves nothing else behind.
    imaging::saveImage(picture, target, format::Bitmap, 24, 2);
    EXPECT_EQ(imaging::imageFileSize(target), QSize(10, 10));
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{QStringLiteral("keep.bmp")});
}

// A disk that runs full part-way through the picture: the save fails as a full disk, an
// earlier file of the name keeps its content, and no temporary file is left. A file-size
// limit (a quota) fails the same way.
TEST(ImageWriter, ADiskThatRunsFullKeepsTheEarlierFileAndLeavesNothingBehind) {
    const QImage picture = photo(600, 400);
    const QString sizes = makeDir(QStringLiteral("full-sizes"));
    constexpr qint64 kRoom = 32 * 1024;
    const struct {
        int code;
        const char* name;
        bool earlier; // a file of the name is there already
    } cases[] = {
        {format::Tiff, "alpha.TIF", true},      {format::Tiff, "beta.TIF", false},
        {format::Bitmap, "gamma.BMP", true},    {format::Jpeg, "delta.JPG", true},
        {format::Catalog, "epsilon.cch", true},
    };
    RamDisk disk(QStringLiteral("full-disk"), 1024 * 1024);
    ASSERT_TRUE(disk.mounted());
    const auto onDisk = [&](const char* name) { return disk.path() + u'/' + QLatin1String(name); };
    QStringList kept{QStringLiteral(".filler")};
    for (const auto& c : cases)
        if (c.earlier) {
            writeFile(onDisk(c.name), "earlier");
            kept << QLatin1String(c.name);
        }
    kept.sort();
    disk.fill(kRoom);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole picture needs more than the room left.
        const QString whole = sizes + u'/' + QLatin1String(c.name);
        imaging::saveImage(picture, whole, c.code, 24, 2);
        ASSERT_GT(QFileInfo(whole).size(), kRoom);
        const QString target = onDisk(c.name);
        EXPECT_EQ(errorOf([&] { imaging::saveImage(picture, target, c.code, 24, 2); }),
                  err::DiskFull);
        if (c.earlier) {
            EXPECT_EQ(readFile(target), QByteArray("earlier"));
        }
        EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), kept);
    }
    // A file-size limit.
    const QString dir = makeDir(QStringLiteral("size-limit"));
    const QString target = dir + QStringLiteral("/limited.TIF");
    writeFile(target, "earlier");
    {
        const FileSizeLimit limit(64 * 1024);
        EXPECT_EQ(errorOf([&] { imaging::saveImage(picture, target, format::Tiff, 24, 2); }),
                  err::DiskFull);
    }
    EXPECT_EQ(readFile(target), QByteArray("earlier"));
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("limited.TIF")});
}
