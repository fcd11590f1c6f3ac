/*
 * Tries the candidate paths in order and returns the first library that opens and exports every
 * requested symbol; one that lacks a symbol is closed again and the next path gets its turn.
 */
#include "common/programmodule.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <dlfcn.h>

namespace lmv {

void* OpenProgramModule(const QString& fileName, const char* buildPath,
                        std::initializer_list<const char*> symbols) {
    QStringList places;
    if (QCoreApplication::instance())
        places << QCoreApplication::applicationDirPath() + u'/' + fileName;
    places << QString::fromUtf8(buildPath);
    for (const QString& place : places) {
        // RTLD_NOW makes unresolved functions fail here, where the next path can still be tried,
        // and not at a later call.
        void* module = ::dlopen(QFile::encodeName(place).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module)
            continue;
        bool whole = true;
        for (const char* symbol : symbols)
            whole = whole && ::dlsym(module, symbol) != nullptr;
        if (whole)
            return module;
        ::dlclose(module);
    }
    return nullptr;
}

void* ProgramModuleSymbol(void* module, const char* name) {
    return module ? ::dlsym(module, name) : nullptr;
}

} // namespace lmv
