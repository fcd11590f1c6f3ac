#include "controls/foldra/treeview.h"

#include "common/rterror.h"
#include "controls/common/vbinput.h"
#include "controls/foldra/foldraids.h"
#include "platform/olex/variant.h"
#include "platform/ui/twips.h"

#include <QDragEnterEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QStyledItemDelegate>
#include <QUrl>

namespace lmv::foldra {

using olex::Args;

namespace {

// Keeps the edited text for the view instead of writing it into the node: the node takes
// it only after the host has seen it in AfterLabelEdit and left Cancel at 0.
class LabelDelegate : public QStyledItemDelegate {
public:
    explicit LabelDelegate(FolderTreeView* view) : QStyledItemDelegate(view), view_(view) {}
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex&) const override {
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            view_->setPendingLabel(line->text());
    }

private:
    FolderTreeView* view_;
};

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

FolderTreeView::FolderTreeView(QWidget* parent) : QTreeWidget(parent) {
    setObjectName(QStringLiteral("TreeView1"));
    setHeaderHidden(true);
    setColumnCount(1);
    setUniformRowHeights(true);
    setRootIsDecorated(true);
    setIconSize(QSize(16, 13));
    setItemDelegate(new LabelDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (onNodeClick && item)
            onNodeClick(item);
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
    setDragEnabled(dragMode_ == 1);
    setAcceptDrops(dropMode_ == 1);
    viewport()->setAcceptDrops(dropMode_ == 1);
    setDropIndicatorShown(false);
    setDragDropMode(dragMode_ == 1 ? (dropMode_ == 1 ? DragDrop : DragOnly)
                                   : (dropMode_ == 1 ? DropOnly : NoDragDrop));
}

void FolderTreeView::startOleDrag() {
    if (currentItem())
        startDrag(Qt::CopyAction | Qt::MoveAction);
}

bool FolderTreeView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // A click on the selected node only arms the delayed edit, which comes back here with
    // AllEditTriggers; everything else opens the editor at once.
    const bool opensNow =
        trigger == AllEditTriggers || (trigger != SelectedClicked && (editTriggers() & trigger));
    if (!opensNow || state() == EditingState || !index.isValid())
        return QTreeWidget::edit(index, trigger, event);
    QTreeWidgetItem* item = itemFromIndex(index);
    if (!item || (onBeforeLabelEdit && onBeforeLabelEdit(item)))
        return false;
    // The host may have rebuilt the tree meanwhile: edit only a node that is still there.
    const QModelIndex again = indexFromItem(item);
    if (!again.isValid() || again != index)
        return false;
    pendingLabel_.reset();
    return QTreeWidget::edit(index, trigger, event);
}

void FolderTreeView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    QTreeWidget::closeEditor(editor, hint);
    if (const std::optional<QString> text = std::exchange(pendingLabel_, std::nullopt))
        if (onAfterLabelEdit)
            onAfterLabelEdit(*text);
}

void FolderTreeView::mouseReleaseEvent(QMouseEvent* e) {
    QPointer<FolderTreeView> self(this);
    QTreeWidget::mouseReleaseEvent(e);
    if (self && e->button() == Qt::LeftButton && raise) {
        Args none;
        raise(ev::Click, none);
    }
}

void FolderTreeView::mouseDoubleClickEvent(QMouseEvent* e) {
    QPointer<FolderTreeView> self(this);
    QTreeWidget::mouseDoubleClickEvent(e);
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

QStringList FolderTreeView::mimeTypes() const {
    return {QStringLiteral("text/uri-list"), QStringLiteral("text/plain")};
}

QMimeData* FolderTreeView::mimeData(const QList<QTreeWidgetItem*>& items) const {
    auto* data = new QMimeData;
    QList<QUrl> urls;
    QStringList paths;
    for (QTreeWidgetItem* item : items) {
        const QString path = pathOf ? pathOf(item) : item->text(0);
        urls << QUrl::fromLocalFile(path);
        paths << path;
    }
    data->setUrls(urls);
    data->setText(paths.join(u'\n'));
    return data;
}

} // namespace lmv::foldra
