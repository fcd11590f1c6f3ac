#include "controls/foldra/foldratree.h"

#include "common/pathutil.h"
#include "common/rterror.h"
#include "controls/common/surface.h"
#include "controls/foldra/dirscan.h"
#include "platform/olex/variant.h"
#include "platform/ui/twips.h"

#include <QEvent>
#include <QScopeGuard>
#include <algorithm>
#include <cstdlib>

namespace lmv::foldra {

using olex::Args;

namespace {

constexpr int KeyRole = Qt::UserRole;
constexpr int SerialRole = Qt::UserRole + 1;
constexpr int RootPathRole = Qt::UserRole + 2;
const QString kRootKey = QStringLiteral("root");

// The order of a node's children: alphabetical without regard to letter case, names that
// differ only in case in their exact order.
bool nameLess(const QString& a, const QString& b) {
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

} // namespace

FoldraTree::FoldraTree(ctl::ControlSurface& surface) : surface_(surface) {
    Drive1 = new DriveList(&surface);
    Drive1->setImages(&imgNode[0]);
    TreeView1 = new FolderTreeView(&surface);
    Drive1->onChange = [this] { Drive1_Change(); };
    TreeView1->onNodeClick = [this](QTreeWidgetItem* n) { TreeView1_NodeClick(n); };
    TreeView1->onBeforeLabelEdit = [this](QTreeWidgetItem* n) { return beforeLabelEdit(n); };
    TreeView1->onAfterLabelEdit = [this](const QString& text) { afterLabelEdit(text); };
    TreeView1->pathOf = [this](QTreeWidgetItem* n) { return fullPath(n); };
    TreeView1->raise = [this](olex::DispId id, Args& args) {
        if (raise)
            raise(id, args);
    };
    connect(TreeView1, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* n) { TreeView1_Expand(n); });
    surface.installEventFilter(this);
    UserControl_Resize();
}

bool FoldraTree::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &surface_ && event->type() == QEvent::Resize)
        UserControl_Resize();
    return QObject::eventFilter(watched, event);
}

// ----- nodes -----

FoldraTree::NodeRef FoldraTree::refOf(const QTreeWidgetItem* n) const {
    return {n->data(0, KeyRole).toString(), n->data(0, SerialRole).toULongLong()};
}

QTreeWidgetItem* FoldraTree::find(const NodeRef& ref) const {
    QTreeWidgetItem* n = keys_.value(ref.key);
    return n && n->data(0, SerialRole).toULongLong() == ref.serial ? n : nullptr;
}

QTreeWidgetItem* FoldraTree::makeNode(const QString& key, const QString& text, const QIcon& icon) {
    if (keys_.contains(key))
        throw RtError(err::KeyNotUnique);
    auto* n = new QTreeWidgetItem;
    n->setText(0, text);
    n->setIcon(0, icon);
    n->setData(0, KeyRole, key);
    n->setData(0, SerialRole, nextSerial_++);
    n->setFlags(n->flags() | Qt::ItemIsEditable);
    keys_.insert(key, n);
    return n;
}

QColor FoldraTree::color(quint32 ole) const {
    return olex::oleColor(ole, surface_.palette());
}

void FoldraTree::colour(QTreeWidgetItem* n) const {
    n->setBackground(0, color(ObjectBackColor));
    n->setForeground(0, color(ObjectForeColor));
}

void FoldraTree::forgetKeys(const QTreeWidgetItem* n) {
    for (int i = 0; i < n->childCount(); ++i) {
        const QTreeWidgetItem* c = n->child(i);
        keys_.remove(c->data(0, KeyRole).toString());
        forgetKeys(c);
    }
}

void FoldraTree::removeChildren(QTreeWidgetItem* n) {
    forgetKeys(n);
    qDeleteAll(n->takeChildren());
}

QString FoldraTree::fullPath(const QTreeWidgetItem* n) const {
    if (!n->parent())
        return n->data(0, RootPathRole).toString();
    return fullPath(n->parent()) + n->text(0) + u'/';
}

QTreeWidgetItem* FoldraTree::childByName(QTreeWidgetItem* parent, const QString& name) const {
    // The exact key first; else a child whose name differs only in letter case, when it is
    // the only one.
    if (QTreeWidgetItem* exact = keys_.value(fullPath(parent) + name))
        return exact;
    QTreeWidgetItem* found = nullptr;
    for (int i = 0; i < parent->childCount(); ++i) {
        QTreeWidgetItem* c = parent->child(i);
        if (c->text(0).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (found)
            return nullptr;
        found = c;
    }
    return found;
}

// ----- loading -----

void FoldraTree::SubDirExistCheck(const QString& key) {
    try {
        QTreeWidgetItem* parent = keys_.value(key);
        if (!parent)
            return;
        const std::optional<QString> name = firstSubfolder(key + u'/');
        if (!name)
            return;
        parent->addChild(makeNode(key + u'/' + *name, *name,
                                  images().icon(QStringLiteral("closed"), QStringLiteral("open"))));
    } catch (...) {
        // the probe ends quietly
    }
}

void FoldraTree::SubDirLoad(QTreeWidgetItem* n) {
    QList<QTreeWidgetItem*> children;
    try {
        removeChildren(n);
        lstDirBuf.clear();
        const QString path = fullPath(n);
        std::vector<QString> names = subfolderNames(path);
        if (names.size() > 1)
            std::sort(names.begin(), names.end(), nameLess);
        children.reserve(static_cast<qsizetype>(names.size()));
        const QIcon icon = images().icon(QStringLiteral("closed"), QStringLiteral("open"));
        const QBrush back(color(ObjectBackColor)), fore(color(ObjectForeColor));
        for (const QString& name : names) {
            QTreeWidgetItem* c = makeNode(path + name, name, icon);
            c->setBackground(0, back);
            c->setForeground(0, fore);
            children << c;
            lstDirBuf << path + name;
        }
    } catch (...) {
        // ends quietly with the children made so far
    }
    n->addChildren(children);
    if (!QuickMode)
        for (const QString& key : QStringList(lstDirBuf))
            SubDirExistCheck(key);
}

void FoldraTree::DriveTreeInit() {
    try {
        TreeView1->clear();
        keys_.clear();
        const QString root = Drive1->drive();
        QString image = driveImageKey(drives::driveType(root)), selected;
        if (image == QLatin1String("closed"))
            selected = QStringLiteral("open");
        QTreeWidgetItem* n =
            makeNode(kRootKey, DriveList::rootText(root), images().icon(image, selected));
        n->setData(0, RootPathRole, root);
        colour(n);
        TreeView1->addTopLevelItem(n);
        const NodeRef ref = refOf(n);
        TreeView1_NodeClick(n);
        if (QTreeWidgetItem* again = find(ref))
            again->setExpanded(true);
        if (QTreeWidgetItem* again = find(ref))
            TreeView1->setCurrentItem(again);
    } catch (...) {
        // ends quietly
    }
}

void FoldraTree::CurrentDirectoryShow() {
    try {
        QTreeWidgetItem* current = keys_.value(kRootKey);
        if (!current)
            return;
        const QString root = fullPath(current);
        const QString target = PathSepAdd(CurrentDirectory);
        if (!target.startsWith(root) || target.size() == root.size())
            return;
        const QStringList parts =
            target.mid(root.size(), target.size() - root.size() - 1).split(u'/');
        for (const QString& part : parts) {
            QTreeWidgetItem* n = childByName(current, part);
            if (!n)
                return; // the tree stands on the last node found
            const NodeRef ref = refOf(n);
            TreeView1_NodeClick(n);
            if (!(n = find(ref)))
                return;
            n->setExpanded(true);
            if (!(n = find(ref)))
                return;
            TreeView1->setCurrentItem(n);
            current = n;
        }
    } catch (...) {
        // ends quietly
    }
}

// ----- ApInit -----

void FoldraTree::ApInit() {
    try {
        if (ImageType < 0 || ImageType > 1)
            throw RtError(err::ControlArrayElement);
        imageList_ = ImageType;
        QFont driveFont = Drive1->font();
        driveFont.setFamily(surface_.font().family());
        Drive1->setFont(driveFont);
        TreeView1->setFont(surface_.font());
        applyObjectForeColor();
        applyObjectBackColor();
    } catch (...) {
        return;
    }
    ApInitFlg = true;
    const auto lower = qScopeGuard([this] { ApInitFlg = false; });
    try {
        if (!CurrentDirectory.isEmpty()) {
            const QString remembered = CurrentDirectory;
            Drive1->setDrive(drives::driveRootOf(remembered));
            DriveTreeInit();
            letCurrentDirectory(remembered);
        } else {
            letCurrentDirectory(PathSepAdd(Drive1->drive()));
            DriveTreeInit();
        }
    } catch (...) {
        return; // a drive the list refuses, or a design-time refusal: no event
    }
    CurrentDirectoryShow();
    ApInitFlg = false;
    raiseChangeDirectory();
}

void FoldraTree::applyObjectBackColor() {
    const QColor c = color(ObjectBackColor);
    QPalette dp = Drive1->palette();
    for (auto role : {QPalette::Base, QPalette::Button, QPalette::Window})
        dp.setColor(role, c);
    Drive1->setPalette(dp);
    QPalette tp = TreeView1->palette();
    tp.setColor(QPalette::Base, c);
    TreeView1->setPalette(tp);
    TreeView1->viewport()->update();
    imgNode[0].setBackColor(c);
    imgNode[1].setBackColor(c);
}

void FoldraTree::applyObjectForeColor() {
    const QColor c = color(ObjectForeColor);
    QPalette dp = Drive1->palette();
    for (auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        dp.setColor(role, c);
    Drive1->setPalette(dp);
}

// ----- handlers -----

void FoldraTree::raiseChangeDirectory() {
    Args none;
    if (raise)
        raise(ev::ChangeDirectory, none);
}

void FoldraTree::TreeView1_NodeClick(QTreeWidgetItem* n) {
    try {
        const NodeRef ref = refOf(n);
        CurrentDirectory = fullPath(n);
        if (!ApInitFlg)
            raiseChangeDirectory();
        // The host's handler may have rebuilt the tree: go on only with the same node.
        QTreeWidgetItem* again = find(ref);
        if (again && again->childCount() == 0)
            SubDirLoad(again);
    } catch (...) {
        // ends quietly
    }
}

void FoldraTree::TreeView1_Expand(QTreeWidgetItem* n) {
    try {
        const NodeRef ref = refOf(n);
        SubDirLoad(n);
        QTreeWidgetItem* again = find(ref);
        if (!again)
            return;
        if (again->childCount() > 0)
            TreeView1->scrollToItem(again->child(again->childCount() - 1));
        TreeView1->scrollToItem(again);
    } catch (...) {
        // ends quietly
    }
}

void FoldraTree::Drive1_Change() {
    try {
        DriveTreeInit();
        drives::setCurrentDrive(Drive1->drive());
    } catch (...) {
        // ends quietly
    }
}

void FoldraTree::UserControl_Resize() {
    const int w = surface_.width();
    const int driveHeight = Drive1->sizeHint().height();
    Drive1->setGeometry(0, 0, w, driveHeight);
    const int top = driveHeight + ui::twipsToPixelsY(10);
    TreeView1->setGeometry(0, top, w, std::abs(surface_.height() - top));
}

// ----- label edits -----

bool FoldraTree::beforeLabelEdit(QTreeWidgetItem* n) {
    editing_ = refOf(n);
    Args args{olex::makeInteger(0)};
    if (raise)
        raise(ev::BeforeLabelEdit, args);
    try {
        return olex::toInteger(args.value(0)) != 0 || !find(editing_);
    } catch (const RtError&) {
        return false;
    }
}

void FoldraTree::afterLabelEdit(const QString& text) {
    Args args{olex::makeInteger(0), QVariant(text)};
    if (raise)
        raise(ev::AfterLabelEdit, args);
    try {
        const bool cancel = olex::toInteger(args.value(0)) != 0;
        QTreeWidgetItem* n = find(editing_);
        if (!cancel && n)
            n->setText(0, olex::toText(args.value(1)));
    } catch (const RtError&) {
        // a Cancel or NewString the host left unreadable keeps the old text
    }
}

} // namespace lmv::foldra
