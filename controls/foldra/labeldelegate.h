#pragma once
// How the folder tree measures and draws a node's label, and where its label editor's text
// goes.
//
// The size of a label is measured once per text: the view asks for the sizes of the shown
// rows after every change of the tree (the column follows its content), and every node
// shows the same font and picture size.
//
// A row in its plain state (not selected, without the focus, not being edited), whose text
// is one line that fits, is drawn with one layout of its text: the style draws the row
// without its text (its background and picture), and the text is drawn where the style
// puts it. The style itself lays the text out four times for one row. Whether the style
// puts the text where this delegate does is checked on the first such row, and again
// whenever the font, the style or the row's shape changes; the style draws every row
// itself from then on when it does not.

#include <QFont>
#include <QHash>
#include <QPointer>
#include <QRect>
#include <QStyledItemDelegate>
#include <functional>

class QStyle;

namespace lmv::foldra {

class LabelDelegate : public QStyledItemDelegate {
public:
    // edited: takes the text the label editor commits.
    LabelDelegate(QObject* parent, std::function<void(const QString&)> edited);

    // Hands the edited text to edited instead of writing it into the node: the node takes it
    // only after the host has seen it in AfterLabelEdit and left Cancel at 0.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex&) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    // Draws a row in its plain state with one layout of its text; false when the row is not
    // in that state, or the style is not known to place the text as this does.
    bool paintPlain(QPainter* painter, const QStyleOptionViewItem& opt, QStyle* style) const;
    // Whether the style puts a row's text at textRect: checked once per kind of row.
    bool styleAgrees(const QStyleOptionViewItem& opt, QStyle* style, const QRect& textRect) const;

    static constexpr qsizetype kMaxSizes = 20000;
    std::function<void(const QString&)> edited_;
    mutable QHash<QString, QSize> sizes_;
    mutable QFont font_;
    mutable QSize decorationSize_;

    // The kind of row last checked against the style, and the answer.
    struct RowKind {
        QPointer<QStyle> style;
        QFont font;
        QSize decorationSize;
        int height = -1;
        int features = 0;
        int displayAlignment = 0;
        bool showDecorationSelected = false;
        bool operator==(const RowKind&) const = default;
    };
    mutable RowKind checked_;
    mutable bool agrees_ = false;
};

} // namespace lmv::foldra
