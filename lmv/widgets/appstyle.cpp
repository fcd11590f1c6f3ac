#include "lmv/widgets/appstyle.h"

#include "lmv/widgets/pngdecode.h"
#include "platform/ui/bandedscrollbars.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QStyleOption>

namespace lmv {

namespace {

// The sizes of one picture among Qt's own, each decoded as PNG without the toolkit's image
// reader (the first toolbar is made at every start); an empty icon when one of them cannot be
// read.
QIcon pictures(const QString& pattern, std::initializer_list<int> sizes) {
    QIcon icon;
    for (int size : sizes) {
        const QImage image = readPng(QStringLiteral(":/qt-project.org/styles/commonstyle/images/") +
                                     pattern.arg(size));
        if (image.isNull())
            return {};
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

class ApplicationStyle : public ui::BandedScrollBarStyle {
public:
    using BandedScrollBarStyle::BandedScrollBarStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        const bool rtl = (option && option->direction == Qt::RightToLeft) ||
                         (!option && QGuiApplication::isRightToLeft());
        if (which == SP_ToolBarHorizontalExtensionButton ||
            which == SP_ToolBarVerticalExtensionButton) {
            const QIcon icon = toolbarExtensionIcon(
                which == SP_ToolBarHorizontalExtensionButton ? Qt::Horizontal : Qt::Vertical,
                rtl ? Qt::RightToLeft : Qt::LeftToRight);
            if (!icon.isNull())
                return icon;
        }
        return BandedScrollBarStyle::standardIcon(which, option, widget);
    }
};

} // namespace

QIcon toolbarExtensionIcon(Qt::Orientation orientation, Qt::LayoutDirection direction) {
    if (orientation == Qt::Vertical)
        return pictures(QStringLiteral("toolbar-ext-v-%1.png"), {5, 10, 20});
    return pictures(direction == Qt::RightToLeft ? QStringLiteral("toolbar-ext-h-rtl-%1.png")
                                                 : QStringLiteral("toolbar-ext-h-%1.png"),
                    {8, 16, 32});
}

void installApplicationStyle() {
    QStyle* current = QApplication::style();
    if (!current || dynamic_cast<ApplicationStyle*>(current))
        return;
    // The proxy takes the application's style as its base and answers everything else with it.
    QApplication::setStyle(new ApplicationStyle(current));
}

} // namespace lmv
