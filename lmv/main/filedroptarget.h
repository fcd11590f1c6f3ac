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

// The drag events of a hosted preview panel (its OLEDragOver and OLEDragDrop, whose Data is
// the drag's data and whose Effect is the language's effect: 1 copy, 2 move) answered as a
// FileDropTarget answers: Effect becomes copy or nothing, and a drop hands its files to the
// handler once the drop has ended (context: the object the hand-over belongs to).
void PanelDragOver(QObject* Data, qint32& Effect);
void PanelDragDrop(QObject* context, QObject* Data, qint32& Effect,
                   const FileDropTarget::Handler& handler);

} // namespace lmv
