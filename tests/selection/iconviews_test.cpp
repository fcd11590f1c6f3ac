// The large-icon and small-icon views of the file list: each name shown as far as its cell
// allows, wrapped under its icon or cut only where its cell ends.
#include "lmv/main/filelistpane.h"
#include "lmv/widgets/filelistview.h"
#include "tests/selection/mainfixture.h"

#include <QAbstractItemView>
#include <QListView>
#include <QProxyStyle>
#include <QStyleOptionViewItem>
#include <map>

using namespace lmv;
using namespace lmv::test;

namespace {

// What the icon view draws for each entry: the text handed to the style and its rectangle.
class DrawnItems : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_ItemViewItem)
            if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option))
                drawn[item->index.row()] = {item->text, item->rect};
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    mutable std::map<int, std::pair<QString, QRect>> drawn;
};

using IconViews = MainWindowTest;

} // namespace

TEST_F(IconViews, EachNameIsShownAsFarAsItsCellAllows) {
    // The first entry is short: the others are not held to its size.
    const QString tooLong =
        QStringLiteral("z_very_long_name_").repeated(12) + QStringLiteral("that_no_cell_holds.jpg");
    const QStringList names{QStringLiteral("a.jpg"), QStringLiteral("summer_vacation.jpg"), tooLong,
                            QStringLiteral("夏休みの写真.jpg")};
    for (const QString& name : names)
        put(name);
    for (const char* mode : {"1", "0"}) {
        SCOPED_TRACE(mode);
        load("ListViewMode= " + QByteArray(mode) + " \r\n");
        auto* view = qobject_cast<QListView*>(listView());
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(listed(), names);
        DrawnItems style;
        view->setStyle(&style);
        view->viewport()->grab();
        ASSERT_EQ(style.drawn.size(), size_t(names.size()));
        const QSize cell = view->gridSize();
        const QFontMetrics metrics(view->font());
        for (int row = 0; row < names.size(); ++row) {
            SCOPED_TRACE(row);
            const auto& [text, rect] = style.drawn[row];
            EXPECT_GE(rect.width(), cell.width() - 2) << "each entry has its whole cell";
            if (view->viewMode() == QListView::ListMode) {
                // One line, cut by the style only where the cell ends.
                EXPECT_EQ(text, names[row]);
                continue;
            }
            // Under the icon, in lines that each fit the cell.
            const QStringList lines = text.split(QChar::LineSeparator);
            for (const QString& line : lines)
                EXPECT_LE(metrics.horizontalAdvance(line), rect.width()) << line.toStdString();
            if (names[row] != tooLong) {
                EXPECT_EQ(lines.join(QString()), names[row]) << "shown whole";
            } else {
                EXPECT_GE(lines.size(), 2);
                EXPECT_TRUE(lines.last().contains(QChar(0x2026))) << text.toStdString();
                EXPECT_TRUE(lines.last().endsWith(QStringLiteral(".jpg")));
            }
        }
        if (view->viewMode() == QListView::IconMode) {
            EXPECT_GT(style.drawn[1].first.count(QChar::LineSeparator), 0) << "wrapped, not cut";
        }
        view->setStyle(nullptr);
        w.reset();
    }
}
