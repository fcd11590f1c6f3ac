#pragma once
// TreeView1: the folder tree. Besides the tree itself it keeps the label-edit mode and the
// OLE drag and drop modes, and reports node clicks, label edits, clicks and drag-and-drop
// to the engine through its hooks.

#include "controls/foldra/blankbranches.h"
#include "platform/olex/dispatch.h"

#include <QPointer>
#include <QTreeView>
#include <functional>
#include <optional>

class QMimeData;

namespace lmv::foldra {

class FolderModel;

class FolderTreeView : public QTreeView {
    Q_OBJECT
public:
    explicit FolderTreeView(FolderModel* model, QWidget* parent = nullptr);

    // The tree's properties (values checked; RtError 380 for any other).
    qint32 labelEdit() const { return labelEdit_; }
    void setLabelEdit(qint32 mode); // 0 automatic, 1 manual
    qint32 oleDragMode() const { return dragMode_; }
    void setOleDragMode(qint32 mode); // 0 manual, 1 automatic
    qint32 oleDropMode() const { return dropMode_; }
    void setOleDropMode(qint32 mode); // 0 none, 1 manual
    // Starts an OLE drag of the selected node.
    void startOleDrag();

    // A click on a node, or a move to another node with the keyboard.
    std::function<void(const QModelIndex&)> onNodeClick;
    // An edit of a node's label is about to start; true refuses it.
    std::function<bool(const QModelIndex&)> onBeforeLabelEdit;
    // The editor has closed with this text (after the edit was accepted by the user).
    std::function<void(const QString&)> onAfterLabelEdit;
    // Raises one of the control's events (Click, DblClick, OLEDragOver, OLEDragDrop).
    std::function<void(olex::DispId, olex::Args&)> raise;

    // A walk that opens many nodes in a row: the view lays out its rows once, when the walk
    // ends (at once when it is shown, else when it shows), not at every node it opens.
    void beginWalk();
    void endWalk();

    // The text the label editor has committed, kept until the editor has closed.
    void setPendingLabel(const QString& text) { pendingLabel_ = text; }

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dragLeaveEvent(QDragLeaveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    // A row without children is drawn without its branch area when the style draws nothing
    // there.
    void drawBranches(QPainter* painter, const QRect& rect,
                      const QModelIndex& index) const override;

private:
    void layOutNow();
    void applyDragDrop();
    // Raises OLEDragOver (state 0 enter, 1 leave, 2 over) or OLEDragDrop; the effect the
    // host leaves in Effect.
    qint32 raiseDrag(olex::DispId id, const QMimeData* data, Qt::DropActions actions,
                     Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF pos,
                     std::optional<qint16> state);

    FolderModel* model_;
    qint32 labelEdit_ = 1;
    qint32 dragMode_ = 0;
    qint32 dropMode_ = 0;
    std::optional<QString> pendingLabel_;
    QPointer<QMimeData> dragData_;
    mutable BlankBranches blankBranches_;
};

} // namespace lmv::foldra
