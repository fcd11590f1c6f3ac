#pragma once
// A tab strip: a row of tabs over a framed client area. Unlike a tab widget it does not own
// its pages: the window lays its pages over the client area and shows the one it wants when
// the strip reports a click.

#include <QMargins>
#include <QWidget>

class QProxyStyle;
class QTabBar;

namespace lmv {

class TabStrip : public QWidget {
    Q_OBJECT
public:
    explicit TabStrip(QWidget* parent = nullptr);

    void addTab(const QString& caption, const QString& key, const QString& toolTip);
    int count() const;
    // The selected tab, 1-based as the strip counts. Selecting a tab raises Click, also when
    // it is the selected one already (by the program or by a click on it).
    int selectedIndex() const;
    void setSelectedIndex(int index);
    QString keyOf(int index) const;

    // The border between the strip's edges and its client area, in pixels.
    QMargins clientInsets() const;

    QTabBar* bar() const { return bar_; }

signals:
    void Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QTabBar* bar_;
    QProxyStyle* style_;
};

} // namespace lmv
