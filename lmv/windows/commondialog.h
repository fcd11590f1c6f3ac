#pragma once
// The common dialog of the secondary windows: choosing a program file and choosing a font.
// The program shows Qt dialogs; tests install a scripted stand-in, so that no test waits
// on a modal dialog.

#include <QString>
#include <memory>
#include <optional>

class QFileDialog;
class QWidget;

namespace lmv {

struct FontChoice {
    QString name;
    float size = 0;
};

class CommonDialogService {
public:
    virtual ~CommonDialogService() = default;
    // The open-file dialog for a program, under the title; the chosen path, or an empty
    // text when the dialog was cancelled.
    virtual QString showOpenProgram(QWidget* owner, const QString& title) = 0;
    // The font dialog preset to a font; the chosen font, or nothing when cancelled.
    virtual std::optional<FontChoice> showFont(QWidget* owner, const FontChoice& preset) = 0;
};

// The folder a file dialog opens in when its window names none: the current folder (the
// home folder when it is gone). Never the last folder of another file dialog.
QString FileDialogFolder();

// The toolkit's own (not the system's) file dialog, whose list writes the kinds and dates
// of its files in Japanese, as the toolkit's translations do its other texts.
void ShowFileDialogInJapanese(QFileDialog& dialog);
// Sizes the file dialog within the room of its owner's screen with the frame.
void FitFileDialog(QFileDialog& dialog, QWidget* owner);

// The installed service: the Qt dialogs unless a test has replaced them.
CommonDialogService& commonDialog();
// Installs a service (nullptr restores the Qt dialogs) and returns the previous one.
std::unique_ptr<CommonDialogService>
setCommonDialogService(std::unique_ptr<CommonDialogService> service);

} // namespace lmv
