#pragma once
// A common dialog that answers from a script and records what it was asked, installed for
// the lifetime of one test.

#include "lmv/windows/commondialog.h"

#include <deque>
#include <vector>

namespace lmv::test {

class ScriptedCommonDialog : public CommonDialogService {
public:
    struct Asked {
        QString kind; // "program" or "font"
        QString title;
        FontChoice preset;
    };

    QString showOpenProgram(QWidget*, const QString& title) override {
        asked.push_back({QStringLiteral("program"), title, {}});
        if (programs.empty())
            return {};
        QString answer = programs.front();
        programs.pop_front();
        return answer;
    }
    std::optional<FontChoice> showFont(QWidget*, const FontChoice& preset) override {
        asked.push_back({QStringLiteral("font"), QString(), preset});
        return font;
    }

    std::deque<QString> programs;   // the next program dialogs' answers; empty: cancelled
    std::optional<FontChoice> font; // the font dialog's answer; nothing: cancelled
    std::vector<Asked> asked;
};

// Installs a scripted common dialog for a scope and restores the previous one after it.
class ScriptedDialogScope {
public:
    ScriptedDialogScope() {
        auto scripted = std::make_unique<ScriptedCommonDialog>();
        dialog_ = scripted.get();
        previous_ = setCommonDialogService(std::move(scripted));
    }
    ~ScriptedDialogScope() { setCommonDialogService(std::move(previous_)); }
    ScriptedDialogScope(const ScriptedDialogScope&) = delete;
    ScriptedDialogScope& operator=(const ScriptedDialogScope&) = delete;

    ScriptedCommonDialog& operator*() const { return *dialog_; }
    ScriptedCommonDialog* operator->() const { return dialog_; }

private:
    ScriptedCommonDialog* dialog_ = nullptr;
    std::unique_ptr<CommonDialogService> previous_;
};

} // namespace lmv::test
