// The toolkit's file dialogs as the program shows them: where they open, what the
// launcher's program chooser lists, and the language they speak.
#include "lmv/core/browsesession.h"
#include "lmv/windows/commondialog.h"
#include "lmv/windows/savedialog.h"
#include "platform/ui/toolkitlanguage.h"
#include "tests/support/testenv.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <gtest/gtest.h>

using namespace lmv;

namespace {

class FileDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        iniDataInit({QStringLiteral("Noto Sans CJK JP"), 9.0f});
        folder = test::makeDir(QStringLiteral("current"));
        IniData().CurrentDirectory = folder + u'/';
        // Another dialog was last in a system folder, and the process stands elsewhere.
        QDir::setCurrent(test::root());
        scripted_ = setCommonDialogService(nullptr);
        previousRunner_ = setSaveDialogRunner({});
    }
    void TearDown() override {
        setCommonDialogService(std::move(scripted_));
        setSaveDialogRunner(std::move(previousRunner_));
    }

    // Runs look on the file dialog once it is up, then cancels it.
    static void whenShown(std::function<void(QFileDialog&)> look) {
        QTimer::singleShot(0, [look = std::move(look)] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            look(*dialog);
            dialog->reject();
        });
    }
    // The names the dialog's list shows, once the listing of its folder (count entries on
    // the disk) has come in.
    static QStringList listed(QFileDialog& dialog, int count) {
        auto* files = dialog.findChild<QFileSystemModel*>();
        const QModelIndex folder = files->index(dialog.directory().absolutePath());
        EXPECT_TRUE(QTest::qWaitFor([&] { return files->rowCount(folder) == count; }));
        auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
        QStringList names;
        const QModelIndex root = view->rootIndex();
        for (int r = 0; r < view->model()->rowCount(root); ++r)
            names << view->model()->index(r, 0, root).data().toString();
        names.sort();
        return names;
    }

    // Every text the dialog shows or offers (labels, buttons and their tips, the list's
    // column headers, the commands of its context menu) that holds a Latin word: none
    // should in a Japanese interface. Names of folders and files are not its texts.
    static QStringList englishTexts(QFileDialog& dialog) {
        QStringList texts;
        for (QLabel* l : dialog.findChildren<QLabel*>())
            texts << l->text();
        for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
            texts << b->text() << b->toolTip();
        for (QAction* a : dialog.findChildren<QAction*>())
            texts << a->text();
        for (QHeaderView* h : dialog.findChildren<QHeaderView*>())
            for (int c = 0; c < h->count(); ++c)
                if (!h->isSectionHidden(c))
                    texts << h->model()->headerData(c, h->orientation()).toString();
        // The size, kind and date of every listed entry.
        auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        const QModelIndex root = details->rootIndex();
        for (int r = 0; r < details->model()->rowCount(root); ++r)
            for (int c = 1; c < details->model()->columnCount(root); ++c)
                texts << details->model()->index(r, c, root).data().toString();
        static const QRegularExpression latinWord(QStringLiteral("[A-Za-z]{2,}"));
        QStringList english;
        for (const QString& t : texts)
            if (t.contains(latinWord))
                english << t;
        return english;
    }

    QString folder;

private:
    std::unique_ptr<CommonDialogService> scripted_;
    SaveDialogRunner previousRunner_;
};

} // namespace

TEST_F(FileDialogs, TheProgramChooserListsFoldersAndProgramsInTheInterfacesLanguage) {
    ASSERT_TRUE(ui::installToolkitLanguage());
    QDir(folder).mkdir(QStringLiteral("tools"));
    test::writeFile(folder + QStringLiteral("/viewer"), "#!/bin/sh\n");
    QFile::setPermissions(folder + QStringLiteral("/viewer"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    test::writeFile(folder + QStringLiteral("/notes.txt"), "text");
    QString opened;
    QStringList names;
    QStringList buttons;
    QStringList english;
    whenShown([&](QFileDialog& dialog) {
        opened = dialog.directory().absolutePath();
        names = listed(dialog, 3);
        english = englishTexts(dialog);
        for (QAbstractButton* b : dialog.findChild<QDialogButtonBox*>()->buttons())
            buttons << b->text();
    });
    EXPECT_EQ(commonDialog().showOpenProgram(nullptr,
                                             QStringLiteral("リストに追加するコマンドファイル名")),
              QString());
    EXPECT_EQ(opened, folder);
    EXPECT_EQ(names, (QStringList{QStringLiteral("tools"), QStringLiteral("viewer")}));
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("キャンセル"), QStringLiteral("開く(&O)")}));
    EXPECT_EQ(english, QStringList());
}

TEST_F(FileDialogs, TheListFileSaveDialogOpensInTheCurrentFolder) {
    QString opened;
    whenShown([&](QFileDialog& dialog) { opened = dialog.directory().absolutePath(); });
    const SaveFileDialog save{QStringLiteral("リストファイル出力先の指定"),
                              QStringLiteral("リストファイル(*.lst)|*.lst"), QStringLiteral("lst")};
    EXPECT_EQ(save.ShowSave(nullptr), QString());
    EXPECT_EQ(opened, folder);
}

TEST_F(FileDialogs, AGoneCurrentFolderOpensTheHomeFolder) {
    IniData().CurrentDirectory = folder + QStringLiteral("/gone/");
    EXPECT_EQ(FileDialogFolder(), QDir::homePath());
}
