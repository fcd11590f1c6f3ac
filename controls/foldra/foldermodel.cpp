/*
 * Holds the tree as FolderNode objects and presents it to Qt views as a one-column model with the
 * drive root as its single top row. Each index carries a pointer to its node, so a node must keep
 * its address while indexes to it are in use; setRoot, removeChildren and addChildren change the
 * structure between Qt's begin and end calls. Paths are built by climbing the parents, from the
 * texts for fullPath and from the disk names for keys.
 */
#include "controls/foldra/foldermodel.h"

#include <QBrush>
#include <QMimeData>
#include <QUrl>

namespace lmv::foldra {

FolderModel::FolderModel(QObject* parent) : QAbstractItemModel(parent) {}

FolderModel::~FolderModel() = default;

FolderNode* FolderModel::nodeOf(const QModelIndex& index) const {
    return index.isValid() ? static_cast<FolderNode*>(index.internalPointer()) : nullptr;
}

// The row comes from the node, not from a search, so it must equal the node's position among its
// parent's children; setRoot and addChildren set it.
QModelIndex FolderModel::indexOf(const FolderNode* node) const {
    return node ? createIndex(node->row, 0, const_cast<FolderNode*>(node)) : QModelIndex();
}

std::unique_ptr<FolderNode> FolderModel::makeNode(const QString& name, const QString& text) {
    auto n = std::make_unique<FolderNode>();
    n->name = name;
    n->text = text;
    // The model does not hand out a serial twice: a folder that is read again gets the same key
    // but a new serial, by which the tree tells the new node from the one it remembered.
    n->serial = nextSerial_++;
    return n;
}

NodeBlock FolderModel::makeNodes(size_t count) {
    NodeBlock nodes(count);
    for (FolderNode& n : nodes)
        n.serial = nextSerial_++;
    return nodes;
}

void FolderModel::setRoot(std::unique_ptr<FolderNode> root) {
    beginResetModel();
    root_ = std::move(root);
    if (root_) {
        root_->parent = nullptr;
        root_->row = 0;
    }
    endResetModel();
}

void FolderModel::removeChildren(FolderNode* node) {
    if (node->children.empty())
        return;
    beginRemoveRows(indexOf(node), 0, static_cast<int>(node->children.size()) - 1);
    // The pointers go together with the blocks they point into. Freeing a block also frees the
    // blocks of its nodes, so no pointer to anything below node may be used afterwards.
    node->children.clear();
    node->blocks.clear();
    endRemoveRows();
}

void FolderModel::addChildren(FolderNode* node, NodeBlock children) {
    if (children.empty())
        return;
    const int first = static_cast<int>(node->children.size());
    // With 2 children present and 3 added, first is 2 and the rows announced are 2 to 4, since Qt
    // counts the last row in.
    beginInsertRows(indexOf(node), first, first + static_cast<int>(children.size()) - 1);
    node->children.reserve(node->children.size() + children.size());
    int row = first;
    for (FolderNode& c : children) {
        c.parent = node;
        c.row = row++;
        node->children.push_back(&c);
    }
    // The block's memory moves with it: the nodes stay where they are.
    node->blocks.push_back(std::move(children));
    endInsertRows();
}

void FolderModel::setText(FolderNode* node, const QString& text) {
    // The name stays as it was, so the old key still finds the node, while fullPath changes for it
    // and for the nodes below it.
    node->text = text;
    const QModelIndex i = indexOf(node);
    emit dataChanged(i, i);
}

QString FolderModel::fullPath(const FolderNode* node) {
    if (!node->parent)
        return node->rootPath;
    return fullPath(node->parent) + node->text + u'/';
}

namespace {
QString keyPath(const FolderNode* node) {
    return node->parent ? keyPath(node->parent) + node->name + u'/' : node->rootPath;
}
} // namespace

QString FolderModel::keyOf(const FolderNode* node) {
    if (!node->parent)
        return QStringLiteral("root");
    QString k = keyPath(node);
    k.chop(1);
    return k;
}

FolderNode* FolderModel::find(const QString& key) const {
    if (!root_)
        return nullptr;
    if (key == QLatin1String("root"))
        return root_.get();
    const QString& rootPath = root_->rootPath;
    if (!key.startsWith(rootPath) || key.size() == rootPath.size())
        return nullptr;
    FolderNode* n = root_.get();
    // With the root "/", the key "/home/u" leaves "home/u", so "home" is looked up under the root
    // and "u" under that node. Only nodes already read can be found, and a trailing "/" leaves an
    // empty last part that no named child matches.
    for (const QStringView part : QStringView(key).mid(rootPath.size()).split(u'/')) {
        FolderNode* next = nullptr;
        for (FolderNode* c : n->children)
            if (c->name == part) {
                next = c;
                break;
            }
        if (!next)
            return nullptr;
        n = next;
    }
    return n;
}

void FolderModel::setImages(const NodeImages* images) {
    images_ = images;
    if (root_)
        emit layoutChanged();
}

void FolderModel::setDragDrop(bool drag, bool drop) {
    drag_ = drag;
    drop_ = drop;
}

QModelIndex FolderModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0)
        return {};
    // The invalid index stands for the invisible parent of the drive root, so row 0 is the only
    // one it has.
    if (!parent.isValid())
        return row == 0 && root_ ? createIndex(0, 0, root_.get()) : QModelIndex();
    const FolderNode* p = nodeOf(parent);
    if (row >= static_cast<int>(p->children.size()))
        return {};
    return createIndex(row, 0, p->children[static_cast<size_t>(row)]);
}

QModelIndex FolderModel::parent(const QModelIndex& index) const {
    const FolderNode* n = nodeOf(index);
    return n && n->parent ? indexOf(n->parent) : QModelIndex();
}

int FolderModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return root_ ? 1 : 0;
    return static_cast<int>(nodeOf(parent)->children.size());
}

int FolderModel::columnCount(const QModelIndex&) const {
    return 1;
}

// Counts only nodes already read, so a folder not yet looked into cannot be expanded in the view;
// the one child that SubDirExistCheck adds is enough to change that.
bool FolderModel::hasChildren(const QModelIndex& parent) const {
    return rowCount(parent) > 0;
}

QVariant FolderModel::data(const QModelIndex& index, int role) const {
    const FolderNode* n = nodeOf(index);
    if (!n)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return n->text;
    case Qt::DecorationRole:
        return images_ ? QVariant(images_->icon(n->image, n->selectedImage)) : QVariant();
    case Qt::BackgroundRole:
        // A node without colours gives no brush, and the view falls back on its palette.
        return n->coloured ? QVariant(QBrush(QColor::fromRgb(n->back))) : QVariant();
    case Qt::ForegroundRole:
        return n->coloured ? QVariant(QBrush(QColor::fromRgb(n->fore))) : QVariant();
    default:
        return {};
    }
}

Qt::ItemFlags FolderModel::flags(const QModelIndex& index) const {
    // A view asks with the invalid index for its empty area, which takes drops but can be neither
    // selected nor edited.
    if (!index.isValid())
        return drop_ ? Qt::ItemIsDropEnabled : Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    if (drag_)
        f |= Qt::ItemIsDragEnabled;
    if (drop_)
        f |= Qt::ItemIsDropEnabled;
    return f;
}

QStringList FolderModel::mimeTypes() const {
    return {QStringLiteral("text/uri-list"), QStringLiteral("text/plain")};
}

QMimeData* FolderModel::mimeData(const QModelIndexList& indexes) const {
    auto* data = new QMimeData;
    QList<QUrl> urls;
    QStringList paths;
    for (const QModelIndex& i : indexes)
        if (const FolderNode* n = nodeOf(i)) {
            urls << QUrl::fromLocalFile(fullPath(n));
            paths << fullPath(n);
        }
    data->setUrls(urls);
    data->setText(paths.join(u'\n'));
    return data;
}

Qt::DropActions FolderModel::supportedDragActions() const {
    return Qt::CopyAction | Qt::MoveAction;
}

Qt::DropActions FolderModel::supportedDropActions() const {
    return Qt::CopyAction | Qt::MoveAction;
}

} // namespace lmv::foldra
