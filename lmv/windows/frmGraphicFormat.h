#pragma once
// The image conversion tool: writes converted copies of pictures (resized, turned, changed
// in saturation and contrast, saved as JPEG, BMP or TIFF) into the output folder. Its target
// is the file list's selected entry or its checked entries, as the caller says, and files
// dropped on it. Every parameter is a setting, written as soon as its control changes.
//
// The caller shows the tool modally (exec()). A run cannot be started again or the tool
// closed until it has ended.

#include "lmv/windows/graphictarget.h"

#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace lmv {

namespace imaging {
class ImageView;
}
class StepArrows;

class frmGraphicFormat : public QDialog {
    Q_OBJECT
public:
    // The output folder chooser: the chosen folder (ending in "/"), or nothing when the
    // choice was cancelled.
    using FolderChooser = std::function<std::optional<QString>(QWidget* owner)>;

    // list: the main window's file list; target: what of it is converted; owner: the main
    // window (its icon is taken).
    frmGraphicFormat(const GraphicTargetList& list, GraphicTarget target,
                     FolderChooser chooseFolder, QWidget* owner = nullptr);
    ~frmGraphicFormat() override;

    // The output path of a source path or list entry text.
    QString outFileName(const QString& source) const;
    // Loads the file into the image control; the load error box offers Abort, Retry and
    // Ignore. False when the file was not loaded (after Abort or Ignore). fitPercent: the
    // share of its size the picture will be converted to (it is decoded no larger).
    // preview: the picture is only to be looked at; one too large to be held whole is then no
    // failure of the file: the preview area says that it cannot show it, and no box asks
    // (the conversion decodes it at the size it converts to).
    bool GraphicFileLoad(const QString& path, int fitPercent = 100, bool preview = false);
    // Processes the loaded picture with the parameters and saves it; false (after the
    // error box) when that failed.
    bool GraphicFileSave(const QString& outPath);
    void ParameterLoad();
    void ParameterInit();
    void GraphicFileConvert();

    void cmdOutdirectoryChange_Click();
    void cboFormat_Click();
    void cboRotate_Click();
    void sldQuality_Scroll();
    // Asks, then converts the files in their order.
    void picDrop_OLEDragDrop(const QStringList& files);
    void LEAD1_DblClick();

    GraphicTarget target() const { return target_; }
    // A conversion run or a drop is being worked through.
    bool running() const { return running_; }
    // The text of the status bar's first panel.
    QString statusText() const;

    QWidget* picDrop = nullptr;
    imaging::ImageView* LEAD1 = nullptr;
    QLabel* lblPreviewNote = nullptr; // in the drop area when the preview cannot be shown
    QWidget* picPanelCtl = nullptr;
    QLabel* lblOutDirectory = nullptr;
    QPushButton* cmdOutdirectoryChange = nullptr;
    QComboBox* cboFormat = nullptr;
    QGroupBox* frameQuality = nullptr;
    QSlider* sldQuality = nullptr;
    QLabel* txtQ[2] = {};
    QLineEdit* txtSize = nullptr;
    StepArrows* udSize = nullptr;
    QComboBox* cboRotate = nullptr;
    QLineEdit* txtSaturationLevel = nullptr;
    StepArrows* udSaturation = nullptr;
    QLineEdit* txtContrastLevel = nullptr;
    StepArrows* udContrastLevel = nullptr;
    QPushButton* cmdInit = nullptr;
    QPushButton* cmdFormatChange = nullptr;
    QPushButton* cmdOk = nullptr;
    QLabel* stbGraphic = nullptr; // the status bar's first panel

protected:
    void done(int result) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Enter presses the focused button, as Space does (none of them is a default button:
    // Enter in a box checks the box, elsewhere it presses nothing).
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Box;
    void build();
    void connectControls();
    void Form_Load(QWidget* owner);
    void Form_Unload();
    // The check of a parameter box: a non-number gives back the setting, a number outside
    // the range its limit; the setting takes the box's number.
    void parameterCheck(const Box& box);
    void parameterStep(const Box& box, int direction);
    const Box* boxOf(const QObject* field) const;
    // Converts one file to its output name; false when it was skipped or failed.
    bool convertOne(const QString& path, const QString& nameText);
    void setStatus(const QString& text);

    const GraphicTargetList& list_;
    const GraphicTarget target_;
    FolderChooser chooseFolder_;
    std::vector<Box> boxes_;
    bool running_ = false;
    bool unloaded_ = false;
};

} // namespace lmv
