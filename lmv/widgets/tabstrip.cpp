#include "lmv/widgets/tabstrip.h"

#include <QProxyStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

namespace lmv {

namespace {

constexpr int kFrame = 2; // the frame around the client area

// Tabs with little room beside their captions, so that a narrow pane shows all of them.
class CompactTabStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace)
            return 12;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

TabStrip::TabStrip(QWidget* parent)
    : QWidget(parent), bar_(new QTabBar(this)), style_(new CompactTabStyle) {
    style_->setParent(this);
    bar_->setStyle(style_);
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    bar_->setUsesScrollButtons(true);
    connect(bar_, &QTabBar::currentChanged, this, [this] { emit Click(); });
    // A click on the tab that is selected already changes nothing, but is a click too.
    connect(bar_, &QTabBar::tabBarClicked, this, [this](int i) {
        if (i >= 0 && i == bar_->currentIndex())
            emit Click();
    });
}

void TabStrip::addTab(const QString& caption, const QString& key, const QString& toolTip) {
    const QSignalBlocker block(bar_);
    const int i = bar_->addTab(caption);
    bar_->setTabData(i, key);
    bar_->setTabToolTip(i, toolTip);
    bar_->setGeometry(0, 0, width(), bar_->sizeHint().height());
}

int TabStrip::count() const {
    return bar_->count();
}

int TabStrip::selectedIndex() const {
    return bar_->currentIndex() + 1;
}

void TabStrip::setSelectedIndex(int index) {
    // Selecting the selected tab raises Click as well, as choosing any tab does.
    if (index == selectedIndex())
        emit Click();
    else
        bar_->setCurrentIndex(index - 1);
}

QString TabStrip::keyOf(int index) const {
    return bar_->tabData(index - 1).toString();
}

QMargins TabStrip::clientInsets() const {
    return {kFrame, bar_->sizeHint().height() + kFrame, kFrame, kFrame};
}

void TabStrip::resizeEvent(QResizeEvent*) {
    bar_->setGeometry(0, 0, width(), bar_->sizeHint().height());
}

void TabStrip::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = rect().adjusted(0, bar_->height() - 1, 0, 0);
    frame.tabBarSize = bar_->size();
    frame.shape = QTabBar::RoundedNorth;
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    p.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

} // namespace lmv
