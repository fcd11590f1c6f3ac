#include "lmv/windows/stackwindow.h"

#include "lmv/windows/frmStack.h"
#include "platform/ui/busy.h"

namespace lmv {

StackWindow::StackWindow(StackHost& host) : host_(host) {}

StackWindow::~StackWindow() {
    Unload();
}

frmStack& StackWindow::Load() {
    if (!form_) {
        form_ = std::make_unique<frmStack>(host_);
        // The close box has stored the place and size; the window goes once its close
        // event is over.
        form_->setOnClosed([this] { form_.release()->deleteLater(); });
    }
    return *form_;
}

void StackWindow::Unload() {
    if (!form_)
        return;
    std::unique_ptr<frmStack> form = std::move(form_);
    form->setOnClosed(nullptr);
    form->Form_Unload();
    form->hide();
    if (form->ActionRunning()) {
        form->deleteWhenIdle();
        form.release(); // deleted by itself when its bulk action has ended
    }
}

void StackWindow::StackAdd(const QString& path) {
    frmStack& form = Load();
    form.show();
    bool listed = false;
    {
        const ui::BusyPointer busy;
        listed = form.Entries().contains(path);
    }
    if (listed)
        return;
    form.AddEntry(path);
    form.Refresh();
}

} // namespace lmv
