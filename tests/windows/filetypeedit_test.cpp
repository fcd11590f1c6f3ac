// The file-type editor on the process's file-type table.
#include "common/filetype.h"
#include "lmv/windows/frmFileTypeEdit.h"
#include "tests/support/testenv.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace lmv;

namespace {

// Fixture for the editor's tests, which work on the process-wide FileTypeTable. The editor copies
// the table into its list when it opens; adding, deleting and sorting change only that list, and
// OK writes it back and calls the refresh callback. The reset to the built-in types is the
// exception, as it changes the table at once. A test sets the table, calls open(), works the
// buttons and compares table() and refreshes.
class FileTypeEdit : public ::testing::Test {
protected:
    void SetUp() override {
        test::boxes().clear();
        // JPG and jpeg differ in case, and code 12 lies past the eleven types the editor knows (0
        // to 10). Several tests count on these five rows.
        setTable({{"JPG", 0}, {"jpeg", 0}, {"TXT", 3}, {"MID", 4}, {"ODD", 12}});
    }

    // FileTypeMaxIndex is the index of the last row in use, not a count: -1 means empty, and five
    // rows leave it at 4. Rows behind it keep their old content but do not count.
    static void setTable(std::initializer_list<std::pair<const char*, int>> rows) {
        FileTypeMaxIndex = -1;
        for (const auto& [ext, code] : rows)
            FileTypeTable[static_cast<size_t>(++FileTypeMaxIndex)] = {
                QString::fromLatin1(ext), static_cast<FileTypeCode>(code)};
    }
    // The rows in use as "JPG=0", in table order; an empty list when the index is -1.
    static QStringList table() {
        QStringList rows;
        for (int i = 0; i <= FileTypeMaxIndex; ++i)
            rows << FileTypeTable[size_t(i)].Extention + u'=' +
                        QString::number(FileTypeTable[size_t(i)].FileType);
        return rows;
    }

    // Starts the refresh count afresh, so a test that opens the editor twice sees only the calls
    // of the second one.
    frmFileTypeEdit& open() {
        refreshes = 0;
        editor = std::make_unique<frmFileTypeEdit>([this] { ++refreshes; });
        return *editor;
    }
    // Column 0 is the extension, 1 the type's name, 2 the hidden code.
    QStringList column(int c) const {
        QStringList texts;
        for (int r = 0; r < editor->lvwFileType->topLevelItemCount(); ++r)
            texts << editor->lvwFileType->topLevelItem(r)->text(c);
        return texts;
    }
    // type is the row in the type box, which is also the code stored; -1 leaves no type chosen.
    void add(const QString& extension, int type) {
        editor->txtExtEdit->setText(extension);
        editor->cboFileType->setCurrentIndex(type);
        editor->cmdAdd->click();
    }
    // Empty when no box has been shown since the last clear, so it can be compared with "no box
    // expected".
    QString lastBox() const {
        return test::boxes().shown().empty() ? QString() : test::boxes().shown().back().prompt;
    }

    std::unique_ptr<frmFileTypeEdit> editor;
    int refreshes = 0;
};

} // namespace

TEST_F(FileTypeEdit, TheListShowsTheTableWithNamesAndHiddenCodes) {
    open();
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("ファイルタイプ設定変更"));
    EXPECT_EQ(editor->cboFileType->count(), 11);
    EXPECT_EQ(editor->cboFileType->itemText(10), QStringLiteral("アニメーションカーソル"));
    EXPECT_EQ(column(0), QStringList({"JPG", "jpeg", "TXT", "MID", "ODD"}));
    EXPECT_EQ(column(1),
              QStringList({QStringLiteral("静止画像"), QStringLiteral("静止画像"),
                           QStringLiteral("テキスト"), QStringLiteral("MIDI"), QString()}));
    // The code is kept as text in the hidden column, so ODD keeps its 12 through an OK although it
    // has no name to show.
    EXPECT_EQ(column(2), QStringList({"0", "0", "3", "4", "12"}));
    EXPECT_TRUE(editor->lvwFileType->isColumnHidden(2));
    EXPECT_EQ(editor->lvwFileType->headerItem()->text(2), QStringLiteral("FileTypeNum"));
}

TEST_F(FileTypeEdit, AddingChecksTheExtensionAsTheEditorTakesIt) {
    struct Case {
        QString typed;
        int type;
        QString box; // empty: added
        QString row;
    };
    // The typed text is put in capitals and then compared exactly with the rows: "jpg" becomes JPG
    // and is refused as a duplicate, while JPEG does not equal the stored "jpeg" and is added. A
    // leading dot is kept as part of the extension; an empty text, a missing type or a comma is
    // refused.
    const Case cases[] = {
        {QStringLiteral("jpg"), 0, QStringLiteral("すでに登録済みの拡張子です"), {}},
        {QStringLiteral("JPEG"), 0, {}, QStringLiteral("JPEG")}, // "jpeg" is another text
        {QStringLiteral(".jpg"), 0, {}, QStringLiteral(".JPG")},
        {QString(), 0, QStringLiteral("全ての項目を正しく入力して下さい"), {}},
        {QStringLiteral("png"), -1, QStringLiteral("全ての項目を正しく入力して下さい"), {}},
        {QStringLiteral("A,B"), 0, QStringLiteral("全ての項目を正しく入力して下さい"), {}},
    };
    for (const Case& c : cases) {
        // Clears the boxes and restores the five rows, so no case sees the row or the box of the
        // one before.
        SetUp();
        open();
        add(c.typed, c.type);
        EXPECT_EQ(lastBox(), c.box) << c.typed.toStdString();
        if (c.box.isEmpty()) {
            EXPECT_EQ(column(0).size(), 6);
            EXPECT_EQ(column(0).last(), c.row);
            EXPECT_EQ(column(2).last(), QString::number(c.type));
        } else {
            EXPECT_EQ(test::boxes().shown().back().style, ui::vbExclamation);
            EXPECT_EQ(column(0).size(), 5);
        }
        EXPECT_EQ(editor->txtExtEdit->text(), c.typed); // the fields keep what was typed
    }
}

TEST_F(FileTypeEdit, NoRowPastTheTablesLimit) {
    FileTypeMaxIndex = -1;
    // Fills all rows but one: LAST then takes the final index, FileTypeRows - 1, and ONEMORE is
    // refused.
    for (int i = 0; i < FileTypeRows - 1; ++i)
        FileTypeTable[size_t(++FileTypeMaxIndex)] = {QStringLiteral("E%1").arg(i), 0};
    open();
    add(QStringLiteral("LAST"), 0);
    EXPECT_TRUE(test::boxes().shown().empty());
    add(QStringLiteral("ONEMORE"), 0);
    EXPECT_EQ(lastBox(), QStringLiteral("拡張子は151件までしか登録できません"));
    editor->cmdOk->click();
    EXPECT_EQ(FileTypeMaxIndex, FileTypeRows - 1);
    EXPECT_EQ(FileTypeTable[FileTypeRows - 1].Extention, QStringLiteral("LAST"));
}

TEST_F(FileTypeEdit, OkStoresTheSortedOrderAndRefreshesTheMainWindow) {
    setTable({{"JPG", 0}, {"TXT", 3}, {"MID", 4}, {"ODD", 12}, {"GIF", 7}});
    open();
    QHeaderView* header = editor->lvwFileType->header();
    // Emitting the header's signal stands for the click, so the window need not be shown.
    emit header->sectionClicked(0); // first click: descending
    EXPECT_EQ(column(0), QStringList({"TXT", "ODD", "MID", "JPG", "GIF"}));
    emit header->sectionClicked(1); // the one order flips back: ascending, by type name
    // ODD has an empty type name and comes first, then MIDI, テキスト and 静止画像.
    EXPECT_EQ(column(0), QStringList({"ODD", "MID", "TXT", "JPG", "GIF"}));
    add(QStringLiteral("avi"), 6); // a sorted list keeps a new row in its place
    EXPECT_EQ(column(0), QStringList({"ODD", "MID", "TXT", "AVI", "JPG", "GIF"}));
    editor->cmdOk->click();
    // OK stores the rows as they stand in the list, so sorting the view also reorders the table.
    EXPECT_EQ(table(), QStringList({"ODD=12", "MID=4", "TXT=3", "AVI=6", "JPG=0", "GIF=7"}));
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(editor->result(), QDialog::Accepted);
}

TEST_F(FileTypeEdit, DeleteNeedsASelectedRowAndSelectsTheNext) {
    open();
    editor->lvwFileType->clearSelection();
    // The current row is cleared along with the selection, so Delete finds no row by either and
    // shows the box.
    editor->lvwFileType->setCurrentItem(nullptr);
    editor->cmdDel->click();
    EXPECT_EQ(lastBox(), QStringLiteral("リストから削除したい行を選択して下さい"));
    editor->lvwFileType->setCurrentItem(editor->lvwFileType->topLevelItem(1));
    editor->cmdDel->click();
    EXPECT_EQ(column(0), QStringList({"JPG", "TXT", "MID", "ODD"}));
    ASSERT_NE(editor->lvwFileType->currentItem(), nullptr);
    // Delete leaves a selected row behind, so it can be pressed again without choosing one.
    EXPECT_TRUE(editor->lvwFileType->currentItem()->isSelected());
    editor->cmdOk->click();
    // The table shrinks with the list, and the rows after the deleted one move up.
    EXPECT_EQ(table(), QStringList({"JPG=0", "TXT=3", "MID=4", "ODD=12"}));
}

TEST_F(FileTypeEdit, AnEmptyListEmptiesTheTable) {
    open();
    // Each click removes the top row, down to the last one, after which there is no next row to
    // select.
    while (editor->lvwFileType->topLevelItemCount() > 0) {
        editor->lvwFileType->setCurrentItem(editor->lvwFileType->topLevelItem(0));
        editor->cmdDel->click();
    }
    editor->cmdOk->click();
    EXPECT_EQ(FileTypeMaxIndex, -1);
    // With the index at -1 no row counts, so even a .jpg name has no type.
    EXPECT_EQ(FileTypeGet(QStringLiteral("a.jpg")), ft::None);
}

TEST_F(FileTypeEdit, ResetAskedAndCancelled) {
    const QStringList before = table();
    // No: nothing changes.
    open();
    test::boxes().answer(ui::vbNo);
    editor->cmdDefault->click();
    ASSERT_EQ(test::boxes().shown().size(), 1u);
    EXPECT_EQ(test::boxes().shown()[0].prompt,
              QStringLiteral("拡張子の設定を初期状態に戻します。\r\n"
                             "この操作はすぐに反映されますよろしいですか？"));
    EXPECT_EQ(test::boxes().shown()[0].style, ui::vbQuestion | ui::vbYesNo);
    EXPECT_EQ(column(0).size(), 5);
    editor->cmdCancel->click();
    // Neither the No nor the Cancel after it touches the table.
    EXPECT_EQ(table(), before);

    // Yes, then Cancel: the built-in table is in force at once and Cancel does not undo it;
    // the main window is not refreshed.
    open();
    test::boxes().answer(ui::vbYes);
    editor->cmdDefault->click();
    EXPECT_EQ(column(0).size(), 74);
    // Read before any OK: the 74 built-in rows, index 0 to 73, are already in the table itself.
    EXPECT_EQ(FileTypeMaxIndex, 73);
    editor->cmdCancel->click();
    EXPECT_EQ(FileTypeMaxIndex, 73);
    EXPECT_EQ(FileTypeTable[73].Extention, QStringLiteral("XBM"));
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(editor->result(), QDialog::Rejected);
}

TEST_F(FileTypeEdit, CancelLeavesTheTableAsItWas) {
    const QStringList before = table();
    open();
    add(QStringLiteral("PNG"), 0);
    editor->lvwFileType->setCurrentItem(editor->lvwFileType->topLevelItem(0));
    editor->cmdDel->click();
    editor->cmdCancel->click();
    // One row added and one deleted in the list, yet the table still has its five rows, because
    // without OK the list is dropped.
    EXPECT_EQ(table(), before);
    EXPECT_EQ(refreshes, 0);
}

TEST_F(FileTypeEdit, EnterIsOkUnlessAButtonHasTheFocus) {
    open();
    editor->show();
    // Key focus and isVisible() mean something only on a window that is really shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    // Enter on the focused add button adds the row.
    editor->txtExtEdit->setText(QStringLiteral("WEBP"));
    editor->cboFileType->setCurrentIndex(0);
    editor->cmdAdd->setFocus();
    // Return must press the focused button only; were it taken as OK, the editor would close here.
    QTest::keyClick(editor->cmdAdd, Qt::Key_Return);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(column(0).contains(QStringLiteral("WEBP")));
    // Enter in the list is OK: the table takes the list, the main window lists again.
    editor->lvwFileType->setFocus();
    QTest::keyClick(editor->lvwFileType, Qt::Key_Return);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(table().contains(QStringLiteral("WEBP=0")));
}
