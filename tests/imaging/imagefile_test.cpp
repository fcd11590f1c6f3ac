// Reading picture files: the format from the content whatever the name, the size from the
// header, a decode at the size shown, and a clear failure for every file that is not a
// whole picture.
#include "platform/imaging/imageerror.h"
#include "platform/imaging/imagefile.h"
#include "tests/imaging/imagefixtures.h"
#include "tests/support/errorof.h"
#include "tests/support/testenv.h"

#include <QtEndian>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace lmv;
using namespace lmv::test;
using imaging::decodeImageFile;
using imaging::imageFileSize;

namespace {

// Writes a 96x64 red-and-blue picture in one format under a name that says nothing of it.
using Writer = std::function<QString(const QString& path, const QImage& image)>;

// The writer keeps the bare pointer, not a copy of the text, so the format name must outlive it.
// The callers pass string literals, which do.
Writer qtWriter(const char* format) {
    return
        [format](const QString& path, const QImage& image) { return writeQt(path, image, format); };
}

// Same shape as qtWriter, so the test table can hold both kinds side by side. The coder's name
// must outlive the writer here too.
Writer magickWriter(const char* coder) {
    return [coder](const QString& path, const QImage& image) {
        return writeMagick(path, image, coder);
    };
}

// A file that ends after its first count bytes.
QString cutShort(const QString& path, double keep) {
    // The file is rewritten in place, and keep is the share of its bytes that stays: 0.6 of 1,001
    // bytes leaves 600, as the fraction is dropped. The path is returned so that a call can stand
    // inside a table.
    const QByteArray bytes = readFile(path);
    writeFile(path, bytes.left(qsizetype(bytes.size() * keep)));
    return path;
}

// A call that throws nothing gives an empty text, which then fails against the expected message.
// Exceptions other than RtError pass through to the test.
QString errorTextOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const RtError& e) {
        return e.description;
    }
    return {};
}

// The value is swapped to big-endian order first and its memory appended as it lies, so 32 becomes
// 00 00 00 20 on any machine.
void appendBigEndian(QByteArray& b, quint32 v) {
    const quint32 big = qToBigEndian(v);
    b.append(reinterpret_cast<const char*>(&big), 4);
}

// The CRC-32 that PNG chunks end with.
quint32 crc32Of(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFFu;
    for (char byte : bytes) {
        // Without the cast a byte such as 0x89 could be sign-extended where char is signed, and
        // would disturb the upper 24 bits.
        crc ^= uchar(byte);
        // Bits are taken lowest first. The subtraction turns the low bit into a mask of all ones
        // or all zeros, so the polynomial is applied only when that bit was set.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The argument starts with the four letters of the type. The length leaves them out while the
// checksum covers them: a header of 17 bytes is written with length 13.
void appendPngChunk(QByteArray& png, const QByteArray& typeAndData) {
    appendBigEndian(png, quint32(typeAndData.size() - 4));
    png += typeAndData;
    appendBigEndian(png, crc32Of(typeAndData));
}

// A PNG file whose header claims a picture of width x height, with almost no picture data.
QByteArray pngClaiming(quint32 width, quint32 height) {
    QByteArray ihdr("IHDR");
    appendBigEndian(ihdr, width);
    appendBigEndian(ihdr, height);
    // Eight bits a sample, colour type 2 (RGB), then zeros for compression, filter and interlace.
    ihdr.append(char(8)).append(char(2)).append('\0').append('\0').append('\0');
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendPngChunk(png, ihdr);
    // The chunk is well formed with a right checksum, so it is the claimed size and not a broken
    // chunk that a reader meets first. The length 8 keeps the final zero byte.
    appendPngChunk(png, QByteArray("IDAT\x78\x9c\x03\x00", 8));
    appendPngChunk(png, QByteArray("IEND"));
    return png;
}

} // namespace

TEST(ImageFile, TheFormatComesFromTheContentWhateverTheName) {
    const QString dir = makeDir(QStringLiteral("formats"));
    const struct {
        const char* name;
        Writer write;
    } cases[] = {
        {"jpeg", qtWriter("jpeg")},   {"png", qtWriter("png")},     {"bmp", qtWriter("bmp")},
        {"tiff", qtWriter("tiff")},   {"webp", qtWriter("webp")},   {"gif", magickWriter("GIF")},
        {"psd", magickWriter("PSD")}, {"pcx", magickWriter("PCX")}, {"sgi", magickWriter("SGI")},
        {"sun", magickWriter("SUN")}, {"xwd", magickWriter("XWD")}, {"tga", magickWriter("TGA")},
        {"dcx", magickWriter("DCX")},
    };
    for (const auto& c : cases) {
        // A catalog name, and a name that points at another format.
        for (const char* suffix : {".cch", ".txt"}) {
            // The suffix never names the real format. The writer returns the path it wrote, which
            // is then read back.
            const QString path =
                c.write(dir + u'/' + QLatin1String(c.name) + QLatin1String(suffix), halves(96, 64));
            SCOPED_TRACE(path.toStdString());
            EXPECT_EQ(imageFileSize(path), QSize(96, 64));
            // No target size is passed, so the picture's own size and the size of its pixels must
            // agree. The samples at 20 and 76 lie well away from the colour edge at 48, where JPEG
            // would mix red and blue.
            const imaging::DecodedImage d = decodeImageFile(path);
            EXPECT_EQ(d.size, QSize(96, 64));
            ASSERT_EQ(d.pixels.size(), QSize(96, 64));
            EXPECT_TRUE(near(d.pixels.pixelColor(20, 32), Qt::red));
            EXPECT_TRUE(near(d.pixels.pixelColor(76, 32), Qt::blue));
        }
    }
}

// The formats that ImageMagick reads for us, in pictures without an alpha channel, read
// whole and opaque even when the memory the reader's pixels land in was full of other bytes.
TEST(ImageFile, PicturesWithoutAlphaReadOpaqueWhateverTheMemoryHeld) {
    const QString dir = makeDir(QStringLiteral("opaque"));
    const QImage picture = halves(96, 64);
    for (const char* coder : {"SUN", "XWD", "TGA", "PCX", "SGI", "PSD"}) {
        SCOPED_TRACE(coder);
        const QString path = writeMagick(dir + u'/' + QLatin1String(coder), picture, coder);
        // Whether the heap hands the freed blocks back is not certain for a single read, so it is
        // tried four times.
        for (int round = 0; round < 4; ++round) {
            // Blocks the size of the reader's pixel cache, full of 0xFF and freed (kept from
            // the heap's top by a block after them), so that the read reuses them.
            std::vector<std::unique_ptr<char[]>> dirty;
            for (int i = 0; i < 6; ++i) {
                // 96 x 64 pixels at eight bytes each are 49,152 bytes. make_unique sets them to
                // zero, so they must be filled with 0xFF afterwards.
                dirty.push_back(std::make_unique<char[]>(96 * 64 * 8));
                std::memset(dirty.back().get(), 0xFF, 96 * 64 * 8);
            }
            // It must be allocated after the six blocks and before they are freed, and it lives on
            // through the read.
            const auto guard = std::make_unique<char[]>(64);
            dirty.clear();
            const QImage read = decodeImageFile(path).pixels;
            ASSERT_EQ(read.size(), picture.size());
            // Wrong pixels are counted rather than checked one by one, so a bad read gives one
            // failure and not up to 6,144.
            int wrong = 0;
            for (int y = 0; y < read.height(); ++y)
                for (int x = 0; x < read.width(); ++x)
                    wrong += qAlpha(read.pixel(x, y)) != 255 ||
                             !near(read.pixelColor(x, y), picture.pixelColor(x, y));
            EXPECT_EQ(wrong, 0) << "round " << round;
        }
    }
}

TEST(ImageFile, FilesThatAreNoWholePictureFailWithAClearText) {
    const QString dir = makeDir(QStringLiteral("bad"));
    const QImage picture = photo(300, 200);
    const QString unknown = QStringLiteral("画像ファイルの形式を認識できません。");
    const QString damaged = QStringLiteral("画像ファイルが壊れているか、途中で切れています。");
    QByteArray corruptJpeg = readFile(writeQt(dir + QStringLiteral("/c.jpg"), picture, "jpeg"));
    // The first 700 bytes and the last two, the end marker, stay as they were. The file still
    // starts and ends like a JPEG and is damaged only between.
    for (qsizetype i = 700; i < corruptJpeg.size() - 2; i += 7)
        corruptJpeg[i] = char(0xFF); // markers scattered through the scan data
    writeFile(dir + QStringLiteral("/corrupt.jpg"), corruptJpeg);
    // Enough to be known as a JPEG, with nothing after it, so the text expected is the one for
    // damage and not the one for an unknown format.
    writeFile(dir + QStringLiteral("/soi-only.jpg"), QByteArray("\xFF\xD8\xFF\xE0", 4));
    writeFile(dir + QStringLiteral("/empty.jpg"), {});
    writeFile(dir + QStringLiteral("/text.jpg"), "これは画像ではありません\r\n");
    // 40,000 x 40,000 is 1.6 thousand million pixels, 6.4 GB at four bytes each. The size is what
    // must be reported, not the missing picture data.
    writeFile(dir + QStringLiteral("/huge.png"), pngClaiming(40000, 40000));
    // The cut files are written while the table is built. The directory itself is one of the
    // paths, and opening it must give an access error instead of a picture error.
    const struct {
        QString path;
        int number;
        QString text; // empty: the number's own text
    } cases[] = {
        {dir + QStringLiteral("/missing.jpg"), err::FileNotFound, {}},
        {dir, err::PathFileAccess, {}},
        {dir + QStringLiteral("/empty.jpg"), imaging::kInvalidPicture, unknown},
        {dir + QStringLiteral("/text.jpg"), imaging::kInvalidPicture, unknown},
        {dir + QStringLiteral("/soi-only.jpg"), imaging::kInvalidPicture, damaged},
        {dir + QStringLiteral("/corrupt.jpg"), imaging::kInvalidPicture, damaged},
        {cutShort(writeQt(dir + QStringLiteral("/cut.jpg"), picture, "jpeg"), 0.6),
         imaging::kInvalidPicture, damaged},
        {cutShort(writeQt(dir + QStringLiteral("/cut.png"), picture, "png"), 0.6),
         imaging::kInvalidPicture, damaged},
        {cutShort(writeQt(dir + QStringLiteral("/cut.bmp"), picture, "bmp"), 0.6),
         imaging::kInvalidPicture, damaged},
        {cutShort(writeQt(dir + QStringLiteral("/cut.tif"), picture, "tiff"), 0.6),
         imaging::kInvalidPicture, damaged},
        {cutShort(writeMagick(dir + QStringLiteral("/cut.gif"), picture, "GIF"), 0.6),
         imaging::kInvalidPicture, damaged},
        {cutShort(writeMagick(dir + QStringLiteral("/cut.psd"), picture, "PSD"), 0.6),
         imaging::kInvalidPicture, damaged},
        {cutShort(writeMagick(dir + QStringLiteral("/cut.pcx"), picture, "PCX"), 0.3),
         imaging::kInvalidPicture, damaged},
        {dir + QStringLiteral("/huge.png"), err::OutOfMemory,
         QStringLiteral("画像が大きすぎて読み込めません。")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // The file is decoded twice, once for the number and once for the text, so a failure must
        // come out the same when repeated.
        EXPECT_EQ(errorOf([&] { decodeImageFile(c.path); }), c.number);
        EXPECT_EQ(errorTextOf([&] { decodeImageFile(c.path); }),
                  c.text.isEmpty() ? errorText(c.number) : c.text);
    }
    // Without decoding, a missing file and a file of no known format fail the same way.
    EXPECT_EQ(errorOf([&] { imageFileSize(dir + QStringLiteral("/missing.jpg")); }),
              err::FileNotFound);
    EXPECT_EQ(errorTextOf([&] { imageFileSize(dir + QStringLiteral("/text.jpg")); }), unknown);
}

TEST(ImageFile, APictureTooLargeToHoldIsTooLargeAtEverySizeItIsShown) {
    const QString path = makeDir(QStringLiteral("too-large")) + QStringLiteral("/huge.png");
    writeFile(path, pngClaiming(20000, 20000));
    // The size comes from the header alone, so it can be told even for a picture that is refused
    // when decoded.
    EXPECT_EQ(imageFileSize(path), QSize(20000, 20000));
    // The first box is an invalid size and stands for no scaling. The last is one pixel short of
    // the picture, so even the slightest reduction must not change the answer.
    const QSize boxes[] = {{}, {160, 120}, {1600, 1200}, {19999, 19999}};
    for (const QSize& box : boxes) {
        SCOPED_TRACE(box.width());
        const auto decode = [&] {
            decodeImageFile(path, [&](const QSize& own) {
                return box.isValid() ? imaging::fitWithin(own, box) : own;
            });
        };
        EXPECT_EQ(errorOf(decode), err::OutOfMemory);
        EXPECT_EQ(errorTextOf(decode), QStringLiteral("画像が大きすぎて読み込めません。"));
    }
}

// The messages Qt's readers leave while the object lives.
class ReaderMessages {
public:
    // The list is shared by all objects of the class, so it is emptied first; messages from an
    // earlier use would otherwise be counted.
    ReaderMessages() {
        seen().clear();
        previous_ = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { seen() << text; });
    }
    // The former handler comes back however the scope is left, including by a failed ASSERT.
    ~ReaderMessages() { qInstallMessageHandler(previous_); }
    // A message handler is a plain function pointer and cannot carry an object, so the list has to
    // be static.
    static QStringList& seen() {
        static QStringList messages;
        return messages;
    }

private:
    QtMessageHandler previous_;
};

TEST(ImageFile, PngChunksLongerThanTheFileAreRefusedBeforeTheReaderSeesThem) {
    // A signature and a header, then a chunk that claims two gigabytes and the file's end:
    // the reader would set the bytes aside and wait for them.
    const QString dir = makeDir(QStringLiteral("huge-chunks"));
    QByteArray head("\x89PNG\r\n\x1a\n", 8);
    QByteArray ihdr("IHDR");
    appendBigEndian(ihdr, 32);
    appendBigEndian(ihdr, 32);
    ihdr.append(char(8)).append(char(2)).append('\0').append('\0').append('\0');
    appendPngChunk(head, ihdr);
    const QByteArray whole = pngClaiming(32, 32);
    QStringList paths;
    for (const char* type : {"tEXt", "zTXt", "iTXt", "iCCP", "sPLT", "IDAT"}) {
        QByteArray png = head;
        // The claimed length, 2,147,483,392, is still within what PNG allows. Only a comparison
        // with the bytes left in the file shows that it cannot be true.
        appendBigEndian(png, 0x7FFFFF00u);
        png += type;
        paths << dir + QStringLiteral("/huge_") + QLatin1String(type) + QStringLiteral(".png");
        writeFile(paths.back(), png);
    }
    QByteArray shortChunk = whole; // IEND claims one byte more than it has
    // The file ends with the 12 bytes of IEND: length 4, type 4, checksum 4. The ninth byte from
    // the end is therefore the lowest byte of the length, and the chunk now needs 13 bytes where
    // 12 are left.
    shortChunk[shortChunk.size() - 9] = 1;
    paths << dir + QStringLiteral("/short-end.png");
    writeFile(paths.back(), shortChunk);
    paths << dir + QStringLiteral("/cut-in-a-length.png");
    // Only two of the four length bytes are there. The count is given because a plain string would
    // end at the first zero.
    writeFile(paths.back(), head + QByteArray("\0\0", 2));

    // Created before the first read and alive to the end of the test, so a message from any of the
    // reads below is caught.
    const ReaderMessages messages;
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(errorTextOf([&] { decodeImageFile(path); }),
                  QStringLiteral("画像ファイルが壊れているか、途中で切れています。"));
        EXPECT_EQ(errorOf([&] { imageFileSize(path); }), imaging::kInvalidPicture);
        // The refusal must not depend on the way in: full decode, size alone and scaled decode are
        // each tried.
        EXPECT_EQ(errorOf([&] { decodeImageFile(path, [](const QSize&) { return QSize(8, 8); }); }),
                  imaging::kInvalidPicture);
    }
    EXPECT_EQ(ReaderMessages::seen(), QStringList()); // the reader never saw them
    // A file whose chunks all fit is read as before.
    writeFile(dir + QStringLiteral("/whole.png"), whole);
    // Only the size is asked for, since this file's picture data holds no real pixels.
    EXPECT_EQ(imageFileSize(dir + QStringLiteral("/whole.png")), QSize(32, 32));
}

TEST(ImageFile, HeadersClaimingMorePixelsThanAnyFileHoldsAreDamaged) {
    const QString dir = makeDir(QStringLiteral("huge-headers"));
    // The headers take 14 + 40 = 54 bytes, which is the offset written, and 16 bytes of pixels
    // bring the file to the 70 it states. Only the claimed dimensions and depth are out of
    // proportion.
    const auto bitmap = [](quint32 width, quint32 height, quint16 bits) {
        QByteArray b("BM");
        appendLe32(b, 70);
        appendLe32(b, 0);
        appendLe32(b, 54);
        for (const quint32 v : {40u, width, height})
            appendLe32(b, v);
        appendLe16(b, 1);
        appendLe16(b, bits);
        for (int i = 0; i < 6; ++i)
            appendLe32(b, 0); // no compression, sizes, resolution, colours
        return b + QByteArray(16, '\x7F');
    };
    // The height comes before the width in this format. The three empty sections are each just a
    // length of zero, so the pixel data follows at once.
    const auto photoshop = [](quint32 width, quint32 height, quint16 channels, quint16 depth) {
        QByteArray p("8BPS\0\x01\0\0\0\0\0\0", 12);
        p.append(char(channels >> 8)).append(char(channels & 0xFF));
        appendBigEndian(p, height);
        appendBigEndian(p, width);
        p.append(char(depth >> 8)).append(char(depth & 0xFF));
        p.append('\0').append('\x03'); // RGB
        for (int section = 0; section < 3; ++section)
            appendBigEndian(p, 0);
        p.append('\0').append('\0'); // raw rows
        return p + QByteArray(16, '\x7F');
    };
    // The values are chosen for the arithmetic. For wraps.psd, 2^31 x 2^31 pixels x 16 channels x
    // 4 bytes is 2^68, which is zero in 64 bits, and 0x80000000 read as a signed number has no
    // positive counterpart in 32 bits.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"largest.bmp", bitmap(0x7FFFFFFF, 0x7FFFFFFF, 32)},
        {"largest-24.bmp", bitmap(0x7FFFFFFF, 0x7FFFFFFF, 24)},
        {"most-negative.bmp", bitmap(0x80000000, 0x80000000, 32)},
        {"deepest.bmp", bitmap(0x7FFFFFFF, 0x7FFFFFFF, 0xFFFF)},
        {"largest.psd", photoshop(0xFFFFFFFF, 0xFFFFFFFF, 0xFFFF, 0xFFFF)},
        {"wraps.psd", photoshop(0x80000000, 0x80000000, 0x10, 0x20)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir + u'/' + QLatin1String(c.name);
        writeFile(path, c.bytes);
        // The text is the one for damage, not the one for too large a picture that the 20,000 x
        // 20,000 PNG gets.
        EXPECT_EQ(errorTextOf([&] { decodeImageFile(path); }),
                  QStringLiteral("画像ファイルが壊れているか、途中で切れています。"));
    }
}

TEST(ImageFile, ALargePictureIsDecodedOnlyAsFarAsItIsShown) {
    const QString dir = makeDir(QStringLiteral("scaled"));
    const QString jpeg = writeQt(dir + QStringLiteral("/big.jpg"), halves(1600, 1200), "jpeg");
    const QString psd = writeMagick(dir + QStringLiteral("/big.psd"), halves(1600, 1200), "PSD");
    for (const QString& path : {jpeg, psd}) {
        SCOPED_TRACE(path.toStdString());
        QSize asked;
        // The callback is given the picture's own size and returns the size to decode at. If it
        // were never called, asked would stay invalid and the check below would fail.
        const imaging::DecodedImage d = decodeImageFile(path, [&](const QSize& own) {
            asked = own;
            return imaging::fitWithin(own, QSize(400, 400));
        });
        EXPECT_EQ(asked, QSize(1600, 1200)); // the own size is known before the decode
        EXPECT_EQ(d.size, QSize(1600, 1200));
        // The width is the tighter side: 1600 to 400 is a quarter, so 1200 becomes 300. The
        // samples at 100 and 300 are then the middles of the two halves.
        EXPECT_EQ(d.pixels.size(), QSize(400, 300));
        EXPECT_TRUE(near(d.pixels.pixelColor(100, 150), Qt::red));
        EXPECT_TRUE(near(d.pixels.pixelColor(300, 150), Qt::blue));
    }
}

TEST(ImageFile, FitWithinKeepsTheAspectAndNeverEnlarges) {
    // A side never shrinks to nothing: 1x20000 in 400x300 would be 0.015 wide and is kept at 1.
    // Fractions are rounded: 401x100 at 400 wide gives 99.75, so 100.
    const struct {
        QSize own, box, fitted;
    } cases[] = {
        {{4000, 3000}, {400, 300}, {400, 300}}, {{4000, 3000}, {400, 400}, {400, 300}},
        {{3000, 4000}, {400, 400}, {300, 400}}, {{40, 30}, {400, 300}, {40, 30}},
        {{1, 20000}, {400, 300}, {1, 300}},     {{20000, 1}, {400, 300}, {400, 1}},
        {{401, 100}, {400, 300}, {400, 100}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(imaging::fitWithin(c.own, c.box), c.fitted)
            << c.own.width() << "x" << c.own.height();
}
