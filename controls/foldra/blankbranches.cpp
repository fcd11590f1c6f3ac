/*
 * Finds out by trial whether a style paints anything in the branch area of a childless tree row,
 * so that a view can leave the drawing out. skip rules out rows with children and asks blank,
 * which answers from its last result or has drawsNothing paint the possible states into a
 * transparent picture. Only one result is kept: rows of two alternating heights would repeat the
 * trial at each change.
 */
#include "controls/foldra/blankbranches.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTreeView>
#include <QWidget>
#include <iterator>

namespace lmv::foldra {

namespace {

// Every state the view gives a branch of a row without children: the row's own level (an
// item) and the levels left of it, with or without a sibling below, opened or not, selected,
// hovered, enabled, in an active window.
constexpr QStyle::State kVarying[] = {
    QStyle::State_Item,      QStyle::State_Sibling, QStyle::State_Open,  QStyle::State_Selected,
    QStyle::State_MouseOver, QStyle::State_Enabled, QStyle::State_Active};

bool drawsNothing(const QStyleOptionViewItem& option, QStyle* style, QSize size, qreal scale) {
    // 20 by 18 at scale 1.5 gives 30 by 27 pixels; the ratio set next lets the painter keep using
    // the unscaled size.
    QImage picture((QSizeF(size) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        QStyleOptionViewItem opt = option;
        opt.rect = QRect(QPoint(0, 0), size);
        // Seven flags give 128 combinations; combination 5 (binary 101) sets State_Item and
        // State_Open.
        constexpr int kStates = 1 << std::size(kVarying);
        for (int combination = 0; combination < kStates; ++combination) {
            opt.state = QStyle::State_None;
            for (size_t bit = 0; bit < std::size(kVarying); ++bit)
                if (combination & (1 << bit))
                    opt.state |= kVarying[bit];
            style->drawPrimitive(QStyle::PE_IndicatorBranch, &opt, &painter, option.widget);
        }
    }
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (line[x] != 0)
                return false;
    }
    return true;
}

} // namespace

bool BlankBranches::blank(const QWidget& view, int indent, int height, qreal scale,
                          const std::function<QStyleOptionViewItem()>& option) {
    QStyle* style = view.style();
    if (!style || indent <= 0 || height <= 0)
        return false;
    const Kind kind{style,       QSize(indent, height), scale, view.palette().cacheKey(),
                    view.font(), view.layoutDirection()};
    // The first call cannot match, because checked_ starts with a null style and style is not null
    // here.
    if (kind == checked_)
        return blank_;
    checked_ = kind;
    blank_ = drawsNothing(option(), style, kind.size, scale);
    return blank_;
}

bool BlankBranches::skip(const QTreeView& view, QPainter* painter, const QRect& rect,
                         const QModelIndex& index,
                         const std::function<QStyleOptionViewItem()>& option) {
    // hasChildren comes first, so a row with children never starts the trial. The view must have a
    // model.
    return !view.model()->hasChildren(index) &&
           blank(view, view.indentation(), rect.height(), painter->device()->devicePixelRatioF(),
                 option);
}

} // namespace lmv::foldra
