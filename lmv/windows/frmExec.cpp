/*
 * Lets the user keep a short list of programs and start one of them on a given file. The
 * constructor builds the controls, and Form_Load then resolves the target and fills List1 from the
 * ExecuteList setting. While the dialog is open, List1 is the working copy that the buttons and
 * file drops change. Closing goes through done(), which writes the list back once before the
 * dialog ends.
 */
#include "lmv/windows/frmExec.h"

#include "lmv/core/browsesession.h"
#include "lmv/core/filelistformat.h"
#include "lmv/windows/commondialog.h"
#include "lmv/windows/execlaunch.h"
#include "lmv/windows/filedrop.h"
#include "lmv/windows/formplace.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/twips.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace lmv {

frmExec::frmExec(const QString& fileName, QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmExec"));
    setWindowTitle(QStringLiteral("外部コマンド起動"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    if (owner)
        setWindowIcon(owner->windowIcon());
    setFixedSize(ui::twipsToPixelsX(5595), ui::twipsToPixelsY(3000));

    auto label = [this](const QString& name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        return l;
    };
    auto button = [this](const QString& name, const QString& text, int top) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        placeTwips(b, 4440, top, 1095, 375);
        return b;
    };
    Label2 = label(QStringLiteral("Label2"), QStringLiteral("操作対象ファイル名"));
    placeTwips(Label2, 0, 120, 4335, 240);
    lblFileName = label(QStringLiteral("lblFileName"), QString());
    placeTwips(lblFileName, 0, 360, 4335, 240);
    Label1 = label(QStringLiteral("Label1"), QStringLiteral("コマンドリスト"));
    placeTwips(Label1, 120, 720, 4215, 240);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    placeTwips(List1, 0, 960, 4335, 2040);
    List1->setAcceptDrops(true);
    // An item view receives its drag-and-drop events on the viewport, so the filter sits there and
    // not on List1 itself.
    List1->viewport()->installEventFilter(this);
    cmdOk = button(QStringLiteral("cmdOk"), QStringLiteral("実行"), 120);
    cmdCancel = button(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), 600);
    cmdAppend = button(QStringLiteral("cmdAppend"), QStringLiteral("リスト追加"), 2040);
    cmdDelete = button(QStringLiteral("cmdDelete"), QStringLiteral("リスト削除"), 2520);
    cmdOk->setDefault(true); // Enter runs the selected command, unless a button has the focus
    setTabOrder(List1, cmdOk);
    setTabOrder(cmdOk, cmdCancel);
    setTabOrder(cmdCancel, cmdAppend);
    setTabOrder(cmdAppend, cmdDelete);
    List1->setFocus();

    connect(cmdOk, &QPushButton::clicked, this, &frmExec::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmExec::cmdCancel_Click);
    connect(cmdAppend, &QPushButton::clicked, this, &frmExec::cmdAppend_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmExec::cmdDelete_Click);
    // A double-click takes the same path as the 実行 button, its item having become the current one.
    connect(List1, &QListWidget::itemDoubleClicked, this, &frmExec::cmdOk_Click);

    // Loading needs List1 and lblFileName, so it follows the creation of the controls.
    Form_Load(fileName, owner);
}

void frmExec::Form_Load(const QString& fileName, QWidget* owner) {
    if (owner)
        move(owner->pos() + QPoint(ui::twipsToPixelsX(1000), ui::twipsToPixelsY(1000)));
    lblFileName->setText(fileName);
    target_ = flist::FullPathOf(fileName);
    iniDataRead();
    MakeScroll();
}

void frmExec::iniDataRead() {
    List1->clear();
    // The first empty slot ends the list, so entries behind a gap would not be shown, and the next
    // iniDataWrite would clear or overwrite their slots.
    for (const QString& program : IniData().ExecuteList) {
        if (program.isEmpty())
            break;
        List1->addItem(program);
    }
}

void frmExec::iniDataWrite() {
    // All ten slots are written, not just the filled ones: with three rows, slots 3 to 9 become
    // empty, so deleted commands do not come back at the next load.
    for (int i = 0; i < kMaxCommands; ++i)
        IniData().ExecuteList[static_cast<size_t>(i)] =
            i < List1->count() ? List1->item(i)->text() : QString();
}

void frmExec::MakeScroll() {
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    List1->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void frmExec::cmdOk_Click() {
    const QListWidgetItem* item = List1->currentItem();
    // A list can have a current item that is not selected; that counts as no choice, and the
    // launcher stays open.
    if (!item || !item->isSelected())
        return;
    // A failed start is reported, yet the launcher closes as it does after a successful one.
    if (const auto error = ExecProgramStart(item->text(), target_))
        ui::MsgBox(error->description, ui::vbExclamation, {}, this);
    done(Accepted);
}

void frmExec::cmdCancel_Click() {
    done(Rejected);
}

void frmExec::cmdAppend_Click() {
    // The limit is checked before the dialog opens, so a full list ignores the button without a
    // message.
    if (List1->count() >= kMaxCommands)
        return;
    const QString program =
        commonDialog().showOpenProgram(this, QStringLiteral("リストに追加するコマンドファイル名"));
    if (!program.isEmpty())
        List1->addItem(program);
}

void frmExec::cmdDelete_Click() {
    QListWidgetItem* item = List1->currentItem();
    if (!item || !item->isSelected())
        return;
    // No is the default button, so a stray Enter keeps the entry. takeItem gives up the list's
    // ownership of the item, which is why it is deleted here.
    if (ui::MsgBox(item->text() + QStringLiteral("をリストより削除してよろしいですか？"),
                   ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, QStringLiteral("削除確認"),
                   this) == ui::vbYes)
        delete List1->takeItem(List1->row(item));
}

void frmExec::List1_OLEDragDrop(const QStringList& files) {
    for (const QString& file : files) {
        // With eight rows and four dropped files, the first two are appended and the rest are left
        // out.
        if (List1->count() >= kMaxCommands)
            break;
        List1->addItem(file);
    }
}

bool frmExec::eventFilter(QObject* watched, QEvent* event) {
    // Nested tests: an event of another widget, or one that is not drag and drop, falls through to
    // the base class.
    if (watched == List1->viewport())
        if (const std::optional<QStringList> files = FileDropEvent(event, true)) {
            // Drags that enter or move, and refused drops, bring an empty list. They are still
            // consumed with true, since the list's own handler could otherwise change the answer
            // already given to the event.
            if (!files->isEmpty())
                List1_OLEDragDrop(*files);
            return true;
        }
    return QDialog::eventFilter(watched, event);
}

// The buttons call this directly, and Escape and the close box arrive through reject(), so saving
// here covers each of them.
void frmExec::done(int result) {
    Form_Unload();
    QDialog::done(result);
}

void frmExec::Form_Unload() {
    // The flag keeps a repeated done() from writing the list and restoring the folder a second
    // time.
    if (unloaded_)
        return;
    unloaded_ = true;
    iniDataWrite();
    // The open-file dialog may have left the process elsewhere; a CurrentDirectory that is
    // gone meanwhile leaves the current folder as it is.
    CurrentDirRestore(IniData().CurrentDirectory);
}

} // namespace lmv
