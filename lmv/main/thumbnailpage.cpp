#include "lmv/main/thumbnailpage.h"

#include "lmv/main/commandtable.h"
#include "lmv/main/drawnicons.h"
#include "lmv/main/framelayout.h"
#include "lmv/main/mainwindowapi.h"
#include "lmv/services/inidata.h"
#include "lmv/widgets/formparts.h"
#include "lmv/widgets/twplace.h"
#include "lmv/widgets/updown.h"
#include "platform/ui/toolbarkeys.h"
#include "platform/ui/twips.h"

#include <QAction>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolBar>

namespace lmv {

ThumbnailPage::ThumbnailPage(MainWindowApi& main, const CommandTable& commands, QWidget* parent)
    : QWidget(parent), main_(main) {
    setObjectName(QStringLiteral("picPanelView1"));
    modeIcons_ = {ToolIcon(QStringLiteral("btnThumbnailMode"), 1),
                  ToolIcon(QStringLiteral("btnThumbnailMode"), 2)};
    tlbMultiView = toolbar(this, QStringLiteral("tlbMultiView"));
    const int count = ui::twipsToPixelsX(1000);
    const int size = ui::twipsToPixelsX(900);
    using Sep = CommandTable::Separator;
    using Room = CommandTable::Placeholder;
    // positions 15 to 17: what a click on a thumbnail does
    commands.fillToolbar(tlbMultiView,
                         {Cmd::ThumbnailMode, Sep{}, Room{"phTate", count}, Sep{},
                          Room{"phYoko", count}, Sep{}, Room{"phSizeTate", size}, Sep{},
                          Room{"phSizeYoko", size}, Sep{}, Cmd::CacheMode, Sep{}, Cmd::ForceCache,
                          Sep{}, Cmd::RunClickFulldisp, Cmd::RunClickExec, Cmd::RunClickStack});
    commands.action(Cmd::ThumbnailMode)->setIcon(modeIcons_[0]);
    tlbMultiView->resize(tlbMultiView->sizeHint());

    const auto field = [this](const char* name, const QString& toolTip) {
        auto* e = named(new QLineEdit(tlbMultiView), QString::fromLatin1(name));
        e->setToolTip(toolTip);
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    txtTate = field("txtTate", QStringLiteral("縦表示個数設定"));
    txtYoko = field("txtYoko", QStringLiteral("横表示個数設定"));
    txtSizeTate = field("txtSizeTate", QStringLiteral("サムネイル縦サイズ"));
    txtSizeYoko = field("txtSizeYoko", QStringLiteral("サムネイル横サイズ"));
    udTate = named(new UpDown(tlbMultiView), QStringLiteral("udTate"));
    udTate->setBuddy(txtTate, 1, 15);
    udYoko = named(new UpDown(tlbMultiView), QStringLiteral("udYoko"));
    udYoko->setBuddy(txtYoko, 1, 15);

    vsbMultiView = named(new QScrollBar(Qt::Vertical, this), QStringLiteral("vsbMultiView"));
    vsbMultiView->resize(vsbMultiView->sizeHint().width(), vsbMultiView->height());
    vsbMultiView->setMaximum(0);
    connect(vsbMultiView, &QScrollBar::valueChanged, this, &ThumbnailPage::vsbMultiView_Change);
    QWidget* cell = controlSite(this, QStringLiteral("mdrThumbnail0"));
    cell->resize(ui::twipsToPixelsX(2000), ui::twipsToPixelsY(1500));
    cell->setVisible(false);
    mdrThumbnail.push_back(cell);
}

void ThumbnailPage::scrollToTop(int entries) {
    ScrollLockFlg = true;
    vsbMultiView->setValue(0);
    ScrollLockFlg = false;
    vsbMultiView->setMaximum(entries);
}

void ThumbnailPage::showThumbnailMode() {
    const bool fixedSize = IniData.ThumbnailMode != 0;
    QAction* mode = ui::buttonByKey(tlbMultiView, QStringLiteral("btnThumbnailMode"));
    mode->setChecked(fixedSize);
    mode->setIcon(modeIcons_[fixedSize ? 1 : 0]);
    txtTate->setEnabled(!fixedSize);
    txtYoko->setEnabled(!fixedSize);
    txtSizeTate->setEnabled(fixedSize);
    txtSizeYoko->setEnabled(fixedSize);
}

void ThumbnailPage::applySettings() {
    const IniDataRecord& s = IniData;
    showThumbnailMode();
    txtTate->setText(QString::number(s.ThumbnailFixCountTate));
    txtYoko->setText(QString::number(s.ThumbnailFixCountYoko));
    txtSizeTate->setText(QString::number(s.ThumbnailHeight));
    txtSizeYoko->setText(QString::number(s.ThumbnailWidth));
    ui::buttonByKey(tlbMultiView, QStringLiteral("btnCacheMode"))->setChecked(s.CacheMode);
}

void ThumbnailPage::btnThumbnailMode_Click() {
    IniData.ThumbnailMode = static_cast<qint16>(~IniData.ThumbnailMode & 1);
    showThumbnailMode();
    ThumbnailSizeCheck();
    main_.mnuViewRefresh_Click();
    main_.Refresh();
}

void ThumbnailPage::btnCacheMode_Click() {
    IniData.CacheMode = ui::buttonByKey(tlbMultiView, QStringLiteral("btnCacheMode"))->isChecked();
}

// The thumbnail grid is built with its issue.
void ThumbnailPage::ThumbnailSizeCheck() {}
void ThumbnailPage::ThumbnailArrange() {}
void ThumbnailPage::ThumbnailDisp(int) {}
void ThumbnailPage::vsbMultiView_Change() {}

void ThumbnailPage::resizeEvent(QResizeEvent*) {
    picPanelView_Resize();
}

void ThumbnailPage::picPanelView_Resize() {
    if (isHidden())
        return;
    frame::MultiViewIn in;
    in.width = twX(width());
    in.height = twY(height());
    in.toolbarHeight = twY(tlbMultiView->height());
    in.placeholders = {buttonRect(tlbMultiView, QStringLiteral("phTate")),
                       buttonRect(tlbMultiView, QStringLiteral("phYoko")),
                       buttonRect(tlbMultiView, QStringLiteral("phSizeTate")),
                       buttonRect(tlbMultiView, QStringLiteral("phSizeYoko"))};
    in.upDownWidth = frame::UpDownWidth;
    in.scrollWidth = twX(vsbMultiView->width());
    const frame::MultiViewOut out = frame::arrangeMultiView(in);
    place(tlbMultiView, out.toolbar);
    place(txtTate, out.txtTate);
    place(udTate, out.udTate);
    place(txtYoko, out.txtYoko);
    place(udYoko, out.udYoko);
    place(txtSizeTate, out.txtSizeTate);
    place(txtSizeYoko, out.txtSizeYoko);
    place(vsbMultiView, out.scroll);
}

// The clipboard copy of a cell is built with the thumbnail grid.
void ThumbnailPage::CellClipCopy(int) {}

} // namespace lmv
