#pragma once
// Whether the style draws nothing at all in the branch area of a tree row without children.
//
// A tree view asks the style for the branch indicator of every level left of a row, and
// the style computes its colours for each call. Many styles draw only the expand button of a
// row with children; the rows without them then need no call. Whether the style is one of
// them is found out by drawing every state a row without children can be in into a
// transparent picture and looking for any drawn pixel; the answer is kept until the style,
// the row's size, the scale, the palette, the font or the direction changes.

#include <QFont>
#include <QPalette>
#include <QPointer>
#include <QSize>
#include <QStyle>
#include <functional>

class QModelIndex;
class QPainter;
class QRect;
class QStyleOptionViewItem;
class QTreeView;
class QWidget;

namespace lmv::foldra {

class BlankBranches {
public:
    // view: the tree; indent: the width of one level; height: the row's; scale: the device
    // pixel ratio painted at; option: makes the view's item option (initViewItemOption),
    // asked for only when the answer is not known.
    bool blank(const QWidget& view, int indent, int height, qreal scale,
               const std::function<QStyleOptionViewItem()>& option);
    // Whether the branch area (rect) of index's row in view can be left undrawn: the row has
    // no children and the style draws nothing there.
    bool skip(const QTreeView& view, QPainter* painter, const QRect& rect, const QModelIndex& index,
              const std::function<QStyleOptionViewItem()>& option);

private:
    struct Kind {
        QPointer<QStyle> style;
        QSize size;
        qreal scale = 0;
        qint64 palette = 0;
        QFont font;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        bool operator==(const Kind&) const = default;
    };
    Kind checked_;
    bool blank_ = false;
};

} // namespace lmv::foldra
