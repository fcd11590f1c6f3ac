#include "controls/foldra/treeview.h"

#include "common/rterror.h"
#include "controls/common/vbinput.h"
#include "controls/foldra/foldermodel.h"
#include "controls/foldra/foldraids.h"
#include "controls/foldra/labeldelegate.h"
#include "platform/olex/variant.h"
#include "platform/ui/twips.h"

#include <QDragEnterEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QResizeEvent>

namespace lmv::foldra {

using olex::Args;

namespace {

constexpr qint32 kDropNone = 0, kDropCopy = 1, kDropMove = 2;

qint32 effectOf(Qt::DropActions a) {
    return ((a & Qt::CopyAction) ? kDropCopy : 0) | ((a & Qt::MoveAction) ? kDropMove : 0);
}

Qt::DropAction actionOf(qint32 effect) {
    if (effect & kDropCopy)
        return Qt::CopyAction;
    if (effect & kDropMove)
        return Qt::MoveAction;
    return Qt::IgnoreAction;
}

} // namespace

FolderTreeView::FolderTreeView(FolderModel* model, QWidget* parent)
    : QTreeView(parent), model_(model) {
    setObjectName(QStringLiteral("TreeView1"));
    setModel(model);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setRootIsDecorated(true);
    setIconSize(QSize(16, 13));
    setItemDelegate(
        new LabelDelegate(this, [this](const QString& text) { setPendingLabel(text); }));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    header()->setResizeContentsPrecision(
        0); // the visible rows only: widths of thousands of names cost
    // The column follows its content while the tree's change is laid out, before the tree is
    // painted: the view's own handling would repaint the whole tree a second time, from a
    // timer, after the first paint.
    QObject::disconnect(header(), SIGNAL(sectionResized(int, int, int)), this,
                        SLOT(columnResized(int, int, int)));
    connect(header(), &QHeaderView::sectionResized, this, [this] {
        updateGeometries();
        viewport()->update();
    });
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(this, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        if (onNodeClick && index.isValid())
            onNodeClick(index);
    });
    applyDragDrop();
}

void FolderTreeView::setLabelEdit(qint32 mode) {
    if (mode != 0 && mode != 1)
        throw RtError(err::InvalidProperty);
    labelEdit_ = mode;
    setEditTriggers(mode == 0
                        ? (QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed)
                        : QAbstractItemView::NoEditTriggers);
}

void FolderTreeView::setOleDragMode(qint32 mode) {
    if (mode != 0 && mode != 1)
        throw RtError(err::InvalidProperty);
    dragMode_ = mode;
    applyDragDrop();
}

void FolderTreeView::setOleDropMode(qint32 mode) {
    if (mode != 0 && mode != 1)
        throw RtError(err::InvalidProperty);
    dropMode_ = mode;
    applyDragDrop();
}

void FolderTreeView::applyDragDrop() {
    model_->setDragDrop(dragMode_ == 1, dropMode_ == 1);
    setDragEnabled(dragMode_ == 1);
    setAcceptDrops(dropMode_ == 1);
    viewport()->setAcceptDrops(dropMode_ == 1);
    setDropIndicatorShown(false);
    setDragDropMode(dragMode_ == 1 ? (dropMode_ == 1 ? DragDrop : DragOnly)
                                   : (dropMode_ == 1 ? DropOnly : NoDragDrop));
}

void FolderTreeView::startOleDrag() {
    if (currentIndex().isValid())
        startDrag(Qt::CopyAction | Qt::MoveAction);
}

bool FolderTreeView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // A click on the selected node only arms the delayed edit, which comes back here with
    // AllEditTriggers; everything else opens the editor at once.
    const bool opensNow =
        trigger == AllEditTriggers || (trigger != SelectedClicked && (editTriggers() & trigger));
    if (!opensNow || state() == EditingState || !index.isValid())
        return QTreeView::edit(index, trigger, event);
    // The host may rebuild the tree in BeforeLabelEdit: the engine then refuses the edit.
    const QPersistentModelIndex node(index);
    if (onBeforeLabelEdit && onBeforeLabelEdit(index))
        return false;
    if (!node.isValid())
        return false;
    pendingLabel_.reset();
    return QTreeView::edit(node, trigger, event);
}

void FolderTreeView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    QTreeView::closeEditor(editor, hint);
    if (const std::optional<QString> text = std::exchange(pendingLabel_, std::nullopt))
        if (onAfterLabelEdit)
            onAfterLabelEdit(*text);
}

void FolderTreeView::keyPressEvent(QKeyEvent* e) {
    // A node chosen with the keyboard is clicked, as the platform's tree does it: the host
    // hears of it, and a later edit of its label renames the node the user sees chosen.
    const QPersistentModelIndex before(currentIndex());
    QPointer<FolderTreeView> self(this);
    QTreeView::keyPressEvent(e);
    if (self && currentIndex().isValid() && currentIndex() != before && onNodeClick)
        onNodeClick(currentIndex());
}

void FolderTreeView::showEvent(QShowEvent* e) {
    QTreeView::showEvent(e);
    // A tree moved to a folder before its window was shown scrolled with the size it had
    // then: bring the selected node and its open list into view now that it has its size.
    const QModelIndex current = currentIndex();
    if (current.isValid()) {
        const int rows = model()->rowCount(current);
        if (isExpanded(current) && rows > 0)
            scrollTo(model()->index(rows - 1, 0, current));
        scrollTo(current);
    }
    layOutNow();
}

void FolderTreeView::layOutNow() {
    // The rows and the scroll bars laid out now rather than in the next paint: a layout there
    // brings the scroll bars in after the tree is on the screen, and paints it again.
    executeDelayedItemsLayout();
    updateGeometries();
}

void FolderTreeView::beginWalk() {
    scheduleDelayedItemsLayout();
}

void FolderTreeView::endWalk() {
    if (isVisible())
        layOutNow(); // else when it shows
}

bool FolderTreeView::viewportEvent(QEvent* e) {
    const bool done = QTreeView::viewportEvent(e);
    // A selected node that was in view stays in view when the view gets smaller (a scroll
    // bar coming in below it, the window made lower).
    if (e->type() == QEvent::Resize && currentIndex().isValid()) {
        const auto* r = static_cast<QResizeEvent*>(e);
        const QRect node = visualRect(currentIndex());
        if (node.top() >= 0 && node.top() < r->oldSize().height() &&
            node.bottom() >= r->size().height())
            scrollTo(currentIndex());
    }
    return done;
}

void FolderTreeView::drawBranches(QPainter* painter, const QRect& rect,
                                  const QModelIndex& index) const {
    if (blankBranches_.skip(*this, painter, rect, index, [this] {
            QStyleOptionViewItem option;
            initViewItemOption(&option);
            return option;
        }))
        return;
    QTreeView::drawBranches(painter, rect, index);
}

void FolderTreeView::mouseReleaseEvent(QMouseEvent* e) {
    QPointer<FolderTreeView> self(this);
    QTreeView::mouseReleaseEvent(e);
    if (self && e->button() == Qt::LeftButton && raise) {
        Args none;
        raise(ev::Click, none);
    }
}

void FolderTreeView::mouseDoubleClickEvent(QMouseEvent* e) {
    QPointer<FolderTreeView> self(this);
    QTreeView::mouseDoubleClickEvent(e);
    if (self && e->button() == Qt::LeftButton && raise) {
        Args none;
        raise(ev::DblClick, none);
    }
}

qint32 FolderTreeView::raiseDrag(olex::DispId id, const QMimeData* data, Qt::DropActions actions,
                                 Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                                 QPointF pos, std::optional<qint16> state) {
    Args args{QVariant::fromValue<QObject*>(const_cast<QMimeData*>(data)),
              olex::makeLong(effectOf(actions)),
              olex::makeInteger(ctl::vbButton(buttons)),
              olex::makeInteger(ctl::vbShift(modifiers)),
              olex::makeSingle(static_cast<float>(pos.x() * ui::twipsPerPixelX())),
              olex::makeSingle(static_cast<float>(pos.y() * ui::twipsPerPixelY()))};
    if (state)
        args << olex::makeInteger(*state);
    if (raise)
        raise(id, args);
    try {
        return olex::toLong(args.value(1));
    } catch (const RtError&) {
        return kDropNone;
    }
}

void FolderTreeView::dragEnterEvent(QDragEnterEvent* e) {
    dragData_ = const_cast<QMimeData*>(e->mimeData());
    const qint32 effect = raiseDrag(ev::OLEDragOver, e->mimeData(), e->possibleActions(),
                                    e->buttons(), e->modifiers(), e->position(), qint16(0));
    e->setDropAction(actionOf(effect));
    e->setAccepted(effect != kDropNone);
}

void FolderTreeView::dragMoveEvent(QDragMoveEvent* e) {
    const qint32 effect = raiseDrag(ev::OLEDragOver, e->mimeData(), e->possibleActions(),
                                    e->buttons(), e->modifiers(), e->position(), qint16(2));
    e->setDropAction(actionOf(effect));
    e->setAccepted(effect != kDropNone);
}

void FolderTreeView::dragLeaveEvent(QDragLeaveEvent*) {
    raiseDrag(ev::OLEDragOver, dragData_.data(), Qt::IgnoreAction, Qt::NoButton, Qt::NoModifier,
              mapFromGlobal(QCursor::pos()), qint16(1));
    dragData_.clear();
}

void FolderTreeView::dropEvent(QDropEvent* e) {
    const qint32 effect = raiseDrag(ev::OLEDragDrop, e->mimeData(), e->possibleActions(),
                                    e->buttons(), e->modifiers(), e->position(), std::nullopt);
    e->setDropAction(actionOf(effect));
    e->setAccepted(effect != kDropNone);
    dragData_.clear();
}

} // namespace lmv::foldra
