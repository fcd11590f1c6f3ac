/*
 * Holds the one ShellUi in a function-local static, built on first use; callers borrow it by
 * reference.
 */
#include "platform/shell/shellui.h"

#include "platform/shell/qtshellui.h"

namespace lmv::shell {

namespace {
std::unique_ptr<ShellUi>& installed() {
    static std::unique_ptr<ShellUi> ui = std::make_unique<QtShellUi>();
    return ui;
}
} // namespace

ShellUi& shellUi() {
    return *installed();
}

std::unique_ptr<ShellUi> setShellUi(std::unique_ptr<ShellUi> ui) {
    auto old = std::move(installed());
    // Never left null: shellUi() dereferences it unchecked.
    installed() = ui ? std::move(ui) : std::make_unique<QtShellUi>();
    return old;
}

} // namespace lmv::shell
