// The conversion tool's controls: the drop area with the image control on the left, the
// parameter panel on the right, the status bar below.
#include "lmv/windows/formplace.h"
#include "lmv/windows/frmGraphicFormat.h"
#include "lmv/windows/graphicconvert.h"
#include "lmv/windows/steparrows.h"
#include "platform/imaging/imageview.h"
#include "platform/ui/twips.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace lmv {

namespace {

// Hands the widget back with its own type, so creating, naming and assigning it fit in one
// expression.
template <class W> W* named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QPushButton* button(const QString& text, const char* name, const QString& toolTip,
                    QWidget* parent) {
    auto* b = named(new QPushButton(text, parent), name);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a number box
    // could then press one.
    b->setAutoDefault(false);
    b->setToolTip(toolTip);
    return b;
}

QLineEdit* numberBox(const char* name, const QString& toolTip, QWidget* parent) {
    auto* box = named(new QLineEdit(parent), name);
    box->setAlignment(Qt::AlignRight);
    // Sizes are given in twips, 1440 to the inch, so they follow the screen's resolution: 700
    // twips are about 47 pixels at 96 dpi.
    box->setFixedWidth(ui::twipsToPixelsX(700));
    box->setToolTip(toolTip);
    return box;
}

StepArrows* arrows(const char* name, const QString& toolTip, QLineEdit* buddy, QWidget* parent) {
    auto* a = named(new StepArrows(parent), name);
    // The height comes from the field beside it, so that field must exist before its arrows are
    // made.
    a->setFixedSize(ui::twipsToPixelsX(255), buddy->sizeHint().height());
    a->setToolTip(toolTip);
    return a;
}

constexpr int kPanelWidthTwips = 3300; // the parameter panel's column

} // namespace

// Creates the controls that the public pointers name; until it has run they are null. It connects
// nothing and leaves the settings unread, so the values appear only with ParameterLoad().
void frmGraphicFormat::build() {
    picDrop = named(new QFrame(this), "picDrop");
    // picDrop is declared as a plain QWidget, so the frame calls need the cast; the object made
    // above is a QFrame.
    static_cast<QFrame*>(picDrop)->setFrameShape(QFrame::StyledPanel);
    // Without this no drag events would reach picDrop, and the event filter installed on it would
    // see no files.
    picDrop->setAcceptDrops(true);
    picDrop->setMinimumSize(ui::twipsToPixelsX(3000), ui::twipsToPixelsY(3000));
    auto* dropLayout = new QVBoxLayout(picDrop);
    dropLayout->setContentsMargins(1, 1, 1, 1);
    LEAD1 = named(new imaging::ImageView(picDrop), "LEAD1");
    LEAD1->setAutoRects(true);
    LEAD1->setScrolling(true);
    // Stays hidden until there is a picture to load, as hidden widgets take no room in the layout.
    // The note below shares the area in the same way, so whichever of the two is visible fills it.
    LEAD1->hide();
    dropLayout->addWidget(LEAD1);
    lblPreviewNote =
        named(new QLabel(QStringLiteral("画像が大きすぎてプレビューを表示できません。"), picDrop),
              "lblPreviewNote");
    lblPreviewNote->setAlignment(Qt::AlignCenter);
    lblPreviewNote->setWordWrap(true);
    lblPreviewNote->hide();
    dropLayout->addWidget(lblPreviewNote);

    // The parameter panel is one column; on a screen too short for it (large fonts, a scaled
    // screen) its second half stands beside the first, so that every control stays in view.
    picPanelCtl = named(new QWidget(this), "picPanelCtl");
    // A width for one column; it is widened at the end if the panel is split in two.
    picPanelCtl->setFixedWidth(ui::twipsToPixelsX(kPanelWidthTwips));
    auto* columns = new QBoxLayout(QBoxLayout::TopToBottom, picPanelCtl);
    columns->setContentsMargins(4, 0, 0, 0);
    auto* panel = new QVBoxLayout;
    panel->setContentsMargins(0, 0, 0, 0);
    columns->addLayout(panel);

    panel->addWidget(new QLabel(QStringLiteral("出力先フォルダ："), picPanelCtl));
    lblOutDirectory = named(new QLabel(picPanelCtl), "lblOutDirectory");
    lblOutDirectory->setFrameShape(QFrame::StyledPanel);
    lblOutDirectory->setFrameShadow(QFrame::Sunken);
    // A long folder path wraps inside the narrow panel instead of being cut off; the tool tip
    // carries it as well.
    lblOutDirectory->setWordWrap(true);
    lblOutDirectory->setMinimumHeight(ui::twipsToPixelsY(480));
    lblOutDirectory->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    panel->addWidget(lblOutDirectory);
    cmdOutdirectoryChange =
        button(QStringLiteral("変更..."), "cmdOutdirectoryChange", {}, picPanelCtl);
    auto* changeRow = new QHBoxLayout;
    changeRow->addStretch(1);
    changeRow->addWidget(cmdOutdirectoryChange);
    panel->addLayout(changeRow);

    auto* formatRow = new QHBoxLayout;
    formatRow->addWidget(new QLabel(QStringLiteral("出力形式："), picPanelCtl));
    cboFormat = named(new QComboBox(picPanelCtl), "cboFormat");
    cboFormat->addItems(GraphicFormats());
    // addItems() on an empty combo box selects the first entry. Clearing that leaves the choice to
    // ParameterLoad(), and nothing is connected yet that could store it.
    cboFormat->setCurrentIndex(-1);
    cboFormat->setToolTip(QStringLiteral("画像フォーマットを設定"));
    formatRow->addWidget(cboFormat, 1);
    panel->addLayout(formatRow);

    frameQuality = named(new QGroupBox(QStringLiteral("Quality"), picPanelCtl), "frameQuality");
    auto* qualityRow = new QHBoxLayout(frameQuality);
    txtQ[0] = named(new QLabel(QStringLiteral("画質\n優先"), frameQuality), "txtQ(0)");
    sldQuality = named(new QSlider(Qt::Horizontal, frameQuality), "sldQuality");
    // The low end is labelled for picture quality and the high end for compression, so a smaller
    // number means a better picture; the reset value 30 lies near the quality end. The slider
    // holds any value set on it within this range.
    sldQuality->setRange(2, 255);
    sldQuality->setToolTip(QStringLiteral("JPEG形式の圧縮率を設定"));
    txtQ[1] = named(new QLabel(QStringLiteral("圧縮\n優先"), frameQuality), "txtQ(1)");
    qualityRow->addWidget(txtQ[0]);
    qualityRow->addWidget(sldQuality, 1);
    qualityRow->addWidget(txtQ[1]);
    panel->addWidget(frameQuality);

    // panel is about to be pointed at the second column, but the first is needed again at the end
    // for its alignment.
    QLayout* const firstColumn = panel;
    panel = new QVBoxLayout;
    panel->setContentsMargins(0, 0, 0, 0);
    // The stretch gives the second column the spare height, which the stretch inside it uses to
    // push the last buttons down.
    columns->addLayout(panel, 1);

    const QString sizeTip = QStringLiteral("画像の大きさを設定");
    auto* sizeFrame = new QGroupBox(QStringLiteral("Size"), picPanelCtl);
    auto* sizeRow = new QHBoxLayout(sizeFrame);
    sizeRow->addWidget(new QLabel(QStringLiteral("比率"), sizeFrame));
    txtSize = numberBox("txtSize", sizeTip, sizeFrame);
    udSize = arrows("udSize", sizeTip, txtSize, sizeFrame);
    sizeRow->addWidget(txtSize);
    sizeRow->addWidget(udSize);
    sizeRow->addWidget(new QLabel(QStringLiteral("%"), sizeFrame));
    sizeRow->addStretch(1);
    panel->addWidget(sizeFrame);

    auto* rotateRow = new QHBoxLayout;
    rotateRow->addWidget(new QLabel(QStringLiteral("回転："), picPanelCtl));
    cboRotate = named(new QComboBox(picPanelCtl), "cboRotate");
    // The position of each entry is what cboRotate_Click() stores, so a change in this order
    // changes the meaning of saved settings.
    cboRotate->addItems(GraphicRotations());
    cboRotate->setCurrentIndex(-1);
    rotateRow->addWidget(cboRotate, 1);
    panel->addLayout(rotateRow);

    const QString saturationTip = QStringLiteral("画像の彩度を設定");
    const QString contrastTip = QStringLiteral("画像のコントラストを設定");
    auto* effect = new QGroupBox(QStringLiteral("Effect"), picPanelCtl);
    auto* grid = new QGridLayout(effect);
    txtSaturationLevel = numberBox("txtSaturationLevel", saturationTip, effect);
    udSaturation = arrows("udSaturation", saturationTip, txtSaturationLevel, effect);
    txtContrastLevel = numberBox("txtContrastLevel", contrastTip, effect);
    udContrastLevel = arrows("udContrastLevel", contrastTip, txtContrastLevel, effect);
    grid->addWidget(new QLabel(QStringLiteral("彩度："), effect), 0, 0);
    grid->addWidget(txtSaturationLevel, 0, 1);
    grid->addWidget(udSaturation, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("%"), effect), 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("コントラスト："), effect), 1, 0);
    grid->addWidget(txtContrastLevel, 1, 1);
    grid->addWidget(udContrastLevel, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("%"), effect), 1, 3);
    // Column 4 holds nothing; it takes up the spare width, so the fields and arrows stay together
    // on the left.
    grid->setColumnStretch(4, 1);
    panel->addWidget(effect);

    cmdInit = button(QStringLiteral("パラメータ初期化"), "cmdInit",
                     QStringLiteral("パラメータを初期化します"), picPanelCtl);
    cmdFormatChange = button(QStringLiteral("出力実行"), "cmdFormatChange",
                             QStringLiteral("出力先フォルダにファイルを出力します"), picPanelCtl);
    cmdOk = button(QStringLiteral("閉じる"), "cmdOk", QStringLiteral("この画面を閉じます"),
                   picPanelCtl);
    panel->addWidget(cmdInit);
    // Keeps the output and close buttons at the bottom, apart from the reset button above.
    panel->addStretch(1);
    panel->addWidget(cmdFormatChange);
    panel->addWidget(cmdOk);

    // The keyboard starts on the panel's first control, where its focus can be seen; the
    // preview, first in the window, is reached after the panel's last button.
    cmdOutdirectoryChange->setFocus();

    stbGraphic = named(new QLabel(this), "stbGraphic");
    stbGraphic->setFrameShape(QFrame::StyledPanel);
    stbGraphic->setFrameShadow(QFrame::Sunken);

    // picDrop takes the width the parameter panel leaves; the image control fills it.
    auto* top = new QHBoxLayout;
    top->addWidget(picDrop, 1);
    top->addWidget(picPanelCtl);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 2);
    layout->setSpacing(4);
    // Extra height goes to the picture and the panel; the status line keeps its own height.
    layout->addLayout(top, 1);
    layout->addWidget(stbGraphic);

    // Measured only now, since the minimum height is complete once every control is in the
    // layouts. It is compared with the room the owner's screen offers.
    if (minimumSizeHint().height() > ClientRoom(parentWidget()).height()) {
        columns->setDirection(QBoxLayout::LeftToRight);
        // Beside the taller column the first would otherwise be spread over the full height; this
        // keeps its controls together at the top.
        columns->setAlignment(firstColumn, Qt::AlignTop);
        // Matches the stretch of 1 that the second column got when it was added, so the two share
        // the width equally.
        columns->setStretch(0, 1);
        // Room for two columns and the gap between them: at 96 dpi 3300 twips are 220 pixels, so
        // with a spacing of 6 the panel is 446 wide.
        picPanelCtl->setFixedWidth(2 * ui::twipsToPixelsX(kPanelWidthTwips) + columns->spacing());
    }
}

} // namespace lmv
