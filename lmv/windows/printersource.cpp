#include "lmv/windows/printersource.h"

namespace lmv {

namespace {

PrinterSource& installed() {
    static PrinterSource source;
    return source;
}

} // namespace

PrinterSource setPrinterSource(PrinterSource source) {
    PrinterSource previous = std::move(installed());
    installed() = std::move(source);
    return previous;
}

std::unique_ptr<QPrinter> OpenPrinter() {
    if (installed())
        return installed()();
    return std::make_unique<QPrinter>(QPrinter::HighResolution);
}

} // namespace lmv
