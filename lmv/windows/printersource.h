#pragma once
// The printer that the program prints on: the desktop's default printer, or, in the tests,
// a printer that writes a PDF file.

#include <QPrinter>
#include <functional>
#include <memory>

namespace lmv {

using PrinterSource = std::function<std::unique_ptr<QPrinter>()>;

// Installs the source (empty restores the default printer) and returns the previous one.
PrinterSource setPrinterSource(PrinterSource source);

// A printer for one print job.
std::unique_ptr<QPrinter> OpenPrinter();

} // namespace lmv
