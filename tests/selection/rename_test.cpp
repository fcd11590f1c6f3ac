// The rename of a file by editing its name in the list: the file renamed in its own folder,
// the entry's text following, the preview cleared; a name that names nothing new or no file
// renames nothing.
#include "lmv/core/browsesession.h"
#include "lmv/main/filelistpane.h"
#include "lmv/widgets/filelistview.h"
#include "tests/selection/mainfixture.h"

#include <QAbstractItemView>
#include <QDir>

using namespace lmv;
using namespace lmv::test;
using Asked = shell::ScriptedShellUi::Asked;

namespace {

class LabelEdit : public MainWindowTest {};

} // namespace

TEST_F(LabelEdit, TypedNamesAndWhatBecomesOfTheFileAndTheEntry) {
    const struct {
        const char* typed;
        bool otherFile;      // b.txt is there already
        const char* entry;   // the entry's text afterwards
        bool renamed;        // a.txt is now b.txt
        int warnings;        // the program's own boxes
        int shellErrors;     // the shell layer's reports
        bool previewCleared; // the single view and the file commands after the attempt
    } cases[] = {
        {"b.txt", false, "b.txt", true, 0, 0, true},
        {"b.txt", true, "a.txt", false, 0, 1, true},
        {"", false, "a.txt", false, 0, 0, false},
        {"a.txt", false, "a.txt", false, 0, 0, false},
        {"x/b.txt", false, "a.txt", false, 1, 0, false},
        {"..", false, "a.txt", false, 1, 0, false},
        {" ", false, "a.txt", false, 1, 0, false},
        {"\u3000 \t", false, "a.txt", false, 1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        put(QStringLiteral("a.txt"), "a bytes");
        if (c.otherFile)
            put(QStringLiteral("b.txt"), "b bytes");
        load();
        boxes().clear();
        shellUi().clear();
        click(QStringLiteral("a.txt"));
        ASSERT_TRUE(paneShown(0));

        EXPECT_EQ(
            editName(*listView(), position(QStringLiteral("a.txt")), QString::fromUtf8(c.typed)),
            QStringLiteral("a.txt"));
        EXPECT_EQ(listed().contains(QString::fromUtf8(c.entry)), true)
            << listed().join(u' ').toStdString();
        EXPECT_EQ(exists(QStringLiteral("b.txt")), c.renamed || c.otherFile);
        EXPECT_EQ(exists(QStringLiteral("a.txt")), !c.renamed);
        if (c.otherFile) {
            EXPECT_EQ(readFile(path(QStringLiteral("a.txt"))), "a bytes");
            EXPECT_EQ(readFile(path(QStringLiteral("b.txt"))), "b bytes");
        }
        if (c.renamed) {
            EXPECT_EQ(readFile(path(QStringLiteral("b.txt"))), "a bytes");
        }
        EXPECT_EQ(static_cast<int>(boxes().shown().size()), c.warnings);
        if (c.warnings) {
            EXPECT_EQ(boxes().shown().front().prompt,
                      QStringLiteral("「") + QString::fromUtf8(c.typed) +
                          QStringLiteral("」はファイル名に使えません。"));
        }
        EXPECT_EQ(shellUi().count(Asked::Error), c.shellErrors);
        EXPECT_EQ(paneShown(0), !c.previewCleared);
        EXPECT_EQ(Session().FileSelected(), !c.previewCleared);
    }
}

TEST_F(LabelEdit, ASearchResultIsRenamedInItsOwnFolderAndKeepsItsFullPath) {
    QDir().mkpath(folder + QStringLiteral("sub"));
    put(QStringLiteral("sub/c.txt"), "c bytes");
    put(QStringLiteral("top.txt"));
    load();
    // The list as the search leaves it: full paths.
    Session().setFullPathListMode(true);
    w->fileList()->FileNameLoad(folder, true, 1);
    w->fileList()->FileNameLoad(folder + QStringLiteral("sub/"), false, 1);
    const QString entry = path(QStringLiteral("sub/c.txt"));
    ASSERT_GT(position(entry), 0);

    // The edit offers the name, and the name stays in the entry's folder.
    EXPECT_EQ(editName(*listView(), position(entry), QStringLiteral("d.txt")),
              QStringLiteral("c.txt"));
    EXPECT_EQ(readFile(path(QStringLiteral("sub/d.txt"))), "c bytes");
    EXPECT_FALSE(exists(QStringLiteral("sub/c.txt")));
    EXPECT_FALSE(exists(QStringLiteral("d.txt")));
    EXPECT_TRUE(listed().contains(path(QStringLiteral("sub/d.txt"))));
    EXPECT_TRUE(boxes().shown().empty());
    Session().setFullPathListMode(false);
}
