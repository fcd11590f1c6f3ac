// The tree's label delegate draws every row exactly as the style draws it through a plain
// item delegate: the same pixels for rows it draws with its own single layout of the text
// (plain rows) and for the rows it leaves to the style (selected, focused, shortened, ...).
#include "controls/foldra/labeldelegate.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace lmv;

namespace {

// The view's style: the platform's usual style under a proxy, as the program runs it; it
// keeps the text of the last row the style was asked to draw.
class RecordingStyle : public QProxyStyle {
public:
    RecordingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_ItemViewItem)
            if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option))
                drawnText = item->text;
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    mutable QString drawnText;
};

struct RowCase {
    const char* name;
    QString text;
    QStyle::State state;
    int width;
    bool styleDrawsText; // the style is asked to draw the text itself
};

const QStyle::State kShown = QStyle::State_Enabled | QStyle::State_Active;

const RowCase kRows[] = {
    {"plain", QStringLiteral("folder00042"), kShown, 300, false},
    {"spaces inside", QStringLiteral("New Folder (2)"), kShown, 300, false},
    {"japanese", QStringLiteral("旅行の写真 2024"), kShown, 300, false},
    {"accents", QStringLiteral("résumé Ünter"), kShown, 300, false},
    {"inactive window", QStringLiteral("folder00042"), QStyle::State_Enabled, 300, false},
    {"disabled", QStringLiteral("folder00042"), QStyle::State_Active, 300, false},
    {"hovered", QStringLiteral("folder00042"), kShown | QStyle::State_MouseOver, 300, false},
    {"selected", QStringLiteral("folder00042"), kShown | QStyle::State_Selected, 300, true},
    {"focused", QStringLiteral("folder00042"), kShown | QStyle::State_HasFocus, 300, true},
    {"too narrow", QStringLiteral("a rather long folder name"), kShown, 60, true},
    {"space at the end", QStringLiteral("trailing "), kShown, 300, true},
    {"right to left", QStringLiteral("שלום"), kShown, 300, true},
    {"two lines", QStringLiteral("one\ntwo"), kShown, 300, true},
};

class LabelDelegateTest : public ::testing::Test {
protected:
    void SetUp() override {
        view_.setStyle(&style_);
        view_.setIconSize(QSize(16, 13));
        QPixmap picture(16, 13);
        picture.fill(Qt::darkYellow);
        auto* item = new QStandardItem(QIcon(picture), QString());
        item->setBackground(QColor(0xFFFFF0));
        item->setForeground(QColor(0x202080));
        model_.appendRow(item);
        view_.setModel(&model_);
    }
    void TearDown() override { view_.setStyle(nullptr); }

    // One row drawn by the delegate into an image the size of the row plus a margin.
    QImage draw(const QAbstractItemDelegate& delegate, const RowCase& row) {
        model_.item(0)->setText(row.text);
        QStyleOptionViewItem option;
        option.initFrom(&view_);
        option.state = row.state;
        option.widget = &view_;
        option.rect = QRect(4, 3, row.width, 18);
        option.decorationSize = view_.iconSize();
        option.decorationPosition = QStyleOptionViewItem::Left;
        option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        option.font = view_.font();
        option.fontMetrics = view_.fontMetrics();
        QImage image(row.width + 8, 24, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        delegate.paint(&painter, option, model_.index(0, 0));
        return image;
    }

    RecordingStyle style_;
    QStandardItemModel model_;
    QTreeView view_;
};

} // namespace

TEST_F(LabelDelegateTest, EveryRowIsDrawnAsTheStyleDrawsIt) {
    foldra::LabelDelegate label(nullptr, {});
    QStyledItemDelegate plain;
    for (const RowCase& row : kRows) {
        const QImage expected = draw(plain, row);
        style_.drawnText.clear();
        const QImage got = draw(label, row);
        EXPECT_EQ(got, expected) << row.name;
        EXPECT_EQ(style_.drawnText.isEmpty(), !row.styleDrawsText) << row.name;
    }
}
