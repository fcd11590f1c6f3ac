#pragma once
// The small caption-less modal window of picture buttons that the type chooser and the
// action menu share: a fixed border, a client area of a given size in twips, buttons that
// show a picture above their caption, and the top-left corner at the mouse pointer when it
// opens (it is not moved to stay on the screen). A button leaves its index as the
// chooser's result and closes it; any other way of closing it leaves 99 there.

#include <QDialog>
#include <QIcon>

class QToolButton;

namespace lmv {

class PictureChooser : public QDialog {
public:
    // The client area in twips and the size of the buttons' pictures in pixels.
    PictureChooser(const QString& name, int widthTwips, int heightTwips, int pictureSize);

    // The index of the button that closed the chooser; 99 while none has.
    qint16 result() const { return result_; }

protected:
    // Enter presses the focused button, as Space does.
    void keyPressEvent(QKeyEvent* event) override;
    // The focused button shows its focus mark from the start, not only after a Tab.
    void showEvent(QShowEvent* event) override;

    // A button at a column's left edge and width (twips) and a row (a pitch of 480 twips,
    // 495 twips high). Cancel comes first: the tab order is the order of the calls, so
    // the keyboard focus starts on Cancel.
    QToolButton* addCancel(int leftTwips, int widthTwips, int row);
    QToolButton* addChoice(const QString& name, int index, const QString& caption,
                           const QIcon& picture, int leftTwips, int widthTwips, int row);

private:
    QToolButton* addButton(const QString& name, int index, const QString& caption,
                           const QIcon& picture, int leftTwips, int widthTwips, int row);

    QWidget* client_;
    int pictureSize_;
    qint16 result_ = 99;
    QWidget* last_ = nullptr;
};

} // namespace lmv
