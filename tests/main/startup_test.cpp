/*
 * Starts the main window against real data files and checks what the start reads, which boxes it
 * shows and what the exit writes back. The usual path is to write a data file, load the window,
 * leave through the exit menu and read the files again. Other tests go through Main and
 * EndSession, and clear up with DestroyWindows. The settings, the start file name, the recorded
 * boxes and LMV_HOME are shared by the whole process, so the fixture resets some of them and the
 * tests clear or restore the rest.
 */
#include "common/filetype.h"
#include "common/pathutil.h"
#include "common/regularfile.h"
#include "common/rterror.h"
#include "common/textfile.h"
#include "common/vbnum.h"
#include "lmv/core/browsesession.h"
#include "lmv/main/filelistpane.h"
#include "lmv/main/folderpane.h"
#include "lmv/main/frmMain.h"
#include "lmv/main/frmSplash.h"
#include "lmv/main/program.h"
#include "lmv/main/quicklist.h"
#include "lmv/main/startup.h"
#include "lmv/widgets/splashlogodata.h"
#include "lmv/widgets/splashpicture.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/toolbarkeys.h"
#include "platform/ui/twips.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/ramdisk.h"
#include "tests/support/testenv.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QScopeGuard>
#include <QScreen>
#include <QToolBar>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

using namespace lmv;

namespace {

// Gives each test a start without saved settings, file types or splash marker, and counts the ends
// of the program in place of ending the test process.
class StartUp : public ::testing::Test {
protected:
    void SetUp() override {
        test::installTestSeams([this](Seams& s) { s.endProgram = [this] { ++ends; }; });
        // QFile::remove takes away files and links but not folders, so a test that puts a folder
        // at one of these paths has to remove it itself.
        for (const char* f : {"LMV.INI", "LMV.EXT", "NOSPLASH"})
            QFile::remove(DataFilePath(QLatin1String(f)));
        test::boxes().clear();
        // A global that a command line naming a file fills; a value left by an earlier test would
        // look like the result of this one.
        StartFileName.clear();
    }
    // Makes and loads a window without showing it; the caller owns it. A failed load is reported
    // with EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a
    // value.
    std::unique_ptr<frmMain> load(const QString& commandLine = {}) {
        auto w = std::make_unique<frmMain>(commandLine);
        EXPECT_TRUE(w->Form_Load());
        return w;
    }
    // How often the exit path reached the end of the program. It adds up over all windows of a
    // test.
    int ends = 0;
};

// Worked out anew at each call, so it follows a test that moves LMV_HOME.
QString ini() {
    return DataFilePath(QStringLiteral("LMV.INI"));
}

} // namespace

TEST_F(StartUp, FreshStartSavesSettingsAndFileTypesAtExit) {
    auto w = load();
    // The flag is down again once the load has returned.
    EXPECT_FALSE(StartUpFlg);
    EXPECT_EQ(test::boxes().shown().size(), 0u);
    w->mnuFileExit_Click();
    EXPECT_EQ(ends, 1);
    // One line for each setting, and below one for each built-in file type. Adding a setting or a
    // type changes these totals, here and in the other tests that count lines.
    EXPECT_EQ(readTextLines(ini()).lines.size(), 61);
    EXPECT_EQ(readTextLines(DataFilePath(QStringLiteral("LMV.EXT"))).lines.size(), 74);
}

TEST_F(StartUp, AProgramFolderNotThereYetIsMadeAndTheStartTakesTheDefaults) {
    const QByteArray home = qgetenv("LMV_HOME");
    // Runs on every way out of the test, a failed check included; otherwise the following tests
    // would work in the wrong program folder.
    const auto restore = qScopeGuard([&] { qputenv("LMV_HOME", home); });
    const QString fresh = QString::fromLocal8Bit(home) + QStringLiteral("/not/there/yet");
    // A tree left by an earlier run would mean that the folder is there already and nothing has to
    // be made.
    QDir(QString::fromLocal8Bit(home) + QStringLiteral("/not")).removeRecursively();
    qputenv("LMV_HOME", QFile::encodeName(fresh));
    auto w = load();
    EXPECT_EQ(test::boxes().shown().size(), 0u);
    // Asked before the exit, so it shows that the table in memory is filled, not just the file
    // written later.
    EXPECT_EQ(FileTypeGet(QStringLiteral("a.jpg")), ft::Image);
    w->mnuFileExit_Click();
    // The built-in file types are written, not an empty table that would list nothing.
    EXPECT_EQ(readTextLines(fresh + QStringLiteral("/LMV.EXT")).lines.size(), 74);
}

// After the first exit the settings file is deleted. Entering the path twice more, by menu and by
// closing the window, must neither bring it back nor end the program again.
TEST_F(StartUp, ExitPathRunsOnceHoweverOftenItIsEntered) {
    auto w = load();
    w->mnuFileExit_Click();
    QFile::remove(ini());
    w->mnuFileExit_Click();
    w->close();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(QFileInfo::exists(ini()));
}

// Leaves by three different ways and compares the bytes of all four data files with those of the
// first way.
TEST_F(StartUp, CloseBoxMenuAndExitButtonWriteTheSameFiles) {
    const QString ext = DataFilePath(QStringLiteral("LMV.EXT"));
    const QString qlt = DataFilePath(QStringLiteral("LMV.QLT"));
    const QString ctb = DataFilePath(QStringLiteral("LMV.CTB"));
    const std::function<void(frmMain&)> exits[] = {
        [](frmMain& w) { w.action(Cmd::FileExit)->trigger(); },
        [](frmMain& w) { w.close(); },
        [](frmMain& w) { ui::buttonByKey(w.tlbCommon, QStringLiteral("btnExit"))->trigger(); },
    };
    QList<QByteArray> first;
    for (const auto& exit : exits) {
        // Each round starts from the same empty state, so a difference can only come from the way
        // out, and a file that is not written cannot pass as one left from the round before.
        for (const QString& f : {ini(), ext, qlt, ctb})
            QFile::remove(f);
        auto w = load();
        // The counter runs on through the three rounds, so only its growth is checked.
        const int before = ends;
        exit(*w);
        EXPECT_EQ(ends, before + 1);
        EXPECT_TRUE(QFileInfo::exists(ctb));
        const QList<QByteArray> files{test::readFile(ini()), test::readFile(ext),
                                      test::readFile(qlt), test::readFile(ctb)};
        // Three empty settings files would also be equal; this rules that out. Index 0 is LMV.INI.
        EXPECT_FALSE(files[0].isEmpty());
        // The first round supplies the reference that the later ones are held against.
        if (first.isEmpty())
            first = files;
        EXPECT_EQ(files, first);
    }
}

// The file holds twips, 15 to a pixel here: left 3000 and top 1500 become 200 and 100, width 9000
// and height 7500 become 600 and 500. The exit must turn them back into the same numbers.
TEST_F(StartUp, SavedPlacementIsAppliedAndWrittenBack) {
    test::writeFile(ini(), "MainTop= 1500 \r\nMainLeft= 3000 \r\nMainHeight= 7500 \r\n"
                           "MainWidth= 9000 \r\nSplitterMain= 3300 \r\n");
    auto w = load();
    EXPECT_EQ(w->pos(), QPoint(200, 100));
    EXPECT_EQ(w->size(), QSize(600, 500));
    w->mnuFileExit_Click();
    const QStringList lines = readTextLines(ini()).lines;
    // The lines have fixed places in the file, and a number is written with a blank before and
    // after it.
    EXPECT_EQ(lines[1], QStringLiteral("MainTop= 1500 "));
    EXPECT_EQ(lines[4], QStringLiteral("MainWidth= 9000 "));
    EXPECT_EQ(lines[5], QStringLiteral("SplitterMain= 3300 "));
}

// The window is made 300 by 200 and then minimised. Saving in that state must keep the 9000 twips
// read from the file and not take over the 4500 that 300 pixels would give.
TEST_F(StartUp, MinimisedWindowKeepsTheStoredPlacement) {
    test::writeFile(ini(), "MainTop= 1500 \r\nMainWidth= 9000 \r\n");
    auto w = load();
    w->show();
    w->resize(300, 200);
    w->setWindowState(Qt::WindowMinimized);
    // Called directly, so the stored values can be looked at without going through the exit.
    w->iniDataWrite();
    EXPECT_EQ(IniData().MainTop, 1500);
    EXPECT_EQ(IniData().MainWidth, 9000);
}

// A file on the command line selects its folder and itself, a folder only itself, with or without
// the separator at its end. A path that does not exist and an empty command line both fall back to
// the saved folder.
TEST_F(StartUp, CommandLineChoosesTheFolder) {
    const QString dir = test::makeDir(QStringLiteral("cmdline"));
    const QString saved = test::makeDir(QStringLiteral("saved"));
    test::writeFile(dir + QStringLiteral("/Photo.JPG"), "x");
    test::writeFile(ini(), ("CurrentDirectory=" + saved + "/\r\n").toUtf8());
    const struct {
        QString commandLine;
        QString folder;
        QString file;
    } cases[] = {
        {dir + QStringLiteral("/Photo.JPG"), dir + u'/', QStringLiteral("Photo.JPG")},
        {dir, dir + u'/', QString()},
        {dir + u'/', dir + u'/', QString()},
        {dir + QStringLiteral("/none"), saved + u'/', QString()},
        {QString(), saved + u'/', QString()},
    };
    for (const auto& c : cases) {
        // The global would otherwise keep Photo.JPG from the first case, and the cases that expect
        // no file would fail.
        StartFileName.clear();
        // This window goes away without the exit path, so LMV.INI still names the saved folder for
        // the last two cases.
        auto w = load(c.commandLine);
        EXPECT_EQ(IniData().CurrentDirectory, c.folder) << c.commandLine.toStdString();
        EXPECT_EQ(StartFileName, c.file) << c.commandLine.toStdString();
    }
    // The folder given on the command line is the one saved at exit.
    auto w = load(dir);
    w->mnuFileExit_Click();
    EXPECT_TRUE(readTextLines(ini()).lines.contains("CurrentDirectory=" + dir + u'/'));
}

// The first argument is the program itself and is dropped. The others are joined with a blank, so
// a path with blanks that arrived in pieces becomes whole again.
TEST(CommandLine, ArgumentsJoinAndRelativePathsBecomeAbsolute) {
    const QString dir = test::makeDir(QStringLiteral("rel"));
    // Relative arguments are completed with the current directory, so it has to be a known one.
    QDir::setCurrent(dir);
    EXPECT_EQ(CommandLineText({QStringLiteral("lmv")}), QString());
    EXPECT_EQ(
        CommandLineText({QStringLiteral("lmv"), QStringLiteral("/a b"), QStringLiteral("c.jpg")}),
        QStringLiteral("/a b c.jpg"));
    EXPECT_EQ(CommandLineText({QStringLiteral("lmv"), QStringLiteral("sub/x.png")}),
              dir + QStringLiteral("/sub/x.png"));
    // ".", ".." and doubled "/" are cleaned out, of absolute paths too.
    const struct {
        // In "/srv/./a//b/../c" the dot goes, the doubled separator becomes one and "b" cancels
        // with "..", which leaves "/srv/a/c". A separator at the end is dropped as well, except
        // for the root, which consists of nothing else.
        const char* given;
        QString text;
    } cases[] = {
        {"../B/b1.png", QFileInfo(dir).absolutePath() + QStringLiteral("/B/b1.png")},
        {"./sub//x.png", dir + QStringLiteral("/sub/x.png")},
        {"sub/../", dir},
        {"/srv/./a//b/../c", QStringLiteral("/srv/a/c")},
        {"/", QStringLiteral("/")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommandLineText({QStringLiteral("lmv"), QString::fromUtf8(c.given)}), c.text)
            << c.given;
}

// Runs the whole start twice, with the marker and without it, and looks for splash windows after
// each.
TEST_F(StartUp, SplashIsShownUnlessTheMarkerExists) {
    const auto splashes = [] {
        int n = 0;
        // Adds 1 for each top-level widget that is a splash and 0 for the others.
        for (QWidget* w : QApplication::topLevelWidgets())
            n += qobject_cast<frmSplash*>(w) != nullptr;
        return n;
    };
    // The marker counts as a file or as a folder.
    QDir().mkpath(DataFilePath(QStringLiteral("NOSPLASH")));
    EXPECT_TRUE(NoSplash());
    ASSERT_TRUE(Main(QString()));
    EXPECT_EQ(splashes(), 0);
    EXPECT_TRUE(MainForm->isVisible());
    // The second start below needs the windows of this one gone.
    DestroyWindows();

    // The marker is a folder here, which the file removal in the fixture would leave in place.
    QDir(DataFilePath(QStringLiteral("NOSPLASH"))).removeRecursively();
    EXPECT_FALSE(NoSplash());
    ASSERT_TRUE(Main(QString()));
    EXPECT_FALSE(frmSplash::loaded()); // shown during the load, unloaded after it
    EXPECT_EQ(splashes(), 1);          // still waiting for its deferred deletion
    DestroyWindows();
}

TEST(Splash, VersionText) {
    // The minor number and the revision stand side by side without a separator: 1 and 3 give "13",
    // 0 and 12 give "012".
    EXPECT_EQ(VersionText(2, 1, 3), QStringLiteral("Version 2.13"));
    EXPECT_EQ(VersionText(10, 0, 12), QStringLiteral("Version 10.012"));
    // Asking for the instance loads the splash, which is why it has to be unloaded at the end.
    frmSplash* s = frmSplash::instance();
    EXPECT_EQ(s->lblCompany->text(), QStringLiteral("Pellworth Project"));
    EXPECT_EQ(s->lblVersion->text(), ProgramVersionText());
    EXPECT_FALSE(s->picLogo->pixmap().isNull());
    frmSplash::unload();
    frmSplash::unload(); // harmless when not loaded
    EXPECT_FALSE(frmSplash::loaded());
}

// Both pictures are compared in the same pixel format. The expected one also passes through
// premultiplied colours, because that step rounds the colours of translucent pixels.
TEST(Splash, LogoIsThePictureBuiltIntoTheProgramPixelForPixel) {
    // As the toolkit's own reader decodes the same bytes.
    const QImage expected = QImage::fromData(kSplashLogoPng, int(kSplashLogoPngSize), "PNG")
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                .convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(expected.isNull());
    // Decoded when asked, decoded ahead on a thread, and asked again after that (decoded
    // anew: the picture from ahead is taken once).
    for (const bool ahead : {false, true, false}) {
        SCOPED_TRACE(ahead ? "decoded ahead" : "decoded when asked");
        if (ahead)
            DecodeSplashLogoAhead();
        const QImage logo = SplashLogo().toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(logo.size(), expected.size());
        EXPECT_TRUE(logo == expected);
    }
}

TEST_F(StartUp, UnwritableProgramFolderLosesNothingAndStillEnds) {
    // The settings file is a folder: the exit goes on and ends, the folder stays.
    QDir().mkpath(ini());
    auto w = load();
    EXPECT_EQ(test::boxes().shown().size(), 1u); // the unreadable settings file
    w->mnuFileExit_Click();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(QFileInfo(ini()).isDir());
    // One file that cannot be written does not keep the others from being saved.
    EXPECT_EQ(readTextLines(DataFilePath(QStringLiteral("LMV.EXT"))).lines.size(), 74);
    // The fixture only removes files, so this folder would get in the way of the next test.
    QDir(ini()).removeRecursively();
}

// A first window writes good files. A second one then changes the quick list and a setting and
// leaves while writing fails. All files must keep their bytes, and the lost quick list is the one
// loss that is told.
TEST_F(StartUp, AnExitThatCannotWriteKeepsEveryDataFileAndWarnsForTheQuickList) {
    const QString qlt = DataFilePath(QStringLiteral("LMV.QLT"));
    test::writeFile(qlt, "/kept/\r\n");
    auto w = load();
    w->mnuFileExit_Click();
    const QByteArray iniBefore = test::readFile(ini());
    const QByteArray extBefore = test::readFile(DataFilePath(QStringLiteral("LMV.EXT")));
    ASSERT_FALSE(iniBefore.isEmpty());

    auto again = load();
    again->folderPane()->quickList().cmdQuickListAdd_Click(QStringLiteral("/added/"));
    // Without a changed setting, a rewritten LMV.INI could not be told from one that was kept.
    IniData().CinemaTimer = 9;
    test::boxes().clear();
    {
        // The limit lasts only to the end of this block, so nothing after it is affected.
        const test::FileSizeLimit limit(4);
        again->mnuFileExit_Click();
    }
    // One end for each of the two windows: the rule that the exit runs once applies to a window,
    // not to the process.
    EXPECT_EQ(ends, 2);
    ASSERT_EQ(test::boxes().shown().size(), 1u);
    // The box names the file that was not saved.
    EXPECT_EQ(test::boxes().shown()[0].prompt,
              errorText(err::DiskFull) + u'\r' + qlt +
                  QStringLiteral("\rこのファイルは保存されず、前の内容のまま残っています。"));
    EXPECT_EQ(test::readFile(qlt), QByteArray("/kept/\r\n"));
    EXPECT_EQ(test::readFile(ini()), iniBefore);
    EXPECT_EQ(test::readFile(DataFilePath(QStringLiteral("LMV.EXT"))), extBefore);
}

TEST_F(StartUp, AReadOnlyProgramFolderIsReportedAsNotWritable) {
    // Declared before the guard and the window. Locals go in reverse order, so the window is
    // destroyed and LMV_HOME restored before the disk goes away.
    test::RamDisk disk(QStringLiteral("readonly-app"), 1024 * 1024);
    ASSERT_TRUE(disk.mounted());
    const QByteArray home = qgetenv("LMV_HOME");
    qputenv("LMV_HOME", QFile::encodeName(disk.path()));
    const auto restore = qScopeGuard([&] { qputenv("LMV_HOME", home); });
    test::writeFile(DataFilePath(QStringLiteral("LMV.QLT")), "/kept/\r\n");
    auto w = load();
    // Only now, after the load: the start is to find a folder it can write to, and the exit one
    // that it cannot.
    ASSERT_TRUE(disk.setReadOnly(true));
    test::boxes().clear();
    w->mnuFileExit_Click();
    ASSERT_EQ(test::boxes().shown().size(), 1u);
    EXPECT_EQ(test::boxes().shown()[0].prompt,
              errorText(err::PermissionDenied) + u'\r' + DataFilePath(QStringLiteral("LMV.QLT")) +
                  QStringLiteral("\rこのファイルは保存されず、前の内容のまま残っています。"));
    EXPECT_EQ(test::readFile(DataFilePath(QStringLiteral("LMV.QLT"))), QByteArray("/kept/\r\n"));
}

// Whatever stands at a data file's path that cannot be read (a file too large, a folder, a
// FIFO nobody writes, a device) is named in its box with what is wrong with it, never blocks
// the start, and is left as it is at exit; the other files are written as usual.
TEST_F(StartUp, AQuickListFileThatCannotBeMadeIsNamedWithWhy) {
    // Here the disk is read-only before the start, so the quick-list file and the catalog folder
    // are both missing and cannot be made.
    test::RamDisk disk(QStringLiteral("readonly-start"), 1024 * 1024);
    ASSERT_TRUE(disk.mounted());
    const QByteArray home = qgetenv("LMV_HOME");
    qputenv("LMV_HOME", QFile::encodeName(disk.path()));
    const auto restore = qScopeGuard([&] { qputenv("LMV_HOME", home); });
    ASSERT_TRUE(disk.setReadOnly(true));
    // Ignore lets the start go on without the file; the box offers Abort, Retry and Ignore.
    test::boxes().answer(ui::vbIgnore);
    auto w = load();
    // The quick-list file, then the catalog folder, each named with why.
    ASSERT_EQ(test::boxes().shown().size(), 2u);
    EXPECT_EQ(test::boxes().shown()[0].prompt,
              QStringLiteral("LMV.QLT を作成できません。\r") + disk.path() +
                  QStringLiteral("/LMV.QLT\r書き込みの権限がありません。"));
    // The low four bits of a box style hold its set of buttons; the mask leaves out the icon.
    EXPECT_EQ(test::boxes().shown()[0].style & 0x0F, ui::vbAbortRetryIgnore);
    EXPECT_EQ(test::boxes().shown()[1].prompt,
              QStringLiteral("カタログフォルダーを作成できません。\r") + disk.path() +
                  QStringLiteral("/Cache/\r") + disk.path() +
                  QStringLiteral(
                      " は読み取り専用のディスクにあります。\rカタログを使わずに表示します。"));
}

// Puts four kinds of unreadable things at the path of each of the four data files, which makes
// sixteen starts. Each start shows one box, and each exit leaves the thing in place while writing
// the other three files.
TEST_F(StartUp, DataFilesThatCannotBeReadAreNamedAndKeptAsTheyAreAtExit) {
    const QStringList files{"LMV.INI", "LMV.EXT", "LMV.QLT", "LMV.CTB"};
    const QString dir = test::makeDir(QStringLiteral("not-regular"));
    const QString fifo = dir + QStringLiteral("/fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Just above the 64 MB that the box gives as the limit.
    constexpr qint64 kTooLarge = 65LL * 1024 * 1024;
    // Each kind has a function that makes it at a path, one that tells whether it is still as
    // made, and the cause that the box must name.
    const struct {
        const char* kind;
        std::function<void(const QString&)> make;
        std::function<bool(const QString&)> unchanged;
        QString cause;
    } kinds[] = {
        {"a file too large (sparse: it costs no room)",
         [](const QString& path) {
             // The file starts with one real byte, and the resize fills the rest with zeros. The
             // check afterwards reads "x" and a zero byte, so an untouched size with new content
             // would be noticed.
             test::writeFile(path, "x");
             ASSERT_TRUE(QFile::resize(path, kTooLarge));
         },
         [](const QString& path) {
             QFile kept(path);
             return QFileInfo(path).size() == kTooLarge && kept.open(QIODevice::ReadOnly) &&
                    kept.read(2) == QByteArray("x\0", 2);
         },
         QStringLiteral("ファイルが大きすぎます (64 MB まで)。")},
        {"a folder", [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); },
         [](const QString& path) { return QFileInfo(path).isDir(); }, FolderInPlaceText()},
        {"a link to a FIFO nobody writes",
         [&](const QString& path) { ASSERT_TRUE(QFile::link(fifo, path)); },
         [&](const QString& path) { return QFileInfo(path).symLinkTarget() == fifo; },
         NotRegularFileText()},
        {"a link to a device",
         [](const QString& path) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path)); },
         [](const QString& path) {
             return QFileInfo(path).symLinkTarget() == QStringLiteral("/dev/zero");
         },
         NotRegularFileText()},
    };
    // The order matters: removing the file first takes a link away without touching its target,
    // and what is left for the second call can only be a real folder.
    const auto clear = [&] {
        for (const QString& f : files) {
            QFile::remove(DataFilePath(f));
            QDir(DataFilePath(f)).removeRecursively();
        }
    };
    for (const auto& k : kinds) {
        for (const QString& name : files) {
            SCOPED_TRACE(std::string(k.kind) + " at " + name.toStdString());
            const QString path = DataFilePath(name);
            // Things from the round before would bring boxes of their own and spoil the count of
            // one.
            clear();
            k.make(path);
            test::boxes().clear();
            auto w = load();
            ASSERT_EQ(test::boxes().shown().size(), 1u);
            EXPECT_EQ(test::boxes().shown()[0].prompt,
                      name + QStringLiteral(" を読み込めません。\r") + path + u'\r' + k.cause +
                          QStringLiteral("\rこのファイルは書き換えずに、そのまま残します。"));
            w->mnuFileExit_Click();
            EXPECT_TRUE(k.unchanged(path));
            // The exit must have made these as regular files, since they were all cleared before
            // the start.
            for (const QString& other : files) {
                if (other != name) {
                    EXPECT_TRUE(QFileInfo(DataFilePath(other)).isFile()) << other.toStdString();
                }
            }
        }
    }
    clear();
}

// An exit cut off while it wrote leaves the temporary files of the data files behind; the
// next start removes them, and only them.
TEST_F(StartUp, AStartRemovesTheTemporaryFilesThatACutOffExitLeft) {
    // An empty name gives the program folder with its separator, which is cut off here and added
    // again where a path is put together.
    const QString dir = PathSepCut(DataFilePath(QString()));
    // Writes a file and sets its access and modification times back by the given age, because the
    // start decides by age as well as by name.
    const auto make = [&](const QString& name, std::chrono::seconds old) {
        const QString path = dir + u'/' + name;
        test::writeFile(path, "part");
        const timespec t{::time(nullptr) - old.count(), 0};
        const timespec times[2] = {t, t};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    };
    // The shape is a dot, the name of the data file, eight hex digits and ".tmp".
    const QStringList left{".LMV.INI.0000abcd.tmp", ".LMV.EXT.0000abcd.tmp",
                           ".LMV.QLT.0000abcd.tmp", ".LMV.CTB.0000abcd.tmp"};
    const QStringList kept{".LMV.QLT.0000abce.tmp", ".notes.txt.0000abcd.tmp"};
    for (const QString& name : left)
        make(name, std::chrono::minutes(10));
    make(kept[0], std::chrono::seconds(0));  // made just now: a second program may be writing it
    make(kept[1], std::chrono::minutes(10)); // not a data file's
    auto w = load();
    for (const QString& name : left)
        EXPECT_FALSE(QFileInfo::exists(dir + u'/' + name)) << name.toStdString();
    for (const QString& name : kept) {
        EXPECT_TRUE(QFileInfo::exists(dir + u'/' + name)) << name.toStdString();
        // The start leaves these alone, so the test has to clear them away.
        QFile::remove(dir + u'/' + name);
    }
}

// Too large a window, positions far off on either side and one partly outside must all end up
// within the screen. The file must then hold what was applied, not what was asked for.
TEST_F(StartUp, SavedPlacementIsClampedToTheScreenAndWrittenBackAsApplied) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The last entry asks for left 400 and top 300 with 600 by 500 pixels. It reaches to 1000
    // across and 800 down, so on a screen smaller than that it has to be moved or cut.
    const struct {
        const char* ini;
    } cases[] = {
        {"MainHeight= 99999999 \r\nMainWidth= 99999999 \r\n"},
        {"MainTop=-99999999 \r\nMainLeft=-99999999 \r\n"},
        {"MainTop= 99999999 \r\nMainLeft= 99999999 \r\n"},
        {"MainTop= 4500 \r\nMainLeft= 6000 \r\nMainHeight= 7500 \r\nMainWidth= 9000 \r\n"},
    };
    for (const auto& c : cases) {
        test::writeFile(ini(), c.ini);
        auto w = load();
        const QRect applied(w->pos(), w->size());
        EXPECT_TRUE(screen.contains(applied)) << c.ini;
        w->mnuFileExit_Click();
        const QStringList lines = readTextLines(ini()).lines;
        // Stops here when lines are missing, since the next checks read up to index 4.
        ASSERT_GE(lines.size(), 5) << c.ini;
        // The pixels in use are turned back into twips and printed in the way the file is written,
        // blanks included.
        EXPECT_EQ(lines[1], "MainTop=" + vb::printNumber(ui::pixelsToTwipsY(applied.y())));
        EXPECT_EQ(lines[2], "MainLeft=" + vb::printNumber(ui::pixelsToTwipsX(applied.x())));
        EXPECT_EQ(lines[3], "MainHeight=" + vb::printNumber(ui::pixelsToTwipsY(applied.height())));
        EXPECT_EQ(lines[4], "MainWidth=" + vb::printNumber(ui::pixelsToTwipsX(applied.width())));
    }
}

// Entry 12 does not exist in the list of filters. The start warns once and takes 8, and the exit
// saves that 8 in place of the 12.
TEST_F(StartUp, AFilterOutsideTheListFallsBackToTheDefaultWithAWarning) {
    test::writeFile(ini(), "CurrentMode= 12 \r\n");
    auto w = load();
    EXPECT_EQ(test::boxes().shown().size(), 1u);
    EXPECT_EQ(w->fileList()->cboFileType->currentIndex(), 8);
    w->mnuFileExit_Click();
    EXPECT_TRUE(readTextLines(ini()).lines.contains(QStringLiteral("CurrentMode= 8 ")));
}

TEST_F(StartUp, TheEndOfTheSessionRunsTheExitPathAndNoBoxHoldsItUp) {
    const QString qlt = DataFilePath(QStringLiteral("LMV.QLT"));
    const QString folder = test::makeDir(QStringLiteral("shown"));
    ASSERT_TRUE(Main(folder));
    MainForm->folderPane()->quickList().cmdQuickListAdd_Click(QStringLiteral("/added/"));
    // A changed setting shows below that the end of the session saves the run, as the ordinary
    // exit does.
    IniData().CinemaTimer = 7;
    EndSession();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(test::boxes().shown().empty());
    EXPECT_EQ(test::readFile(qlt), QByteArray("/added/\r\n"));
    // The local name hides the function ini(), hence the "::" in the call.
    const QStringList ini = readTextLines(::ini()).lines;
    EXPECT_TRUE(ini.contains(QStringLiteral("CinemaTimer= 7 ")));
    EXPECT_TRUE(ini.contains("CurrentDirectory=" + folder + u'/'));
    EXPECT_TRUE(QFileInfo::exists(DataFilePath(QStringLiteral("LMV.CTB"))));

    // From now on every box gets the answer of a box closed without a click, unseen.
    const struct {
        int style;
        int answer;
    } boxes[] = {
        {ui::vbOKOnly | ui::vbExclamation, ui::vbOK},
        {ui::vbYesNo | ui::vbQuestion, ui::vbNo},
        {ui::vbYesNoCancel, ui::vbCancel},
        {ui::vbOKCancel | ui::vbDefaultButton2, ui::vbCancel},
        {ui::vbAbortRetryIgnore, ui::vbAbort},
        {ui::vbRetryCancel, ui::vbCancel},
    };
    for (const auto& b : boxes) {
        // Yes is not among the expected answers, so a box that still went to the recorder would
        // show up.
        test::boxes().answer(ui::vbYes);
        EXPECT_EQ(ui::MsgBox(QStringLiteral("?"), b.style), b.answer) << b.style;
    }
    EXPECT_TRUE(test::boxes().shown().empty());
    DestroyWindows();
}

// The same failure to write as in the ordinary exit, but the session is ending, so not even the
// lost quick list is told. Both files must keep the bytes written here.
TEST_F(StartUp, AnEndOfTheSessionThatCannotWriteAsksNothingAndKeepsTheFiles) {
    const QString qlt = DataFilePath(QStringLiteral("LMV.QLT"));
    test::writeFile(qlt, "/kept/\r\n");
    test::writeFile(ini(), "CinemaTimer= 3 \r\n");
    ASSERT_TRUE(Main(QString()));
    MainForm->folderPane()->quickList().cmdQuickListAdd_Click(QStringLiteral("/added/"));
    IniData().CinemaTimer = 9;
    {
        const test::FileSizeLimit limit(4);
        EndSession();
    }
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(test::boxes().shown().empty());
    EXPECT_EQ(test::readFile(qlt), QByteArray("/kept/\r\n"));
    EXPECT_EQ(test::readFile(ini()), QByteArray("CinemaTimer= 3 \r\n"));
    DestroyWindows();
}

TEST_F(StartUp, AnEndOfTheSessionDuringTheStartUpEndsItOnceItIsDone) {
    // The end arrives while the start-up shows a box (a settings line it cannot read): the
    // box is closed, the start-up finishes, and the exit path saves what it read.
    test::writeFile(ini(), "DirQuickMode=yes\r\nCinemaTimer= 4 \r\n");
    // Stands for the system ending the session while a box is open: it calls EndSession from
    // within the box and then answers as a closed box does.
    struct EndingBoxes : ui::MessageBoxService {
        int show(QWidget*, const QString&, int style, const QString&) override {
            EndSession();
            return ui::closedAnswerOf(style);
        }
    };
    // Replaces the fixture's seams as a whole, so the counter of ends is set up again along with
    // the boxes.
    test::installTestSeams([this](Seams& s) {
        s.endProgram = [this] { ++ends; };
        s.messageBoxes = std::make_unique<EndingBoxes>();
    });
    // False tells the caller that there is no running program to go on with; the exit path has
    // already been through.
    const bool running = Main(QString());
    EXPECT_FALSE(running);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(MainForm->isVisible());
    // The reading went on after the bad first line, and the value from the second was saved.
    EXPECT_TRUE(readTextLines(ini()).lines.contains(QStringLiteral("CinemaTimer= 4 ")));
    DestroyWindows();
}

// The mode 70000 is refused and the default 8 stands, while the valid prefix on the next line is
// still taken. One box covers it.
TEST_F(StartUp, ADamagedSettingsFileIsToldOnceAndTheGoodLinesAreTaken) {
    test::writeFile(ini(), "CurrentMode= 70000 \r\nCachePrefix= 42 \r\n");
    auto w = load();
    ASSERT_EQ(test::boxes().shown().size(), 1u);
    // These bits of the style hold the icon; the mask leaves out the buttons.
    EXPECT_EQ(test::boxes().shown()[0].style & 0x70, ui::vbExclamation);
    EXPECT_EQ(IniData().CachePrefix, 42);
    EXPECT_EQ(IniData().CurrentMode, 8);
}

// Covers an index with one bad line, which is skipped with the catalog left on, and a catalog
// folder that cannot be made because its parent is a regular file, which turns the catalog off for
// this run.
TEST_F(StartUp, ACatalogThatCannotBeReadOrMadeIsToldWithAWarning) {
    const QString file = test::makeDir(QStringLiteral("catalog")) + QStringLiteral("/file");
    test::writeFile(file, "x");
    const struct {
        const char* name;
        QByteArray ini;
        QByteArray ctb; // LMV.CTB; empty for none
        QString prompt; // how the box starts: the file or folder it names
        bool cacheMode; // CacheMode after the start
        int entries;    // the entries of the index taken
    } cases[] = {
        {"a flag too large in the index", "",
         "/a/,0001, 0 \r\n/b/,0002, 99999 \r\n/c/,0003, 0 \r\n",
         QStringLiteral("LMV.CTB の 2 行目を読み込めないため、読み飛ばしました。\r") +
             DataFilePath(QStringLiteral("LMV.CTB")),
         true, 2},
        {"a catalog folder under a file",
         "CacheMode=True\r\nCachePath=" + QFile::encodeName(file) + "/sub/\r\n", "",
         QStringLiteral("カタログフォルダーを作成できません。\r") + file +
             QStringLiteral("/sub/\r") + file + QStringLiteral(" はフォルダーではありません。"),
         false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's preparation runs once for a test, so it is repeated here to give each case
        // clean settings and an empty record of boxes.
        SetUp();
        QFile::remove(DataFilePath(QStringLiteral("LMV.CTB")));
        test::writeFile(ini(), c.ini);
        if (!c.ctb.isEmpty())
            test::writeFile(DataFilePath(QStringLiteral("LMV.CTB")), c.ctb);
        auto w = load();
        ASSERT_EQ(test::boxes().shown().size(), 1u);
        // Only the beginning is compared: it names the file or folder and the cause, and the text
        // after it is left open.
        EXPECT_TRUE(test::boxes().shown()[0].prompt.startsWith(c.prompt))
            << test::boxes().shown()[0].prompt.toStdString();
        EXPECT_EQ(test::boxes().shown()[0].style, ui::vbOKOnly | ui::vbExclamation);
        EXPECT_EQ(test::boxes().shown()[0].title, ui::AppTitle());
        EXPECT_EQ(IniData().CacheMode, c.cacheMode);
        EXPECT_FALSE(StartUpFlg);
        if (!c.ctb.isEmpty()) { // every line but the bad one is taken
            // The index counts from 0: three lines less the bad one are two entries, so the last
            // index is 1.
            EXPECT_EQ(IniData().CacheMaxIndex, c.entries - 1);
        }
    }
}
