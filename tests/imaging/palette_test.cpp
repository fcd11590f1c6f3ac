// Palette, one-bit and grey pictures keep their colours wherever the layer scales them: a
// decode at the size shown, a resize (a catalog image, a conversion) and the view's painting.
#include "platform/imaging/imagebuffer.h"
#include "platform/imaging/imagefile.h"
#include "platform/imaging/imageview.h"
#include "tests/imaging/imagefixtures.h"
#include "tests/support/testenv.h"

#include <QTest>
#include <gtest/gtest.h>
#include <vector>

using namespace lmv;
using namespace lmv::test;

namespace {

constexpr int kTpp = 15; // twips per pixel on the test screen (96 DPI)
// Both sizes have the shape 4:3, so a picture fitted into the smaller one fills it, and one shown
// pixel stands for 4 x 4 stored ones.
const QSize kOwn(320, 240), kShown(80, 60);

// A one-bit picture whose left half is the first colour of its palette, the right half the
// second.
QImage oneBit(QRgb left, QRgb right) {
    QImage image(kOwn, QImage::Format_Mono);
    image.setColorTable({left, right});
    // In a one-bit image fill and setPixel take indexes into the colour table, not colours: 0 is
    // the left colour, 1 the right.
    image.fill(0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = image.width() / 2; x < image.width(); ++x)
            image.setPixel(x, y, 1);
    return image;
}

// Format_ARGB32 keeps an alpha value for each pixel, so a transparent half reaches the writer as
// transparent.
QImage twoColours(QColor left, QColor right) {
    QImage image(kOwn, QImage::Format_ARGB32);
    image.fill(right);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width() / 2; ++x)
            image.setPixelColor(x, y, left);
    return image;
}

// One file and the colours expected of its halves. The expectation comes from the decoder at full
// size, not from the colours asked for, so the tests measure what scaling changes and not what the
// file format did to the colours.
struct Fixture {
    QString path;
    QColor left, right; // as the file holds them: read back from a decode at full size
};

// The pictures, each in a file of its own kind of palette or grey levels.
std::vector<Fixture> fixtures() {
    const QString dir = makeDir(QStringLiteral("palette"));
    const QColor dark(60, 60, 60), light(200, 200, 200), clear(0, 0, 0, 0);
    // Forces the PNG layout, which the writer could otherwise choose from the picture's content.
    // In PNG, colour type 0 is grey, 3 is a palette and 4 is grey with alpha; the last argument is
    // the number of bits per sample.
    const auto png = [&](const QString& name, const QImage& image, int colourType, int bits) {
        return writeMagick(dir + u'/' + name, image, "PNG",
                           {"png:color-type=" + QByteArray::number(colourType),
                            "png:bit-depth=" + QByteArray::number(bits)});
    };
    // The solid red picture is the only square one, and two of the tests tell it from the others
    // by that shape. A further square picture would be taken for it and checked against red alone.
    std::vector<QString> paths = {
        writeQt(dir + QStringLiteral("/1-bit-palette.png"),
                oneBit(qRgb(255, 0, 0), qRgb(0, 0, 255)), "png"),
        writeQt(dir + QStringLiteral("/1-bit-palette-clear.png"),
                oneBit(qRgb(255, 0, 0), qRgba(0, 0, 0, 0)), "png"),
        writeQt(dir + QStringLiteral("/1-bit-grey.png"), oneBit(qRgb(0, 0, 0), qRgb(255, 255, 255)),
                "png"),
        writeMagick(dir + QStringLiteral("/solid-red.png"), plain(1600, 1600, Qt::red), "PNG"),
        png(QStringLiteral("2-bit-palette.png"), twoColours(Qt::red, Qt::blue), 3, 2),
        png(QStringLiteral("4-bit-palette.png"), twoColours(Qt::red, Qt::blue), 3, 4),
        png(QStringLiteral("8-bit-palette.png"), twoColours(Qt::red, Qt::blue), 3, 8),
        png(QStringLiteral("4-bit-palette-clear.png"), twoColours(Qt::red, clear), 3, 4),
        png(QStringLiteral("2-bit-grey.png"), twoColours(dark, light), 0, 2),
        png(QStringLiteral("4-bit-grey.png"), twoColours(dark, light), 0, 4),
        png(QStringLiteral("8-bit-grey.png"), twoColours(dark, light), 0, 8),
        png(QStringLiteral("8-bit-grey-clear.png"), twoColours(dark, clear), 4, 8),
        writeMagick(dir + QStringLiteral("/8-bit-palette.gif"), twoColours(Qt::red, Qt::blue),
                    "GIF"),
        writeMagick(dir + QStringLiteral("/1-bit.bmp"), oneBit(qRgb(255, 0, 0), qRgb(0, 0, 255)),
                    "BMP", {"bmp:format=bmp3"}),
    };
    std::vector<Fixture> out;
    for (const QString& path : paths) {
        const QImage full = imaging::decodeImageFile(path).pixels;
        // The samples lie in the middle of each half, far from the edge between them: (80, 120)
        // and (240, 120) in a 320 x 240 picture. In the solid picture both are red.
        out.push_back({path, full.pixelColor(full.width() / 4, full.height() / 2),
                       full.pixelColor(full.width() * 3 / 4, full.height() / 2)});
    }
    return out;
}

// Compares alpha apart from the colour, with a tolerance of 16. When both are almost transparent
// the colour is ignored: alpha 0 against alpha 10 matches whatever the other channels hold, while
// 10 against 20 still needs near colours.
bool sameColour(QColor a, QColor b) {
    if (a.alpha() < 16 && b.alpha() < 16)
        return true; // transparent either way
    return std::abs(a.alpha() - b.alpha()) <= 16 && near(a, b, 16);
}

// The picture shown at kShown has each half in its colour.
void expectHalves(const QImage& shown, const Fixture& f, const char* where) {
    // The assertion ends this helper only, so the caller's loop goes on to the next file. It comes
    // first because the sample points below, (20, 30) and (60, 30), make sense only at this size.
    ASSERT_EQ(shown.size(), kShown) << where;
    const QColor left = shown.pixelColor(kShown.width() / 4, kShown.height() / 2);
    const QColor right = shown.pixelColor(kShown.width() * 3 / 4, kShown.height() / 2);
    EXPECT_TRUE(sameColour(left, f.left))
        << where << ": left " << left.name(QColor::HexArgb).toStdString() << " for "
        << f.left.name(QColor::HexArgb).toStdString();
    EXPECT_TRUE(sameColour(right, f.right))
        << where << ": right " << right.name(QColor::HexArgb).toStdString() << " for "
        << f.right.name(QColor::HexArgb).toStdString();
}

} // namespace

TEST(PalettePictures, KeepTheirColoursWhenDecodedAtTheSizeShown) {
    for (const Fixture& f : fixtures()) {
        SCOPED_TRACE(f.path.toStdString());
        // The callback is given the picture's own size and answers with the size wanted. The
        // result's size field still holds the picture's own size, while its pixels have the
        // smaller one.
        const imaging::DecodedImage d = imaging::decodeImageFile(
            f.path, [](const QSize& own) { return imaging::fitWithin(own, kShown); });
        // A square fitted into 80 x 60 becomes 60 x 60, so (30, 30) is its middle and the size
        // check in expectHalves would not hold.
        if (d.size == QSize(1600, 1600)) // the solid square: shown square
            EXPECT_TRUE(sameColour(d.pixels.pixelColor(30, 30), Qt::red));
        else
            expectHalves(d.pixels, f, "decoded");
    }
}

TEST(PalettePictures, KeepTheirColoursWhenResized) {
    for (const Fixture& f : fixtures()) {
        SCOPED_TRACE(f.path.toStdString());
        imaging::ImageBuffer buffer;
        buffer.load(f.path);
        // The resize gives exactly this size without keeping the shape, so the square picture
        // needs no case of its own here.
        buffer.resize(kShown);
        expectHalves(buffer.pixels(), f, "resized");
    }
}

TEST(PalettePictures, KeepTheirColoursWhenPaintedSmaller) {
    QWidget window;
    // The window is the view's parent and deletes it, so the view needs no delete here.
    auto* view = new imaging::ImageView(&window);
    QPalette p = view->viewport()->palette();
    p.setColor(QPalette::Window, Qt::transparent);
    view->viewport()->setPalette(p);
    view->setGeometry(QRect(QPoint(0, 0), kShown));
    window.resize(kShown);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // One view serves all the files in turn. The source rectangles depend on the size of the
    // picture just loaded, so they are set again after each load.
    for (const Fixture& f : fixtures()) {
        if (f.left.alpha() < 255 || f.right.alpha() < 255)
            continue; // the window's background shows through: not the picture's colour
        SCOPED_TRACE(f.path.toStdString());
        view->load(f.path);
        const QSizeF own = QSizeF(view->bitmapWidth(), view->bitmapHeight());
        view->setSourceRect(QRectF(QPointF(0, 0), own));
        view->setSourceClip(QRectF(QPointF(0, 0), own));
        // The destination is given in twips while the source is in the picture's pixels: 80 x 60
        // pixels become 1200 x 900.
        const QRectF all(0, 0, kShown.width() * kTpp, kShown.height() * kTpp);
        view->setDestinationRect(all);
        view->setDestinationClip(all);
        const QImage shot =
            view->viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        // The point (20, 30) lies on the square picture whether it is stretched over the whole
        // view or fitted into it at 60 x 60.
        if (own.width() == own.height())
            EXPECT_TRUE(sameColour(shot.pixelColor(20, 30), Qt::red));
        else
            expectHalves(shot, f, "painted");
    }
}
