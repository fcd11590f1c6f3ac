#pragma once
// The options dialog: about twenty-five settings on five tabs, copied into its controls at
// load and back on OK (Cancel discards them). The catalog commands (clear, optimisation),
// a click on the automatic-tiling box and the file-type editor act at once and survive
// Cancel. After the dialog closes the caller repaints the main window, which applies the
// changed settings.
//
// The caller shows the dialog modally (exec()); it closes itself on OK and Cancel.

#include "common/rterror.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

namespace lmv {

namespace olex {
class ControlContainer;
}
class FoldraProxy;
class TabStrip;
class UpDown;

class frmOption : public QDialog {
    Q_OBJECT
public:
    // refreshView: the main window's general refresh, which the file-type editor runs after
    // its OK.
    explicit frmOption(std::function<void()> refreshView, QWidget* parent = nullptr);
    ~frmOption() override;

    // The settings into the controls, and back.
    void OptionDataRead();
    void OptionDataWrite();
    // The desktop's tiling value into TileMode and the position options.
    void GetTileMode();

    // The chosen wallpaper position ("1" tile, "0" centre), copied to TileWallpaperFlag on OK.
    QString TileMode;

    void cmdOk_Click();
    void cmdCancel_Click();
    void tabOption_Click();
    void txtCinemaTimer_Change();
    void txtThumbnailMax_Change();
    void txtExtViewerAp_Change();
    void sldSizeChangeLimit_Scroll();
    void optTileMode_Click(int index);
    void chkAutoTile_Click();
    void cmdFontChange_Click();
    void cmdSansho_Click(int index);
    void cmdDirSelShow_Click();
    void CacheDirSel_ChangeDirectory();
    void cmdCacheDirDelete_Click();
    void cmdCacheOptimize_Click();
    void cmdFileTypeEdit_Click();

    // The hosted folder tree, or nullptr when the control could not be created.
    FoldraProxy* cacheDirSel() const { return cacheDirSel_.get(); }

    TabStrip* tabOption = nullptr;
    std::array<QWidget*, 5> picBaseOption{};
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    // General
    QLineEdit* txtFileKanriAp = nullptr;
    QLineEdit* txtExtViewerAp = nullptr;
    std::array<QPushButton*, 2> cmdSansho{};
    QCheckBox* chkExtViewerMode = nullptr;
    QLineEdit* txtCinemaTimer = nullptr;
    UpDown* udCinemaTimer = nullptr;
    QLabel* lblFontName = nullptr;
    QLabel* lblFontSize = nullptr;
    QPushButton* cmdFontChange = nullptr;
    // Wallpaper
    QCheckBox* chkSizeChange = nullptr;
    QSlider* sldSizeChangeLimit = nullptr;
    QLabel* lblSizeChangeLimit = nullptr;
    std::array<QRadioButton*, 2> optTileMode{}; // 0 centre, 1 tile
    QCheckBox* chkAutoTile = nullptr;
    // Advanced
    QCheckBox* chkDirQuickMode = nullptr;
    QCheckBox* chkDustBoxMode = nullptr;
    QCheckBox* chkAutoPanelMove = nullptr;
    QCheckBox* chkFlistCheckMode = nullptr;
    QLineEdit* txtThumbnailMax = nullptr;
    UpDown* udThumbnailMax = nullptr;
    QPushButton* cmdFileTypeEdit = nullptr;
    // Catalog
    QCheckBox* chkCacheMode = nullptr;
    QCheckBox* chkCacheAutoMode = nullptr;
    QLineEdit* txtCachePath = nullptr;
    QPushButton* cmdDirSelShow = nullptr;
    olex::ControlContainer* CacheDirSel = nullptr;
    std::array<QRadioButton*, 4> optCacheFastMode{}; // indices 2 and 3, as the setting's values
    QPushButton* cmdCacheOptimize = nullptr;
    QPushButton* cmdCacheDirDelete = nullptr;
    // Display
    QCheckBox* chkGif2HtmlMode = nullptr;

private:
    void build();
    QWidget* buildGeneralPage();
    QWidget* buildWallpaperPage();
    QWidget* buildAdvancedPage();
    QWidget* buildCatalogPage();
    QWidget* buildDisplayPage();
    void createCacheDirSel(QWidget* area);
    void Form_Load();
    void numberFieldChange(QLineEdit* field, int stored, int min, int max);

    std::function<void()> refreshView_;
    QWidget* cacheDirArea_ = nullptr; // the button's place, and the tree's once it is shown
    std::unique_ptr<FoldraProxy> cacheDirSel_;
    std::optional<RtError> controlError_;
};

} // namespace lmv
