/*
 * Builds the panel's child widgets, lays them out and paints the frame lines by hand. A resize
 * leads to layOut, which works out the display area from the panel's size, keeps it in area_ and
 * moves the text boxes and page view to it. Text box 1 exists from the start; box 0 and the page
 * view are made when first asked for and take area_ as their place. The static helpers convert
 * between twips and pixels, for layOut and for callers that place viewers themselves.
 */
#include "controls/mediora/previewpanel.h"

#include "controls/mediora/mediaicons.h"
#include "controls/mediora/texthead.h"
#include "platform/olex/variant.h"
#include "platform/richtext/filehead.h"
#include "platform/ui/twips.h"

#include <QFile>
#include <QPainter>
#include <QScrollBar>
#include <QStringDecoder>

namespace lmv::mediora {

namespace {

// The system colours of the frame: the 3-D light and the button shadow.
constexpr quint32 kLightColour = 0x80000016;
// The high bit marks an index into the system colours, not a colour; oleColor resolves it against
// the palette at paint time, so the frame follows a changed palette.
constexpr quint32 kShadowColour = 0x80000010;

// A text view reached with Tab shows the caret, which the arrow keys move through the text
// (scrolling it) and with Shift select: it shows that it has the keys, and uses them.
void showsCaret(QTextEdit* view) {
    view->setTextInteractionFlags(view->textInteractionFlags() | Qt::TextSelectableByKeyboard);
}

} // namespace

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent) {
    fitToCaption();
}

void CaptionLabel::setCaption(const QString& text) {
    setText(text);
    fitToCaption();
}

void CaptionLabel::fitToCaption() {
    // The label takes the exact extent of its text in the current font; DataDisp centres it by
    // that width.
    const QFontMetrics fm(font());
    resize(fm.horizontalAdvance(text()), fm.height());
}

void CaptionLabel::changeEvent(QEvent* e) {
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        fitToCaption();
}

Canvas::Canvas(QWidget* parent) : QWidget(parent) {}

void Canvas::clear() {
    drawing_ = QImage();
    update();
}

void Canvas::draw(const QImage& picture, const QSize& size) {
    drawing_ = picture.size() == size
                   ? picture
                   : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    repaint(); // the canvas is refreshed at once
}

void Canvas::paintEvent(QPaintEvent*) {
    if (drawing_.isNull())
        return;
    QPainter p(this);
    p.drawImage(0, 0, drawing_);
}

FixedPicture::FixedPicture(QWidget* parent, QImage picture)
    : QWidget(parent), picture_(std::move(picture)) {}

void FixedPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A widget 34 pixels wide leaves 1 on each side of a 32 pixel picture; in one of 30 the offset
    // is -1 and both sides are cut.
    p.drawImage((width() - picture_.width()) / 2, (height() - picture_.height()) / 2, picture_);
}

TextBox::TextBox(QWidget* parent, bool scrollBars) : KeepsKeys<QTextEdit>(parent) {
    setReadOnly(true);
    // Follows setReadOnly, which sets the interaction flags anew and would drop the added one.
    showsCaret(this);
    const Qt::ScrollBarPolicy policy = scrollBars ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    setHorizontalScrollBarPolicy(policy);
    setVerticalScrollBarPolicy(policy);
    if (!scrollBars)
        setLineWrapMode(QTextEdit::WidgetWidth);
}

HtmlView::HtmlView(QWidget* parent) : KeepsKeys<QTextBrowser>(parent) {
    setOpenExternalLinks(false);
    showsCaret(this);
}

void HtmlView::navigate(const QString& path) {
    const QUrl url = QUrl::fromLocalFile(path);
    // Setting the address it already has would not read the file again, and hideViewers may have
    // emptied the document since; reload brings the page back.
    if (source() == url)
        reload();
    else
        setSource(url, QTextDocument::HtmlResource); // whatever the name says
}

QVariant HtmlView::loadResource(int type, const QUrl& name) {
    // Relative names are resolved against the page's address, so a picture beside the page is
    // found, while one on a web server ends in the refusal below.
    const QUrl url = source().resolved(name);
    if (!url.isLocalFile())
        return {}; // nothing from the network
    if (type != QTextDocument::HtmlResource)
        return QTextBrowser::loadResource(type, url);
    // The page itself: its beginning, when it is long.
    const std::optional<richtext::FileHead> head =
        richtext::readFileHead(url.toLocalFile(), kPageHeadBytes);
    if (!head)
        return {};
    // A decoder that keeps its state leaves out a character that the cut cuts in two.
    QStringDecoder decoder = QStringDecoder::decoderForHtml(head->bytes);
    QString page = decoder.decode(head->bytes);
    if (head->cut)
        page += QStringLiteral("<p>") + textGoesOnNote().toHtmlEscaped() + QStringLiteral("</p>");
    return page;
}

// The frame lines get their pen and colour here but no ends, which stay zero until layOut runs.
PreviewPanel::PreviewPanel(QWidget* parent)
    : ControlSurface(parent), leadData(new imaging::ImageView(this)), picCur(new Canvas(this)),
      picInd(new QFrame(this)), picData(new QWidget(this)),
      LineBottom{{}, kFramePen, kShadowColour}, LineRight{{}, kFramePen, kShadowColour},
      LineSepWhite{{}, kSeparatorPen, kLightColour}, LineSepBlack{{}, kSeparatorPen, kShadowColour},
      LineLeft{{}, kFramePen, kLightColour}, LineTop{{}, kFramePen, kLightColour},
      imgIconOther(new FixedPicture(this, mediaIcon(MediaIcon::Other))),
      imgIconVideo(new FixedPicture(this, mediaIcon(MediaIcon::Video))),
      imgIconWave(new FixedPicture(this, mediaIcon(MediaIcon::Wave))),
      imgIconMidi(new FixedPicture(this, mediaIcon(MediaIcon::Midi))),
      lblFileName(new CaptionLabel(this)) {
    // Made here and not on demand, because layOut places this box first and takes area_ from it.
    rtfData_[1] = new TextBox(this, true);
    rtfData_[1]->stackUnder(picData);
    setTabOrder(leadData, rtfData_[1]);
    leadData->setObjectName(QStringLiteral("leadData"));
    picCur->setObjectName(QStringLiteral("picCur"));
    picInd->setObjectName(QStringLiteral("picInd"));
    rtfData_[1]->setObjectName(QStringLiteral("rtfData(1)"));
    picData->setObjectName(QStringLiteral("picData"));
    imgIconOther->setObjectName(QStringLiteral("imgIconOther"));
    imgIconVideo->setObjectName(QStringLiteral("imgIconVideo"));
    imgIconWave->setObjectName(QStringLiteral("imgIconWave"));
    imgIconMidi->setObjectName(QStringLiteral("imgIconMidi"));
    lblFileName->setObjectName(QStringLiteral("lblFileName"));

    // A picture takes no key (the mouse scrolls one shown at its own size): the image view
    // is no stop of the Tab order, where it would show nothing of having the keys.
    leadData->setFocusPolicy(Qt::NoFocus);
    // Until the first display the image view takes no room.
    leadData->resize(0, 0);
    place(picCur, 0, 0, kCanvasSide, kCanvasSide);
    picInd->setFrameStyle(QFrame::Box | QFrame::Plain);
    picInd->setAutoFillBackground(true);
    place(picInd, 0, 0, kLampSide, kLampSide);
    picInd->hide();
    picData->hide();
    for (FixedPicture* icon : {imgIconOther, imgIconVideo, imgIconWave, imgIconMidi})
        place(icon, 0, 0, kIconSide, kIconSide);
    picInd->raise(); // the lamp stays over a long name
}

HtmlView* PreviewPanel::webData() {
    if (!webData_) {
        webData_ = new HtmlView(this);
        webData_->setObjectName(QStringLiteral("webData"));
        placeInArea(webData_, picCur);
        setTabOrder(leadData, webData_);
    }
    return webData_;
}

TextBox* PreviewPanel::rtfData(int index) {
    // An index other than 0 means box 1, which the constructor made, so the creation below
    // concerns box 0, the one without scroll bars.
    TextBox*& box = rtfData_[index ? 1 : 0];
    if (!box) {
        box = new TextBox(this, false);
        box->setObjectName(QStringLiteral("rtfData(0)"));
        placeInArea(box, rtfData_[1]);
        // The box follows the page view in the Tab order if that view exists, else the image view.
        setTabOrder(webData_ ? static_cast<QWidget*>(webData_) : leadData, box);
        if (textBoxMade)
            textBoxMade(box);
    }
    return box;
}

void PreviewPanel::placeInArea(QWidget* w, QWidget* below) {
    // area_ comes from the last layout, so a view made late fits without waiting for a resize.
    w->setGeometry(area_);
    w->stackUnder(below);
    w->show(); // shown as the panel's own controls are, until a display hides it
}

double PreviewPanel::areaWidth() const {
    return ui::pixelsToTwipsX(area_.width());
}

double PreviewPanel::areaHeight() const {
    return ui::pixelsToTwipsY(area_.height());
}

void PreviewPanel::place(QWidget* w, double left, double top, double width, double height) {
    // A width or height that came out negative, as it can in a very small panel, becomes 0.
    w->setGeometry(ui::twipsToPixelsX(left), ui::twipsToPixelsY(top),
                   std::max(0, ui::twipsToPixelsX(width)), std::max(0, ui::twipsToPixelsY(height)));
}

void PreviewPanel::setLeft(QWidget* w, double left) {
    w->move(ui::twipsToPixelsX(left), w->y());
}

double PreviewPanel::widthOf(const QWidget* w) {
    return ui::pixelsToTwipsX(w->width());
}

double PreviewPanel::heightOf(const QWidget* w) {
    return ui::pixelsToTwipsY(w->height());
}

double PreviewPanel::leftOf(const QWidget* w) {
    return ui::pixelsToTwipsX(w->x());
}

double PreviewPanel::topOf(const QWidget* w) {
    return ui::pixelsToTwipsY(w->y());
}

// Goes to pixels and back, giving the length a widget would really have: with 15 twips to a pixel,
// 1500 stays 1500, while 1507 comes back as a multiple of 15.
double PreviewPanel::heldLength(double twips, bool vertical) {
    return vertical ? ui::pixelsToTwipsY(ui::twipsToPixelsY(twips))
                    : ui::pixelsToTwipsX(ui::twipsToPixelsX(twips));
}

void PreviewPanel::layOut() {
    const PanelLayout l = panelLayout(widthOf(this), heightOf(this), heightOf(lblFileName),
                                      FullSize, ui::twipsPerPixelX(), ui::twipsPerPixelY());
    LineTop.ends = l.lineTop;
    LineLeft.ends = l.lineLeft;
    LineRight.ends = l.lineRight;
    LineBottom.ends = l.lineBottom;
    LineSepWhite.ends = l.lineSepWhite;
    LineSepBlack.ends = l.lineSepBlack;
    place(rtfData_[1], l.area.x(), l.area.y(), l.area.width(), l.area.height());
    // Read back in pixels, so the other views get exactly this rounding and do not differ from the
    // box by a pixel.
    area_ = rtfData_[1]->geometry();
    for (QWidget* w : {static_cast<QWidget*>(rtfData_[0]), static_cast<QWidget*>(webData_)})
        if (w)
            w->setGeometry(area_);
    // The left edge is kept: DataDisp sets it from the label's width when a file is displayed.
    lblFileName->move(lblFileName->x(), ui::twipsToPixelsY(l.labelTop));
    place(picInd, l.lamp.x(), l.lamp.y(), kLampSide, kLampSide);
    for (Line* line : {&LineTop, &LineLeft, &LineRight, &LineBottom, &LineSepWhite, &LineSepBlack})
        line->visible = l.frameShown;
    lblFileName->setVisible(l.frameShown);
    update();
}

void PreviewPanel::resizeEvent(QResizeEvent* e) {
    ControlSurface::resizeEvent(e);
    layOut();
}

void PreviewPanel::paintEvent(QPaintEvent* e) {
    ControlSurface::paintEvent(e);
    QPainter p(this);
    const QPalette& palette = this->palette();
    const double kx = ui::twipsPerPixelX(), ky = ui::twipsPerPixelY();
    // Where lines meet, the later one covers the earlier, so left and top win the corners. The
    // ends are held in twips: with 15 to a pixel, 1500 is drawn at 100.
    for (const Line* line :
         {&LineBottom, &LineRight, &LineSepWhite, &LineSepBlack, &LineLeft, &LineTop}) {
        if (!line->visible)
            continue;
        p.setPen(
            QPen(olex::oleColor(line->colour, palette), line->pen, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QLineF(line->ends.x1() / kx, line->ends.y1() / ky, line->ends.x2() / kx,
                          line->ends.y2() / ky));
    }
}

void PreviewPanel::sinkFrame() {
    // The separator lines serve as the store of the two colours, so they must keep their own, one
    // dark and one light. Dark at left and top with light at right and bottom looks pressed in.
    LineLeft.colour = LineTop.colour = LineSepBlack.colour;
    LineRight.colour = LineBottom.colour = LineSepWhite.colour;
    update();
}

void PreviewPanel::raiseFrame() {
    // Light at left and top, dark at right and bottom: the colours the constructor gave the frame.
    LineLeft.colour = LineTop.colour = LineSepWhite.colour;
    LineRight.colour = LineBottom.colour = LineSepBlack.colour;
    update();
}

void PreviewPanel::showLamp(quint32 oleColour) {
    QPalette p = picInd->palette();
    p.setColor(QPalette::Window, olex::oleColor(oleColour, palette()));
    picInd->setPalette(p);
    picInd->show();
    picInd->repaint(); // seen while the work goes on
}

void PreviewPanel::hideLamp() {
    picInd->hide();
}

} // namespace lmv::mediora
