#pragma once
// The pan window of an image view: a small tool window that shows the whole picture with a
// frame around the part the view shows; pressing or dragging in it moves that part there.

#include <QWidget>

namespace lmv::imaging {

class ImageView;

class PanWindow : public QWidget {
    Q_OBJECT
public:
    explicit PanWindow(ImageView* view);

    // Where the picture lies in the window, in its pixels.
    QRectF pictureArea() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void panToward(const QPointF& at);

    ImageView* view_;
};

} // namespace lmv::imaging
