// The catalog image writer, the clipboard copy and Clear, on what the panel showed last.
#include "common/filetype.h"
#include "platform/imaging/imagefile.h"
#include "tests/imaging/imagefixtures.h"
#include "tests/mediora/mediorahost.h"
#include "tests/support/ramdisk.h"
#include "tests/support/testenv.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace lmv;
using namespace lmv::test;

namespace {

quint16 bitmapBits(const QString& path) {
    const QByteArray bytes = readFile(path);
    return bytes.size() > 30 ? qFromLittleEndian<quint16>(bytes.constData() + 28) : 0;
}

qint32 saveFile(MedioraHost& host, const QString& name, qint16 type) {
    return olex::toLong(host.mediora->SaveFile(name, type));
}

} // namespace

TEST(MedioraSaveFile, EachSaveTypeWritesItsFormatAtItsSize) {
    const QString dir = makeDir(QStringLiteral("savefile"));
    const QString photo = writeQt(dir + QStringLiteral("/photo.jpg"), halves(1600, 1200), "jpeg");
    MedioraHost host;
    // The area in pixels; the catalog image takes its height, keeping the photo's aspect.
    const int areaHeight = int(host.area().height() / 15);
    const QSize shrunk(int(std::lround(areaHeight * 4.0 / 3)), areaHeight);
    ASSERT_LT(shrunk.width(), int(host.area().width() / 15)); // the height limits
    const struct {
        qint16 type;
        QByteArray magic;
        QSize size;
        int bits; // of a bitmap
    } cases[] = {
        {0, "BM", {1600, 1200}, 24},
        {1, "\xFF\xD8", {1600, 1200}, 0},
        {2, "\xFF\xD8", shrunk, 0},
        {3, "BM", shrunk, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const QString out = dir + QStringLiteral("/0001photo.jpg.%1.cch").arg(c.type);
        host.display(photo, ft::Image); // the host shows the file, then saves
        EXPECT_EQ(saveFile(host, out, c.type), 0);
        EXPECT_FALSE(host.lampShown());
        EXPECT_TRUE(readFile(out).startsWith(c.magic));
        EXPECT_EQ(imaging::imageFileSize(out), c.size);
        if (c.bits) {
            EXPECT_EQ(bitmapBits(out), c.bits);
        }
    }
    // A catalog image reads back by its content, in place of its picture.
    host.mediora->setCacheMode(true);
    host.mediora->setCacheFileName(dir + QStringLiteral("/0001photo.jpg.2.cch"));
    host.display(photo, ft::Image);
    EXPECT_EQ(host.shownViewers(), QStringList{QStringLiteral("leadData")});
    // Another save type writes nothing and succeeds.
    host.mediora->setCacheMode(false);
    host.display(photo, ft::Image);
    EXPECT_EQ(saveFile(host, dir + QStringLiteral("/none.cch"), 4), 0);
    EXPECT_FALSE(QFile::exists(dir + QStringLiteral("/none.cch")));
    EXPECT_FALSE(host.lampShown());
}

TEST(MedioraSaveFile, AFileSmallerThanTheAreaKeepsItsSize) {
    const QString dir = makeDir(QStringLiteral("small"));
    const QString small = writeQt(dir + QStringLiteral("/s.png"), halves(90, 60), "png");
    MedioraHost host;
    host.display(small, ft::Image);
    EXPECT_EQ(saveFile(host, dir + QStringLiteral("/s.cch"), 3), 0);
    EXPECT_EQ(imaging::imageFileSize(dir + QStringLiteral("/s.cch")), QSize(90, 60));
    EXPECT_EQ(bitmapBits(dir + QStringLiteral("/s.cch")), 8);
}

TEST(MedioraSaveFile, FailuresGiveTheirNumberAndNeverAnotherFilesPicture) {
    const QString dir = makeDir(QStringLiteral("savefail"));
    const QString good = writeQt(dir + QStringLiteral("/good.png"), halves(90, 60), "png");
    const QString broken = dir + QStringLiteral("/broken.jpg");
    writeFile(broken, QByteArray("\xFF\xD8\xFF\xE0 not a picture"));
    MedioraHost host;
    boxes().clear();

    host.display(good, ft::Video); // a video is shown as an icon: no picture to save
    EXPECT_EQ(saveFile(host, dir + QStringLiteral("/v.cch"), 2), 2);
    EXPECT_EQ(olex::toLong(host.mediora->ClipCopy()), 2);
    EXPECT_FALSE(host.lampShown());

    host.display(good, ft::Image);
    EXPECT_EQ(saveFile(host, dir + QStringLiteral("/no/such/folder/x.cch"), 2), err::PathNotFound);
    EXPECT_FALSE(host.lampShown());

    // The picture shown before a failed display is not written as this file's catalog image.
    host.display(broken, ft::Image);
    EXPECT_EQ(saveFile(host, dir + QStringLiteral("/broken.jpg.cch"), 2), 481);
    EXPECT_FALSE(QFile::exists(dir + QStringLiteral("/broken.jpg.cch")));
    EXPECT_TRUE(boxes().shown().empty()); // SaveFile shows no message

    // A catalog image is replaced whole, with nothing left beside it.
    const QString catalog = dir + QStringLiteral("/good.png.cch");
    writeFile(catalog, "stale");
    host.display(good, ft::Image);
    EXPECT_EQ(saveFile(host, catalog, 2), 0);
    EXPECT_EQ(imaging::imageFileSize(catalog), QSize(90, 60));
    EXPECT_EQ(QDir(dir).entryList({QStringLiteral("*.cch*")}, QDir::Files),
              QStringList{QStringLiteral("good.png.cch")});

    // A catalog folder on a disk that runs full: the disk is named as full, and no part of
    // the picture is left to pass for a current catalog image.
    RamDisk disk(QStringLiteral("full-catalog"), 256 * 1024);
    ASSERT_TRUE(disk.mounted());
    disk.fill(8 * 1024);
    host.display(good, ft::Image);
    EXPECT_EQ(saveFile(host, disk.path() + QStringLiteral("/good.png.cch"), 0), err::DiskFull);
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral(".filler")});
}

TEST(MedioraClipCopy, CopiesThePictureAndAfterClearFailsWithAWarningBox) {
    const QString dir = makeDir(QStringLiteral("clip"));
    const QString photo = writeQt(dir + QStringLiteral("/photo.png"), halves(800, 600), "png");
    const QString text = dir + QStringLiteral("/a.txt");
    writeFile(text, "text");
    MedioraHost host;
    host.display(photo, ft::Image);
    EXPECT_EQ(olex::toLong(host.mediora->ClipCopy()), 0);
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), QSize(800, 600)); // every pixel, though shown smaller
    EXPECT_TRUE(near(copied.pixelColor(100, 300), Qt::red));

    host.display(text, ft::Text);
    host.mediora->setExtentionType(ft::Image);
    boxes().clear();
    EXPECT_EQ(host.mediora->Clear(), QVariant());
    EXPECT_EQ(host.textBox(0)->toPlainText(), QString());
    EXPECT_EQ(host.shownViewers(), QStringList{QStringLiteral("rtfData(0)")}); // nothing hidden
    EXPECT_EQ(host.caption(), QStringLiteral("a.txt"));
    EXPECT_EQ(olex::toLong(host.mediora->ClipCopy()), 99);
    ASSERT_EQ(boxes().shown().size(), 1u);
    EXPECT_EQ(boxes().shown()[0].prompt, QStringLiteral("画像がありません。"));
    EXPECT_EQ(boxes().shown()[0].style, ui::vbExclamation);
}
