/*
 * Converts pictures by loading each one into LEAD1, altering it there and saving it under a name
 * in the output folder. The parameters live in IniData(): the controls' slots write them there,
 * and the load and save steps read them from there, not from the controls. The constructor depends
 * on its order: build() makes the controls, boxes_ points at them, connectControls() wires them,
 * and Form_Load() fills them in. GraphicFileConvert() and picDrop_OLEDragDrop() both raise
 * running_ and pass files to convertOne(), which runs GraphicFileLoad() and then
 * GraphicFileSave(). While running_ is up, a second run and closing are refused; otherwise closing
 * goes through done(), which stores the window's place.
 */
#include "lmv/windows/frmGraphicFormat.h"

#include "common/apppath.h"
#include "common/filetype.h"
#include "common/fileutil.h"
#include "common/pathutil.h"
#include "common/rterror.h"
#include "common/vbnum.h"
#include "lmv/core/browsesession.h"
#include "lmv/core/filelistformat.h"
#include "lmv/windows/filedrop.h"
#include "lmv/windows/formplace.h"
#include "lmv/windows/graphicconvert.h"
#include "lmv/windows/graphictarget.h"
#include "lmv/windows/numberfield.h"
#include "lmv/windows/steparrows.h"
#include "platform/imaging/imageerror.h"
#include "platform/imaging/imagefile.h"
#include "platform/imaging/imageview.h"
#include "platform/ui/busy.h"
#include "platform/ui/enterpress.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <cmath>

namespace lmv {

namespace {

// Raises a flag for a scope and lowers it on every way out.
class Raised {
public:
    explicit Raised(bool& flag) : flag_(flag) { flag_ = true; }
    // Lowers the flag instead of restoring its earlier value, so two of these must not be nested
    // on one flag. The users here return early when running_ is already set.
    ~Raised() { flag_ = false; }
    // A copy would lower the flag when it died, while the original scope was still running.
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;

private:
    bool& flag_;
};

} // namespace

// A parameter box: its field, spin control, range, spin step and setting.
struct frmGraphicFormat::Box {
    QLineEdit* field;
    StepArrows* arrows;
    int min;
    int max;
    int step;
    // The settings differ in their integer types, so each box reaches its own through a pair of
    // functions that deal in int.
    std::function<int()> setting;
    std::function<void(int)> setSetting;
};

frmGraphicFormat::frmGraphicFormat(const GraphicTargetList& list, GraphicTarget target,
                                   FolderChooser chooseFolder, QWidget* owner)
    : QDialog(owner), list_(list), target_(target), chooseFolder_(std::move(chooseFolder)) {
    setObjectName(QStringLiteral("frmGraphicFormat"));
    setWindowTitle(QStringLiteral("画像ファイル加工"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    build();
    // Filled after build(), because the entries copy the widget pointers, and before
    // connectControls(), which loops over them. The vector is not changed afterwards, so the
    // pointers that boxOf() gives out stay valid.
    boxes_ = {
        {txtSize, udSize, 10, 500, 10, [] { return int(IniData().GraphicSize); },
         [](int v) { IniData().GraphicSize = v; }},
        {txtSaturationLevel, udSaturation, -1000, 1000, 50,
         [] { return int(IniData().SaturationLevel); },
         [](int v) { IniData().SaturationLevel = static_cast<qint16>(v); }},
        {txtContrastLevel, udContrastLevel, -1000, 1000, 50,
         [] { return int(IniData().ContrastLevel); },
         [](int v) { IniData().ContrastLevel = static_cast<qint16>(v); }},
    };
    connectControls();
    Form_Load(owner);
}

frmGraphicFormat::~frmGraphicFormat() = default;

void frmGraphicFormat::connectControls() {
    connect(cmdOutdirectoryChange, &QPushButton::clicked, this,
            &frmGraphicFormat::cmdOutdirectoryChange_Click);
    connect(cboFormat, &QComboBox::currentIndexChanged, this, &frmGraphicFormat::cboFormat_Click);
    connect(cboRotate, &QComboBox::currentIndexChanged, this, &frmGraphicFormat::cboRotate_Click);
    connect(sldQuality, &QSlider::valueChanged, this, &frmGraphicFormat::sldQuality_Scroll);
    connect(cmdInit, &QPushButton::clicked, this, &frmGraphicFormat::ParameterInit);
    connect(cmdFormatChange, &QPushButton::clicked, this, &frmGraphicFormat::GraphicFileConvert);
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::close);
    connect(LEAD1, &imaging::ImageView::doubleClicked, this, &frmGraphicFormat::LEAD1_DblClick);
    // The handlers capture the field and look its box up again, so they hold no reference into
    // boxes_.
    for (const Box& box : boxes_) {
        box.field->installEventFilter(this);
        connect(box.field, &QLineEdit::editingFinished, this, [this, f = box.field] {
            if (const Box* b = boxOf(f))
                parameterCheck(*b);
        });
        connect(box.arrows, &StepArrows::stepped, this, [this, f = box.field](int direction) {
            if (const Box* b = boxOf(f))
                parameterStep(*b, direction);
        });
    }
    picDrop->installEventFilter(this);
}

void frmGraphicFormat::Form_Load(QWidget* owner) {
    if (owner)
        setWindowIcon(owner->windowIcon());
    // The stored place and size, no smaller than the controls need, within the screen with
    // the window's frame.
    const QRect stored(ui::twipsToPixelsX(IniData().FormatLeft),
                       ui::twipsToPixelsY(IniData().FormatTop),
                       std::max(ui::twipsToPixelsX(IniData().FormatWidth), 200),
                       std::max(ui::twipsToPixelsY(IniData().FormatHeight), 150));
    const QRect placed = ClientKeptOnScreen(
        QRect(stored.topLeft(), stored.size().expandedTo(minimumSizeHint())), owner);
    // move() places the window's frame while resize() sets the size inside it. Form_Unload()
    // stores the same pair, so the window does not creep from one opening to the next.
    move(placed.topLeft());
    resize(placed.size());
    ParameterLoad();
}

// Fills the controls from the settings, then sets up title, status and preview for the target.
// Setting a combo box or the slider fires its slot, which writes the value back to the setting;
// setText() on a number box does not fire editingFinished.
void frmGraphicFormat::ParameterLoad() {
    if (!DirExist(IniData().OutDirectory, QDir::currentPath()))
        IniData().OutDirectory = PathSepAdd(AppPath());
    // Settings that a hand-edited LMV.INI put beyond the tool's limits are brought back.
    GraphicSettingsClamp(IniData());
    lblOutDirectory->setText(IniData().OutDirectory);
    lblOutDirectory->setToolTip(IniData().OutDirectory);
    // A format that is not in the list gives index -1, and cboFormat_Click() then leaves the
    // setting alone.
    cboFormat->setCurrentIndex(GraphicFormats().indexOf(IniData().OutFormat));
    // Called directly because setCurrentIndex() signals nothing when the index stays the same, and
    // the quality controls must still be enabled or disabled.
    cboFormat_Click();
    sldQuality->setValue(IniData().GraphicQuality);
    txtSize->setText(QString::number(IniData().GraphicSize));
    cboRotate->setCurrentIndex(IniData().RotateMode);
    txtSaturationLevel->setText(QString::number(IniData().SaturationLevel));
    txtContrastLevel->setText(QString::number(IniData().ContrastLevel));

    const int selected = list_.selectedIndex();
    if (target_ == GraphicTarget::Selected || target_ == GraphicTarget::Checked) {
        cmdFormatChange->setEnabled(true);
        setStatus(QStringLiteral("変換パラメータを設定後、出力実行ボタンをクリック"));
        if (target_ == GraphicTarget::Selected)
            setWindowTitle(
                QStringLiteral("画像ファイル加工（対象ファイル:") +
                (selected >= 0 ? flist::FullPathOf(list_.entryText(selected)) : QString()) +
                QStringLiteral("）"));
        else
            setWindowTitle(QStringLiteral("画像ファイル加工（対象ファイル:チェック済みファイル）"));
    } else {
        // Without a list target the button has nothing to work on; files come in by dropping
        // alone.
        cmdFormatChange->setEnabled(false);
        setStatus(QStringLiteral("変換したいファイルをエクスプローラからDrag&Dropしてください"));
        setWindowTitle(QStringLiteral("画像ファイル加工（対象ファイル未選択状態）"));
    }
    // Only a single selected file has a preview. With no selection the index is negative, the
    // title shows an empty name and nothing is loaded.
    if (target_ == GraphicTarget::Selected && selected >= 0) {
        LEAD1->show();
        GraphicFileLoad(flist::FullPathOf(list_.entryText(selected)), 100, true);
    }
}

void frmGraphicFormat::ParameterInit() {
    IniData().OutFormat = QStringLiteral("JPEG");
    // cboFormat_Click() stores the text of the current entry, so the first entry of
    // GraphicFormats() decides the format that remains. It has to be JPEG to agree with the line
    // above.
    cboFormat->setCurrentIndex(0);
    cboFormat_Click();
    IniData().GraphicQuality = 30;
    sldQuality->setValue(30);
    // The number boxes need both steps: setText() does not fire editingFinished, so the setting
    // would otherwise keep its old value.
    IniData().GraphicSize = 100;
    txtSize->setText(QStringLiteral("100"));
    IniData().RotateMode = 0;
    cboRotate->setCurrentIndex(0);
    IniData().SaturationLevel = 0;
    txtSaturationLevel->setText(QStringLiteral("0"));
    IniData().ContrastLevel = 0;
    txtContrastLevel->setText(QStringLiteral("0"));
}

QString frmGraphicFormat::outFileName(const QString& source) const {
    return GraphicOutFileName(IniData().OutDirectory, source, IniData().OutFormat);
}

bool frmGraphicFormat::GraphicFileLoad(const QString& path, int fitPercent, bool preview) {
    lblPreviewNote->hide();
    // Goes round again only after Retry. Reading the picture's size is inside the try as well, so
    // a failure there gets the same box.
    for (;;) {
        try {
            QSizeF fit;
            // From 100 percent up, fit stays empty and no target size is passed. Below that the
            // target is worked out in pixels and handed over in twips: at 15 twips per pixel, a
            // width of 400 pixels becomes 6000.
            if (fitPercent < 100) {
                const QSize pixels = GraphicOutSize(imaging::imageFileSize(path), fitPercent);
                fit = QSizeF(pixels.width() * ui::twipsPerPixelX(),
                             pixels.height() * ui::twipsPerPixelY());
            }
            LEAD1->load(path, fit);
            return true;
        } catch (const RtError& e) {
            // Only this one error is handled quietly, and only for a preview; during a conversion
            // it goes to the error box like the others.
            if (preview && e.number == imaging::imageTooLarge().number) {
                // The image control makes way for the note in the same area. A later run shows it
                // again.
                LEAD1->hide();
                lblPreviewNote->show();
                return false;
            }
            if (ui::MsgBox(e.description, ui::vbAbortRetryIgnore | ui::vbExclamation, {}, this) !=
                ui::vbRetry)
                return false; // the file is passed over: nothing of it is saved
        }
    }
}

bool frmGraphicFormat::GraphicFileSave(const QString& outPath) {
    try {
        // The format is looked up before the picture is touched, so an unknown one fails with
        // nothing altered or written.
        const std::optional<int> code = GraphicFormatCode(IniData().OutFormat);
        if (!code)
            throw RtError(err::InvalidProperty);
        const QSize out = GraphicOutSize(LEAD1->buffer().size(), IniData().GraphicSize);
        LEAD1->resizeImage(out.width() * ui::twipsPerPixelX(), out.height() * ui::twipsPerPixelY());
        // The turn comes after the resizing, so the percentage applies to the unturned picture,
        // and before the rectangles are set, since a turn can change width and height.
        LEAD1->rotateImage(GraphicRotateAngle(IniData().RotateMode), true, Qt::black);
        // The automatic display: the picture at its new size.
        const QRectF whole(0, 0, LEAD1->bitmapWidth(), LEAD1->bitmapHeight());
        LEAD1->setSourceRect(whole);
        LEAD1->setSourceClip(whole);
        LEAD1->setDestinationRect(whole);
        LEAD1->setDestinationClip(whole);
        LEAD1->changeSaturation(IniData().SaturationLevel);
        LEAD1->changeContrast(IniData().ContrastLevel);
        LEAD1->saveImage(outPath, *code, 24, IniData().GraphicQuality);
        setStatus(QStringLiteral("ファイルサイズ：") +
                  vb::groupedNumber(quint64(QFileInfo(outPath).size())) + QStringLiteral("バイト"));
        return true;
    } catch (const RtError& e) {
        // An RtError from any step above ends here, and the box names the output path. Callers
        // only need the result.
        ui::MsgBox(e.description + u'\r' + outPath, ui::vbExclamation, {}, this);
        return false;
    }
}

bool frmGraphicFormat::convertOne(const QString& path, const QString& nameText) {
    const QString out = outFileName(nameText);
    // Stops the run from writing over the file it reads, as could happen when the output folder is
    // the source's own folder and the format is unchanged.
    if (SameFile(path, out)) {
        ui::MsgBox(QStringLiteral("変換元のファイルには出力できません") + u'\r' + out,
                   ui::vbExclamation, {}, this);
        return false;
    }
    // Loading is capped at 100 percent, because enlarging is left to GraphicFileSave(). With
    // GraphicSize 50 the load gets 50; with 200 it gets 100 and the picture grows in the save
    // step. A failed load skips the save.
    return GraphicFileLoad(path, std::min<int>(IniData().GraphicSize, 100)) && GraphicFileSave(out);
}

void frmGraphicFormat::GraphicFileConvert() {
    if (running_)
        return;
    const Raised running(running_);
    if (target_ == GraphicTarget::Selected) {
        // The selection is read at the time of the run, not taken from when the window opened.
        const int selected = list_.selectedIndex();
        if (selected < 0)
            return;
        LEAD1->show();
        const QString text = list_.entryText(selected);
        if (convertOne(flist::FullPathOf(text), text))
            GraphicFileLoad(outFileName(text), 100, true); // the preview shows the result
    } else if (target_ == GraphicTarget::Checked) {
        LEAD1->show();
        {
            const ui::BusyPointer busy;
            // The count is read afresh on each pass and checked again after yieldOnce(), because
            // the list may have become shorter in between. The result of convertOne() is not
            // looked at, so one failed file does not stop the rest.
            for (int i = 0; i < list_.count(); ++i) {
                ui::yieldOnce();
                if (i >= list_.count() || !list_.entryChecked(i))
                    continue;
                const QString text = list_.entryText(i);
                const QString path = flist::FullPathOf(text);
                if (FileTypeGet(path) == ft::Image)
                    convertOne(path, text);
            }
        }
        LEAD1->hide();
        setStatus(QStringLiteral("変換出力が完了しました"));
    }
}

void frmGraphicFormat::cmdOutdirectoryChange_Click() {
    if (chooseFolder_)
        if (const std::optional<QString> chosen = chooseFolder_(this))
            IniData().OutDirectory = *chosen;
    lblOutDirectory->setText(IniData().OutDirectory);
    lblOutDirectory->setToolTip(IniData().OutDirectory);
}

void frmGraphicFormat::cboFormat_Click() {
    if (cboFormat->currentIndex() >= 0)
        IniData().OutFormat = cboFormat->currentText();
    // The quality setting matters to JPEG, so the group is greyed for the other formats.
    const bool jpeg = cboFormat->currentText() == QLatin1String("JPEG");
    for (QWidget* w : {static_cast<QWidget*>(frameQuality), static_cast<QWidget*>(sldQuality),
                       static_cast<QWidget*>(txtQ[0]), static_cast<QWidget*>(txtQ[1])})
        w->setEnabled(jpeg);
}

void frmGraphicFormat::cboRotate_Click() {
    // The index itself is the stored mode, which ties the setting to the order of
    // GraphicRotations(). An empty selection, -1, is not stored.
    if (cboRotate->currentIndex() >= 0)
        IniData().RotateMode = static_cast<qint16>(cboRotate->currentIndex());
}

void frmGraphicFormat::sldQuality_Scroll() {
    IniData().GraphicQuality = sldQuality->value();
}

const frmGraphicFormat::Box* frmGraphicFormat::boxOf(const QObject* field) const {
    for (const Box& box : boxes_)
        if (box.field == field)
            return &box;
    return nullptr;
}

// Corrects the text first and then stores what the box now holds. With the size limits 10 to 500,
// 600 becomes 500 in both the box and the setting. Halves round to the even number: 12.5 gives 12,
// 13.5 gives 14.
void frmGraphicFormat::parameterCheck(const Box& box) {
    if (const auto fixed = NumberFieldFix(box.field->text(), box.setting(), box.min, box.max))
        box.field->setText(*fixed);
    box.setSetting(int(vb::roundHalfEven(vb::val(box.field->text()))));
}

void frmGraphicFormat::parameterStep(const Box& box, int direction) {
    // The setting is the fallback start when the text is no number or cannot be converted;
    // otherwise the step starts from what is typed, even if not yet checked.
    double value = box.setting();
    if (vb::isNumeric(box.field->text())) {
        try {
            value = vb::val(box.field->text());
        } catch (const RtError&) {
        }
    }
    // May pass the limit for a moment: 495 in the size box with direction 1 gives 505, which
    // parameterCheck() brings back to 500 and stores.
    box.field->setText(QString::number(std::llround(value) + qint64(direction) * box.step));
    parameterCheck(box);
}

void frmGraphicFormat::picDrop_OLEDragDrop(const QStringList& files) {
    // Checked again here because the drop arrives through a timer, and a run may have begun since.
    if (running_ || files.isEmpty())
        return;
    // Raised before the question is asked, so the window cannot be closed while the box is open.
    const Raised running(running_);
    if (ui::MsgBox(QStringLiteral("ドロップしたファイルを ") + IniData().OutDirectory +
                       QStringLiteral(" に出力しますか？"),
                   ui::vbQuestion | ui::vbOKCancel, {}, this) != ui::vbOK)
        return;
    LEAD1->show();
    const ui::BusyPointer busy;
    for (const QString& file : files) {
        ui::yieldOnce();
        // A dropped file has no list entry, so its path also serves as the text for the output
        // name.
        convertOne(file, file);
    }
}

void frmGraphicFormat::LEAD1_DblClick() {
    LEAD1->showPanWindow(true);
}

QString frmGraphicFormat::statusText() const {
    return stbGraphic->text();
}

void frmGraphicFormat::setStatus(const QString& text) {
    stbGraphic->setText(text);
}

bool frmGraphicFormat::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picDrop)
        if (const std::optional<QStringList> files = FileDropEvent(event, !running_)) {
            // Worked through after the drop has ended, so the desktop is not kept waiting.
            if (!files->isEmpty())
                QTimer::singleShot(0, this, [this, f = *files] { picDrop_OLEDragDrop(f); });
            return true;
        }
    // Swallowing Enter also keeps it from the line edit, which would otherwise signal
    // editingFinished, and from the dialog's own key handling.
    if (event->type() == QEvent::KeyPress && boxOf(watched)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            parameterCheck(*boxOf(watched));
            return true; // swallowed: the focus stays in the box
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmGraphicFormat::keyPressEvent(QKeyEvent* event) {
    if (!ui::PressFocusedButton(this, event))
        QDialog::keyPressEvent(event);
}

void frmGraphicFormat::closeEvent(QCloseEvent* event) {
    // The close button and the window's own close arrive here. QDialog::closeEvent() goes on to
    // reject() and so to done().
    if (running_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Escape reaches this through reject() without a close event, so running_ has to be tested here
// too.
void frmGraphicFormat::done(int result) {
    if (running_)
        return; // a run ends before the tool closes
    // The place is read before QDialog::done() hides the window.
    Form_Unload();
    QDialog::done(result);
}

void frmGraphicFormat::Form_Unload() {
    // Stores the place once, even if done() is called again.
    if (unloaded_)
        return;
    unloaded_ = true;
    const QPoint pos = frameGeometry().topLeft();
    IniData().FormatTop = ui::pixelsToTwipsY(pos.y());
    IniData().FormatLeft = ui::pixelsToTwipsX(pos.x());
    IniData().FormatHeight = ui::pixelsToTwipsY(height());
    IniData().FormatWidth = ui::pixelsToTwipsX(width());
}

} // namespace lmv
