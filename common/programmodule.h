#pragma once
// A module of the program's own, loaded when it is first needed rather than at every start:
// a library that draws in many others (ImageMagick, the MIDI synthesizer) is built as a
// module and opened here.

#include <QString>
#include <initializer_list>

namespace lmv {

// Opens the module file: beside the program, else at the path the build put it. The module
// stays loaded for the rest of the run. nullptr when neither opens or a symbol is missing.
void* OpenProgramModule(const QString& fileName, const char* buildPath,
                        std::initializer_list<const char*> symbols);

// A symbol of a module opened above (nullptr when it has none).
void* ProgramModuleSymbol(void* module, const char* name);

} // namespace lmv
