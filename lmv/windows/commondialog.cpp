/*
 * Offers the program and font choosers through one replaceable service object, together with
 * helpers that set a file dialog's list texts, size and starting folder. A proxy model between the
 * toolkit's file model and the view rewrites the size, kind and date columns, and a subclass of it
 * also filters the rows. Callers reach the service through commonDialog(), while
 * setCommonDialogService exchanges the object that installed() holds, so both work on the same
 * static pointer.
 */
#include "lmv/windows/commondialog.h"

#include "lmv/core/browsesession.h"
#include "lmv/windows/formplace.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QLocale>
#include <QSortFilterProxyModel>

namespace lmv {

namespace {

// The list of a file dialog in the interface's language: the toolkit's model writes the
// kind of a file from the system's file-type names and its dates in the system's locale,
// both English on a system without a Japanese locale.
class JapaneseColumns : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        // Column 0 and the other roles pass through, so names, icons and alignment stay as the
        // file model gives them.
        if (!files || role != Qt::DisplayRole || index.column() < 1)
            return QSortFilterProxyModel::data(index, role);
        // The view hands in an index of the proxy, and the file model understands its own indexes
        // alone, hence the mapping.
        const QFileInfo info = files->fileInfo(mapToSource(index));
        const QLocale japanese(QLocale::Japanese, QLocale::Japan);
        switch (index.column()) {
        case 1:
            return info.isDir() ? QString() : japanese.formattedDataSize(info.size());
        case 2:
            return info.isDir() ? QStringLiteral("フォルダ") : FileKindText(info);
        case 3:
            return japanese.toString(info.lastModified(), QStringLiteral("yyyy/MM/dd HH:mm"));
        default:
            return QSortFilterProxyModel::data(index, role);
        }
    }

private:
    static QString FileKindText(const QFileInfo& info) {
        // The execute bits are tested before the suffix: run.sh with one of them set is listed as
        // プログラム, without them as "SH ファイル".
        if (info.permissions() & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther))
            return QStringLiteral("プログラム");
        const QString suffix = info.suffix().toUpper();
        return suffix.isEmpty() ? QStringLiteral("ファイル") : suffix + QStringLiteral(" ファイル");
    }
};

// Folders, and the files that carry an execute permission. Programs here carry no
// extension, and the permission bits decide rather than the user's own access: for the
// superuser every file would pass an access test.
class ProgramFilter : public JapaneseColumns {
public:
    using JapaneseColumns::JapaneseColumns;

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!files)
            return true;
        // Row and parent already belong to the source model here, so unlike in data() nothing is
        // mapped.
        const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
        // Folders must pass, or the user could not walk down to a program; a rejected folder would
        // also hide its whole subtree.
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
        // The proxy model works in the toolkit's own dialog, not in a native one.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setProxyModel(new ProgramFilter(&dialog));
        dialog.setNameFilter(QStringLiteral("プログラムファイル (*)"));
        FitFileDialog(dialog, owner);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().constFirst();
    }

    std::optional<FontChoice> showFont(QWidget* owner, const FontChoice& preset) override {
        QFont font(preset.name);
        // Point sizes must be above zero; a preset of 0 keeps the default size.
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

void ShowFileDialogInJapanese(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new JapaneseColumns(&dialog));
}

void FitFileDialog(QFileDialog& dialog, QWidget* owner) {
    dialog.resize(dialog.sizeHint().boundedTo(ClientRoom(owner)));
}

QString FileDialogFolder() {
    const QString current = IniData().CurrentDirectory;
    // An empty setting is tested by itself because the fallback must apply to it as well as to a
    // path that is no longer a folder.
    return !current.isEmpty() && QFileInfo(current).isDir() ? current : QDir::homePath();
}

CommonDialogService& commonDialog() {
    return *installed();
}

std::unique_ptr<CommonDialogService>
setCommonDialogService(std::unique_ptr<CommonDialogService> service) {
    if (!service)
        service = std::make_unique<QtCommonDialog>();
    // After the swap the parameter holds the former service, whose ownership goes to the caller; a
    // reference taken earlier from commonDialog() lives only as long as the caller keeps that
    // object.
    std::swap(service, installed());
    return service;
}

} // namespace lmv
