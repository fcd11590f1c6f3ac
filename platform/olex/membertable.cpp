/*
 * Turns constant member rows into run-time values: default Variants and the MemberInfo list that
 * describes an interface.
 */
#include "platform/olex/membertable.h"

namespace lmv::olex {

const MemberRow* rowOf(MemberRows rows, DispId id) {
    for (const MemberRow& r : rows)
        if (r.id == id)
            return &r;
    return nullptr;
}

QVariant defaultOf(const MemberRow& row, const QFont& ambientFont) {
    switch (row.def.kind) {
    case DefaultValue::None:
        return {};
    case DefaultValue::AmbientFont:
        return QVariant(ambientFont);
    case DefaultValue::Text:
        return QVariant(QString::fromUtf16(row.def.text));
    case DefaultValue::Boolean:
        return makeBoolean(row.def.number != 0);
    case DefaultValue::Number:
        break;
    }
    // A plain number takes its Variant type from the row, so a stored 1 becomes True in a Boolean
    // row and a Long 1 in a Long row.
    switch (row.type) {
    case VarType::Boolean:
        return makeBoolean(row.def.number != 0);
    case VarType::Integer:
        return makeInteger(static_cast<qint16>(row.def.number));
    case VarType::Long:
        return makeLong(static_cast<qint32>(row.def.number));
    case VarType::Single:
        return makeSingle(static_cast<float>(row.def.number));
    case VarType::Double:
        return QVariant(static_cast<double>(row.def.number));
    case VarType::Color:
        // The table holds numbers as qint64, so a colour such as 0x8000000F, too large for qint32,
        // passes through quint32 unchanged.
        return makeColor(static_cast<quint32>(row.def.number));
    default:
        return coerce(QVariant(static_cast<qint32>(row.def.number)), row.type);
    }
}

std::vector<MemberInfo> memberInfos(MemberRows rows, QString (*helpOf)(const QString& name)) {
    std::vector<MemberInfo> out;
    out.reserve(rows.size());
    for (const MemberRow& r : rows) {
        MemberInfo m;
        m.name = QLatin1String(r.name);
        m.id = r.id;
        m.kinds = r.kinds;
        m.type = r.type;
        m.typeName = r.typeName ? QString::fromUtf8(r.typeName) : QString();
        // Needs m.name, set above: a row without its own help is looked up by name, and without
        // helpOf the text stays empty.
        m.help = r.help ? QString::fromUtf16(r.help) : (helpOf ? helpOf(m.name) : QString());
        m.hidden = r.hidden;
        for (const ParamRow& p : r.params) {
            // Unused slots of the fixed array have a null name. A row that fills all eight has no
            // such end mark, and the loop stops at the array's end.
            if (!p.name)
                break;
            m.params.push_back(ParamInfo{QLatin1String(p.name), p.type,
                                         p.typeName ? QString::fromUtf8(p.typeName) : QString(),
                                         true});
        }
        out.push_back(std::move(m));
    }
    return out;
}

} // namespace lmv::olex
