#pragma once
// The destination chooser: the user types a folder, picks one of the last ten destinations
// or a folder of the tree DestFoldra, and may make a new folder on the way. DestDirSelected
// and DestDirResult tell the caller what was chosen; OK also makes the folder the newest
// entry of the destination history in the settings.

#include <QDialog>
#include <memory>
#include <optional>

#include "common/rterror.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace lmv {

class FoldraProxy;

class frmDestDirSelect : public QDialog {
public:
    explicit frmDestDirSelect(QWidget* owner = nullptr);
    ~frmDestDirSelect() override;

    // Shows the chooser modally over owner and returns when it has closed.
    static void Show(QWidget* owner);

    // The chooser's OK on a typed text. False when the chooser stays open: nothing typed,
    // or (after a box that says so) a text that is not a full path.
    static bool Accept(const QString& text, QWidget* owner);

    QLabel* Label1 = nullptr;
    QComboBox* cboDestDir = nullptr;
    QWidget* DestFoldra = nullptr; // the hosted folder tree
    QPushButton* cmdMkDir = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

    // The hosted tree's proxy; nullptr when the tree could not be created.
    FoldraProxy* destFoldra() const;

private:
    void Form_Load();
    void DestFoldra_ChangeDirectory();
    void cmdMkDir_Click();
    void cmdOk_Click();
    void cmdCancel_Click();

    std::unique_ptr<FoldraProxy> foldra_;
    std::optional<RtError> treeError_; // the tree could not be created
};

} // namespace lmv
