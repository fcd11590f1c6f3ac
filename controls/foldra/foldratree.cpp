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

// A font or palette of an inner control's own, which its parent's does not override.
void setOwnFont(QWidget* w, QFont f) {
    f.setResolveMask(QFont::AllPropertiesResolved);
    w->setFont(f);
}

void setOwnPalette(QWidget* w, QPalette p) {
    p.setResolveMask(~QPalette::ResolveMask(0));
    w->setPalette(p);
}

} // namespace

FoldraTree::FoldraTree(ctl::ControlSurface& surface) : surface_(surface) {
    Drive1 = new DriveList(&surface);
    Drive1->setImages(&imgNode[0]);
    model = new FolderModel(&surface);
    model->setImages(&imgNode[0]);
    TreeView1 = new FolderTreeView(model, &surface);
    // The inner controls keep their own font and colours: the surface's (the appearance
    // block's) reach them only through ApInit and the ObjectBackColor and ObjectForeColor
    // assignments, never by inheritance.
    for (QWidget* inner : {static_cast<QWidget*>(Drive1), static_cast<QWidget*>(TreeView1)}) {
        setOwnFont(inner, inner->font());
        setOwnPalette(inner, inner->palette());
    }
    Drive1->onChange = [this] { Drive1_Change(); };
    TreeView1->onNodeClick = [this](const QModelIndex& i) {
        TreeView1_NodeClick(model->nodeOf(i));
    };
    TreeView1->onBeforeLabelEdit = [this](const QModelIndex& i) { return beforeLabelEdit(i); };
    TreeView1->onAfterLabelEdit = [this](const QString& text) { afterLabelEdit(text); };
    TreeView1->raise = [this](olex::DispId id, Args& args) {
        if (raise)
            raise(id, args);
    };
    connect(TreeView1, &QTreeView::expanded, this,
            [this](const QModelIndex& i) { TreeView1_Expand(model->nodeOf(i)); });
    surface.installEventFilter(this);
    UserControl_Resize();
}

bool FoldraTree::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &surface_ && event->type() == QEvent::Resize)
        UserControl_Resize();
    return QObject::eventFilter(watched, event);
}

// ----- nodes -----

FoldraTree::NodeRef FoldraTree::refOf(const FolderNode* n) const {
    return {FolderModel::keyOf(n), n->serial};
}

FolderNode* FoldraTree::find(const NodeRef& ref) const {
    FolderNode* n = model->find(ref.key);
    return n && n->serial == ref.serial ? n : nullptr;
}

bool FoldraTree::sameNode(const NodeRef& a, const NodeRef& b) {
    return a.serial != 0 && a.serial == b.serial && a.key == b.key;
}

FolderNode* FoldraTree::openNode(FolderNode* n) {
    const NodeRef ref = refOf(n);
    readByClick_ = {};
    TreeView1_NodeClick(n);
    if (!(n = find(ref)))
        return nullptr;
    expandingAfterRead_ = readByClick_;
    const auto done = qScopeGuard([this] { readByClick_ = expandingAfterRead_ = {}; });
    TreeView1->expand(model->indexOf(n));
    if (!(n = find(ref)))
        return nullptr;
    TreeView1->setCurrentIndex(model->indexOf(n));
    return n;
}

QColor FoldraTree::color(quint32 ole) const {
    return olex::oleColor(ole, surface_.palette());
}

void FoldraTree::colour(FolderNode* n) const {
    n->coloured = true;
    n->back = color(ObjectBackColor).rgb();
    n->fore = color(ObjectForeColor).rgb();
}

FolderNode* FoldraTree::childByName(FolderNode* parent, const QString& name) const {
    // The exact name first; else a child whose name differs only in letter case, when it is
    // the only one.
    FolderNode* found = nullptr;
    for (FolderNode* c : parent->children) {
        if (c->name == name)
            return c;
        if (c->name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (found)
            found = parent; // more than one: no match unless an exact one follows
        else
            found = c;
    }
    return found == parent ? nullptr : found;
}

// ----- loading -----

void FoldraTree::SubDirExistCheck(FolderNode* node) {
    try {
        // The folder is found from the node's key, the path of the names on disk.
        const std::optional<QString> name = firstSubfolder(FolderModel::keyOf(node) + u'/');
        if (!name)
            return;
        NodeBlock one = model->makeNodes(1);
        FolderNode& child = one.front();
        child.name = *name;
        child.text = *name;
        child.image = ImageKey::Closed;
        child.selectedImage = ImageKey::Open;
        model->addChildren(node, std::move(one));
    } catch (...) {
        // the probe ends quietly
    }
}

void FoldraTree::SubDirLoad(FolderNode* n) {
    NodeBlock children;
    try {
        model->removeChildren(n);
        lstDirBuf.clear();
        std::vector<QString> names = subfolderNames(FolderModel::fullPath(n)); // sorted
        const QRgb back = color(ObjectBackColor).rgb(), fore = color(ObjectForeColor).rgb();
        lstDirBuf.reserve(names.size());
        children = model->makeNodes(names.size()); // nothing below fails
        for (size_t i = 0; i < names.size(); ++i) {
            FolderNode& c = children[i];
            c.name = std::move(names[i]);
            c.text = c.name;
            c.image = ImageKey::Closed;
            c.selectedImage = ImageKey::Open;
            c.coloured = true;
            c.back = back;
            c.fore = fore;
            lstDirBuf.push_back(&c);
        }
    } catch (...) {
        // ends quietly, without children
    }
    model->addChildren(n, std::move(children));
    if (!QuickMode)
        for (FolderNode* c : std::vector<FolderNode*>(lstDirBuf))
            SubDirExistCheck(c);
}

void FoldraTree::DriveTreeInit() {
    try {
        const QString root = Drive1->drive();
        auto n = model->makeNode(QString(), DriveList::rootText(root));
        n->rootPath = root;
        n->image = driveImageKey(drives::driveType(root));
        n->selectedImage = n->image == ImageKey::Closed ? ImageKey::Open : ImageKey::None;
        colour(n.get());
        model->setRoot(std::move(n));
        openNode(model->root());
    } catch (...) {
        // ends quietly
    }
}

void FoldraTree::CurrentDirectoryShow() {
    try {
        FolderNode* current = model->root();
        if (!current)
            return;
        const QString root = FolderModel::fullPath(current);
        const QString target = PathSepAdd(CurrentDirectory);
        if (!target.startsWith(root) || target.size() == root.size())
            return;
        const QStringList parts =
            target.mid(root.size(), target.size() - root.size() - 1).split(u'/');
        for (const QString& part : parts) {
            FolderNode* n = childByName(current, part);
            if (!n)
                return; // the tree stands on the last node found
            if (!(current = openNode(n)))
                return;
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
        model->setImages(&imgNode[ImageType]);
        QFont driveFont = Drive1->font();
        driveFont.setFamily(surface_.font().family());
        setOwnFont(Drive1, driveFont);
        setOwnFont(TreeView1, surface_.font());
        applyObjectForeColor();
        applyObjectBackColor();
    } catch (...) {
        return;
    }
    ApInitFlg = true;
    const auto lower = qScopeGuard([this] { ApInitFlg = false; });
    TreeView1->beginWalk();
    const auto laidOut = qScopeGuard([this] { TreeView1->endWalk(); });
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
    setOwnPalette(Drive1, dp);
    QPalette tp = TreeView1->palette();
    tp.setColor(QPalette::Base, c);
    setOwnPalette(TreeView1, tp);
    TreeView1->viewport()->update();
    imgNode[0].setBackColor(c);
    imgNode[1].setBackColor(c);
}

void FoldraTree::applyObjectForeColor() {
    const QColor c = color(ObjectForeColor);
    QPalette dp = Drive1->palette();
    for (auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        dp.setColor(role, c);
    setOwnPalette(Drive1, dp);
}

// ----- handlers -----

void FoldraTree::raiseChangeDirectory() {
    Args none;
    if (raise)
        raise(ev::ChangeDirectory, none);
}

void FoldraTree::TreeView1_NodeClick(FolderNode* n) {
    try {
        if (!n)
            return;
        const NodeRef ref = refOf(n);
        CurrentDirectory = FolderModel::fullPath(n);
        if (!ApInitFlg)
            raiseChangeDirectory();
        // The host's handler may have rebuilt the tree: go on only with the same node.
        FolderNode* again = find(ref);
        if (again && again->children.empty()) {
            SubDirLoad(again);
            readByClick_ = ref;
        }
    } catch (...) {
        // ends quietly
    }
}

void FoldraTree::TreeView1_Expand(FolderNode* n) {
    try {
        if (!n)
            return;
        const NodeRef ref = refOf(n);
        // An expansion that follows the click which has just read the folder, with nothing
        // run in between, does not read it a second time.
        if (!sameNode(expandingAfterRead_, ref))
            SubDirLoad(n);
        FolderNode* again = find(ref);
        if (!again)
            return;
        if (!again->children.empty())
            TreeView1->scrollTo(model->indexOf(again->children.back()));
        TreeView1->scrollTo(model->indexOf(again));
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

bool FoldraTree::beforeLabelEdit(const QModelIndex& index) {
    FolderNode* n = model->nodeOf(index);
    if (!n)
        return true;
    editing_ = refOf(n);
    // The host renames the folder it was last told of: a node that is not that folder (the
    // host moved CurrentDirectory without the tree) is clicked first, so that the folder
    // renamed is the one whose label is edited.
    if (PathSepAdd(FolderModel::fullPath(n)) != PathSepAdd(CurrentDirectory)) {
        TreeView1_NodeClick(n);
        if (!find(editing_))
            return true;
    }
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
        FolderNode* n = find(editing_);
        if (!cancel && n)
            model->setText(n, olex::toText(args.value(1)));
    } catch (const RtError&) {
        // a Cancel or NewString the host left unreadable keeps the old text
    }
}

} // namespace lmv::foldra
