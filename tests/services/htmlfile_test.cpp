#include "common/regularfile.h"
#include "common/rterror.h"
#include "lmv/services/htmlfile.h"
#include "lmv/services/inidata.h"
#include "platform/ui/msgbox.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

using namespace lmv;

namespace {

QString pagePath() {
    return DataFilePath(QStringLiteral("$$dmy.htm"));
}

class HtmlPage : public ::testing::Test {
protected:
    void SetUp() override {
        QFile::remove(pagePath());
        test::boxes().clear();
    }
};

// Answers every box by calling a function (which may change the disk) and records it.
class BoxHook : public ui::MessageBoxService {
public:
    explicit BoxHook(std::function<int(const QString&)> answer) : answer_(std::move(answer)) {}
    int show(QWidget*, const QString& prompt, int style, const QString&) override {
        styles.push_back(style);
        return answer_(prompt);
    }
    std::vector<int> styles;

private:
    std::function<int(const QString&)> answer_;
};

} // namespace

TEST_F(HtmlPage, GoldenBytes) {
    const struct {
        const char* image;
        const char* bytes;
    } cases[] = {
        {"/pics/cat.gif", "<HTML><HEAD></HEAD><BODY>\r\n"
                          "<IMG SRC=\"file:///pics/cat.gif\" > \r\n"
                          "</BODY></HTML>\r\n"},
        // Quotes, angle brackets and "&" cannot end the attribute or start markup; "#",
        // "?" and "%" stay part of the file name; blanks and other scripts are encoded.
        {"/pics/a b&c\"<d>'#?%写真.gif",
         "<HTML><HEAD></HEAD><BODY>\r\n"
         "<IMG SRC=\"file:///pics/a%20b&amp;c%22%3Cd%3E'%23%3F%25%E5%86%99%E7%9C%9F.gif\" > \r\n"
         "</BODY></HTML>\r\n"},
    };
    test::writeFile(pagePath(), QByteArray(4096, 'x')); // an older, longer page
    for (const auto& c : cases) {
        SCOPED_TRACE(c.image);
        HtmlFileMake(QString::fromUtf8(c.image), pagePath());
        EXPECT_EQ(test::readFile(pagePath()), QByteArray(c.bytes));
    }
    EXPECT_TRUE(test::boxes().shown().empty());
}

TEST_F(HtmlPage, RetryRepeatsTheFailedStepAndAbortLeaves) {
    const QString folder = test::makeDir(QStringLiteral("pages")) + QStringLiteral("/later");
    const QString page = folder + QStringLiteral("/$$dmy.htm");
    // The folder appears while the box is open: Retry then writes the page.
    auto hook = std::make_unique<BoxHook>([&](const QString& prompt) {
        EXPECT_EQ(prompt, errorText(err::PathNotFound));
        QDir().mkpath(folder);
        return ui::vbRetry;
    });
    BoxHook* retry = hook.get();
    auto previous = ui::setMessageBoxService(std::move(hook));
    HtmlFileMake(QStringLiteral("/pics/a.gif"), page);
    EXPECT_EQ(retry->styles.size(), 1u);
    EXPECT_TRUE(test::readFile(page).contains("file:///pics/a.gif"));

    // A page path that is a folder: the old "page" cannot go and no page can be written.
    // Abort leaves at the first step; Ignore goes on to the second, which fails too.
    for (const int answer : {int(ui::vbAbort), int(ui::vbIgnore)}) {
        auto boxes = std::make_unique<BoxHook>([&](const QString& prompt) {
            // the old page cannot be removed; the new one cannot be written over a folder
            EXPECT_TRUE(prompt == errorText(err::PathFileAccess) || prompt == FolderInPlaceText())
                << prompt.toStdString();
            return answer;
        });
        BoxHook* shown = boxes.get();
        ui::setMessageBoxService(std::move(boxes));
        HtmlFileMake(QStringLiteral("/pics/a.gif"), folder);
        EXPECT_EQ(shown->styles.size(), answer == ui::vbAbort ? 1u : 2u);
        EXPECT_TRUE(QFileInfo(folder).isDir());
    }
    ui::setMessageBoxService(std::move(previous));
}
