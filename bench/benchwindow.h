#pragma once
// The process of a benchmark that shows the program's windows: one screen of 1280 x 1024
// pixels at 96 DPI on Qt's offscreen platform (unless another platform is chosen), and the
// registry store and the program folder in a work folder of its own.

#include <QEvent>
#include <QObject>
#include <QSize>
#include <QStringList>

namespace lmv::bench {

// Sets the process up in work; call it before the application object is made. False when
// the screen's description cannot be written.
bool useBenchScreen(const QString& work);
// The same, but on the X display when there is one (the window mapped and painted as the
// user sees it), else on the offscreen screen.
bool useBenchDisplay(const QString& work);

// The control libraries of the build registered in the work folder's store (after the
// application object is made).
void registerBuiltControls();

// The floor of the picture benchmarks: every file decoded at the size by a bare
// QImageReader (the JPEG decoder's own scaling).
void decodeScaled(const QStringList& files, const QSize& size);

// Counts the paintings of the widget it filters.
class PaintCount : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace lmv::bench
