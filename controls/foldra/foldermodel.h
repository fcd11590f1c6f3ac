#pragma once
// The nodes of the folder tree and the item model that shows them. A node keeps the name
// its folder had on disk when it was read (its part of the node's key) apart from the
// text it shows (which a label edit may change), its own colours and its pictures.

#include "controls/foldra/nodeimages.h"

#include <QAbstractItemModel>
#include <QColor>
#include <functional>
#include <memory>
#include <vector>

namespace lmv::foldra {

struct FolderNode;
// Nodes made together and added to one node at once: they stay in one block of memory
// until their parent's children are removed (a folder's children are read and replaced as
// a whole), so that thousands of subfolders cost one allocation, not one each.
using NodeBlock = std::vector<FolderNode>;

struct FolderNode {
    FolderNode* parent = nullptr;
    int row = 0;
    QString name;     // the folder's name on disk ("" for the drive root)
    QString text;     // what the node shows
    QString rootPath; // the drive root's path with its "/" (the root node only)
    quint64 serial = 0;
    ImageKey image = ImageKey::Closed;
    ImageKey selectedImage = ImageKey::None;
    bool coloured = false;
    QRgb back = 0, fore = 0;
    std::vector<FolderNode*> children; // in their order, held by blocks
    std::vector<NodeBlock> blocks;
};

class FolderModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit FolderModel(QObject* parent = nullptr);
    ~FolderModel() override;

    FolderNode* root() const { return root_.get(); }
    FolderNode* nodeOf(const QModelIndex& index) const;
    QModelIndex indexOf(const FolderNode* node) const;

    // A new node with the next serial number.
    std::unique_ptr<FolderNode> makeNode(const QString& name, const QString& text);
    // count new nodes, without names, with the next serial numbers in their order.
    NodeBlock makeNodes(size_t count);
    // Replaces the whole tree by one root node (or none).
    void setRoot(std::unique_ptr<FolderNode> root);
    void removeChildren(FolderNode* node);
    // Adds the block's nodes after the node's children, in their order.
    void addChildren(FolderNode* node, NodeBlock children);
    void setText(FolderNode* node, const QString& text);

    // The node's full path: the drive root and the texts down to it, each with "/".
    static QString fullPath(const FolderNode* node);
    // The node's key: "root", or the drive root and the disk names down to it, without
    // the trailing "/" ("/home/u/Pictures").
    static QString keyOf(const FolderNode* node);
    // The node with this key; nullptr when the tree holds none.
    FolderNode* find(const QString& key) const;

    // The image list the nodes are drawn from.
    void setImages(const NodeImages* images);
    // Whether nodes can be dragged and dropped on.
    void setDragDrop(bool drag, bool drop);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;

private:
    std::unique_ptr<FolderNode> root_;
    const NodeImages* images_ = nullptr;
    quint64 nextSerial_ = 1;
    bool drag_ = false, drop_ = false;
};

} // namespace lmv::foldra
