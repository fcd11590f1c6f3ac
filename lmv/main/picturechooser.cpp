/*
 * Lays out a frameless dialog of picture buttons and turns a click into a result code. The
 * constructor makes the frame and client area; derived choosers then add buttons, which addButton
 * places by column and row and links into the tab order. Each click handler stores its code before
 * closing the dialog, so the code is ready when exec() returns.
 */
#include "lmv/main/picturechooser.h"

#include "lmv/widgets/drawnicons.h"
#include "platform/ui/enterpress.h"
#include "platform/ui/twips.h"

#include <QCursor>
#include <QFrame>
#include <QKeyEvent>
#include <QToolButton>

namespace lmv {

namespace {
// The pitch is 15 twips less than the height, so neighbouring rows overlap: row 0 covers 0 to 495
// and row 1 starts at 480.
constexpr int kRowPitch = 480;
constexpr int kButtonHeight = 495;
constexpr int kBorder = 2; // pixels of the raised frame around the client area
constexpr double kCaptionPoints = 8;
} // namespace

PictureChooser::PictureChooser(const QString& name, int widthTwips, int heightTwips,
                               int pictureSize)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint), pictureSize_(pictureSize) {
    setObjectName(name);
    const QSize client(ui::twipsToPixelsX(widthTwips), ui::twipsToPixelsY(heightTwips));
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(kBorder);
    // The border is added on both sides, so a client 100 pixels wide gets a frame of 104 and keeps
    // its full size.
    frame->setGeometry(0, 0, client.width() + 2 * kBorder, client.height() + 2 * kBorder);
    client_ = new QWidget(frame);
    client_->setGeometry(kBorder, kBorder, client.width(), client.height());
    setFixedSize(frame->size());
    move(QCursor::pos());
}

void PictureChooser::keyPressEvent(QKeyEvent* event) {
    // Keys that press no button go on to QDialog, where Escape still rejects the dialog.
    if (!ui::PressFocusedButton(this, event))
        QDialog::keyPressEvent(event);
}

void PictureChooser::showEvent(QShowEvent* event) {
    // The style draws the focus mark only in a window whose focus the keyboard moved.
    setAttribute(Qt::WA_KeyboardFocusChange);
    QDialog::showEvent(event);
}

QToolButton* PictureChooser::addCancel(int leftTwips, int widthTwips, int row) {
    // The -1 is just the button's Index property; the click handler reports 99.
    QToolButton* b = addButton(QStringLiteral("cmdCancel"), -1, QStringLiteral("Cancel"),
                               ChooserCancelIcon(), leftTwips, widthTwips, row);
    connect(b, &QToolButton::clicked, this, [this] {
        result_ = 99;
        reject();
    });
    b->setFocus();
    return b;
}

QToolButton* PictureChooser::addChoice(const QString& name, int index, const QString& caption,
                                       const QIcon& picture, int leftTwips, int widthTwips,
                                       int row) {
    QToolButton* b = addButton(name, index, caption, picture, leftTwips, widthTwips, row);
    connect(b, &QToolButton::clicked, this, [this, index] {
        // Stored as qint16, so an index must fit that range, and should not be 99, which stands
        // for no choice.
        result_ = static_cast<qint16>(index);
        accept();
    });
    return b;
}

QToolButton* PictureChooser::addButton(const QString& name, int index, const QString& caption,
                                       const QIcon& picture, int leftTwips, int widthTwips,
                                       int row) {
    auto* b = new QToolButton(client_);
    b->setObjectName(name);
    // Choices in one chooser can share an object name; this property tells them apart.
    b->setProperty("Index", index);
    b->setText(caption);
    b->setIcon(picture);
    b->setIconSize(QSize(pictureSize_, pictureSize_));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setFocusPolicy(Qt::StrongFocus);
    // The small type of a picture button: the longest caption fits its column.
    QFont f = b->font();
    f.setPointSizeF(kCaptionPoints);
    b->setFont(f);
    b->setGeometry(ui::twipsToPixelsX(leftTwips), ui::twipsToPixelsY(row * kRowPitch),
                   ui::twipsToPixelsX(widthTwips), ui::twipsToPixelsY(kButtonHeight));
    // The first button has no predecessor to follow in the tab order.
    if (last_)
        setTabOrder(last_, b);
    last_ = b;
    return b;
}

} // namespace lmv
