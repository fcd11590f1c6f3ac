// Valid pictures that Qt's readers refuse or get wrong are read by the fallback decoder:
// deep and planar TIFF, newer bitmap headers, bitmaps without a file header, plain bitmaps
// without spaces, QuickDraw, Photo CD and CALS pictures, and deep PNG colour with a
// transparent colour.
#include "platform/imaging/imageerror.h"
#include "platform/imaging/imagefile.h"
#include "tests/imaging/imagefixtures.h"
#include "tests/support/errorof.h"
#include "tests/support/testenv.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace lmv;
using namespace lmv::test;

namespace {

// Left half black, right half white.
QImage blackAndWhite(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The painter is a temporary that ends with this statement, so painting is finished before the
    // image is returned.
    QPainter(&image).fillRect(0, 0, width / 2, height, Qt::black);
    return image;
}

// A bitmap with the 56-byte info header (colour masks and an alpha mask), 32 bits a pixel:
// left half red, right half blue.
QByteArray bitmapWithMaskHeader(int width, int height) {
    // The fields up to the two zeros make 40 bytes, and the four masks add 16, which gives the 56
    // written as the header's own size.
    QByteArray info;
    appendLe32(info, 56);
    appendLe32(info, quint32(width));
    // A positive height means rows from the bottom up. That makes no difference here because every
    // row is the same.
    appendLe32(info, quint32(height));
    appendLe16(info, 1);
    appendLe16(info, 32);
    appendLe32(info, 3); // bit fields
    appendLe32(info, quint32(width * height * 4));
    appendLe32(info, 2835);
    appendLe32(info, 2835);
    appendLe32(info, 0);
    appendLe32(info, 0);
    for (const quint32 mask : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u})
        appendLe32(info, mask);
    QByteArray pixels;
    // At four bytes a pixel a row is already a multiple of four bytes long, so no padding follows
    // it.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            appendLe32(pixels, x < width / 2 ? 0xFFFF0000u : 0xFF0000FFu);
    QByteArray file("BM");
    // The file header is 14 bytes: the two letters and three 32-bit values. For 96x64 the whole
    // file is 14 + 56 + 24,576 = 24,646 bytes, and the pixels start at 70, the last value written
    // below.
    appendLe32(file, quint32(14 + info.size() + pixels.size()));
    appendLe32(file, 0);
    appendLe32(file, quint32(14 + info.size()));
    return file + info + pixels;
}

} // namespace

TEST(Formats, PicturesThatQtRefusesAreReadByTheFallback) {
    const QString dir = makeDir(QStringLiteral("fallback-formats"));
    // The suffix is the same for each format, so the name gives the reader no hint and the content
    // must decide.
    const auto at = [&](const char* name) { return dir + u'/' + QLatin1String(name) + ".cch"; };
    const QImage colour = halves(96, 64), bilevel = blackAndWhite(96, 64);
    writeFile(at("bmp-mask-header"), bitmapWithMaskHeader(96, 64));
    // In this format 1 is black, so the left half is white and the right half black, the other way
    // round from the CALS picture. The digits stand without spaces between them.
    writeFile(at("pbm-without-spaces"), "P1\n8 2\n00001111\n00001111\n");
    const QColor clear(0, 0, 0, 0);
    // The files are written while this table is built, since the path of most entries is what
    // writeConverted returns. An entry that names no tolerance gets 24; Photo CD is allowed 64.
    const struct {
        QString path;
        QSize size;
        QColor left, right; // at a quarter and three quarters across, halfway down
        int tolerance = 24;
    } cases[] = {
        {writeConverted(at("tiff-12-bit"), colour, "TIFF", {"-depth", "12"}),
         {96, 64},
         Qt::red,
         Qt::blue},
        {writeConverted(at("tiff-12-bit-planar"), colour, "TIFF",
                        {"-depth", "12", "-interlace", "plane"}),
         {96, 64},
         Qt::red,
         Qt::blue},
        {writeConverted(at("tiff-16-bit-extra-sample"), colour, "TIFF",
                        {"-depth", "16", "-alpha", "on", "-define", "tiff:alpha=unassociated"}),
         {96, 64},
         Qt::red,
         Qt::blue},
        {writeConverted(at("tiff-16-bit-planar"), colour, "TIFF",
                        {"-depth", "16", "-interlace", "plane"}),
         {96, 64},
         Qt::red,
         Qt::blue},
        {writeConverted(
             at("tiff-16-bit-tiled-planar"), colour, "TIFF",
             {"-depth", "16", "-interlace", "plane", "-define", "tiff:tile-geometry=16x16"}),
         {96, 64},
         Qt::red,
         Qt::blue},
        {writeConverted(at("tiff-16-bit-cmyk"), colour, "TIFF",
                        {"-depth", "16", "-colorspace", "cmyk"}),
         {96, 64},
         Qt::red,
         Qt::blue},
        {writeConverted(at("tiff-cmyk-jpeg"), colour, "TIFF",
                        {"-colorspace", "cmyk", "-compress", "jpeg"}),
         {96, 64},
         Qt::red,
         Qt::blue},
        {at("bmp-mask-header"), {96, 64}, Qt::red, Qt::blue},
        {writeConverted(at("dib"), colour, "DIB", {}), {96, 64}, Qt::red, Qt::blue},
        {at("pbm-without-spaces"), {8, 2}, Qt::white, Qt::black},
        {writeConverted(at("pict"), colour, "PICT", {}), {96, 64}, Qt::red, Qt::blue},
        {writeConverted(at("photo-cd"), colour, "PCD", {"-resize", "768x512!"}),
         {768, 512},
         Qt::red,
         Qt::blue,
         64},
        {writeConverted(at("cals"), bilevel, "CALS", {}), {96, 64}, Qt::black, Qt::white},
        {writeConverted(at("png-16-bit-keyed"), colour, "PNG",
                        {"-depth", "16", "-transparent", "blue", "-define", "png:color-type=2",
                         "-define", "png:bit-depth=16"}),
         {96, 64},
         Qt::red,
         clear},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(imaging::imageFileSize(c.path), c.size);
        QImage pixels;
        // A throw is recorded as a failure and leaves the image null, so the size check below
        // catches it and the remaining formats are still tried.
        EXPECT_NO_THROW(pixels = imaging::decodeImageFile(c.path).pixels);
        // An ASSERT here would leave the whole test at the first bad format. Skipping the entry
        // also keeps the pixel reads below inside the picture.
        if (pixels.size() != c.size) {
            ADD_FAILURE() << "decoded at " << pixels.width() << "x" << pixels.height();
            continue;
        }
        // The samples lie in the middle of each half, away from the edge where compression or
        // scaling mixes colours: for 96x64 at (24, 32) and (72, 32), for 8x2 at (2, 1) and (6, 1).
        const int y = c.size.height() / 2;
        const QColor left = pixels.pixelColor(c.size.width() / 4, y);
        const QColor right = pixels.pixelColor(c.size.width() * 3 / 4, y);
        for (const auto& [seen, wanted] : {std::pair{left, c.left}, std::pair{right, c.right}}) {
            EXPECT_EQ(seen.alpha(), wanted.alpha()) << seen.name(QColor::HexArgb).toStdString();
            // A fully transparent pixel has no colour worth comparing, so for the keyed PNG's
            // right half only the alpha counts.
            if (wanted.alpha() > 0) {
                EXPECT_TRUE(near(seen, wanted, c.tolerance))
                    << seen.name(QColor::HexArgb).toStdString();
            }
        }
    }
}

TEST(Formats, ATiffErrorAfterTheFallbackReadATiffIsAFailureOfItsOwnPicture) {
    // The fallback's TIFF reading leaves nothing behind that a later TIFF error reaches.
    const QString dir = makeDir(QStringLiteral("tiff-after-fallback"));
    // Twelve bits a sample is one of the kinds in the table above, so decoding this file takes the
    // path through the fallback.
    const QString deep =
        writeConverted(dir + QStringLiteral("/deep.tif"), halves(96, 64), "TIFF", {"-depth", "12"});
    const QString whole = writeQt(dir + QStringLiteral("/cut.tif"), photo(300, 200), "tiff");
    const QByteArray bytes = readFile(whole);
    // Multiplying before dividing keeps the sum in whole numbers: a file of 1,001 bytes is cut to
    // 600.
    writeFile(whole, bytes.left(bytes.size() * 6 / 10));
    // The second round also puts the fallback's read after a TIFF failure, so both orders are
    // covered: a good read then an error, and an error then a good read.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(imaging::decodeImageFile(deep).pixels.size(), QSize(96, 64));
        EXPECT_EQ(errorOf([&] { imaging::decodeImageFile(whole); }), imaging::kInvalidPicture);
        EXPECT_EQ(errorOf([&] { imaging::imageFileSize(whole); }), imaging::kInvalidPicture);
    }
}
