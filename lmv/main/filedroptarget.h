#pragma once
// A widget that takes files dropped from other programs: while files are dragged over it
// the drag may copy them (and nothing else may be dropped); a drop hands the files to the
// handler once the drop itself has ended, so that the handler's questions never keep the
// other program waiting.

#include <QObject>
#include <QStringList>
#include <functional>

class QWidget;

namespace lmv {

class FileDropTarget : public QObject {
public:
    using Handler = std::function<void(const QStringList& files)>;

    // Makes the widget accept drops; the target belongs to the widget.
    FileDropTarget(QWidget* widget, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler handler_;
};

} // namespace lmv
