// The options dialog's controls and their placement: five pages over the tab strip, the OK
// and Cancel buttons beside it.
#include "lmv/services/foldraproxy.h"
#include "lmv/widgets/formcontrols.h"
#include "lmv/widgets/tabstrip.h"
#include "lmv/widgets/updown.h"
#include "lmv/windows/formplace.h"
#include "lmv/windows/frmOption.h"
#include "platform/olex/container.h"
#include "platform/ui/twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

// The window resources are built into the static library, which registers them on first use.
static void initWindowResources() {
    // Q_INIT_RESOURCE declares an external function and must not be used inside a namespace, which
    // is why this helper stands outside lmv.
    Q_INIT_RESOURCE(windows);
}

namespace lmv {

namespace {

// Returns the widget it was given, so that creating, naming and storing fit in one expression. The
// pointer keeps its own type W, and no cast is needed at the call.
template <class W> W* named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLabel* note(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    QFont f = label->font();
    // The size is relative to the label's inherited font, so notes follow the user's font setting:
    // 10 points become 9. The font is changed in a copy and set back, since font() gives read-only
    // access.
    f.setPointSizeF(f.pointSizeF() * 0.9);
    label->setFont(f);
    return label;
}

QLineEdit* numberBox(const char* name, QWidget* parent) {
    auto* box = named(new QLineEdit(parent), name);
    // Twips are 1/1440 inch, so 600 of them are 40 pixels at 96 dpi. The box itself limits
    // nothing; the dialog's change handlers check what is typed.
    box->setFixedWidth(ui::twipsToPixelsX(600));
    box->setAlignment(Qt::AlignRight);
    return box;
}

// The buddy box has to exist before this call, which reads its size and ties the arrows to it. The
// height comes from sizeHint() because the box has not been laid out yet and its actual height
// means nothing at this point.
UpDown* upDown(const char* name, QLineEdit* buddy, int min, int max, QWidget* parent) {
    auto* ud = named(new UpDown(parent), name);
    ud->setFixedSize(ui::twipsToPixelsX(255), buddy->sizeHint().height());
    ud->setBuddy(buddy, min, max);
    return ud;
}

QPushButton* button(const QString& text, const char* name, QWidget* parent,
                    const QString& toolTip = {}) {
    auto* b = named(new QPushButton(text, parent), name);
    b->setToolTip(toolTip);
    return b;
}

// At 96 dpi, with 15 twips to the pixel, the two heights come to 180 and 80 pixels.
constexpr int kTreeHeightTwips = 2700;    // the folder tree shown in the button's place
constexpr int kTreeMinHeightTwips = 1200; // the same on a short screen: a few rows

} // namespace

// Creates the widgets first and places them afterwards, because the strip's size depends on the
// finished pages and the two buttons are placed from the strip. Form_Load later derives the page
// rectangle and the dialog's fixed size from the geometry set here, so it can only run after this
// method.
void frmOption::build() {
    tabOption = named(new TabStrip(this), "tabOption");
    // The captions stand in the same order as the pages below. tabOption_Click pairs them by
    // position alone, so a new or moved tab needs the same change in both lists and in the size of
    // picBaseOption.
    const QStringList captions = {QStringLiteral("一般設定"), QStringLiteral("壁紙関連"),
                                  QStringLiteral("高度な設定"), QStringLiteral("カタログ"),
                                  QStringLiteral("表示関連")};
    for (const QString& caption : captions)
        tabOption->addTab(caption, QString(), QString());
    // The pages are children of the dialog and not of the strip, so Form_Load has to place and
    // raise them itself. Building the catalog page also sets cacheDirArea_, which the height
    // adjustment below relies on.
    picBaseOption = {buildGeneralPage(), buildWallpaperPage(), buildAdvancedPage(),
                     buildCatalogPage(), buildDisplayPage()};
    for (size_t i = 0; i < picBaseOption.size(); ++i)
        picBaseOption[i]->setObjectName(QStringLiteral("picBaseOption(%1)").arg(i));

    cmdOk = button(QStringLiteral("OK"), "cmdOk", this);
    cmdCancel = button(QStringLiteral("Cancel"), "cmdCancel", this);
    cmdOk->setDefault(true); // Enter is OK unless another button has the focus

    // Every page takes the tab strip's client area: the strip is made as large as the
    // largest page needs. On a screen too short for that (large fonts, a scaled screen) the
    // folder tree's place on the catalog page gives up the difference, down to a few rows,
    // so that the dialog with its frame fits the screen.
    const auto largestPage = [this] {
        // Starts from a minimum width and no height, and expandedTo takes the larger value in each
        // direction separately. With a minimum of 440 pixels, pages of 400 x 300 and 500 x 250
        // give 500 x 300, a size that no single page asked for.
        QSize page(ui::twipsToPixelsX(6600), 0);
        for (QWidget* p : picBaseOption)
            page = page.expandedTo(p->sizeHint());
        return page;
    };
    QSize page = largestPage();
    const QMargins insets = tabOption->clientInsets();
    const int margin = ui::twipsToPixelsX(120);
    // The two margins are the gap above the strip and the equal one that Form_Load leaves below
    // it. For example, a page of 500, insets of 30 and 5, margins of 8 and room for 520 give 551 -
    // 520, so 31 pixels are too many.
    const int over = page.height() + insets.top() + insets.bottom() + 2 * margin -
                     ClientRoom(parentWidget()).height();
    if (over > 0) {
        // maximumHeight() returns the fixed height given when the catalog page was built. With 180
        // pixels there and an excess of 31 the area becomes 149; an excess of 150 would leave 30,
        // so the minimum of 80 applies instead.
        cacheDirArea_->setFixedHeight(std::max(ui::twipsToPixelsY(kTreeMinHeightTwips),
                                               cacheDirArea_->maximumHeight() - over));
        // Measured again rather than reduced by the excess, because another page may now be the
        // highest.
        page = largestPage();
    }
    // Adding the insets to the page size here mirrors Form_Load, which takes them off again to get
    // the rectangle for the pages.
    tabOption->setGeometry(margin, margin, page.width() + insets.left() + insets.right(),
                           page.height() + insets.top() + insets.bottom());
    const QSize buttonSize(ui::twipsToPixelsX(1095), ui::twipsToPixelsY(375));
    // Level with the top of the pages, not with the tabs. Cancel follows below from this position,
    // and the dialog's width is taken from this button's right edge.
    cmdOk->setGeometry(tabOption->geometry().right() + margin, tabOption->y() + insets.top(),
                       buttonSize.width(), buttonSize.height());
    cmdCancel->setGeometry(cmdOk->x(), cmdOk->geometry().bottom() + margin / 2, buttonSize.width(),
                           buttonSize.height());
}

QWidget* frmOption::buildGeneralPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);

    auto* kanri = new QGroupBox(QStringLiteral("外部ファイル管理ソフト"), page);
    auto* kanriRow = new QHBoxLayout(kanri);
    txtFileKanriAp = named(new QLineEdit(kanri), "txtFileKanriAp");
    // The index ties the button to its field: cmdSansho_Click writes the program for 0 into this
    // group's field and for 1 into the viewer's.
    cmdSansho[0] = button(QStringLiteral("参照..."), "cmdSansho(0)", kanri);
    kanriRow->addWidget(txtFileKanriAp, 1);
    kanriRow->addWidget(cmdSansho[0]);
    layout->addWidget(kanri);

    auto* viewer = new QGroupBox(QStringLiteral("外部ビューアソフト"), page);
    auto* viewerRows = new QVBoxLayout(viewer);
    auto* viewerRow = new QHBoxLayout;
    txtExtViewerAp = named(new QLineEdit(viewer), "txtExtViewerAp");
    cmdSansho[1] = button(QStringLiteral("参照..."), "cmdSansho(1)", viewer);
    viewerRow->addWidget(txtExtViewerAp, 1);
    viewerRow->addWidget(cmdSansho[1]);
    viewerRows->addLayout(viewerRow);
    chkExtViewerMode = named(new QCheckBox(QStringLiteral("外部ビューアソフトを使用する"), viewer),
                             "chkExtViewerMode");
    viewerRows->addWidget(chkExtViewerMode);
    layout->addWidget(viewer);

    auto* timerRow = new QHBoxLayout;
    timerRow->addWidget(new QLabel(QStringLiteral("Cinemaモードインターバルタイマ："), page));
    txtCinemaTimer = numberBox("txtCinemaTimer", page);
    timerRow->addWidget(txtCinemaTimer);
    // The arrows and txtCinemaTimer_Change each carry the limits 1 and 1000. Change both together,
    // or the arrows could reach values that the handler corrects.
    udCinemaTimer = upDown("udCinemaTimer", txtCinemaTimer, 1, 1000, page);
    timerRow->addWidget(udCinemaTimer);
    timerRow->addWidget(new QLabel(QStringLiteral("秒"), page));
    timerRow->addStretch(1);
    layout->addLayout(timerRow);

    auto* font = new QGroupBox(QStringLiteral("テキスト表示フォント設定"), page);
    auto* fontRow = new QHBoxLayout(font);
    lblFontName = named(new QLabel(font), "lblFontName");
    // These labels are the store for the chosen font until OK, when their texts are read back as
    // the name and the number. The unit therefore has a label of its own, and this one holds only
    // the number.
    lblFontSize = named(new QLabel(font), "lblFontSize");
    cmdFontChange = button(QStringLiteral("変更"), "cmdFontChange", font);
    fontRow->addWidget(lblFontName);
    fontRow->addSpacing(12);
    fontRow->addWidget(lblFontSize);
    fontRow->addWidget(new QLabel(QStringLiteral("pts."), font));
    fontRow->addStretch(1);
    fontRow->addWidget(cmdFontChange);
    layout->addWidget(font);
    // Every page is stretched to the size of the largest; this takes up the spare height so that
    // the groups stay together at the top.
    layout->addStretch(1);
    return page;
}

QWidget* frmOption::buildWallpaperPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    chkSizeChange =
        named(new QCheckBox(QStringLiteral("自動サイズ変更を行う"), page), "chkSizeChange");
    layout->addWidget(chkSizeChange);

    auto* fit = new QGroupBox(QStringLiteral("自動サイズ変更"), page);
    auto* fitRows = new QVBoxLayout(fit);
    sldSizeChangeLimit = named(new QSlider(Qt::Horizontal, fit), "sldSizeChangeLimit");
    // Setting the range moves the slider from 0 to 2. No handler is connected yet, so the label
    // stays empty until the settings are loaded.
    sldSizeChangeLimit->setRange(2, 200);
    sldSizeChangeLimit->setTickPosition(QSlider::TicksBelow);
    sldSizeChangeLimit->setTickInterval(20);
    fitRows->addWidget(sldSizeChangeLimit);
    auto* sentence = new QHBoxLayout;
    // The sentence runs across several labels so that the number in its middle can change by
    // itself as the slider moves.
    sentence->addWidget(new QLabel(QStringLiteral("画面サイズが画像サイズの"), fit));
    lblSizeChangeLimit = named(new QLabel(fit), "lblSizeChangeLimit");
    sentence->addWidget(lblSizeChangeLimit);
    sentence->addWidget(new QLabel(QStringLiteral("倍より大きい場合は自動"), fit));
    sentence->addStretch(1);
    fitRows->addLayout(sentence);
    fitRows->addWidget(new QLabel(QStringLiteral("サイズ変更を行わない。"), fit));
    layout->addWidget(fit);

    auto* position = new QGroupBox(QStringLiteral("表示位置"), page);
    auto* positionRow = new QHBoxLayout(position);
    // The index is the value kept in TileMode, not the place on the screen, so button 1 may stand
    // first. The two exclude each other because they share a parent; the check box beside them is
    // independent.
    optTileMode[1] = named(new QRadioButton(QStringLiteral("全体"), position), "optTileMode(1)");
    optTileMode[0] = named(new QRadioButton(QStringLiteral("中央"), position), "optTileMode(0)");
    chkAutoTile = named(new QCheckBox(QStringLiteral("自動"), position), "chkAutoTile");
    positionRow->addWidget(optTileMode[1]);
    positionRow->addWidget(optTileMode[0]);
    positionRow->addSpacing(24);
    positionRow->addWidget(chkAutoTile);
    positionRow->addStretch(1);
    layout->addWidget(position);
    layout->addStretch(1);
    return page;
}

QWidget* frmOption::buildAdvancedPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    chkDirQuickMode =
        named(new QCheckBox(QStringLiteral("フォルダ高速表示"), page), "chkDirQuickMode");
    layout->addWidget(chkDirQuickMode);
    layout->addWidget(note(QStringLiteral("フォルダツリーのサブフォルダの有無チェックを行わない"
                                          "ことで若干高速になります"),
                           page));
    chkDustBoxMode =
        named(new QCheckBox(QStringLiteral("削除時にゴミ箱へ入れる"), page), "chkDustBoxMode");
    chkAutoPanelMove =
        named(new QCheckBox(
                  QStringLiteral("フォームリサイズ時にサムネイル表示を自動的にリフレッシュ"), page),
              "chkAutoPanelMove");
    chkFlistCheckMode =
        named(new QCheckBox(QStringLiteral("ファイルリストにチェックボックスを表示する"), page),
              "chkFlistCheckMode");
    layout->addWidget(chkDustBoxMode);
    layout->addWidget(chkAutoPanelMove);
    layout->addWidget(chkFlistCheckMode);

    auto* thumbs = new QGroupBox(QStringLiteral("サムネイル最大個数"), page);
    auto* thumbRows = new QVBoxLayout(thumbs);
    auto* countRow = new QHBoxLayout;
    txtThumbnailMax = numberBox("txtThumbnailMax", thumbs);
    // Has to follow the creation of the box it steps. The limits 1 and 100 are repeated in
    // txtThumbnailMax_Change and have to agree with it.
    udThumbnailMax = upDown("udThumbnailMax", txtThumbnailMax, 1, 100, thumbs);
    countRow->addWidget(txtThumbnailMax);
    countRow->addWidget(udThumbnailMax);
    countRow->addStretch(1);
    thumbRows->addLayout(countRow);
    thumbRows->addWidget(note(QStringLiteral("サムネイル表示の個数が多すぎて、メモリ不足になる"
                                             "場合にこの数値を小さくして下さい"),
                              thumbs));
    layout->addWidget(thumbs);

    cmdFileTypeEdit = button(QStringLiteral("ファイルタイプ設定変更..."), "cmdFileTypeEdit", page);
    auto* editRow = new QHBoxLayout;
    editRow->addWidget(cmdFileTypeEdit);
    editRow->addStretch(1);
    layout->addLayout(editRow);
    layout->addStretch(1);
    return page;
}

QWidget* frmOption::buildCatalogPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    chkCacheMode =
        named(new QCheckBox(QStringLiteral("画像をカタログから表示する"), page), "chkCacheMode");
    chkCacheAutoMode =
        named(new QCheckBox(QStringLiteral("カタログ自動作成"), page), "chkCacheAutoMode");
    layout->addWidget(chkCacheMode);
    layout->addWidget(chkCacheAutoMode);
    layout->addWidget(new QLabel(QStringLiteral("カタログファイル格納フォルダ"), page));
    txtCachePath = named(new QLineEdit(page), "txtCachePath");
    layout->addWidget(txtCachePath);

    // The button stands where the folder tree appears when it is pressed.
    auto* area = cacheDirArea_ = new QWidget(page);
    // A fixed height keeps the page's size the same before and after the tree replaces the button,
    // which matters because the dialog cannot grow once it is open. build() may lower it on a
    // short screen.
    area->setFixedHeight(ui::twipsToPixelsY(kTreeHeightTwips));
    auto* areaLayout = new QVBoxLayout(area);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    cmdDirSelShow = button(QStringLiteral("カタログ用フォルダ参照"), "cmdDirSelShow", area);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(cmdDirSelShow);
    buttonRow->addStretch(1);
    areaLayout->addLayout(buttonRow);
    // Always leaves a container in CacheDirSel, even if the control inside cannot be loaded, so it
    // can be added to the layout either way. While hidden it takes no room, and the button has the
    // area to itself.
    createCacheDirSel(area);
    areaLayout->addWidget(CacheDirSel, 1);
    areaLayout->addStretch(0); // keeps the button at the top; the tree takes every pixel

    layout->addWidget(area);

    auto* priority = new QGroupBox(QStringLiteral("優先度"), page);
    auto* priorityRow = new QHBoxLayout(priority);
    // Slots 0 and 1 of this array stay null, so a loop over it would have to skip them.
    optCacheFastMode[2] =
        named(new QRadioButton(QStringLiteral("ファイルサイズを小さく"), priority),
              "optCacheFastMode(2)");
    optCacheFastMode[3] =
        named(new QRadioButton(QStringLiteral("表示速度を速く"), priority), "optCacheFastMode(3)");
    priorityRow->addWidget(optCacheFastMode[2]);
    priorityRow->addWidget(optCacheFastMode[3]);
    priorityRow->addStretch(1);
    layout->addWidget(priority);

    auto* commands = new QHBoxLayout;
    cmdCacheOptimize = button(QStringLiteral("カタログ最適化"), "cmdCacheOptimize", page,
                              QStringLiteral("古いカタログデータを整理します"));
    cmdCacheDirDelete = button(QStringLiteral("カタログフォルダクリア"), "cmdCacheDirDelete", page,
                               QStringLiteral("全てのカタログデータを削除します"));
    commands->addWidget(cmdCacheOptimize);
    commands->addWidget(cmdCacheDirDelete);
    commands->addStretch(1);
    layout->addLayout(commands);
    layout->addStretch(1);
    return page;
}

void frmOption::createCacheDirSel(QWidget* area) {
    CacheDirSel = new olex::ControlContainer(area, QStringLiteral("CacheDirSel"));
    CacheDirSel->setObjectName(QStringLiteral("CacheDirSel"));
    CacheDirSel->setToolTip(QStringLiteral("カタログファイル格納フォルダを選択"));
    // A child hidden explicitly stays hidden when the dialog is shown; only cmdDirSelShow_Click
    // brings it up.
    CacheDirSel->hide();
    // A static local is initialised once per process, so the resources are registered by the first
    // dialog and not again by later ones. It stands before the control is loaded.
    static const bool initialised = (initWindowResources(), true);
    (void)initialised;
    try {
        LoadFormControl(*CacheDirSel, QStringLiteral("frmOption"), QStringLiteral("CacheDirSel"));
        // Reached only if loading succeeded, so a non-null cacheDirSel_ means a usable tree, and
        // cmdDirSelShow_Click tests just that. As a member, the proxy is destroyed before the base
        // class deletes the child widgets, and so before the container it was built on.
        cacheDirSel_ = std::make_unique<FoldraProxy>(CacheDirSel);
        connect(cacheDirSel_.get(), &FoldraProxy::ChangeDirectory, this,
                &frmOption::CacheDirSel_ChangeDirectory);
    } catch (const RtError& e) {
        // Told when the tree is asked for; the dialog works on without it.
        controlError_ = e;
    }
}

QWidget* frmOption::buildDisplayPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    chkGif2HtmlMode =
        named(new QCheckBox(QStringLiteral("フルサイズ画面でGIFファイルをHTMLで表示する"), page),
              "chkGif2HtmlMode");
    layout->addWidget(chkGif2HtmlMode);
    layout->addStretch(1);
    return page;
}

} // namespace lmv
