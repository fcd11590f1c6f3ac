/*
 * Searches the type-library tables and lists them as plain text. The searches go through a table
 * in order and return a pointer to the first match in the table itself, or nullptr, so the pointer
 * is good only while that table is neither changed nor destroyed. The dump functions collect
 * lines, with small helpers for kinds, types and quoted text, and join them at the end.
 */
#include "platform/olex/typeinfo.h"

#include <QStringList>

namespace lmv::olex {

namespace {

QString hex(DispId id) {
    // The cast shows a negative id as its 32-bit pattern: -512 gives 0xfffffe00, while 5 gives
    // 0x5.
    return QStringLiteral("0x%1").arg(static_cast<quint32>(id), 0, 16);
}

QString typeText(VarType type, const QString& name) {
    // A type's own name, such as that of an enumeration, goes before the general name of its kind.
    return name.isEmpty() ? typeName(type) : name;
}

QString quoted(const QString& text) {
    QString t = text;
    // Line breaks in help text are written out as visible characters, which keeps an entry on one
    // line of the listing.
    t.replace(QLatin1String("\r\n"), QLatin1String("\\r\\n"));
    return u'"' + t + u'"';
}

// The order is fixed whatever the bits: kinds 6 gives "get,let", and 0 gives an empty text.
QString kindsText(int kinds) {
    QStringList k;
    if (kinds & Method)
        k << QStringLiteral("method");
    if (kinds & Get)
        k << QStringLiteral("get");
    if (kinds & Let)
        k << QStringLiteral("let");
    if (kinds & Set)
        k << QStringLiteral("set");
    return k.join(u',');
}

QString memberLine(int number, const MemberInfo& m) {
    // The first arg() fills %1; the call with three texts then fills %2 to %4 in one pass, so a
    // percent sign in a name is not taken for a place marker.
    QString line =
        QStringLiteral("  %1 %2 %3 %4").arg(number).arg(m.name, kindsText(m.kinds), hex(m.id));
    // A method without a result has type Empty and no type name, and gets no type here.
    if (m.type != VarType::Empty || !m.typeName.isEmpty())
        line += u' ' + typeText(m.type, m.typeName);
    if (!m.params.empty()) {
        QStringList ps;
        // Only ByVal is marked; passing by reference is the default and is not written. A
        // parameter Mode by value with type name Modes gives "ByVal Mode As Modes".
        for (const ParamInfo& p : m.params)
            ps << QStringLiteral("%1%2 As %3")
                      .arg(p.byRef ? QString() : QStringLiteral("ByVal "), p.name,
                           typeText(p.type, p.typeName));
        line += QStringLiteral(" (") + ps.join(QLatin1String(", ")) + u')';
    }
    if (m.hidden)
        line += QStringLiteral(" hidden");
    if (!m.help.isEmpty())
        line += QStringLiteral(" help ") + quoted(m.help);
    return line;
}

} // namespace

// Accepting the older identifiers lets a host that asks by an earlier one still reach the
// interface.
bool InterfaceInfo::answers(const Guid& id) const {
    if (id == iid)
        return true;
    for (const Guid& g : olderIids)
        if (g == id)
            return true;
    return false;
}

const MemberInfo* InterfaceInfo::member(DispId id) const {
    for (const MemberInfo& m : members)
        if (m.id == id)
            return &m;
    return nullptr;
}

const MemberInfo* InterfaceInfo::member(const QString& name) const {
    for (const MemberInfo& m : members)
        if (m.name.compare(name, Qt::CaseInsensitive) == 0)
            return &m;
    return nullptr;
}

// The case of letters counts here, unlike in the search for a member by name.
const InterfaceInfo* TypeLib::interface(const QString& n) const {
    for (const InterfaceInfo& i : interfaces)
        if (i.name == n)
            return &i;
    return nullptr;
}

const CoClassInfo* TypeLib::coclass(const Guid& clsid) const {
    for (const CoClassInfo& c : classes)
        if (c.clsid == clsid)
            return &c;
    return nullptr;
}

// Major 18 and minor 1 give "18.1", without padding. The text is also part of the registry key of
// the library, so another format would no longer find registrations already in the store.
QString TypeLib::version() const {
    return QStringLiteral("%1.%2").arg(major).arg(minor);
}

QString dumpTypeLib(const TypeLib& lib) {
    QStringList out;
    out << QStringLiteral("library %1 %2 %3 help %4")
               .arg(lib.name, lib.version(), guidText(lib.libid), quoted(lib.help));
    for (const EnumInfo& e : lib.enums) {
        QStringList values;
        for (const auto& [name, value] : e.values)
            values << QStringLiteral("%1=%2").arg(name).arg(value);
        out << QStringLiteral("enum %1 %2 %3").arg(e.name, guidText(e.guid), values.join(u' '));
    }
    for (const InterfaceInfo& i : lib.interfaces) {
        QString line = QStringLiteral("interface %1 %2").arg(i.name, guidText(i.iid));
        if (i.dual)
            line += QStringLiteral(" dual");
        for (const Guid& g : i.olderIids)
            line += QStringLiteral(" older ") + guidText(g);
        out << line;
        // Numbers members by their place in the table, starting at 1 again for each interface; it
        // is unrelated to the dispatch id.
        int n = 0;
        for (const MemberInfo& m : i.members)
            out << memberLine(++n, m);
    }
    for (const CoClassInfo& c : lib.classes) {
        // The source and control parts bring their own leading space, so a class without them
        // leaves no gap at the end of its line.
        out << QStringLiteral("class %1 %2 progid %3 default %4%5%6")
                   .arg(c.name, guidText(c.clsid), c.progId, c.defaultInterface,
                        c.sourceInterface.isEmpty()
                            ? QString()
                            : QStringLiteral(" source ") + c.sourceInterface,
                        c.control ? QStringLiteral(" control") : QString());
        // The status bits are in hexadecimal, so 26 is written as &H1A; the bitmap number and the
        // extent are decimal.
        if (c.control)
            out << QStringLiteral("  miscstatus &H%1 toolbox %2 extent %3x%4")
                       .arg(QString::number(c.miscStatus, 16).toUpper())
                       .arg(c.toolboxBitmap)
                       .arg(c.extent.width())
                       .arg(c.extent.height());
        for (const PageRef& p : c.pages)
            out << QStringLiteral("  page %1 %2").arg(p.name, guidText(p.clsid));
    }
    for (const ResourceIds& r : lib.resources) {
        QStringList ids;
        for (const Guid& g : r.ids)
            ids << guidText(g);
        out << QStringLiteral("resource %1 %2").arg(r.name, ids.join(u' '));
    }
    return out.join(u'\n') + u'\n';
}

QString dumpVersionBlock(const VersionBlock& b) {
    QStringList out;
    // An empty field gives no line at all, so a listing shows just the fields that are filled in.
    const auto add = [&](const char* key, const QString& value) {
        if (!value.isEmpty())
            out << QStringLiteral("%1 %2").arg(QLatin1String(key), quoted(value));
    };
    add("CompanyName", b.companyName);
    add("FileDescription", b.fileDescription);
    add("ProductName", b.productName);
    add("LegalTrademarks", b.legalTrademarks);
    add("InternalName", b.internalName);
    add("OriginalFilename", b.originalFilename);
    add("FileVersion", b.fileVersion);
    add("ProductVersion", b.productVersion);
    if (b.oleSelfRegister)
        out << QStringLiteral("OLESelfRegister");
    // The text ends with a line break; a block with nothing set gives that line break alone.
    return out.join(u'\n') + u'\n';
}

} // namespace lmv::olex
