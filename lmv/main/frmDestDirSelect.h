#pragma once
// The destination chooser: the user types a folder, picks one of the last ten destinations
// or a folder of the tree DestFoldra, and may make a new folder on the way. The caller gets
// the folder chosen; OK also makes it the newest entry of the destination history in the
// settings.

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

    // Shows the chooser modally over owner. Once it has closed: the folder chosen (ending
    // with "/") when it ended with OK and a folder, else nothing.
    static std::optional<QString> Choose(QWidget* owner);

    // The chooser's OK on a typed text: the folder chosen, made the newest destination.
    // Nothing when the chooser stays open: nothing typed, or (after a box that says so) a
    // text that is not a full path.
    static std::optional<QString> Accept(const QString& text, QWidget* owner);

    // The folder OK chose; nothing until then, and after Cancel or the close box.
    const std::optional<QString>& chosen() const { return chosen_; }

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
    std::optional<QString> chosen_;
};

} // namespace lmv
