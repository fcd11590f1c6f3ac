#include "lmv/main/frmDestDirSelect.h"

#include "lmv/core/browsesession.h"
#include "lmv/core/desthistory.h"
#include "lmv/main/formcontrols.h"
#include "lmv/main/frmMkDir.h"
#include "lmv/services/foldraproxy.h"
#include "lmv/windows/formplace.h"
#include "platform/olex/container.h"
#include "platform/ui/msgbox.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace lmv {

namespace {
constexpr int kTreeHeight = 300;      // the folder tree's room
constexpr int kTreeLeastHeight = 150; // the same on a short screen: a few rows
} // namespace

frmDestDirSelect::frmDestDirSelect(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmDestDirSelect"));
    setWindowTitle(QStringLiteral("Destination Folder Select"));
    Label1 = new QLabel(QStringLiteral("パス名を入力して下さい"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    cboDestDir = new QComboBox(this);
    cboDestDir->setObjectName(QStringLiteral("cboDestDir"));
    cboDestDir->setEditable(true);
    cboDestDir->setInsertPolicy(QComboBox::NoInsert);
    // OK takes the text exactly as typed: no history entry is completed into it unasked
    // (the history is offered by the drop-down list).
    cboDestDir->setCompleter(nullptr);
    auto* container = new olex::ControlContainer(this, QStringLiteral("DestFoldra"));
    container->setObjectName(QStringLiteral("DestFoldra"));
    container->setMinimumSize(320, kTreeHeight);
    DestFoldra = container;
    try {
        LoadFormControl(*container, QStringLiteral("frmDestDirSelect"),
                        QStringLiteral("DestFoldra"));
        foldra_ = std::make_unique<FoldraProxy>(container);
        connect(foldra_.get(), &FoldraProxy::ChangeDirectory, this,
                &frmDestDirSelect::DestFoldra_ChangeDirectory);
    } catch (const RtError& e) {
        // The chooser works on with the typed path and the history alone.
        treeError_ = e;
    }
    cmdMkDir = new QPushButton(QStringLiteral("新規フォルダ作成"), this);
    cmdMkDir->setObjectName(QStringLiteral("cmdMkDir"));
    cmdMkDir->setEnabled(foldra_ != nullptr);
    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true); // Enter in the path box or the tree is OK
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdMkDir);
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(cboDestDir);
    layout->addWidget(container, 1);
    layout->addLayout(buttons);
    // On a screen too short for the tree's usual room (large fonts, a scaled screen) the tree
    // gives up rows, down to a few, so that the chooser with its frame fits the screen.
    const int over = layout->totalMinimumSize().height() - ClientRoom(owner).height();
    if (over > 0)
        container->setMinimumHeight(std::max(kTreeLeastHeight, kTreeHeight - over));
    connect(cmdMkDir, &QPushButton::clicked, this, &frmDestDirSelect::cmdMkDir_Click);
    connect(cmdOk, &QPushButton::clicked, this, &frmDestDirSelect::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmDestDirSelect::cmdCancel_Click);
    Form_Load();
}

frmDestDirSelect::~frmDestDirSelect() = default;

std::optional<QString> frmDestDirSelect::Choose(QWidget* owner) {
    frmDestDirSelect chooser(owner);
    chooser.exec();
    return chooser.chosen();
}

FoldraProxy* frmDestDirSelect::destFoldra() const {
    return foldra_.get();
}

void frmDestDirSelect::Form_Load() {
    const int count = std::clamp<int>(IniData().DestDirCount, 0, DestDirMax);
    for (int k = 0; k < count; ++k)
        cboDestDir->addItem(IniData().DestDirList[static_cast<size_t>(k)]);
    const QString start = count > 0 ? IniData().DestDirList[0] : IniData().CurrentDirectory;
    if (count > 0)
        cboDestDir->setEditText(start);
    if (treeError_) {
        ui::WarningBox(treeError_->description, this);
        return;
    }
    try {
        foldra_->setCurrentDirectory(start);
        foldra_->setImageType(static_cast<qint16>(IniData().DirImageType));
        foldra_->ApInit();
    } catch (const RtError& e) {
        ui::WarningBox(e.description, this);
    }
}

void frmDestDirSelect::DestFoldra_ChangeDirectory() {
    try {
        cboDestDir->setEditText(foldra_->CurrentDirectory());
    } catch (const RtError&) {
        // the text stays as it is
    }
}

void frmDestDirSelect::cmdMkDir_Click() {
    try {
        frmMkDir::Show(foldra_->CurrentDirectory(), this);
        foldra_->ApInit();
    } catch (const RtError& e) {
        ui::WarningBox(e.description, this);
    }
}

std::optional<QString> frmDestDirSelect::Accept(const QString& text, QWidget* owner) {
    const DestDirChoice choice = DestDirFromText(text);
    if (!choice.folder) {
        if (choice.refusal == DestDirRefusal::NotAbsolute)
            ui::WarningBox(QStringLiteral("「") + text +
                               QStringLiteral("」はフルパスではありません。\r"
                                              "フォルダは / で始まるパス名で入力して下さい。"),
                           owner);
        return std::nullopt;
    }
    DestDirHistoryAdd(IniData().DestDirList, IniData().DestDirCount, *choice.folder);
    return choice.folder;
}

void frmDestDirSelect::cmdOk_Click() {
    chosen_ = Accept(cboDestDir->currentText(), this);
    if (chosen_)
        accept();
}

void frmDestDirSelect::cmdCancel_Click() {
    chosen_.reset();
    reject();
}

} // namespace lmv
