#include "controls/foldra/labeldelegate.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QTextLayout>
#include <QtMath>

namespace lmv::foldra {

namespace {

// Text that lays out as one left-to-right line of the same width however the style wraps
// it: no control characters or line breaks, nothing written right to left or any
// direction mark, no space at its end (a wrapping layout leaves that out of the width).
bool isPlainLine(const QString& text) {
    if (text.isEmpty() || text.back().isSpace())
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029 ||
            u == QChar::ObjectReplacementCharacter)
            return false;
        switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirPDF:
        case QChar::DirRLI:
        case QChar::DirLRI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return false;
        default:
            break;
        }
    }
    return true;
}

} // namespace

LabelDelegate::LabelDelegate(QObject* parent, std::function<void(const QString&)> edited)
    : QStyledItemDelegate(parent), edited_(std::move(edited)) {}

void LabelDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex&) const {
    if (auto* line = qobject_cast<QLineEdit*>(editor); line && edited_)
        edited_(line->text());
}

QSize LabelDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (option.font != font_ || option.decorationSize != decorationSize_ ||
        sizes_.size() > kMaxSizes) {
        sizes_.clear();
        font_ = option.font;
        decorationSize_ = option.decorationSize;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    const auto it = sizes_.constFind(text);
    if (it != sizes_.constEnd())
        return *it;
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    sizes_.insert(text, size);
    return size;
}

void LabelDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    if (!paintPlain(painter, opt, style))
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
}

bool LabelDelegate::paintPlain(QPainter* painter, const QStyleOptionViewItem& opt,
                               QStyle* style) const {
    // The row's state and shape: anything else is drawn by the style alone.
    constexpr QStyle::State kMarked =
        QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_Editing;
    constexpr QStyleOptionViewItem::ViewItemFeatures kKnown = QStyleOptionViewItem::HasDisplay |
                                                              QStyleOptionViewItem::HasDecoration |
                                                              QStyleOptionViewItem::Alternate;
    if ((opt.state & kMarked) || (opt.features & ~kKnown) ||
        !(opt.features & QStyleOptionViewItem::HasDisplay) || opt.direction != Qt::LeftToRight ||
        opt.decorationPosition != QStyleOptionViewItem::Left ||
        (opt.displayAlignment & Qt::AlignHorizontal_Mask) != Qt::AlignLeft ||
        !isPlainLine(opt.text))
        return false;
    const QWidget* widget = opt.widget;
    if (!qApp->styleSheet().isEmpty() || (widget && !widget->styleSheet().isEmpty()))
        return false;

    // The text laid out once: its width first, then the width the style gives its line.
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(opt.direction);
    textOption.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
    QTextLayout layout(opt.text, opt.font);
    layout.setTextOption(textOption);
    layout.setCacheEnabled(true); // keeps the shaped glyphs for the drawing
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(opt.rect.width());
    const qreal naturalWidth = line.naturalTextWidth();
    const qreal lineHeight = line.height();

    // Where the style puts the text: right of the picture, as wide as the text with its
    // margins, within the rest of the row.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &opt, widget) + 1;
    const bool hasPicture = (opt.features & QStyleOptionViewItem::HasDecoration) &&
                            opt.decorationSize.width() > 0 && opt.decorationSize.height() > 0;
    const int pictureWidth = hasPicture ? opt.decorationSize.width() + 2 * margin : 0;
    const QRect display(opt.rect.left() + pictureWidth, opt.rect.top(),
                        opt.rect.width() - pictureWidth, opt.rect.height());
    const QSize textSize(qCeil(naturalWidth) + 2 * margin, qCeil(lineHeight));
    if (layout.lineCount() != 1 || line.textLength() != opt.text.size() ||
        textSize.width() > display.width()) {
        layout.endLayout();
        return false; // more than one line, or a text the style shortens
    }
    const QRect textRect = opt.showDecorationSelected
                               ? display
                               : QStyle::alignedRect(opt.direction, opt.displayAlignment,
                                                     textSize.boundedTo(display.size()), display);
    const int drawMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect lineRect = textRect.adjusted(drawMargin, 0, -drawMargin, 0);
    line.setLineWidth(lineRect.width());
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    if (!styleAgrees(opt, style, textRect))
        return false;

    // The row without its text: background and picture as the style draws them.
    QStyleOptionViewItem bare = opt;
    bare.text.clear();
    bare.features &= ~QStyleOptionViewItem::HasDisplay;
    style->drawControl(QStyle::CE_ItemViewItem, &bare, painter, widget);

    // The text, in the pen, the clip and the place the style gives it.
    painter->save();
    painter->setClipRegion(painter->hasClipping() ? (painter->clipRegion() & opt.rect)
                                                  : QRegion(opt.rect));
    QPalette::ColorGroup group =
        (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->setPen(opt.palette.color(group, QPalette::Text));
    const QRect layoutRect = QStyle::alignedRect(opt.direction, opt.displayAlignment,
                                                 layout.boundingRect().size().toSize(), lineRect);
    if (line.height() + layoutRect.top() > lineRect.top())
        line.draw(painter, layoutRect.topLeft());
    painter->restore();
    return true;
}

bool LabelDelegate::styleAgrees(const QStyleOptionViewItem& opt, QStyle* style,
                                const QRect& textRect) const {
    const RowKind kind{style,
                       opt.font,
                       opt.decorationSize,
                       opt.rect.height(),
                       static_cast<int>(opt.features),
                       static_cast<int>(opt.displayAlignment),
                       opt.showDecorationSelected};
    if (kind == checked_)
        return agrees_;
    checked_ = kind;
    // Only the widget styles known to draw a row's parts as above, under any proxy.
    const QStyle* base = style;
    while (const auto* proxy = qobject_cast<const QProxyStyle*>(base))
        base = proxy->baseStyle();
    const QString name = base->name();
    const bool known = name.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 ||
                       name.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0;
    agrees_ =
        known && style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget) == textRect;
    return agrees_;
}

} // namespace lmv::foldra
