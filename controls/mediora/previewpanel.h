#pragma once
// The preview panel's surface and its inner controls, under the names the panel gives them:
// the image view leadData, the HTML view webData, the icon canvas picCur, the busy lamp
// picInd, the two text boxes rtfData(0) (no scroll bars) and rtfData(1) (both), the hidden
// picture box picData, the icons of media files, the frame lines and the name label. The
// layout (run whenever the panel's size or FullSize changes) places what it places; the
// display places the rest. Positions are in twips, through the helpers below.

#include "controls/common/surface.h"
#include "controls/mediora/geometry.h"
#include "platform/imaging/imageview.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTextBrowser>
#include <QTextEdit>
#include <array>
#include <functional>

namespace lmv::mediora {

// A label that sizes itself to its caption in its font.
class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    explicit CaptionLabel(QWidget* parent);
    void setCaption(const QString& text);

protected:
    void changeEvent(QEvent* e) override;

private:
    void fitToCaption();
};

// A picture box that keeps what is drawn on it and repaints it after being covered.
class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent);
    void clear();
    // Draws the picture at the top-left corner at the given size in pixels.
    void draw(const QImage& picture, const QSize& size);
    const QImage& drawing() const { return drawing_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage drawing_;
};

// An image control that shows one fixed picture.
class FixedPicture : public QWidget {
    Q_OBJECT
public:
    FixedPicture(QWidget* parent, QImage picture);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage picture_;
};

// A widget whose key presses stay in it: the keys it has no use for go to no other control.
template <class W> class KeepsKeys : public W {
public:
    using W::W;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        W::keyPressEvent(e);
        e->accept();
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        W::keyReleaseEvent(e);
        e->accept();
    }
};

// A read-only text box.
class TextBox : public KeepsKeys<QTextEdit> {
public:
    TextBox(QWidget* parent, bool scrollBars);
};

// The HTML view: pages and what they refer to come from local files only, and no script
// runs.
class HtmlView : public KeepsKeys<QTextBrowser> {
public:
    explicit HtmlView(QWidget* parent);
    // Shows the page of a local file, again when it is the page already shown.
    void navigate(const QString& path);
    QVariant loadResource(int type, const QUrl& name) override;
};

// A line drawn on the surface: its ends in twips, its pen in pixels, an OLE colour.
struct Line {
    QLineF ends;
    int pen = 1;
    quint32 colour = 0;
    bool visible = true;
};

class PreviewPanel : public ctl::ControlSurface {
    Q_OBJECT
public:
    explicit PreviewPanel(QWidget* parent = nullptr);

    imaging::ImageView* leadData;
    Canvas* picCur;
    QFrame* picInd;
    QWidget* picData;
    // The HTML view and the text box rtfData(0) are made the first time a display needs them
    // (until then the text box rtfData(1), made with the panel in the same place above them,
    // covers them both): a panel that only ever shows pictures, as a thumbnail does, does
    // without them. Made, each takes the place in the panel and among its siblings that it
    // would have had from the start.
    HtmlView* webData();
    TextBox* rtfData(int index);
    // The view or box if it was made, else nothing.
    HtmlView* madeWebData() const { return webData_; }
    TextBox* madeRtfData(int index) const { return rtfData_[index ? 1 : 0]; }
    // Called with each inner control as it is made later, for the relays of its events.
    std::function<void(TextBox*)> textBoxMade;
    // The display area as laid out (where the text boxes and the HTML view go), in twips.
    double areaWidth() const;
    double areaHeight() const;
    Line LineBottom, LineRight, LineSepWhite, LineSepBlack, LineLeft, LineTop;
    FixedPicture* imgIconOther;
    FixedPicture* imgIconVideo;
    FixedPicture* imgIconWave;
    FixedPicture* imgIconMidi;
    CaptionLabel* lblFileName;
    // True: no frame, no name label, no margin; the display area is the whole panel.
    bool FullSize = false;

    // The layout (the user control's Resize).
    void layOut();
    // The frame sinks while a mouse button is held on the panel, and rises again.
    void sinkFrame();
    void raiseFrame();
    // The lamp in an OLE colour, or hidden.
    void showLamp(quint32 oleColour);
    void hideLamp();

    // Twips geometry of the panel's children.
    static void place(QWidget* w, double left, double top, double width, double height);
    static void setLeft(QWidget* w, double left);
    static double widthOf(const QWidget* w);
    static double heightOf(const QWidget* w);
    static double leftOf(const QWidget* w);
    static double topOf(const QWidget* w);
    // What a control of the panel holds after a length is assigned to it (whole pixels).
    static double heldLength(double twips, bool vertical);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    // A control made later, placed in the display area just under what was made after it.
    void placeInArea(QWidget* w, QWidget* below);
    HtmlView* webData_ = nullptr;
    std::array<TextBox*, 2> rtfData_{};
    QRect area_; // pixels
};

} // namespace lmv::mediora
