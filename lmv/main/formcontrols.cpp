#include "lmv/main/formcontrols.h"

#include <QtGlobal>

// The resources are built into the static library, which registers them only when asked.
static void initMainFormResources() {
    Q_INIT_RESOURCE(lmv);
}

namespace lmv {

bool RegisterMainForms() {
    static const bool registered = (initMainFormResources(), true);
    return registered;
}

} // namespace lmv
