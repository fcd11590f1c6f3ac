/*
 * Creates a printer owned by the caller, preferring an installed source over a high-resolution
 * QPrinter.
 */
#include "lmv/windows/printersource.h"

#include "platform/seams/seams.h"

namespace lmv {

std::unique_ptr<QPrinter> OpenPrinter() {
    if (const PrinterSource& source = installedPrinterSource())
        return source();
    return std::make_unique<QPrinter>(QPrinter::HighResolution);
}

} // namespace lmv
