/*
 * Routes a save request either to an installed runner or to a QFileDialog built for the call. The
 * runner lives in one function-local static that ShowSave and setSaveDialogRunner share, and an
 * empty runner selects the toolkit dialog.
 */
#include "lmv/windows/savedialog.h"

#include "lmv/windows/commondialog.h"

#include <QFileDialog>
#include <QStringList>

namespace lmv {

namespace {

SaveDialogRunner& runner() {
    static SaveDialogRunner r;
    return r;
}

QString toolkitSave(QWidget* owner, const SaveFileDialog& d) {
    QFileDialog dialog(owner, d.DialogTitle, FileDialogFolder());
    ShowFileDialogInJapanese(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(ToolkitFilter(d.Filter));
    dialog.setDefaultSuffix(d.DefaultExt);
    FitFileDialog(dialog, owner);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

} // namespace

QString SaveFileDialog::ShowSave(QWidget* owner) const {
    return runner() ? runner()(owner, *this) : toolkitSave(owner, *this);
}

SaveDialogRunner setSaveDialogRunner(SaveDialogRunner r) {
    // The old runner is moved out before the assignment overwrites it, so a caller can put it back
    // later.
    SaveDialogRunner old = std::move(runner());
    runner() = std::move(r);
    return old;
}

QString ToolkitFilter(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList items;
    // Texts and patterns are read in pairs, and a last text without a pattern is dropped.
    // "Text|*.txt;*.log" becomes "Text (*.txt *.log)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& text = parts[i];
        const QString patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts).join(u' ');
        const QString shown = u'(' + patterns + u')';
        items.append(text.endsWith(shown) ? text : text + u' ' + shown);
    }
    return items.join(QStringLiteral(";;"));
}

} // namespace lmv
