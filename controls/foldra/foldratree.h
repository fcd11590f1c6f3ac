#pragma once
// The folder tree engine: the drive list over the tree of one drive, filled folder by
// folder, moved to a folder by ApInit, with the handlers of its inner controls.
//
// Node scheme: the drive root has the key "root" and shows the drive's root path; a folder
// node's key is its parent's full path and its own name, exactly as on disk, without the
// trailing "/" ("/home/u/Pictures"); its text is the folder's name. A node's full path is
// the drive root followed by the texts down to it, each with "/".

#include "controls/foldra/drivelist.h"
#include "controls/foldra/foldermodel.h"
#include "controls/foldra/foldraids.h"
#include "controls/foldra/nodeimages.h"
#include "controls/foldra/treeview.h"

#include <QObject>
#include <functional>

namespace lmv::ctl {
class ControlSurface;
}

namespace lmv::foldra {

class FoldraTree : public QObject {
public:
    explicit FoldraTree(ctl::ControlSurface& surface);

    // Member values (the control's properties read and write them).
    quint32 ObjectBackColor = 0xFFFFFF;
    quint32 ObjectForeColor = 0;
    bool QuickMode = true;
    QString CurrentDirectory;
    qint16 ImageType = Normal;
    qint16 ViewType = DriveSelect;
    bool ApInitFlg = false;

    // Inner controls.
    DriveList* Drive1 = nullptr;
    FolderModel* model = nullptr;
    FolderTreeView* TreeView1 = nullptr;
    NodeImages imgNode[2] = {NodeImages(0), NodeImages(1)};
    // The children SubDirLoad has just added (the nodes themselves stand for their keys).
    std::vector<FolderNode*> lstDirBuf;

    // Raises one of the control's events (the engine ignores a handler's failure).
    std::function<void(olex::DispId id, olex::Args& args)> raise;
    // The CurrentDirectory assignment as the property makes it (refused at design time).
    std::function<void(const QString& value)> letCurrentDirectory;

    // Rebuilds the tree for the drive of CurrentDirectory, walks down to it without events
    // and raises ChangeDirectory once; raises nothing when one of its own steps fails.
    void ApInit();
    // Adds the first subfolder of a node's folder as its child (the probe).
    void SubDirExistCheck(FolderNode* node);
    // Reloads a node's subfolders.
    void SubDirLoad(FolderNode* node);
    // Clears the tree and builds the root of the drive list's drive.
    void DriveTreeInit();
    // Walks from the root down to CurrentDirectory.
    void CurrentDirectoryShow();

    // The parts of the ObjectBackColor and ObjectForeColor assignments that show at once.
    void applyObjectBackColor();
    void applyObjectForeColor();

    // Handlers of the inner controls.
    void TreeView1_NodeClick(FolderNode* node);
    void TreeView1_Expand(FolderNode* node);
    void Drive1_Change();
    void UserControl_Resize();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A node as a handler remembers it across a call into the host: its key, and the serial
    // number that tells it apart from a node made later under the same key.
    struct NodeRef {
        QString key;
        quint64 serial = 0;
    };
    NodeRef refOf(const FolderNode* node) const;
    FolderNode* find(const NodeRef& ref) const;
    static bool sameNode(const NodeRef& a, const NodeRef& b);
    // Clicks a node, then expands and selects it, as DriveTreeInit does with the root and the
    // walk with each level; the node as it stands afterwards, nullptr when the tree lost it.
    FolderNode* openNode(FolderNode* node);

    void colour(FolderNode* node) const;
    FolderNode* childByName(FolderNode* parent, const QString& name) const;
    QColor color(quint32 ole) const;
    void raiseChangeDirectory();
    bool beforeLabelEdit(const QModelIndex& index);
    void afterLabelEdit(const QString& text);

    ctl::ControlSurface& surface_;
    NodeRef editing_;
    // The node the last click read, and the node whose expansion follows that read at once.
    NodeRef readByClick_;
    NodeRef expandingAfterRead_;
};

} // namespace lmv::foldra
