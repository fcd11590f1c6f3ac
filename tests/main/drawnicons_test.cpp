// The drawn pictures: made at once, drawn when first shown, with the sizes and the modes
// (the disabled look included) that an icon drawn at every size at once has.
#include "lmv/widgets/drawnicons.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace lmv;

namespace {

// The share of pixels that are not fully transparent.
double coverage(const QPixmap& pm) {
    const QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    qint64 drawn = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            drawn += qAlpha(img.pixel(x, y)) != 0;
    return img.isNull() ? 0 : static_cast<double>(drawn) / (img.width() * img.height());
}

} // namespace

TEST(DrawnIcons, SizesModesAndPicturesOfTheDrawnIcons) {
    const struct {
        QIcon icon;
        QList<QSize> sizes;
    } cases[] = {
        {ToolIcon(QStringLiteral("btnExit")), {QSize(16, 16), QSize(20, 20), QSize(24, 24)}},
        {ToolIcon(QStringLiteral("btnStretch"), 2), {QSize(16, 16), QSize(20, 20), QSize(24, 24)}},
        {ListIcons()[1], {QSize(16, 16), QSize(32, 32)}},
        {ActionIcon(9), {QSize(13, 13), QSize(16, 16), QSize(24, 24)}},
        {ChooserCancelIcon(), {QSize(13, 13), QSize(16, 16), QSize(24, 24)}},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(c.icon.isNull());
        EXPECT_EQ(c.icon.availableSizes(), c.sizes);
        for (const QSize& s : c.sizes) {
            const QPixmap normal = c.icon.pixmap(s);
            EXPECT_EQ(normal.size(), s);
            EXPECT_GT(coverage(normal), 0.05) << s.width();
            EXPECT_EQ(c.icon.actualSize(s), s);
            // the disabled look is made from the drawn picture
            EXPECT_NE(c.icon.pixmap(s, QIcon::Disabled).toImage(), normal.toImage());
        }
        // a size between two drawn ones is served from a drawn one, never larger than asked
        const QSize between(c.sizes.first().width() + 1, c.sizes.first().height() + 1);
        EXPECT_LE(c.icon.pixmap(between).width(), between.width());
        // a copy is the same picture
        const QIcon copy = c.icon;
        EXPECT_EQ(copy.pixmap(c.sizes.first()).toImage(), c.icon.pixmap(c.sizes.first()).toImage());
    }
    // Whatever order the sizes are first asked in, every size gives the same picture (a size
    // is drawn when first asked for).
    const auto fresh = [] { return ToolIcon(QStringLiteral("btnExit")); };
    const QList<QSize> asked = {QSize(12, 12), QSize(16, 16), QSize(18, 18), QSize(20, 20),
                                QSize(22, 22), QSize(24, 24), QSize(40, 40)};
    QIcon upward = fresh(), downward = fresh();
    for (const QSize& s : asked)
        upward.pixmap(s);
    for (auto it = asked.rbegin(); it != asked.rend(); ++it)
        downward.pixmap(*it);
    for (const QSize& s : asked) {
        EXPECT_EQ(upward.pixmap(s).toImage(), downward.pixmap(s).toImage()) << s.width();
        EXPECT_EQ(upward.pixmap(s).toImage(), fresh().pixmap(s).toImage()) << s.width();
        EXPECT_EQ(upward.actualSize(s), fresh().actualSize(s)) << s.width();
    }
    EXPECT_TRUE(ToolIcon(QStringLiteral("no such key")).isNull());
    EXPECT_TRUE(ActionIcon(99).isNull());
}

TEST(DrawnIcons, TheTitlePictureFillsItsSize) {
    for (const QSize s : {QSize(200, 36), QSize(1, 1), QSize(0, 0)}) {
        const QPixmap pm = TitlePicture(s.width(), s.height());
        EXPECT_EQ(pm.size(), s.expandedTo(QSize(1, 1)));
        EXPECT_GT(coverage(pm), 0.99);
    }
}
