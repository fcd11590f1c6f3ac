// The check boxes of the file list: a tick, with the mouse or with Space, changes the check
// only; the selection, the keyboard's place in the list and the preview stay together on
// the entry the user chose.
#include "lmv/core/browsesession.h"
#include "lmv/main/filelistpane.h"
#include "lmv/main/singleviewpage.h"
#include "lmv/services/medioraproxy.h"
#include "lmv/widgets/filelistview.h"
#include "tests/selection/mainfixture.h"

#include <QAbstractItemView>
#include <QListView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

using namespace lmv;
using namespace lmv::test;

namespace {

class CheckBoxes : public MainWindowTest {
protected:
    FileListView& list() const { return *w->fileList()->lvwFileName; }

    // The middle of the check box of the entry with the text, in the shown view.
    QPoint checkBoxOf(const QString& text) const {
        QAbstractItemView* view = listView();
        const QModelIndex index = view->model()->index(position(text) - 1, 0);
        view->scrollTo(index);
        QStyleOptionViewItem opt;
        opt.initFrom(view);
        opt.rect = view->visualRect(index);
        opt.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay |
                       QStyleOptionViewItem::HasDecoration;
        opt.text = text;
        opt.icon = index.data(Qt::DecorationRole).value<QIcon>();
        opt.decorationSize = view->iconSize();
        const auto* icons = qobject_cast<QListView*>(view);
        const bool iconMode = icons && icons->viewMode() == QListView::IconMode;
        opt.decorationPosition = iconMode ? QStyleOptionViewItem::Top : QStyleOptionViewItem::Left;
        opt.displayAlignment =
            iconMode ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignVCenter;
        if (iconMode)
            opt.features |= QStyleOptionViewItem::WrapText;
        opt.index = index;
        return view->style()
            ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, view)
            .center();
    }

    // The entry the preview panel shows (its file name), the selected entry and the entry
    // the keyboard stands on.
    QString previewed() const { return w->fileView()->singleView->mdrSingleView->Filename(); }
    QString selected() const {
        const int n = list().SelectedPosition();
        return n < 1 ? QString() : list().ListItemText(n);
    }
    QString current() const {
        const QModelIndex i = listView()->currentIndex();
        return i.isValid() ? list().ListItemText(i.row() + 1) : QString();
    }
};

} // namespace

TEST_F(CheckBoxes, ATickChangesTheCheckOnlyInEveryView) {
    put(QStringLiteral("a.jpg"));
    put(QStringLiteral("b.jpg"));
    put(QStringLiteral("c.jpg"));
    for (const char* mode : {"3", "0", "1", "2"}) {
        SCOPED_TRACE(mode);
        load("FlistCheckMode=True\r\nListViewMode= " + QByteArray(mode) + " \r\n");
        ASSERT_TRUE(list().CheckBoxes());
        click(QStringLiteral("a.jpg"));
        ASSERT_EQ(previewed(), path(QStringLiteral("a.jpg")));

        // The mouse on b's box.
        QAbstractItemView* view = listView();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          checkBoxOf(QStringLiteral("b.jpg")));
        EXPECT_TRUE(list().ListItemChecked(position(QStringLiteral("b.jpg"))));
        EXPECT_EQ(previewed(), path(QStringLiteral("a.jpg"))) << "the preview stays";
        EXPECT_EQ(selected(), QStringLiteral("a.jpg"));
        EXPECT_EQ(current(), QStringLiteral("a.jpg")) << "F2 and Space stay on a";
        EXPECT_TRUE(Session().FileSelected()) << "a check mark enables the file commands";

        // Space ticks the entry the user stands on, and nothing else changes.
        QTest::keyClick(view, Qt::Key_Space);
        EXPECT_TRUE(list().ListItemChecked(position(QStringLiteral("a.jpg"))));
        EXPECT_EQ(previewed(), path(QStringLiteral("a.jpg")));
        EXPECT_EQ(selected(), QStringLiteral("a.jpg"));

        // A click on the name still previews it.
        click(QStringLiteral("c.jpg"));
        EXPECT_EQ(previewed(), path(QStringLiteral("c.jpg")));
        EXPECT_EQ(selected(), QStringLiteral("c.jpg"));
        EXPECT_FALSE(list().ListItemChecked(position(QStringLiteral("c.jpg"))));
        w.reset();
    }
}
