#pragma once
// The rename dialog: offers a text for editing and renames that file (or the current
// folder) to the text typed. The caller gets the new text when the rename succeeded.

#include "lmv/main/textprompt.h"

#include <optional>

namespace lmv {

class frmRename : public TextPrompt {
public:
    // source: the text offered, a list entry's text, or CurrentDirectory when the current
    // folder itself is renamed.
    explicit frmRename(const QString& source, QWidget* owner = nullptr);

    // Shows the dialog on source modally over owner. Once it has closed: the new text
    // exactly as typed when the rename succeeded, else nothing.
    static std::optional<QString> Rename(const QString& source, QWidget* owner);

    // What the dialog's OK on a typed text did.
    enum class Outcome {
        Refused,    // the text names nothing (a box said why): the dialog stays open
        NotRenamed, // the file layer refused the rename and has said so
        Renamed,
    };
    // The dialog's OK on a typed text: renames source by it (the current folder's
    // CurrentDirectory follows, with its "/").
    static Outcome Apply(const QString& source, const QString& text, QWidget* owner);

    // The new text once the rename has succeeded; nothing until then.
    const std::optional<QString>& renamed() const { return renamed_; }

    QLineEdit* txtFileName = nullptr;

private:
    void cmdOk_Click();

    QString source_;
    std::optional<QString> renamed_;
};

} // namespace lmv
