#include "lmv/windows/commondialog.h"

#include <QFileDialog>
#include <QFontDialog>

namespace lmv {

namespace {

class QtCommonDialog : public CommonDialogService {
public:
    QString showOpenProgram(QWidget* owner, const QString& title) override {
        // Programs here carry no extension: the dialog lists the executable files.
        QFileDialog dialog(owner, title);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setFilter(QDir::AllDirs | QDir::Files | QDir::Executable | QDir::NoDotAndDotDot);
        dialog.setNameFilter(QStringLiteral("プログラムファイル (*)"));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().constFirst();
    }

    std::optional<FontChoice> showFont(QWidget* owner, const FontChoice& preset) override {
        QFont font(preset.name);
        if (preset.size > 0)
            font.setPointSizeF(preset.size);
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, font, owner);
        if (!ok)
            return std::nullopt;
        return FontChoice{chosen.family(), static_cast<float>(chosen.pointSizeF())};
    }
};

std::unique_ptr<CommonDialogService>& installed() {
    static std::unique_ptr<CommonDialogService> service = std::make_unique<QtCommonDialog>();
    return service;
}

} // namespace

CommonDialogService& commonDialog() {
    return *installed();
}

std::unique_ptr<CommonDialogService>
setCommonDialogService(std::unique_ptr<CommonDialogService> service) {
    if (!service)
        service = std::make_unique<QtCommonDialog>();
    std::swap(service, installed());
    return service;
}

} // namespace lmv
