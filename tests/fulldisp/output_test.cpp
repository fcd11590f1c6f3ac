// The image on paper (a PDF file here) and on the clipboard, and the cursor preview of the
// panel.
#include "lmv/services/regeditlib.h"
#include "lmv/services/systemcursor.h"
#include "lmv/windows/printersource.h"
#include "platform/imaging/imageview.h"
#include "platform/olex/container.h"
#include "platform/registry/registry.h"
#include "platform/ui/busy.h"
#include "tests/fulldisp/fulldispfixture.h"
#include "tests/imaging/imagefixtures.h"
#include "tests/support/testenv.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTest>

namespace lmv::test {
namespace {

// Sends the view's current entry to the places outside its window and checks what arrives there.
// Printing goes through a replaced printer factory that writes a PDF file, so the result can be
// read back as bytes; whether that file can be written is decided by the presence of its folder.
// The clipboard and the cursor tests read the application's clipboard, the registry value and the
// override cursor after each mouse or button action.
class FullDispOutput : public FullDispTest {
protected:
    void SetUp() override {
        FullDispTest::SetUp();
        // The "out" folder is not made here: a test that wants printing to succeed must create it,
        // and the failure test relies on its absence.
        pdf = folder + QStringLiteral("/out/page.pdf");
        installTestSeams([this](Seams& s) {
            // The factory reads pdf through this at the time it is called, so the fixture must
            // outlive every call of it.
            s.printer = [this] {
                auto printer = std::make_unique<QPrinter>();
                printer->setOutputFormat(QPrinter::PdfFormat);
                printer->setOutputFileName(pdf);
                return printer;
            };
        });
    }
    // The pages of the PDF file.
    int pages() const {
        // The character after "Page" must not be an s, so the "/Pages" node of the page tree is
        // not counted as a page.
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
        const QString text = QString::fromLatin1(readFile(pdf));
        return int(text.count(page));
    }
    QString pdf;

private:
};

TEST_F(FullDispOutput, PrintingGivesOnePageWithTheImage) {
    QDir().mkpath(folder + QStringLiteral("/out"));
    host.entries = {addPicture(QStringLiteral("a.png"), QSize(300, 200))};
    open(1);
    click(QStringLiteral("btnPrint"));
    const QByteArray bytes = readFile(pdf);
    ASSERT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(pages(), 1);
    EXPECT_TRUE(bytes.contains("/Subtype /Image"));
    EXPECT_FALSE(ui::busyPointerShown());
    EXPECT_TRUE(shownPrompts().isEmpty());
}

TEST_F(FullDispOutput, APrinterThatFailsAsksAbortRetryIgnore) {
    host.entries = {addPicture(QStringLiteral("a.png"), QSize(300, 200))};
    open(1);
    struct Case {
        int answer;
        int boxes;
        bool printed;
    };
    // The order matters: the retry case comes last and leaves behind the file that is counted
    // after the loop.
    const Case cases[] = {
        {ui::vbAbort, 1, false},  // ends the printing
        {ui::vbIgnore, 3, false}, // each later step fails as well
        {ui::vbRetry, 1, true},   // the printer is there when the step runs again
    };
    for (const Case& c : cases) {
        QDir(folder + QStringLiteral("/out")).removeRecursively(); // no folder: no PDF
        BoxesThatRun service(
            [&] {
                // Runs while the box is open, before the answer takes effect, so the folder exists
                // by the time the failed step is repeated.
                if (c.answer == ui::vbRetry)
                    QDir().mkpath(folder + QStringLiteral("/out"));
            },
            c.answer);
        {
            const BoxServiceScope scope(service);
            click(QStringLiteral("btnPrint"));
        }
        EXPECT_EQ(int(service.prompts.size()), c.boxes) << c.answer;
        for (const int style : service.styles)
            EXPECT_EQ(style, ui::vbAbortRetryIgnore | ui::vbExclamation);
        EXPECT_EQ(QFile::exists(pdf), c.printed) << c.answer;
        // The busy pointer has to be gone however the printing ended, by abort, after ignored
        // errors or after success.
        EXPECT_FALSE(ui::busyPointerShown()) << c.answer;
    }
    // One page and not two: the step that was run again has not added its output twice.
    EXPECT_EQ(pages(), 1);
}

TEST_F(FullDispOutput, TheClipboardTakesEveryPixelOfTheImage) {
    host.entries = {addPicture(QStringLiteral("a.png"), QSize(300, 200))};
    open(1);
    // Six steps give 1 / 1.1^6, about 0.564, so a display at this zoom needs only some 169 of the
    // 300 pixels across.
    for (int i = 0; i < 6; ++i) // shown at 56 %: fewer pixels held
        QTest::mouseClick(view->LEAD1->viewport(), Qt::RightButton, {}, QPoint(20, 20));
    click(QStringLiteral("btnNext")); // the same entry, decoded for the zoom
    // Emptied first, so that the image found below can only come from this copy.
    QApplication::clipboard()->clear();
    click(QStringLiteral("btnClipCopy"));
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(300, 200));
}

TEST_F(FullDispOutput, APressOnACursorShowsItAsThePointerUntilTheRelease) {
    // Both the saved cursor state and the registry key outlive a view, so they are cleared to keep
    // an earlier press from deciding the result.
    CursorSave = {};
    reg::deleteTree(reg::Root::CurrentUser, QStringLiteral("Control Panel\\Cursors"));
    host.entries = {
        addFile(QStringLiteral("hand.cur"), cursorBytes({plain(32, 32, Qt::blue)}, QPoint(3, 4))),
        addFile(QStringLiteral("a.txt"), "text")};
    // Reads the registry anew at each call, so the same lambda shows the value during the press
    // and after the release.
    const auto arrow = [] {
        return RegStringRead(HKEY_CURRENT_USER, QStringLiteral("Control Panel\\Cursors"),
                             QStringLiteral("Arrow"));
    };
    open(1);
    QWidget* canvas =
        view->site(QStringLiteral("mdrFullDisp"))->findChild<QWidget*>(QStringLiteral("picCur"));
    ASSERT_TRUE(canvas && canvas->isVisibleTo(view));
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(arrow(), path(QStringLiteral("hand.cur")));
    EXPECT_TRUE(QApplication::overrideCursor());
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(5, 5));
    // The key was deleted at the start, so putting the old state back means an empty value here.
    EXPECT_EQ(arrow(), QString());
    EXPECT_FALSE(QApplication::overrideCursor());
    click(QStringLiteral("btnNext")); // a text: a press changes nothing
    QWidget* text = view->site(QStringLiteral("mdrFullDisp"))
                        ->findChild<QWidget*>(QStringLiteral("rtfData(1)"));
    ASSERT_TRUE(text && text->isVisibleTo(view));
    // Reset again, so that a set Saved flag could only come from the press on the text.
    CursorSave = {};
    QTest::mousePress(text, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(CursorSave.Saved);
    QTest::mouseRelease(text, Qt::LeftButton, {}, QPoint(5, 5));
}

} // namespace
} // namespace lmv::test
