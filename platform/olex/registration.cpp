#include "platform/olex/registration.h"

#include "platform/registry/registry.h"

#include <QFileInfo>

namespace lmv::olex {

namespace {

constexpr reg::Root kRoot = reg::Root::ClassesRoot;

QString clsidKey(const Guid& clsid) {
    return QStringLiteral("CLSID\\") + guidText(clsid);
}

bool setDefault(const QString& key, const QString& value) {
    auto k = reg::Key::create(kRoot, key);
    return k && k->setString(QString(), value);
}

bool setValue(const QString& key, const QString& name, const QString& value) {
    auto k = reg::Key::create(kRoot, key);
    return k && k->setString(name, value);
}

bool registerClass(const TypeLib& lib, const CoClassInfo& c, const QString& path) {
    const QString key = clsidKey(c.clsid);
    bool ok = setDefault(key, c.progId) &&
              setDefault(key + QLatin1String("\\InprocServer32"), path) &&
              setValue(key + QLatin1String("\\InprocServer32"), QStringLiteral("ThreadingModel"),
                       QStringLiteral("Apartment")) &&
              setDefault(key + QLatin1String("\\ProgID"), c.progId) &&
              setDefault(key + QLatin1String("\\VERSION"), lib.version()) &&
              setDefault(key + QLatin1String("\\TypeLib"), guidText(lib.libid)) &&
              setDefault(c.progId, c.progId) &&
              setDefault(c.progId + QLatin1String("\\CLSID"), guidText(c.clsid));
    if (ok && c.control)
        ok = setDefault(key + QLatin1String("\\Control"), QString()) &&
             setDefault(key + QLatin1String("\\MiscStatus"), QStringLiteral("0")) &&
             setDefault(key + QLatin1String("\\MiscStatus\\1"), QString::number(c.miscStatus)) &&
             setDefault(key + QLatin1String("\\ToolboxBitmap32"),
                        QStringLiteral("%1, %2").arg(path).arg(c.toolboxBitmap));
    return ok;
}

bool registerInterface(const TypeLib& lib, const InterfaceInfo& i, const Guid& iid) {
    const QString key = QStringLiteral("Interface\\") + guidText(iid);
    return setDefault(key, i.name) &&
           setDefault(key + QLatin1String("\\TypeLib"), guidText(lib.libid)) &&
           setValue(key + QLatin1String("\\TypeLib"), QStringLiteral("Version"), lib.version());
}

} // namespace

HResult registerTypeLib(const TypeLib& lib, const QString& libraryPath) {
    const QString path = QFileInfo(libraryPath).absoluteFilePath();
    for (const CoClassInfo& c : lib.classes)
        if (!registerClass(lib, c, path))
            return hr::SelfRegClass;
    for (const InterfaceInfo& i : lib.interfaces) {
        if (!registerInterface(lib, i, i.iid))
            return hr::SelfRegClass;
        for (const Guid& older : i.olderIids)
            if (!registerInterface(lib, i, older))
                return hr::SelfRegClass;
    }
    const QString key = QStringLiteral("TypeLib\\%1\\%2").arg(guidText(lib.libid), lib.version());
    if (!setDefault(key, lib.help) || !setDefault(key + QLatin1String("\\0\\linux"), path) ||
        !setDefault(key + QLatin1String("\\FLAGS"), QStringLiteral("0")) ||
        !setDefault(key + QLatin1String("\\HELPDIR"), QFileInfo(path).absolutePath()))
        return hr::SelfRegClass;
    return hr::Ok;
}

HResult unregisterTypeLib(const TypeLib& lib) {
    for (const CoClassInfo& c : lib.classes) {
        reg::deleteTree(kRoot, clsidKey(c.clsid));
        reg::deleteTree(kRoot, c.progId);
    }
    for (const InterfaceInfo& i : lib.interfaces) {
        reg::deleteTree(kRoot, QStringLiteral("Interface\\") + guidText(i.iid));
        for (const Guid& older : i.olderIids)
            reg::deleteTree(kRoot, QStringLiteral("Interface\\") + guidText(older));
    }
    reg::deleteTree(kRoot,
                    QStringLiteral("TypeLib\\%1\\%2").arg(guidText(lib.libid), lib.version()));
    if (auto k = reg::Key::open(kRoot, QStringLiteral("TypeLib\\") + guidText(lib.libid));
        k && k->subKeys().isEmpty())
        reg::deleteTree(kRoot, QStringLiteral("TypeLib\\") + guidText(lib.libid));
    return hr::Ok;
}

std::optional<QString> registeredServer(const Guid& clsid) {
    const auto k = reg::Key::open(kRoot, clsidKey(clsid) + QLatin1String("\\InprocServer32"));
    if (!k)
        return std::nullopt;
    const auto path = k->queryString(QString());
    if (!path || path->isEmpty())
        return std::nullopt;
    return path;
}

std::optional<Guid> clsidFromProgId(const QString& progId) {
    const auto k = reg::Key::open(kRoot, progId + QLatin1String("\\CLSID"));
    if (!k)
        return std::nullopt;
    const auto text = k->queryString(QString());
    if (!text)
        return std::nullopt;
    const Guid g = guidFromText(*text);
    return g.isNull() ? std::nullopt : std::optional<Guid>(g);
}

} // namespace lmv::olex
