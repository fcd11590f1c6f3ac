// A tree that leaves out the branch area of rows without children where the style draws
// nothing there shows the same pixels as a tree that asks the style for every branch: with
// a style that draws only expand buttons and with one that draws lines to the siblings, in
// plain, selected and disabled trees, at scale 1 and 1.5.
#include "controls/foldra/blankbranches.h"

#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTreeView>
#include <gtest/gtest.h>
#include <memory>

using namespace lmv;

namespace {

// The tree's own rule, as the folder tree applies it.
class ShortcutTree : public QTreeView {
protected:
    void drawBranches(QPainter* painter, const QRect& rect,
                      const QModelIndex& index) const override {
        if (blank_.skip(*this, painter, rect, index, [this] {
                QStyleOptionViewItem option;
                initViewItemOption(&option);
                return option;
            }))
            return;
        QTreeView::drawBranches(painter, rect, index);
    }

private:
    mutable foldra::BlankBranches blank_;
};

enum class State { Plain, Selected, Disabled };

struct TreeCase {
    const char* name;
    const char* style;
    bool proxied;
    State state;
    qreal scale;
};

const TreeCase kTrees[] = {
    {"buttons only", "Fusion", true, State::Plain, 1},
    {"buttons only, selected", "Fusion", true, State::Selected, 1},
    {"buttons only, disabled", "Fusion", true, State::Disabled, 1},
    {"buttons only, 1.5x", "Fusion", true, State::Plain, 1.5},
    {"buttons only, selected, 1.5x", "Fusion", true, State::Selected, 1.5},
    {"lines to siblings", "Windows", false, State::Plain, 1},
    {"lines to siblings, selected", "Windows", false, State::Selected, 1},
    {"lines to siblings, 1.5x", "Windows", false, State::Plain, 1.5},
};

// Folders three levels deep, with and without subfolders, a last child at each level.
void fill(QStandardItemModel& model) {
    auto* root = new QStandardItem(QStringLiteral("root"));
    for (int i = 0; i < 3; ++i) {
        auto* folder = new QStandardItem(QStringLiteral("folder%1").arg(i));
        if (i != 1)
            for (int j = 0; j < 2; ++j) {
                auto* inner = new QStandardItem(QStringLiteral("inner%1").arg(j));
                if (j == 0)
                    inner->appendRow(new QStandardItem(QStringLiteral("deep")));
                folder->appendRow(inner);
            }
        root->appendRow(folder);
    }
    model.appendRow(root);
}

QImage picture(QTreeView& view, QStyle* style, const TreeCase& tree, QStandardItemModel& model) {
    view.setStyle(style);
    view.setModel(&model);
    view.setHeaderHidden(true);
    view.expandAll();
    view.resize(220, 200);
    if (tree.state == State::Selected)
        view.setCurrentIndex(model.index(0, 0, model.index(2, 0, model.index(0, 0))));
    view.setEnabled(tree.state != State::Disabled);
    QImage image((QSizeF(view.size()) * tree.scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(tree.scale);
    image.fill(Qt::white);
    view.render(&image);
    return image;
}

} // namespace

TEST(BlankBranchesTest, TreesLookAsWhenEveryBranchIsDrawn) {
    for (const TreeCase& tree : kTrees) {
        const std::unique_ptr<QStyle> base(QStyleFactory::create(QLatin1String(tree.style)));
        ASSERT_TRUE(base) << tree.name;
        std::unique_ptr<QStyle> proxy;
        QStyle* style = base.get();
        if (tree.proxied) {
            proxy = std::make_unique<QProxyStyle>(QStyleFactory::create(QLatin1String(tree.style)));
            style = proxy.get();
        }
        QStandardItemModel model;
        fill(model);
        QTreeView plain;
        ShortcutTree shortcut;
        const QImage expected = picture(plain, style, tree, model);
        const QImage got = picture(shortcut, style, tree, model);
        EXPECT_EQ(got, expected) << tree.name;
        plain.setStyle(nullptr);
        shortcut.setStyle(nullptr);
    }
}
