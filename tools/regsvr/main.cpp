// regsvr: registers a control library in the registry store (its DllRegisterServer), or
// unregisters it with -u (its DllUnregisterServer).
//
//   regsvr [-u] [-s] <library>
//
// -s prints nothing but errors. Exit status: 0 done, 1 wrong arguments, 3 the library could
// not be loaded or is not a control library, 5 the library's entry point failed.
#include "platform/olex/server.h"
#include "platform/registry/registry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

namespace {

void print(FILE* to, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), to);
    std::fputc('\n', to);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    bool unregister = false, silent = false;
    QStringList libraries;
    for (const QString& a : app.arguments().mid(1)) {
        if (a == QLatin1String("-u") || a == QLatin1String("/u"))
            unregister = true;
        else if (a == QLatin1String("-s") || a == QLatin1String("/s"))
            silent = true;
        else
            libraries << a;
    }
    if (libraries.size() != 1) {
        print(stderr, QStringLiteral("使い方: regsvr [-u] [-s] <ライブラリ>"));
        return 1;
    }
    const QString path = QFileInfo(libraries.front()).absoluteFilePath();
    QString error;
    const auto lib = lmv::olex::ServerLibrary::load(path, &error);
    if (!lib) {
        print(stderr, error);
        return 3;
    }
    const char* entry = unregister ? "DllUnregisterServer" : "DllRegisterServer";
    const lmv::olex::HResult h = unregister ? lib->unregisterServer() : lib->registerServer();
    if (lmv::olex::failed(h)) {
        if (const auto why = lmv::reg::storeUnusable())
            print(stderr, QString(*why).replace(u'\r', u'\n'));
        print(stderr, QStringLiteral("%1 の %2 は失敗しました (0x%3)。")
                          .arg(path, QLatin1String(entry))
                          .arg(static_cast<quint32>(h), 8, 16, QLatin1Char('0')));
        return 5;
    }
    if (!silent)
        print(stdout, QStringLiteral("%1 の %2 は成功しました。 (%3)")
                          .arg(path, QLatin1String(entry), lmv::reg::storePath()));
    return 0;
}
