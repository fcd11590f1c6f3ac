#pragma once
// A save-file dialog as a window keeps it: its title, its filter in the form
// "text|pattern|text|pattern" and its default extension. The program shows the toolkit's
// dialog (which asks before replacing a file); tests install a scripted stand-in, so that
// no test waits on a modal dialog.

#include <QString>
#include <functional>

class QWidget;

namespace lmv {

struct SaveFileDialog {
    QString DialogTitle;
    QString Filter;
    QString DefaultExt;

    // Shows the dialog over owner: the chosen path, or an empty text when cancelled.
    QString ShowSave(QWidget* owner) const;
};

using SaveDialogRunner = std::function<QString(QWidget* owner, const SaveFileDialog& dialog)>;
// Installs what shows save dialogs (empty restores the toolkit's) and returns the previous.
SaveDialogRunner setSaveDialogRunner(SaveDialogRunner runner);

// The filter in the toolkit's form: "text (patterns)" items joined by ";;", the patterns
// separated by blanks. A text that already ends with its patterns in parentheses, as
// "リストファイル(*.lst)", is kept as it is.
QString ToolkitFilter(const QString& filter);

} // namespace lmv
