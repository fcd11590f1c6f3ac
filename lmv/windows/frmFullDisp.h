#pragma once
// The full-size view: a modeless window that shows one entry of the main window's file list
// at a time, the entry FullDispIndex, read afresh from the list at every display. Still
// images (and GIF images) go to the image control LEAD1, with zoom by mouse clicks, panning
// by dragging, printing and clipboard copy; text, rich text, HTML, icons, cursors and every
// other file to the preview panel mdrFullDisp; MIDI, audio and video to the player
// SntFullDisp. Its toolbar steps through the list, resets the zoom and runs a slide show.
//
// It reaches the main window only through the FullDispHost the caller gives, which must
// outlive it. The procedures are spread over the frmFullDisp*.cpp files by subject.

#include "common/filetype.h"
#include "common/rterror.h"
#include "lmv/windows/ticktimer.h"

#include <QWidget>
#include <memory>
#include <optional>

class QAction;
class QToolBar;

namespace lmv {

namespace imaging {
class ImageView;
}
namespace olex {
class ControlContainer;
}
class FullDispHost;
class MedioraProxy;
class SonitraProxy;

class frmFullDisp : public QWidget {
    Q_OBJECT
public:
    // Creates the window and its controls and runs its Load handling (state reset, position
    // and slide-show interval from the settings); it shows nothing yet. timer: the slide
    // show's timer, the event loop's clock when none is given.
    explicit frmFullDisp(FullDispHost& host, std::unique_ptr<TickTimer> timer = nullptr);
    ~frmFullDisp() override;

    // --- public procedures ---
    // Displays the entry FullDispIndex by its type (frmFullDisp.cpp). A failure shows its
    // text in a box and leaves the view working. A display asked for while one runs (from
    // under its box) is passed over.
    void PicDisp();
    // The window's position from FullTop and FullLeft (kept on the screen) and the slide
    // show's interval from CinemaTimer.
    void iniDataRead();
    // The window's position into FullTop and FullLeft, unless it is minimised.
    void iniDataWrite();
    // Unloads the window: its position stored, the slide show and the medium stopped, the
    // window hidden and destroyed once the event loop is back. Called while one of the
    // window's own handlers runs a nested event loop (a message box), the window is destroyed
    // only after that handler has returned.
    void Unload();
    // True from the start of Unload on.
    bool unloaded() const { return unloaded_; }

    // --- window state, reset by the Load handling ---
    double ZoomRate = 1;
    qint32 PanX = 0;
    qint32 PanY = 0;
    float MouseLastX = 0;
    float MouseLastY = 0;
    bool PanFlg = false;       // a drag moved the image since the last mouse-down
    bool DispBusyFlg = false;  // a display runs: layout requests are ignored
    bool MediaPlayFlg = false; // a medium plays: the slide show waits for its Done
    bool ImageLoadFlg = false; // the image control has held an image
    bool HtmlSizeFlg = false;  // a text, rich text or HTML page is shown: its size is kept
    qint32 BorderHeight = 0;   // the window's outer height less its inner height, twips

    // --- controls ---
    QToolBar* tlbFullDisp = nullptr;
    imaging::ImageView* LEAD1 = nullptr;
    MedioraProxy* mdrFullDisp = nullptr;
    SonitraProxy* SntFullDisp = nullptr;
    TickTimer* Timer1 = nullptr;
    // The toolbar button with the key ("btnExit", "btnCinema", ...); RtError 35601 when none.
    QAction* button(const QString& key) const;
    // The place of a hosted control in the window (its container).
    olex::ControlContainer* site(const QString& name) const;

    // --- handlers (named as the events they answer) ---
    // The layout: the image control, its image's place, the panel's size, the kept text-page
    // size and the caption (frmFullDisp_layout.cpp).
    void Form_Resize();
    void tlbFullDisp_ButtonClick(const QString& key);
    void LEAD1_MouseDown(Qt::MouseButton button, double x, double y);
    void LEAD1_MouseMove(Qt::MouseButtons buttons, double x, double y);
    void LEAD1_MouseUp(Qt::MouseButton button, double x, double y);
    void mdrFullDisp_MouseDown();
    void mdrFullDisp_MouseUp();
    void SntFullDisp_Done();
    void Timer1_Timer();
    // One page with the image at the current zoom on the printer (frmFullDisp_output.cpp).
    void PicPrint();
    // The image onto the clipboard (frmFullDisp_output.cpp).
    void PicClipCopy();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Counts the window's own handlers that are running, so that an unload asked for while
    // one of them waits in a nested event loop is finished only after it has returned.
    class Running {
    public:
        explicit Running(frmFullDisp& form);
        ~Running();
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

    private:
        frmFullDisp& form_;
    };

    // construction (frmFullDisp_build.cpp)
    void buildToolbar();
    olex::ControlContainer* hostControl(const QString& name);
    void connectEvents();
    void Form_Load();

    // display (frmFullDisp.cpp)
    void showImage(const QString& path);
    // A text, rich text or HTML page (or the work page that wraps a GIF image) in the panel.
    void showPage(FileTypeCode code, const QString& path, const QString& wrappedImage);
    void showMedium(FileTypeCode code, const QString& path);
    void showOther(FileTypeCode code, const QString& path);
    void showInPanel(FileTypeCode code, const QString& path, const QString& wrappedImage);
    void placePanel();
    void stopPlayer();
    void setImageCommands(bool enabled);
    // The image at the detail that the zoom shows: decoded again when the zoom has grown
    // past the pixels held.
    void loadImage(const QString& path);
    void keepImageDetail();
    void reportError(const RtError& error);

    // layout (frmFullDisp_layout.cpp)
    void placeToolbar();
    double toolbarHeight() const;
    double innerWidth() const;
    double innerHeight() const;
    double frameWidth() const;
    double frameHeight() const;
    bool normalState() const;
    // The window's outer size in twips, kept on the screen.
    void setOuterSize(double width, double height);
    void keepWindowOnScreen();
    QSize leastSize() const;
    QString entryText() const;

    void finishUnload();

    FullDispHost& host_;
    olex::ControlContainer* mdrSite_ = nullptr;
    olex::ControlContainer* sntSite_ = nullptr;
    std::optional<RtError> controlError_; // a hosted control that could not be created
    QString shownPath_;                   // what the last display showed, and its type
    FileTypeCode shownCode_ = ft::None;
    QString imagePath_; // the file the image control holds
    int running_ = 0;
    bool displayRunning_ = false;
    bool unloaded_ = false;
    bool unloadPending_ = false;
    bool framePlaced_ = false; // kept on the screen with its frame since it came up framed
};

} // namespace lmv
