#pragma once
// The printer that the program prints on: the desktop's default printer, or the one the
// installed seams give (in the tests, a printer that writes a PDF file).

#include <QPrinter>
#include <memory>

namespace lmv {

// A printer for one print job.
std::unique_ptr<QPrinter> OpenPrinter();

} // namespace lmv
