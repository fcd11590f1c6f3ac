#pragma once
// A draggable splitter of the main window: an invisible grab area that lies under the panes
// (only the gap between them takes the mouse) and a grey bar that shows over them while it
// is dragged. The splitter position is the Left of the bar, in twips. The panes follow only
// when the drag ends.

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace lmv {

class SplitterDrag : public QObject {
public:
    // moving: the window's one flag for a drag in progress (shared by its splitters).
    // minPane: the narrowest that each side of the splitter may become.
    SplitterDrag(QWidget* parent, const QString& grabName, const QString& barName, double minPane,
                 bool& moving);

    QWidget* grab = nullptr; // imgSplitter...
    QWidget* bar = nullptr;  // picSplitter...

    double position() const { return position_; }
    // Moves the bar to the position.
    void setPosition(double twips);

    // The width of the frame the splitter divides, in twips.
    std::function<double()> frameWidth;
    // The layout that makes the panes follow, run when the drag ends.
    std::function<void()> onRelease;

    // The grab area's mouse handlers (X in twips from the grab area's left).
    void MouseDown();
    void MouseMove(double X);
    void MouseUp();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    double minPane_;
    bool& moving_;
    double position_ = 0;
};

} // namespace lmv
