#pragma once
// The folder tree engine: the drive list over the tree of one drive, filled folder by
// folder, moved to a folder by ApInit, with the handlers of its inner controls.
//
// Node scheme: the drive root has the key "root" and shows the drive's root path; a folder
// node's key is its exact full path without the trailing "/" ("/home/u/Pictures"), its text
// the folder's name as found on disk. A node's full path is its drive root followed by the
// texts down to it, each with "/".

#include "controls/foldra/drivelist.h"
#include "controls/foldra/foldraids.h"
#include "controls/foldra/nodeimages.h"
#include "controls/foldra/treeview.h"

#include <QHash>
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
    FolderTreeView* TreeView1 = nullptr;
    NodeImages imgNode[2] = {NodeImages(0), NodeImages(1)};
    QStringList lstDirBuf; // the keys of the children SubDirLoad has just added

    // Raises one of the control's events (the engine ignores a handler's failure).
    std::function<void(olex::DispId id, olex::Args& args)> raise;
    // The CurrentDirectory assignment as the property makes it (refused at design time).
    std::function<void(const QString& value)> letCurrentDirectory;

    // Rebuilds the tree for the drive of CurrentDirectory, walks down to it without events
    // and raises ChangeDirectory once; raises nothing when one of its own steps fails.
    void ApInit();
    // Adds the first subfolder of the node with this key as its child (the probe).
    void SubDirExistCheck(const QString& key);
    // Reloads a node's subfolders.
    void SubDirLoad(QTreeWidgetItem* node);
    // Clears the tree and builds the root of the drive list's drive.
    void DriveTreeInit();
    // Walks from the root down to CurrentDirectory.
    void CurrentDirectoryShow();

    // The parts of the ObjectBackColor and ObjectForeColor assignments that show at once.
    void applyObjectBackColor();
    void applyObjectForeColor();

    // Handlers of the inner controls.
    void TreeView1_NodeClick(QTreeWidgetItem* node);
    void TreeView1_Expand(QTreeWidgetItem* node);
    void Drive1_Change();
    void UserControl_Resize();

    // The node's full path with its trailing "/".
    QString fullPath(const QTreeWidgetItem* node) const;
    // The node with this key; nullptr when the tree holds none.
    QTreeWidgetItem* node(const QString& key) const { return keys_.value(key); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A node as a handler remembers it across a call into the host: its key, and the serial
    // number that tells it apart from a node made later under the same key.
    struct NodeRef {
        QString key;
        quint64 serial = 0;
    };
    NodeRef refOf(const QTreeWidgetItem* node) const;
    QTreeWidgetItem* find(const NodeRef& ref) const;

    QTreeWidgetItem* makeNode(const QString& key, const QString& text, const QIcon& icon);
    void colour(QTreeWidgetItem* node) const;
    void removeChildren(QTreeWidgetItem* node);
    void forgetKeys(const QTreeWidgetItem* node);
    QTreeWidgetItem* childByName(QTreeWidgetItem* parent, const QString& name) const;
    const NodeImages& images() const { return imgNode[imageList_]; }
    QColor color(quint32 ole) const;
    void raiseChangeDirectory();
    bool beforeLabelEdit(QTreeWidgetItem* node);
    void afterLabelEdit(const QString& text);

    ctl::ControlSurface& surface_;
    QHash<QString, QTreeWidgetItem*> keys_;
    quint64 nextSerial_ = 1;
    int imageList_ = 0;
    NodeRef editing_;
};

} // namespace lmv::foldra
