/*
 * Turns a type library's tables into registry values and reads them back. One list of entries,
 * built from the classes, then the interfaces, then the library itself, serves both the writing
 * and the completeness check, so the two agree on what belongs to a registration. Removal does not
 * use that list: it deletes whole subtrees by the same key names, so a new top-level key must be
 * added there too. The look-ups lead from program identifier to class and from class to library
 * path.
 */
#include "platform/olex/registration.h"

#include "platform/registry/registry.h"

#include <QFileInfo>
#include <vector>

namespace lmv::olex {

namespace {

constexpr reg::Root kRoot = reg::Root::ClassesRoot;

QString clsidKey(const Guid& clsid) {
    return QStringLiteral("CLSID\\") + guidText(clsid);
}

// One value that a registration writes: its key, its name (empty for the key's default
// value) and its text.
struct Entry {
    QString key;
    QString name;
    QString value;
};

// The keys of the class hang from its identifier; the last two entries of this first block hang
// from the program identifier instead, and clsidFromProgId reads the second of them.
void addClass(std::vector<Entry>& out, const TypeLib& lib, const CoClassInfo& c,
              const QString& path) {
    const QString key = clsidKey(c.clsid);
    const QString server = key + QLatin1String("\\InprocServer32");
    out.insert(out.end(),
               {
                   {key, {}, c.progId},
                   {server, {}, path},
                   {server, QStringLiteral("ThreadingModel"), QStringLiteral("Apartment")},
                   {key + QLatin1String("\\ProgID"), {}, c.progId},
                   {key + QLatin1String("\\VERSION"), {}, lib.version()},
                   {key + QLatin1String("\\TypeLib"), {}, guidText(lib.libid)},
                   {c.progId, {}, c.progId},
                   {c.progId + QLatin1String("\\CLSID"), {}, guidText(c.clsid)},
               });
    // The Control key marks the class by being there, so it carries no text. MiscStatus itself
    // holds 0, and its subkey 1 holds the status bits for the content aspect. A path of /opt/a.so
    // with bitmap 3 gives "/opt/a.so, 3".
    if (c.control)
        out.insert(out.end(),
                   {
                       {key + QLatin1String("\\Control"), {}, QString()},
                       {key + QLatin1String("\\MiscStatus"), {}, QStringLiteral("0")},
                       {key + QLatin1String("\\MiscStatus\\1"), {}, QString::number(c.miscStatus)},
                       {key + QLatin1String("\\ToolboxBitmap32"),
                        {},
                        QStringLiteral("%1, %2").arg(path).arg(c.toolboxBitmap)},
                   });
}

void addInterface(std::vector<Entry>& out, const TypeLib& lib, const InterfaceInfo& i,
                  const Guid& iid) {
    const QString key = QStringLiteral("Interface\\") + guidText(iid);
    out.insert(out.end(),
               {
                   {key, {}, i.name},
                   {key + QLatin1String("\\TypeLib"), {}, guidText(lib.libid)},
                   {key + QLatin1String("\\TypeLib"), QStringLiteral("Version"), lib.version()},
               });
}

// Every value that registering the library at path writes, in the order it is written.
std::vector<Entry> registrationEntries(const TypeLib& lib, const QString& path) {
    std::vector<Entry> out;
    for (const CoClassInfo& c : lib.classes)
        addClass(out, lib, c, path);
    // Older identifiers get the same three values as the current one, so an interface with two of
    // them adds nine entries.
    for (const InterfaceInfo& i : lib.interfaces) {
        addInterface(out, lib, i, i.iid);
        for (const Guid& older : i.olderIids)
            addInterface(out, lib, i, older);
    }
    // The version is part of the key, so versions of one library lie side by side, for example
    // 18.0 and 18.1 under the same identifier.
    const QString key = QStringLiteral("TypeLib\\%1\\%2").arg(guidText(lib.libid), lib.version());
    out.insert(out.end(),
               {
                   {key, {}, lib.help},
                   {key + QLatin1String("\\0\\linux"), {}, path},
                   {key + QLatin1String("\\FLAGS"), {}, QStringLiteral("0")},
                   {key + QLatin1String("\\HELPDIR"), {}, QFileInfo(path).absolutePath()},
               });
    return out;
}

} // namespace

// The path is made absolute before it is stored, because a later reader may run in another working
// directory. The first key or value that fails ends the run; the entries written before it stay.
HResult registerTypeLib(const TypeLib& lib, const QString& libraryPath) {
    for (const Entry& e : registrationEntries(lib, QFileInfo(libraryPath).absoluteFilePath())) {
        auto k = reg::Key::create(kRoot, e.key);
        if (!k || !k->setString(e.name, e.value))
            return hr::SelfRegClass;
    }
    return hr::Ok;
}

bool registrationComplete(const TypeLib& lib) {
    // An empty path will do here: it only shapes the text of some values, and the loop looks at
    // keys and value names alone.
    for (const Entry& e : registrationEntries(lib, QString())) {
        const auto k = reg::Key::open(kRoot, e.key);
        if (!k || !k->queryString(e.name))
            return false;
    }
    return true;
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
    // Only this version's key goes at first. The library's own key follows when no other version
    // is left below it: removing 18.1 keeps it while 18.0 is registered.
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
    // An empty path counts as not registered, so a caller that gets a value has some text to load.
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
    // A null identifier stands for text that names no class, and becomes an empty result so that
    // callers have a single case to test.
    return g.isNull() ? std::nullopt : std::optional<Guid>(g);
}

} // namespace lmv::olex
