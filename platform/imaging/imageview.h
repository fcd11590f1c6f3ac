#pragma once
// The image view: a widget that holds one picture (an ImageBuffer) and shows it.
//
// Units: every length of the view is in twips, the unit of the windows that hold it. One
// pixel of the picture counts as one screen pixel, that is as the screen's twips per pixel
// (15 at 96 DPI), so a picture's width in twips compares directly with a window's width.
//
// Showing: the source rectangle (in the picture's twips) is painted scaled into the
// destination rectangle (in the view's twips); the source clip limits the part of the
// picture taken, the destination clip the part of the view painted. With automatic
// rectangles on, a load sets all four to the picture at its own size at the top left; with
// scrolling on as well, a picture larger than the view scrolls. With automatic repainting
// off, changes show at the next repaint() only.

#include "platform/imaging/imagebuffer.h"
#include "platform/imaging/panwindow.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QPointer>
#include <optional>

namespace lmv::imaging {

class ImageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit ImageView(QWidget* parent = nullptr);
    ~ImageView() override;

    ImageBuffer& buffer() { return buffer_; }

    // Holds the file's picture, or fails (RtError) and holds nothing. fitBox (twips): the
    // size that the picture will be shown within, when known; a larger picture is then
    // decoded only as far as that needs. An empty path empties the view without failing.
    void load(const QString& path, const QSizeF& fitBox = QSizeF());
    // The picture's own width and height in twips (0 when the view holds none).
    double bitmapWidth() const;
    double bitmapHeight() const;
    // The picture size stored in a file, in twips, read without decoding the picture.
    static QSizeF fileImageSize(const QString& path);
    // The view's client area in twips.
    double innerWidth() const;
    double innerHeight() const;

    QRectF destinationRect() const { return dst_; }
    void setDestinationRect(const QRectF& twips);
    QRectF destinationClip() const { return dstClip_; }
    void setDestinationClip(const QRectF& twips);
    QRectF sourceRect() const { return src_; }
    void setSourceRect(const QRectF& twips);
    QRectF sourceClip() const { return srcClip_; }
    void setSourceClip(const QRectF& twips);

    bool autoRects() const { return autoRects_; }
    void setAutoRects(bool on) { autoRects_ = on; }
    bool autoRepaint() const { return autoRepaint_; }
    void setAutoRepaint(bool on);
    bool scrolling() const { return scrolling_; }
    void setScrolling(bool on);

    // Paints the view again now.
    void repaintImage();
    // Resamples the picture to a size in twips.
    void resizeImage(double widthTwips, double heightTwips);
    // Turns the picture (adjust.h); the canvas grows when growCanvas is set.
    void rotateImage(int hundredths, bool growCanvas, const QColor& fill);
    void changeSaturation(int level);
    void changeContrast(int level);
    // Saves the picture (imagewriter.h).
    void saveImage(const QString& path, int formatCode, int bitsPerPixel, int qualityFactor);
    void copyToClipboard();
    // Paints the whole picture onto any paint device (a printer too) through its painter,
    // into a rectangle given in twips of that device.
    void render(QPainter& painter, const QRectF& twips);
    // What the view does after a display that failed: the picture goes and the view is
    // painted empty.
    void displayFailed();

    // The pan window: a small window with the whole picture in which the visible part can be
    // dragged.
    void showPanWindow(bool show);
    PanWindow* panWindow() const { return pan_; }
    // The visible part of the picture, in its pixels.
    QRectF visiblePart() const;
    // Moves the shown part of the picture so that this pixel of it is in the middle.
    void panTo(const QPointF& picturePixel);

    // The mouse pointer over the view (pointer.h) and the stored custom pointer.
    int mousePointer() const { return pointer_; }
    void setMousePointer(int style);
    void setMouseIcon(const QCursor& cursor);

signals:
    // Mouse input in the view's twips.
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF twips);
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF twips);
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF twips);
    void clicked();
    void doubleClicked();
    // The picture or the way it is shown changed.
    void displayChanged();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void changed();
    void setAllRectsToPicture();
    void updateScrollBars();
    QPointF scrollOffset() const;
    // The parts of the painting: where the picture's visible part goes, in view pixels, and
    // which of its held pixels it takes; false when nothing is visible.
    bool paintGeometry(QRectF* target, QRectF* heldPart, QRectF* clip) const;
    QPointF twipsOf(const QPointF& pixels) const;

    ImageBuffer buffer_;
    QRectF dst_, dstClip_, src_, srcClip_;
    bool autoRects_ = false;
    bool autoRepaint_ = true;
    bool scrolling_ = false;
    int pointer_ = 0;
    std::optional<QCursor> customPointer_;
    QPointer<PanWindow> pan_;
    bool pressedInside_ = false;
    // The held pixels scaled for the last painting.
    struct Scaled {
        QRect part;
        QSize size;
        QImage image;
    };
    mutable Scaled scaled_;
};

} // namespace lmv::imaging
