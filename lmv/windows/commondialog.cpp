#include "lmv/windows/commondialog.h"

#include "lmv/services/inidata.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QSortFilterProxyModel>

namespace lmv {

namespace {

// Folders, and the files that carry an execute permission. Programs here carry no
// extension, and the permission bits decide rather than the user's own access: for the
// superuser every file would pass an access test.
class ProgramFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!files)
            return true;
        const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
        if (info.isDir())
            return true;
        return info.isFile() &&
               (info.permissions() & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
    }
};

class QtCommonDialog : public CommonDialogService {
public:
    QString showOpenProgram(QWidget* owner, const QString& title) override {
        QFileDialog dialog(owner, title, FileDialogFolder());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setProxyModel(new ProgramFilter(&dialog));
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

QString FileDialogFolder() {
    const QString current = IniData.CurrentDirectory;
    return !current.isEmpty() && QFileInfo(current).isDir() ? current : QDir::homePath();
}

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
