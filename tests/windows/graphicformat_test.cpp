// The image conversion tool: output names, parameter checks, conversions of the selected
// entry, of checked entries and of dropped files, and its refusals.
#include "common/apppath.h"
#include "common/filetype.h"
#include "common/vbnum.h"
#include "lmv/core/browsesession.h"
#include "lmv/windows/frmGraphicFormat.h"
#include "lmv/windows/graphicconvert.h"
#include "lmv/windows/graphictarget.h"
#include "lmv/windows/steparrows.h"
#include "platform/imaging/imageerror.h"
#include "platform/imaging/imagefile.h"
#include "platform/imaging/imageview.h"
#include "platform/ui/busy.h"
#include "platform/ui/twips.h"
#include "tests/imaging/orientedfixtures.h"
#include "tests/support/ramdisk.h"
#include "tests/support/testenv.h"
#include "tests/windows/filedrops.h"

#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>

using namespace lmv;

namespace {

// The main window's list as the tool sees it.
class FakeList : public GraphicTargetList {
public:
    // The aggregate lets a test write an entry as just its text: {{"photo.png"}} is one entry
    // whose checked stays false, which is enough for the tests that go by the selected index.
    struct Entry {
        QString text;
        bool checked = false;
    };
    int count() const override { return int(entries.size()); }
    // Here and in entryChecked the index must lie between 0 and count() - 1. The -1 of an empty
    // selection must not get this far, since the cast would turn it into a huge index.
    QString entryText(int i) const override { return entries[size_t(i)].text; }
    bool entryChecked(int i) const override { return entries[size_t(i)].checked; }
    int selectedIndex() const override { return selected; }

    std::vector<Entry> entries;
    // -1 stands for no selection, so a test that opens the tool on GraphicTarget::Selected has to
    // set an index first.
    int selected = -1;
};

// A white picture with a red square of a tenth of its width in its top left corner.
QImage markedPicture(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Both sides come from the width, so a 400 x 300 picture gets a square of 40 x 40 pixels. The
    // painter is a temporary that ends with the statement, so it has let go of the image before
    // the return.
    QPainter(&image).fillRect(QRect(0, 0, size.width() / 10, size.width() / 10), Qt::red);
    return image;
}

// The encoding follows the format argument and not the path's suffix, which lets a test put PNG
// data into a file named .gif. ASSERT_TRUE leaves only this helper: after a failed write the test
// is marked as failed but runs on.
void writePicture(const QString& path, const char* format, QSize size = QSize(400, 300)) {
    QImageWriter writer(path, format);
    ASSERT_TRUE(writer.write(markedPicture(size))) << path.toStdString();
}

// Qt's readers refuse pictures larger than this many megabytes while it lives.
class AllocationLimit {
public:
    // The limit is one value for the whole process. The old one is read in the initializer list,
    // before the body replaces it, so that the destructor can put it back for the tests that
    // follow.
    explicit AllocationLimit(int mib) : before_(QImageReader::allocationLimit()) {
        QImageReader::setAllocationLimit(mib);
    }
    ~AllocationLimit() { QImageReader::setAllocationLimit(before_); }
    // A copy would restore the limit a second time, possibly while another object still relies on
    // its own.
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;

private:
    const int before_;
};

// Each test gets a fresh object of this class, but the settings, the session and the recorded
// message boxes are shared by the process and have to be reset. A test fills the list, sets target
// and the settings, calls open(), and then works the tool's controls directly.
class Conversion : public ::testing::Test {
protected:
    void SetUp() override {
        iniDataInit({QStringLiteral("Noto Sans CJK JP"), 9.0f});
        FileTypeDefault();
        // The closing slash belongs to the value: the tests build paths by plain joining, as in
        // src + "photo.png", and compare message texts against the same joined form.
        src = test::makeDir(QStringLiteral("src")) + u'/';
        out = test::makeDir(QStringLiteral("out")) + u'/';
        // The folders are set after iniDataInit, so nothing it puts into the settings can replace
        // them. Without them the tool would not look for its sources and write its outputs where
        // the tests do.
        IniData().CurrentDirectory = src;
        IniData().OutDirectory = out;
        Session().setFullPathListMode(false);
        // The record of shown boxes outlives a test. Tests count its entries from zero, so it has
        // to be empty at the start.
        test::boxes().clear();
    }
    // Runs even when a test stopped at a failed assertion, so the list mode set for search results
    // does not reach later tests.
    void TearDown() override { Session().setFullPathListMode(false); }

    // Builds a new tool, which takes over the settings and the target while it is constructed, so
    // both must be in place before the call. The argument is what the folder chooser will answer;
    // nullopt plays a cancelled choice. The tool is not shown: tests that need a visible or active
    // window call show() themselves.
    frmGraphicFormat& open(std::optional<QString> chosenFolder = std::nullopt) {
        folderAsked = 0;
        // On a second call the new tool is constructed before the assignment destroys the old one,
        // so for a moment both exist. The callback keeps its own copy of the answer, because it
        // runs long after open() has returned.
        tool = std::make_unique<frmGraphicFormat>(list, target, [this, chosenFolder](QWidget*) {
            ++folderAsked;
            return chosenFolder;
        });
        return *tool;
    }
    // Reads the folder anew on each call, sorted by name so that it can be compared with a fixed
    // list. Hidden files and folders are left out, so the tests that look for leftovers make their
    // own listing with QDir::Hidden.
    QStringList outputs() const { return QDir(out).entryList(QDir::Files, QDir::Name); }
    // Replaces the whole text and then presses Return, because setText by itself does not count as
    // finished input in a QLineEdit. The tool checks and stores the value on the key press, so box
    // and settings can be compared right after the call.
    void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->setText(text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // Drops the files on the drop area; true when the drag was accepted.
    bool dropOnTool(const QStringList& paths) {
        const bool taken = test::dropFiles(tool->picDrop, paths);
        QCoreApplication::processEvents(); // the drop is worked through after it has ended
        return taken;
    }

    FakeList list;
    GraphicTarget target = GraphicTarget::DropsOnly; // what the next open() converts
    // Declared after list, so it is destroyed first and the list outlives the tool that was given
    // it.
    std::unique_ptr<frmGraphicFormat> tool;
    QString src, out;
    // Counts the calls of the folder chooser since the last open(), which sets it back to 0.
    int folderAsked = 0;
};

} // namespace

TEST(ConversionRules, OutputNames) {
    struct Case {
        const char* source;
        const char* format;
        const char* name;
    };
    // Only what follows the last dot of the file name is replaced: a.b.c.png becomes a.b.c.BMP. A
    // name without a dot gets the suffix added, and the dot in the folder /in.d must not be taken
    // for the start of one. The source's folder is dropped in favour of the output folder.
    const Case cases[] = {
        {"photo.jpeg", "TIFF", "photo.TIF"},    {"/in/photo.jpeg", "TIFF", "photo.TIF"},
        {"scan", "JPEG", "scan.JPG"},           {"a.b.c.png", "BMP", "a.b.c.BMP"},
        {"/in.d/readme", "JPEG", "readme.JPG"}, {"photo.JPG", "JPEG", "photo.JPG"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GraphicOutFileName(QStringLiteral("/out/"), QString::fromUtf8(c.source),
                                     QLatin1String(c.format)),
                  QStringLiteral("/out/") + QLatin1String(c.name))
            << c.source;
}

// Two kinds of correction are checked. An unknown format or rotation falls back to a fixed choice,
// JPEG and 0, while a number goes to the nearer end of its range: size 9999 becomes 500 and
// contrast 5000 becomes 1000.
TEST(ConversionRules, SettingsOutsideTheToolsLimitsAreBroughtBack) {
    IniDataRecord s;
    s.OutFormat = QStringLiteral("GIF");
    s.RotateMode = 9;
    s.GraphicQuality = 0;
    s.GraphicSize = 9999;
    s.SaturationLevel = -5000;
    s.ContrastLevel = 5000;
    GraphicSettingsClamp(s);
    EXPECT_EQ(s.OutFormat, QStringLiteral("JPEG"));
    EXPECT_EQ(s.RotateMode, 0);
    EXPECT_EQ(s.GraphicQuality, 2);
    EXPECT_EQ(s.GraphicSize, 500);
    EXPECT_EQ(s.SaturationLevel, -1000);
    EXPECT_EQ(s.ContrastLevel, 1000);
    // The counterpart: values that are allowed, some at the very end of their range, such as size
    // 10 and quality 255, must come through unchanged.
    IniDataRecord inside;
    inside.OutFormat = QStringLiteral("TIFF");
    inside.RotateMode = 3;
    inside.GraphicQuality = 255;
    inside.GraphicSize = 10;
    inside.SaturationLevel = 1000;
    inside.ContrastLevel = -1000;
    IniDataRecord clamped = inside;
    GraphicSettingsClamp(clamped);
    EXPECT_EQ(clamped.OutFormat, inside.OutFormat);
    EXPECT_EQ(clamped.RotateMode, 3);
    EXPECT_EQ(clamped.GraphicQuality, 255);
    EXPECT_EQ(clamped.GraphicSize, 10);
}

TEST_F(Conversion, OpeningTakesTheSettingsAndTheTarget) {
    // This folder is never created. The tool must notice that while opening and fall back to the
    // program's own folder, in the settings as well as in the label and its tooltip.
    IniData().OutDirectory = test::root() + QStringLiteral("/gone/");
    IniData().GraphicQuality = 0; // beyond the slider
    IniData().OutFormat = QStringLiteral("BMP");
    IniData().RotateMode = 2;
    IniData().ContrastLevel = -40;
    open();
    EXPECT_EQ(IniData().OutDirectory, AppPath() + u'/');
    EXPECT_EQ(tool->lblOutDirectory->text(), IniData().OutDirectory);
    EXPECT_EQ(tool->lblOutDirectory->toolTip(), IniData().OutDirectory);
    // The correction is written back to the settings and not just shown by the slider, so both
    // hold 2.
    EXPECT_EQ(IniData().GraphicQuality, 2);
    EXPECT_EQ(tool->sldQuality->value(), 2);
    EXPECT_EQ(tool->cboFormat->currentText(), QStringLiteral("BMP"));
    EXPECT_FALSE(tool->frameQuality->isEnabled());
    EXPECT_EQ(tool->cboRotate->currentText(), QStringLiteral("90°時計回り"));
    EXPECT_EQ(tool->txtContrastLevel->text(), QStringLiteral("-40"));
    // The target is still DropsOnly, which gives the button nothing to work on; files can only
    // arrive by a drop.
    EXPECT_FALSE(tool->cmdFormatChange->isEnabled());
    EXPECT_EQ(tool->statusText(),
              QStringLiteral("変換したいファイルをエクスプローラからDrag&Dropしてください"));
    EXPECT_EQ(tool->windowTitle(), QStringLiteral("画像ファイル加工（対象ファイル未選択状態）"));

    // The list is still empty here, so the enabled button and the new texts come from the target
    // alone and not from a count of checked entries.
    target = GraphicTarget::Checked;
    open();
    EXPECT_TRUE(tool->cmdFormatChange->isEnabled());
    EXPECT_EQ(tool->statusText(),
              QStringLiteral("変換パラメータを設定後、出力実行ボタンをクリック"));
    EXPECT_EQ(tool->windowTitle(),
              QStringLiteral("画像ファイル加工（対象ファイル:チェック済みファイル）"));
}

TEST_F(Conversion, TheParameterBoxesKeepTheirRange) {
    IniData().GraphicSize = 100;
    IniData().ContrastLevel = 0;
    open();
    struct Case {
        // A pointer to member, as the table names boxes of the class; the loop applies it to the
        // tool that is open.
        QLineEdit* frmGraphicFormat::*box;
        const char* typed;
        const char* shown;
    };
    // The order of the rows matters, since each box carries its value on to the next row. "abc" is
    // no number and brings back the 1000 stored by the row before. "2.5" after 250 does count as a
    // number and is raised to the minimum of 10; were it refused like "abc", the box would show
    // 250 again.
    const Case cases[] = {
        {&frmGraphicFormat::txtContrastLevel, "2000", "1000"},
        {&frmGraphicFormat::txtContrastLevel, "abc", "1000"}, // the stored value comes back
        {&frmGraphicFormat::txtSaturationLevel, "-1500", "-1000"},
        {&frmGraphicFormat::txtSize, "5", "10"},
        {&frmGraphicFormat::txtSize, "250", "250"},
        {&frmGraphicFormat::txtSize, "2.5", "10"},
    };
    for (const Case& c : cases) {
        QLineEdit* box = tool.get()->*c.box;
        type(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box->text(), QLatin1String(c.shown)) << c.typed;
        // The box should keep the focus after Return. hasFocus() is false in a window that is not
        // active, and this tool is never shown, so the check only bites when the window happens to
        // be active.
        EXPECT_TRUE(box->hasFocus() || !tool->isActiveWindow()) << c.typed;
    }
    EXPECT_EQ(IniData().ContrastLevel, 1000);
    EXPECT_EQ(IniData().SaturationLevel, -1000);
    EXPECT_EQ(IniData().GraphicSize, 10);

    // The spin controls step by 10 and 50, within the range.
    auto step = [](StepArrows* arrows, int button) {
        arrows->findChildren<QToolButton*>()[button]->click();
    };
    // The size was left at 10 by the last row of the table, so one step up gives 20. The contrast
    // stands at 1000, so one step down by 50 gives 950.
    step(tool->udSize, 0);
    EXPECT_EQ(tool->txtSize->text(), QStringLiteral("20"));
    EXPECT_EQ(IniData().GraphicSize, 20);
    step(tool->udContrastLevel, 1);
    EXPECT_EQ(tool->txtContrastLevel->text(), QStringLiteral("950"));
    // From the upper end a further step up must change nothing, where plain adding would give 510.
    type(tool->txtSize, QStringLiteral("500"));
    step(tool->udSize, 0);
    EXPECT_EQ(tool->txtSize->text(), QStringLiteral("500"));
}

TEST_F(Conversion, TheQualityBelongsToJpegAndTheResetBringsItBack) {
    open();
    tool->cboFormat->setCurrentText(QStringLiteral("BMP"));
    EXPECT_EQ(IniData().OutFormat, QStringLiteral("BMP"));
    EXPECT_FALSE(tool->sldQuality->isEnabled());
    EXPECT_FALSE(tool->txtQ[0]->isEnabled());
    // setValue works on a disabled slider too. Together with the rotation and the size below, it
    // moves the settings away from their defaults, so that the reset has something to undo.
    tool->sldQuality->setValue(200);
    tool->cboRotate->setCurrentIndex(3);
    type(tool->txtSize, QStringLiteral("50"));
    tool->cmdInit->click();
    EXPECT_EQ(IniData().OutFormat, QStringLiteral("JPEG"));
    EXPECT_TRUE(tool->sldQuality->isEnabled());
    EXPECT_TRUE(tool->txtQ[1]->isEnabled());
    EXPECT_EQ(IniData().GraphicQuality, 30);
    EXPECT_EQ(IniData().GraphicSize, 100);
    EXPECT_EQ(IniData().RotateMode, 0);
    EXPECT_EQ(tool->cboRotate->currentText(), QStringLiteral("しない"));
    EXPECT_EQ(IniData().OutDirectory, out); // the output folder stays
}

TEST_F(Conversion, TheSelectedEntryTurnedClockwiseAtHalfSize) {
    writePicture(src + QStringLiteral("photo.png"), "png");
    list.entries = {{QStringLiteral("photo.png")}};
    list.selected = 0;
    target = GraphicTarget::Selected;
    // BMP keeps pixels without loss, so the corners of the result can be compared with exact
    // colours.
    IniData().OutFormat = QStringLiteral("BMP");
    IniData().RotateMode = 2;
    IniData().GraphicSize = 50;
    open();
    EXPECT_EQ(tool->windowTitle(), QStringLiteral("画像ファイル加工（対象ファイル:") + src +
                                       QStringLiteral("photo.png）"));
    EXPECT_EQ(tool->LEAD1->buffer().size(), QSize(400, 300)); // the preview of the source
    tool->cmdFormatChange->click();
    const QImage result(out + QStringLiteral("photo.BMP"));
    // Half of 400 x 300 is 200 x 150, and the quarter turn swaps the sides to 150 x 200. The
    // square shrinks from 40 to 20 pixels and ends up at x 130 to 149, y 0 to 19, which holds the
    // probe at (145, 4).
    ASSERT_EQ(result.size(), QSize(150, 200));
    // The red square of the top left corner is now in the top right corner.
    EXPECT_EQ(result.pixelColor(145, 4), QColor(Qt::red));
    EXPECT_EQ(result.pixelColor(4, 4), QColor(Qt::white));
    EXPECT_EQ(result.pixelColor(145, 195), QColor(Qt::white));
    // The preview shows the result, the status its size.
    EXPECT_EQ(tool->LEAD1->buffer().size(), QSize(150, 200));
    EXPECT_EQ(tool->statusText(),
              QStringLiteral("ファイルサイズ：") +
                  vb::groupedNumber(quint64(QFileInfo(out + "photo.BMP").size())) +
                  QStringLiteral("バイト"));
    EXPECT_TRUE(test::boxes().shown().empty());
}

TEST_F(Conversion, CheckedEntriesOfAMixedFolder) {
    writePicture(src + QStringLiteral("a.jpg"), "jpeg");
    writePicture(src + QStringLiteral("b.png"), "png");
    writePicture(src + QStringLiteral("c.gif"), "png"); // named as a GIF
    writePicture(src + QStringLiteral("e.jpg"), "jpeg");
    writePicture(src + QStringLiteral("f.bmp"), "bmp");
    test::writeFile(src + QStringLiteral("d.txt"), "text");
    // Half of a real JPEG still starts like a picture but breaks off in its data, so the failure
    // comes from loading it and not from its name.
    QByteArray jpeg = test::readFile(src + QStringLiteral("a.jpg"));
    test::writeFile(src + QStringLiteral("bad.jpg"), jpeg.left(jpeg.size() / 2));
    // An earlier output of the damaged file's name must not take another picture.
    test::writeFile(out + QStringLiteral("bad.JPG"), "earlier");
    // Each entry stands for one rule: c.gif and d.txt are checked but passed over by their names,
    // e.jpg is a good picture left unchecked, and f.bmp comes after the damaged file to show that
    // the run goes on.
    list.entries = {{QStringLiteral("a.jpg"), true},   {QStringLiteral("b.png"), true},
                    {QStringLiteral("bad.jpg"), true}, {QStringLiteral("c.gif"), true},
                    {QStringLiteral("d.txt"), true},   {QStringLiteral("e.jpg"), false},
                    {QStringLiteral("f.bmp"), true}};
    target = GraphicTarget::Checked;
    IniData().GraphicSize = 50;
    open();
    // The answers are used in order. Retry loads bad.jpg a second time, which fails again, and
    // Ignore then skips this file only. That makes two boxes for one file.
    test::boxes().answer(ui::vbRetry);
    test::boxes().answer(ui::vbIgnore);
    tool->cmdFormatChange->click();
    // bad.JPG is in the list only because it was there before the run; the next check makes sure
    // that its content was not touched.
    EXPECT_EQ(outputs(), QStringList({"a.JPG", "b.JPG", "bad.JPG", "f.JPG"}));
    EXPECT_EQ(test::readFile(out + QStringLiteral("bad.JPG")), QByteArray("earlier"));
    EXPECT_EQ(QImage(out + QStringLiteral("f.JPG")).size(), QSize(200, 150));
    ASSERT_EQ(test::boxes().shown().size(), 2u); // the damaged file, loaded twice
    EXPECT_EQ(test::boxes().shown()[0].prompt, imaging::corruptImage().description);
    EXPECT_EQ(test::boxes().shown()[0].style, ui::vbAbortRetryIgnore | ui::vbExclamation);
    EXPECT_EQ(tool->statusText(), QStringLiteral("変換出力が完了しました"));
    EXPECT_TRUE(tool->LEAD1->isHidden());
    // The busy pointer must be gone after the run, even though a file failed on the way.
    EXPECT_FALSE(ui::busyPointerShown());
}

// In this mode the entry's text is already a full path, so the current folder must not be put in
// front of it. The output still takes just the file name: src/deeper/x.png becomes x.JPG directly
// in the output folder.
TEST_F(Conversion, SearchResultsGiveTheEntriesTheirOwnPaths) {
    const QString deeper = test::makeDir(QStringLiteral("src/deeper")) + u'/';
    writePicture(deeper + QStringLiteral("x.png"), "png");
    Session().setFullPathListMode(true);
    list.entries = {{deeper + QStringLiteral("x.png"), true}};
    target = GraphicTarget::Checked;
    open();
    tool->cmdFormatChange->click();
    EXPECT_EQ(outputs(), QStringList{"x.JPG"});
}

TEST_F(Conversion, TheSourceItselfIsNeverTheTarget) {
    // The suffix is written in capitals because the tool forms its output name that way. With the
    // output folder set to the source folder, both paths are then equal letter by letter, also on
    // a file system that tells cases apart.
    writePicture(src + QStringLiteral("same.JPG"), "jpeg");
    // The bytes are compared, as a picture saved again as JPEG could still look the same.
    const QByteArray before = test::readFile(src + QStringLiteral("same.JPG"));
    IniData().OutDirectory = src;
    list.entries = {{QStringLiteral("same.JPG"), true}};
    list.selected = 0;
    target = GraphicTarget::Selected;
    open();
    tool->cmdFormatChange->click();
    ASSERT_EQ(test::boxes().shown().size(), 1u);
    EXPECT_EQ(test::boxes().shown()[0].prompt,
              QStringLiteral("変換元のファイルには出力できません\r") + src +
                  QStringLiteral("same.JPG"));
    EXPECT_EQ(test::boxes().shown()[0].style, ui::vbExclamation);
    EXPECT_EQ(test::readFile(src + QStringLiteral("same.JPG")), before);
}

TEST_F(Conversion, AFailedSaveNamesTheOutputAndKeepsWhatWasThere) {
    writePicture(src + QStringLiteral("p.png"), "png");
    QDir().mkpath(out + QStringLiteral("p.JPG")); // a folder where the output should go
    list.entries = {{QStringLiteral("p.png")}};
    list.selected = 0;
    target = GraphicTarget::Selected;
    open();
    tool->cmdFormatChange->click();
    ASSERT_EQ(test::boxes().shown().size(), 1u);
    // Only the end of the message is compared: the text before the line break gives the reason for
    // the failure, and the path after it is what this test is about.
    EXPECT_TRUE(test::boxes().shown()[0].prompt.endsWith(u'\r' + out + QStringLiteral("p.JPG")));
    EXPECT_TRUE(QFileInfo(out + QStringLiteral("p.JPG")).isDir());
    // QDir::Files leaves out the folder p.JPG, so the list must be empty, and QDir::Hidden brings
    // in temporary files whose names start with a dot.
    EXPECT_TRUE(QDir(out).entryList(QDir::Files | QDir::Hidden).isEmpty()); // no leftovers
}

// A nearly full disk under the output folder: each file that does not fit gets its box, which
// names it and the full disk; an earlier output keeps its content, no part of a picture or
// temporary file is left, and the status bar gives no size for a file that was not saved.
TEST_F(Conversion, ADiskThatRunsFullNamesEachFileThatWasNotSaved) {
    test::RamDisk disk(QStringLiteral("full-out"), 1024 * 1024);
    ASSERT_TRUE(disk.mounted());
    out = disk.path() + u'/';
    IniData().OutDirectory = out;
    IniData().OutFormat = QStringLiteral("TIFF"); // 400 x 300 pixels: 360,000 bytes and more
    writePicture(src + QStringLiteral("alpha.png"), "png");
    writePicture(src + QStringLiteral("beta.png"), "png");
    // Written before the disk is filled, while there is still room. It must survive the failed
    // save of the same name.
    test::writeFile(out + QStringLiteral("alpha.TIF"), "earlier");
    // 144 KiB are 147,456 bytes, well below the 360,000 that one output needs, so neither picture
    // fits.
    disk.fill(144 * 1024);
    const auto notSaved = [&](const char* name) {
        return errorText(err::DiskFull) + u'\r' + out + QLatin1String(name);
    };
    // Unlike outputs() this includes hidden files, so a temporary file would show up here. The
    // .filler that takes up the space is therefore part of the expected list.
    const auto leftOnDisk = [&] {
        return QDir(out).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    };
    list.entries = {{QStringLiteral("alpha.png"), true}, {QStringLiteral("beta.png"), true}};
    target = GraphicTarget::Checked;
    open();
    tool->cmdFormatChange->click();
    // The first failure does not end the run: the second picture is tried as well and gets its own
    // box. That box offers no choice, in contrast to the Abort, Retry, Ignore of a source that
    // cannot be loaded.
    ASSERT_EQ(test::boxes().shown().size(), 2u);
    EXPECT_EQ(test::boxes().shown()[0].prompt, notSaved("alpha.TIF"));
    EXPECT_EQ(test::boxes().shown()[1].prompt, notSaved("beta.TIF"));
    EXPECT_EQ(test::boxes().shown()[1].style, ui::vbExclamation);
    EXPECT_EQ(test::readFile(out + QStringLiteral("alpha.TIF")), QByteArray("earlier"));
    EXPECT_EQ(leftOnDisk(), QStringList({".filler", "alpha.TIF"}));

    test::boxes().clear();
    // Index 1 is beta.png, the one without an earlier output. Nothing of it may be on the disk
    // after a single conversion either.
    list.selected = 1;
    target = GraphicTarget::Selected;
    open();
    // Taken before the run, because a failed save has to leave the status text as it was.
    const QString asked = tool->statusText();
    tool->cmdFormatChange->click();
    ASSERT_EQ(test::boxes().shown().size(), 1u);
    EXPECT_EQ(test::boxes().shown()[0].prompt, notSaved("beta.TIF"));
    EXPECT_EQ(tool->statusText(), asked);
    EXPECT_EQ(leftOnDisk(), QStringList({".filler", "alpha.TIF"}));
}

TEST_F(Conversion, DroppedFilesAfterTheQuestion) {
    writePicture(src + QStringLiteral("one.png"), "png");
    writePicture(src + QStringLiteral("two.gif"), "png"); // no file type is tested
    open();
    EXPECT_FALSE(tool->cmdFormatChange->isEnabled());
    // Cancelling comes after the drop: the drag itself is accepted, the question appears, and
    // nothing is written. The same drop answered with OK below then converts both files.
    test::boxes().answer(ui::vbCancel);
    EXPECT_TRUE(dropOnTool({src + QStringLiteral("one.png"), src + QStringLiteral("two.gif")}));
    ASSERT_EQ(test::boxes().shown().size(), 1u);
    EXPECT_EQ(test::boxes().shown()[0].prompt, QStringLiteral("ドロップしたファイルを ") + out +
                                                   QStringLiteral(" に出力しますか？"));
    EXPECT_EQ(test::boxes().shown()[0].style, ui::vbQuestion | ui::vbOKCancel);
    EXPECT_TRUE(outputs().isEmpty());

    test::boxes().answer(ui::vbOK);
    EXPECT_TRUE(dropOnTool({src + QStringLiteral("one.png"), src + QStringLiteral("two.gif")}));
    EXPECT_EQ(outputs(), QStringList({"one.JPG", "two.JPG"}));
    EXPECT_FALSE(tool->LEAD1->isHidden()); // with the last picture
}

TEST_F(Conversion, ARunCannotBeStartedAgainOrTheToolClosed) {
    writePicture(src + QStringLiteral("a.png"), "png");
    test::writeFile(src + QStringLiteral("bad.jpg"), "not a picture");
    list.entries = {{QStringLiteral("a.png"), true}, {QStringLiteral("bad.jpg"), true}};
    target = GraphicTarget::Checked;
    open();
    tool->show();
    int finished = 0;
    QObject::connect(tool.get(), &QDialog::finished, [&] { ++finished; });
    // Both flags start with the value that would fail the test, so a timer that never fired during
    // the run cannot pass unnoticed.
    bool sawRun = false;
    bool dropTaken = true;
    // At the run's first yield: a second click, the close box and Esc.
    QTimer::singleShot(0, tool.get(), [&] {
        sawRun = tool->running();
        tool->cmdFormatChange->click();
        tool->close();
        tool->reject();
        dropTaken = dropOnTool({src + QStringLiteral("a.png")});
    });
    // A single answer is queued for the one damaged file. If the second click had started another
    // run, there would be a second box.
    test::boxes().answer(ui::vbIgnore);
    // The click returns only after the run has ended. The timer above fires inside it, when the
    // run lets events through.
    tool->cmdFormatChange->click();
    EXPECT_TRUE(sawRun);
    EXPECT_FALSE(dropTaken);
    EXPECT_EQ(test::boxes().shown().size(), 1u); // one run: one box for the damaged file
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(tool->isVisible());
    EXPECT_EQ(outputs(), QStringList{"a.JPG"});
    tool->cmdOk->click(); // after the run the tool closes
    EXPECT_EQ(finished, 1);
}

TEST_F(Conversion, TheOutputFolderFromTheChooser) {
    const QString other = test::makeDir(QStringLiteral("other")) + u'/';
    open(other);
    tool->cmdOutdirectoryChange->click();
    EXPECT_EQ(IniData().OutDirectory, other);
    EXPECT_EQ(tool->lblOutDirectory->text(), other);
    // Opening again sets the counter back to 0, so the 1 below belongs to the cancelled choice
    // alone. The folder chosen by the first tool must still be in the settings.
    open(std::nullopt);
    tool->cmdOutdirectoryChange->click(); // cancelled
    EXPECT_EQ(folderAsked, 1);
    EXPECT_EQ(IniData().OutDirectory, other);
}

TEST_F(Conversion, ThePlaceIsKeptOnTheScreenAndStoredAtClosing) {
    // Sizes far beyond a screen and a place far above it, in twips. The tool has to bring both
    // back into the screen's free area when it opens.
    IniData().FormatHeight = 99999999;
    IniData().FormatWidth = 99999999;
    IniData().FormatTop = -99999999;
    open();
    tool->show();
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(room.contains(QRect(tool->pos(), tool->size())));
    tool->cmdOk->click();
    // Closing stores the size in twips, converted from the pixels the window really has, so the
    // value can be used again at the next opening.
    EXPECT_EQ(IniData().FormatHeight, ui::pixelsToTwipsY(tool->height()));
    EXPECT_EQ(IniData().FormatWidth, ui::pixelsToTwipsX(tool->width()));
    // Makes sure that the oversized starting value was really replaced.
    EXPECT_LT(IniData().FormatHeight, 99999999);
}

TEST_F(Conversion, TheFocusStartsOnThePanelAndThePreviewIsTheLastTabStop) {
    writePicture(src + QStringLiteral("photo.png"), "png");
    list.entries = {{QStringLiteral("photo.png")}};
    list.selected = 0;
    target = GraphicTarget::Selected;
    open();
    tool->show();
    // Widgets get the keyboard focus only in an active window, so the focus checks have to wait
    // until the window system has shown and activated this one.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tool.get()));
    tool->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tool.get()));
    // A hidden widget is skipped by the Tab key, so without a visible preview the order below
    // could not be seen.
    ASSERT_TRUE(tool->LEAD1->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), tool->cmdOutdirectoryChange);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tool->cboFormat);
    // The preview comes after the panel's last button, before its first control.
    tool->cmdOk->setFocus();
    QTest::keyClick(tool->cmdOk, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tool->LEAD1);
    QTest::keyClick(tool->LEAD1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tool->cmdOutdirectoryChange);
}

TEST_F(Conversion, EnterPressesTheFocusedButton) {
    writePicture(src + QStringLiteral("photo.png"), "png");
    list.entries = {{QStringLiteral("photo.png")}};
    list.selected = 0;
    target = GraphicTarget::Selected;
    // The conditions capture the fixture and not a tool, so each one looks at the tool opened for
    // its own row. Both Return and the keypad's Enter are covered.
    const struct {
        QPushButton* frmGraphicFormat::*button;
        Qt::Key key;
        std::function<bool()> pressed;
    } cases[] = {
        {&frmGraphicFormat::cmdOutdirectoryChange, Qt::Key_Return,
         [this] { return folderAsked == 1; }},
        {&frmGraphicFormat::cmdInit, Qt::Key_Enter,
         [this] { return tool->txtSize->text() == QStringLiteral("100"); }},
        {&frmGraphicFormat::cmdFormatChange, Qt::Key_Return,
         [this] { return outputs().size() == 1; }},
        {&frmGraphicFormat::cmdOk, Qt::Key_Return, [this] { return !tool->isVisible(); }},
    };
    for (const auto& c : cases) {
        // An emptied folder for each row, so that exactly one output proves the conversion button
        // was pressed in this row.
        QDir(out).removeRecursively();
        QDir().mkpath(out);
        // Any value other than 100 will do: the reset button's condition waits for the size to
        // become 100, which must not be true beforehand.
        IniData().GraphicSize = 50;
        open();
        tool->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tool.get()));
        tool->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(tool.get()));
        QPushButton* button = tool.get()->*c.button;
        button->setFocus();
        QTest::keyClick(button, c.key);
        EXPECT_TRUE(c.pressed()) << button->objectName().toStdString();
    }
}

// A photo stored sideways with a tag that turns it is converted as it is shown: the output
// holds the upright picture (turned further only by the tool's own rotation) and no tag that
// would turn it again, and the preview and the output size follow the picture as shown.
TEST_F(Conversion, ATaggedPhotoIsWrittenUpright) {
    const QColor R = Qt::red, B = Qt::blue, G = Qt::green, Y = Qt::yellow;
    // Stored 640 x 320, red and blue above green and yellow.
    const QImage stored = test::quarteredPicture(640, 320);
    // The quarters are listed top left, top right, bottom left, bottom right; the stored picture
    // is R, B, G, Y. Tag 6 asks for a quarter turn clockwise: the bottom left G comes to the top
    // left and R to the top right, giving G, R, Y, B. A further clockwise turn by the tool makes
    // Y, G, B, R, and the sides go from 320 x 640 back to 640 x 320.
    const struct {
        const char* name;
        int tag;
        bool tiff;
        const char* outFormat;
        int rotateMode;
        int size;
        QSize shown;  // the preview of the source
        QSize output; // and its output
        test::Quarters quarters;
    } cases[] = {
        {"tag6.jpg", 6, false, "JPEG", 0, 100, {320, 640}, {320, 640}, {G, R, Y, B}},
        {"tag6.jpeg", 6, false, "TIFF", 0, 50, {320, 640}, {160, 320}, {G, R, Y, B}},
        {"tag8.tif", 8, true, "BMP", 0, 100, {320, 640}, {320, 640}, {B, Y, R, G}},
        {"tag5.jpg", 5, false, "JPEG", 0, 100, {320, 640}, {320, 640}, {R, G, B, Y}},
        {"tag3.tif", 3, true, "TIFF", 0, 100, {640, 320}, {640, 320}, {Y, G, B, R}},
        // Upright first, then a quarter clockwise by the tool.
        {"tag6turned.jpg", 6, false, "BMP", 2, 100, {320, 640}, {640, 320}, {Y, G, B, R}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QLatin1String(c.name);
        if (c.tiff)
            test::writeTaggedTiff(src + name, stored, c.tag);
        else
            test::writeTaggedJpeg(src + name, stored, c.tag);
        list.entries = {{name}};
        list.selected = 0;
        target = GraphicTarget::Selected;
        IniData().OutFormat = QLatin1String(c.outFormat);
        IniData().RotateMode = static_cast<qint16>(c.rotateMode);
        IniData().GraphicSize = c.size;
        open();
        // The preview must already have its sides swapped here for the tags that turn by a
        // quarter, before anything is converted.
        EXPECT_EQ(tool->LEAD1->buffer().size(), c.shown);
        tool->cmdFormatChange->click();
        const QString output = tool->outFileName(name);
        // transformation() reports the file's tag without applying it. It has to be none: the
        // pixels are already upright, and a tag carried over would make viewers turn them once
        // more.
        QImageReader reader(output);
        EXPECT_EQ(reader.transformation(), QImageIOHandler::TransformationNone);
        const imaging::DecodedImage result = imaging::decodeImageFile(output);
        ASSERT_EQ(result.pixels.size(), c.output);
        // The colours are compared with some tolerance, since JPEG changes them slightly.
        EXPECT_TRUE(test::nearQuarters(test::quartersOf(result.pixels), c.quarters));
        EXPECT_EQ(tool->LEAD1->buffer().size(), c.output);
        EXPECT_TRUE(test::boxes().shown().empty());
    }
}

// Opening the tool on a picture too large to preview says only that the preview cannot be
// shown; converting it at a size that can be held goes on as for any picture.
TEST_F(Conversion, APictureTooLargeToPreviewIsConvertedAllTheSame) {
    // The object has to be named: a temporary would end with this statement and lift the limit at
    // once. It stays in force for the reads the test itself does further down.
    const AllocationLimit limit(1); // a 1000 x 1000 picture needs about 4 MB
    writePicture(src + QStringLiteral("huge.jpg"), "jpeg", QSize(1000, 1000));
    list.entries = {{QStringLiteral("huge.jpg")}};
    list.selected = 0;
    target = GraphicTarget::Selected;
    IniData().OutFormat = QStringLiteral("BMP");
    IniData().GraphicSize = 100;
    open();
    tool->show();
    EXPECT_TRUE(test::boxes().shown().empty());
    // isVisible() is true only inside a shown window, which is why the tool is shown before these
    // checks.
    EXPECT_TRUE(tool->lblPreviewNote->isVisible());
    EXPECT_EQ(tool->lblPreviewNote->text(),
              QStringLiteral("画像が大きすぎてプレビューを表示できません。"));
    EXPECT_FALSE(tool->LEAD1->isVisible());
    EXPECT_TRUE(tool->cmdFormatChange->isEnabled());
    EXPECT_EQ(tool->statusText(),
              QStringLiteral("変換パラメータを設定後、出力実行ボタンをクリック"));

    // At 100 % the conversion itself cannot hold the picture: that is its failure, as ever.
    tool->cmdFormatChange->click();
    ASSERT_EQ(test::boxes().shown().size(), 1u);
    EXPECT_EQ(test::boxes().shown()[0].prompt, imaging::imageTooLarge().description);
    EXPECT_EQ(test::boxes().shown()[0].style, ui::vbAbortRetryIgnore | ui::vbExclamation);
    EXPECT_TRUE(outputs().isEmpty());

    test::boxes().clear();
    // At 50 % the result is 500 x 500 pixels, at 4 bytes each 1,000,000 bytes and just under the
    // 1,048,576 of the limit. A noticeably larger percentage would not fit, neither for the tool
    // nor for the QImage that reads the output back below.
    type(tool->txtSize, QStringLiteral("50"));
    tool->cmdFormatChange->click();
    EXPECT_TRUE(test::boxes().shown().empty());
    EXPECT_EQ(QImage(out + QStringLiteral("huge.BMP")).size(), QSize(500, 500));
    // The preview shows the result, which it can hold.
    EXPECT_FALSE(tool->lblPreviewNote->isVisible());
    EXPECT_TRUE(tool->LEAD1->isVisible());
    EXPECT_EQ(tool->LEAD1->buffer().size(), QSize(500, 500));
}
