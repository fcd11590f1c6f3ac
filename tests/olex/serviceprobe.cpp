// A library built the way the control libraries are (the platform code built in privately,
// nothing exported but its entry points), which shows a box, warns and sets the busy
// pointer: the shared-services test loads it as a host loads a control.
#include "common/warning.h"
#include "platform/ui/busy.h"
#include "platform/ui/msgbox.h"

extern "C" __attribute__((visibility("default"))) int probeMsgBox(const char16_t* text) {
    return lmv::ui::MsgBox(QString::fromUtf16(text), lmv::ui::vbYesNo);
}

extern "C" __attribute__((visibility("default"))) void probeWarning(const char16_t* text) {
    lmv::WarningBox(QString::fromUtf16(text));
}

extern "C" __attribute__((visibility("default"))) void probeBusy(bool busy) {
    lmv::ui::setBusyPointer(busy);
}

extern "C" __attribute__((visibility("default"))) bool probeBusyShown() {
    return lmv::ui::busyPointerShown();
}
