// The application style that reads the toolbar's extension pictures itself: the same
// pictures at every size the plain style gives, in both directions, and everything else
// left to the plain style.
#include "lmv/widgets/appstyle.h"
#include "platform/ui/bandedscrollbars.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

using namespace lmv;

TEST(ApplicationStyle, TheSameExtensionPicturesAsThePlainStyle) {
    installApplicationStyle();
    installApplicationStyle(); // once is enough: a second call changes nothing
    QStyle* style = QApplication::style();
    const auto* proxy = qobject_cast<QProxyStyle*>(style);
    ASSERT_NE(proxy, nullptr);
    // It draws tall scroll bars in bands too.
    EXPECT_NE(dynamic_cast<const ui::BandedScrollBarStyle*>(proxy), nullptr);
    // around the style the application had, a new one of which answers as the plain style
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(proxy->baseStyle()->name()));
    ASSERT_TRUE(plain);
    QStyleOption ltr, rtl;
    ltr.direction = Qt::LeftToRight;
    rtl.direction = Qt::RightToLeft;
    const struct {
        QStyle::StandardPixmap which;
        const QStyleOption* option;
    } cases[] = {
        {QStyle::SP_ToolBarHorizontalExtensionButton, &ltr},
        {QStyle::SP_ToolBarHorizontalExtensionButton, &rtl},
        {QStyle::SP_ToolBarVerticalExtensionButton, &ltr},
        {QStyle::SP_DirIcon, &ltr}, // left to the plain style
    };
    // The pictures are read here, not by the plain style.
    for (const auto o : {Qt::Horizontal, Qt::Vertical})
        for (const auto d : {Qt::LeftToRight, Qt::RightToLeft})
            EXPECT_FALSE(toolbarExtensionIcon(o, d).isNull()) << o << " " << d;
    for (const auto& c : cases) {
        const QIcon mine = style->standardIcon(c.which, c.option);
        const QIcon theirs = plain->standardIcon(c.which, c.option);
        ASSERT_FALSE(mine.isNull()) << c.which;
        for (int side : {5, 8, 10, 16, 20, 24, 32, 64, 128}) {
            const QSize s(side, side);
            EXPECT_EQ(mine.pixmap(s).toImage(), theirs.pixmap(s).toImage())
                << c.which << " at " << side;
            EXPECT_EQ(mine.pixmap(s, QIcon::Disabled).toImage(),
                      theirs.pixmap(s, QIcon::Disabled).toImage())
                << c.which << " at " << side;
        }
    }
    // A toolbar made now shows the picture on its extension button.
    QToolBar bar;
    const auto* button = bar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(
        button->icon().pixmap(16).toImage(),
        plain->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16).toImage());
}
