/*
 * Edits the table that maps file extensions to type codes. The rows are copied from the global
 * FileTypeTable into a tree widget, where adding, deleting and sorting change the widget alone. OK
 * copies the rows back in their displayed order and then calls the refresh callback, whereas the
 * reset button calls FileTypeDefault at once and reloads the list. The sort column and direction
 * are kept in members so that a reload or an added row can be sorted the same way again.
 */
#include "lmv/windows/frmFileTypeEdit.h"

#include "common/filetype.h"
#include "common/rterror.h"
#include "common/vbnum.h"
#include "lmv/windows/filetyperows.h"
#include "platform/ui/msgbox.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace lmv {

namespace {

constexpr int kExtColumn = 0;
constexpr int kTypeColumn = 1;
// Holds the numeric code as text; the column is hidden, and FileTypeListSave reads the code back
// from it, as the type name alone would not give it.
constexpr int kCodeColumn = 2;
constexpr int kTypeCount = 11; // codes 0 to 10 have names

} // namespace

frmFileTypeEdit::frmFileTypeEdit(std::function<void()> refreshView, QWidget* parent)
    : QDialog(parent), refreshView_(std::move(refreshView)) {
    setObjectName(QStringLiteral("frmFileTypeEdit"));
    setWindowTitle(QStringLiteral("ファイルタイプ設定変更"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    lvwFileType = new QTreeWidget(this);
    lvwFileType->setObjectName(QStringLiteral("lvwFileType"));
    lvwFileType->setRootIsDecorated(false);
    lvwFileType->setUniformRowHeights(true);
    lvwFileType->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvwFileType->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwFileType->setAllColumnsShowFocus(true);
    lvwFileType->header()->setSectionsMovable(true);
    lvwFileType->header()->setSectionsClickable(true);
    lvwFileType->header()->setSortIndicatorShown(false);
    lvwFileType->setMinimumSize(260, 300);

    // Generic on the widget type, so each call returns the exact pointer type its member needs.
    auto named = [](auto* w, const char* name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    lblExt = named(new QLabel(QStringLiteral("拡張子"), this), "lblExt");
    txtExtEdit = named(new QLineEdit(this), "txtExtEdit");
    lblType = named(new QLabel(QStringLiteral("ファイルタイプ"), this), "lblType");
    cboFileType = named(new QComboBox(this), "cboFileType");
    cmdAdd = named(new QPushButton(QStringLiteral("リストに追加"), this), "cmdAdd");
    cmdDel = named(new QPushButton(QStringLiteral("リストから削除"), this), "cmdDel");
    cmdDefault = named(new QPushButton(QStringLiteral("リストを初期化"), this), "cmdDefault");
    cmdOk = named(new QPushButton(QStringLiteral("OK"), this), "cmdOk");
    cmdCancel = named(new QPushButton(QStringLiteral("Cancel"), this), "cmdCancel");
    cmdOk->setDefault(true); // Enter is OK unless another button has the focus

    auto* side = new QVBoxLayout;
    side->addWidget(lblExt);
    side->addWidget(txtExtEdit);
    side->addWidget(lblType);
    side->addWidget(cboFileType);
    side->addSpacing(8);
    side->addWidget(cmdAdd);
    side->addWidget(cmdDel);
    side->addSpacing(8);
    side->addWidget(cmdDefault);
    side->addStretch(1);
    side->addWidget(cmdOk);
    side->addWidget(cmdCancel);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(lvwFileType, 1);
    layout->addLayout(side);

    connect(cmdAdd, &QPushButton::clicked, this, &frmFileTypeEdit::cmdAdd_Click);
    connect(cmdDel, &QPushButton::clicked, this, &frmFileTypeEdit::cmdDel_Click);
    connect(cmdDefault, &QPushButton::clicked, this, &frmFileTypeEdit::cmdDefault_Click);
    connect(cmdOk, &QPushButton::clicked, this, &frmFileTypeEdit::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmFileTypeEdit::cmdCancel_Click);
    connect(lvwFileType->header(), &QHeaderView::sectionClicked, this,
            &frmFileTypeEdit::lvwFileType_ColumnClick);

    // Filling comes after all controls exist and the header signal is connected; it needs both the
    // combo box and the list.
    Form_Load();
}

void frmFileTypeEdit::Form_Load() {
    FileTypeComboInit();
    FileTypeListDisp();
}

void frmFileTypeEdit::FileTypeComboInit() {
    // Names are added in code order, so a combo box index is the type code itself: the fourth
    // entry, index 3, stands for code 3. cmdAdd_Click relies on this.
    for (int code = 0; code < kTypeCount; ++code)
        cboFileType->addItem(FileTypeName(code));
    // No type is preselected; the index -1 reaches FileTypeAddCheck as "none chosen" and is
    // refused there.
    cboFileType->setCurrentIndex(-1);
}

void frmFileTypeEdit::addRow(const QString& extension, int code) {
    // Constructing the item with the tree as parent appends it as the last row and gives the tree
    // ownership.
    auto* row = new QTreeWidgetItem(lvwFileType);
    row->setText(kExtColumn, extension);
    row->setText(kTypeColumn, FileTypeName(code));
    row->setText(kCodeColumn, QString::number(code));
}

void frmFileTypeEdit::FileTypeListDisp() {
    lvwFileType->clear();
    lvwFileType->setColumnCount(3);
    lvwFileType->setHeaderLabels({QStringLiteral("拡張子"), QStringLiteral("ファイルタイプ"),
                                  QStringLiteral("FileTypeNum")});
    // FileTypeMaxIndex is the index of the last used row, not a count, hence the <=; at -1 the
    // loop adds nothing. The second test keeps the index inside the table.
    for (int i = 0; i <= FileTypeMaxIndex && i < FileTypeRows; ++i) {
        const FileTypeEntry& e = FileTypeTable[static_cast<size_t>(i)];
        addRow(e.Extention, e.FileType);
    }
    // Until a header has been clicked the rows stay in table order.
    if (sorted_)
        lvwFileType->sortItems(sortKey_, sortOrder_);
    lvwFileType->setColumnWidth(kExtColumn, 50);
    lvwFileType->resizeColumnToContents(kTypeColumn);
    lvwFileType->setColumnHidden(kCodeColumn, true);
}

void frmFileTypeEdit::FileTypeListSave() {
    // The table takes the rows in the list's order; rows past its last stay out of use.
    const int count = std::min(lvwFileType->topLevelItemCount(), FileTypeRows);
    for (int r = 0; r < count; ++r) {
        const QTreeWidgetItem* row = lvwFileType->topLevelItem(r);
        // The code returns from its text form, so a row showing "7" in the hidden column is stored
        // with FileType 7.
        FileTypeTable[static_cast<size_t>(r)] = {row->text(kExtColumn),
                                                 vb::toInteger(vb::val(row->text(kCodeColumn)))};
    }
    // Five rows give 4, and an empty list gives -1, which FileTypeListDisp reads as no rows.
    FileTypeMaxIndex = static_cast<qint16>(count - 1);
}

void frmFileTypeEdit::cmdAdd_Click() {
    // Upper-casing happens before the check, so "jpg" is refused as a duplicate when "JPG" is
    // listed, although the comparison there is case-sensitive.
    const QString extension = txtExtEdit->text().toUpper();
    const int type = cboFileType->currentIndex();
    QStringList rows;
    // The rows come from the widget and not from FileTypeTable, so additions and deletions not yet
    // saved count for the duplicate and room checks.
    for (int r = 0; r < lvwFileType->topLevelItemCount(); ++r)
        rows.append(lvwFileType->topLevelItem(r)->text(kExtColumn));
    if (const auto refusal = FileTypeAddCheck(rows, extension, type)) {
        ui::MsgBox(*refusal, ui::vbExclamation, {}, this);
        return;
    }
    addRow(extension, type);
    // addRow appends at the end, so a sorted list has to be sorted again to bring the new row to
    // its place.
    if (sorted_)
        lvwFileType->sortItems(sortKey_, sortOrder_);
}

void frmFileTypeEdit::cmdDel_Click() {
    QTreeWidgetItem* row = lvwFileType->currentItem();
    // The current row may be unselected, for instance when the list has just received the focus;
    // deletion asks for a highlighted one.
    if (!row || !row->isSelected()) {
        ui::MsgBox(QStringLiteral("リストから削除したい行を選択して下さい"), ui::vbExclamation, {},
                   this);
        return;
    }
    // Deleting the item also removes it from the tree, which then picks another current row if one
    // is left.
    delete row;
    // The row the list now stands on shows highlighted.
    if (QTreeWidgetItem* next = lvwFileType->currentItem())
        next->setSelected(true);
}

void frmFileTypeEdit::cmdDefault_Click() {
    if (ui::MsgBox(QStringLiteral("拡張子の設定を初期状態に戻します。\r\n"
                                  "この操作はすぐに反映されますよろしいですか？"),
                   ui::vbQuestion | ui::vbYesNo, {}, this) != ui::vbYes)
        return;
    // The reset does not wait for OK. The list is rebuilt from the table afterwards, which also
    // discards rows added or deleted since the last load.
    FileTypeDefault();
    FileTypeListDisp();
}

void frmFileTypeEdit::lvwFileType_ColumnClick(int column) {
    sortKey_ = column;
    sorted_ = true;
    // The direction is shared by the columns and flips at each click, so clicking a different
    // header also reverses it instead of starting afresh.
    sortOrder_ = sortOrder_ == Qt::DescendingOrder ? Qt::AscendingOrder : Qt::DescendingOrder;
    lvwFileType->sortItems(sortKey_, sortOrder_);
}

void frmFileTypeEdit::cmdOk_Click() {
    // The table is saved before the callback runs, so a view refreshed by it finds the new types.
    // An empty callback is skipped, as calling an empty std::function throws.
    FileTypeListSave();
    if (refreshView_)
        refreshView_();
    accept();
}

void frmFileTypeEdit::cmdCancel_Click() {
    // Rows added or deleted since the last load exist in the widget alone and are dropped here,
    // without a call to the refresh callback.
    reject();
}

} // namespace lmv
