#pragma once
// Variant values and the conversions of the program's language between them: round half to
// even, overflow error 6, type mismatch error 13. A Variant is a QVariant holding bool,
// short (Integer), int (Long), float (Single), double, QString, QFont, quint32 (an OLE
// colour), QObject* (an object) or nothing (Empty). The conversions throw RtError.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QVariant>

namespace lmv::olex {

// The declared type of a member, a parameter or a persisted value.
enum class VarType {
    Empty,   // no value (a method without a result)
    Boolean, // bool
    Integer, // 16-bit
    Long,    // 32-bit
    Single,
    Double,
    String,
    Color,   // OLE colour, 32-bit
    Font,    // font object
    Object,  // any object (a data object, a collection)
    Variant, // any value, left as it is
};

// The language's name of a type ("Integer", "OLE_COLOR", ...).
QString typeName(VarType type);

QVariant makeBoolean(bool v);
QVariant makeInteger(qint16 v);
QVariant makeLong(qint32 v);
QVariant makeSingle(float v);
QVariant makeColor(quint32 v);

bool isEmpty(const QVariant& v);
bool isNumeric(const QVariant& v); // a number or a Boolean

bool toBoolean(const QVariant& v);
qint16 toInteger(const QVariant& v);
qint32 toLong(const QVariant& v);
float toSingle(const QVariant& v);
double toDouble(const QVariant& v);
QString toText(const QVariant& v);
// A colour is any value that fits 32 bits, signed or unsigned (&H8000000F is a negative
// Long in the language).
quint32 toColor(const QVariant& v);
QFont toFont(const QVariant& v);
QObject* toObject(const QVariant& v);

// A Variant's value as a C++ type of the table above (qint16 Integer, qint32 Long, quint32
// an OLE colour, ...), and a C++ value as the Variant of its type: the typed proxies of the
// hosts and their event arguments go through these.
template <class T> T valueAs(const QVariant& v);
template <> inline bool valueAs<bool>(const QVariant& v) {
    return toBoolean(v);
}
template <> inline qint16 valueAs<qint16>(const QVariant& v) {
    return toInteger(v);
}
template <> inline qint32 valueAs<qint32>(const QVariant& v) {
    return toLong(v);
}
template <> inline quint32 valueAs<quint32>(const QVariant& v) {
    return toColor(v);
}
template <> inline float valueAs<float>(const QVariant& v) {
    return toSingle(v);
}
template <> inline double valueAs<double>(const QVariant& v) {
    return toDouble(v);
}
template <> inline QString valueAs<QString>(const QVariant& v) {
    return toText(v);
}
template <> inline QFont valueAs<QFont>(const QVariant& v) {
    return toFont(v);
}
template <> inline QObject* valueAs<QObject*>(const QVariant& v) {
    return toObject(v);
}
template <> inline QVariant valueAs<QVariant>(const QVariant& v) {
    return v;
}

inline QVariant variantOf(bool v) {
    return makeBoolean(v);
}
inline QVariant variantOf(qint16 v) {
    return makeInteger(v);
}
inline QVariant variantOf(qint32 v) {
    return makeLong(v);
}
inline QVariant variantOf(quint32 v) {
    return makeColor(v);
}
inline QVariant variantOf(float v) {
    return makeSingle(v);
}
inline QVariant variantOf(double v) {
    return QVariant(v);
}
inline QVariant variantOf(const QString& v) {
    return QVariant(v);
}
inline QVariant variantOf(const QFont& v) {
    return QVariant(v);
}
inline QVariant variantOf(QObject* v) {
    return QVariant::fromValue(v);
}
inline QVariant variantOf(const QVariant& v) {
    return v;
}

// The value converted to a declared type.
QVariant coerce(const QVariant& v, VarType type);

// Equality as the language's "=" sees it for persisted values: numbers by value, texts
// exactly, fonts by their attributes.
bool sameValue(const QVariant& a, const QVariant& b);

// OLE colours: &H00BBGGRR, or a system colour (high bit set, low byte the colour index) that
// maps to a role of the palette.
constexpr quint32 kSystemColor = 0x80000000u;
QColor oleColor(quint32 ole, const QPalette& palette = QPalette());
quint32 oleColorOf(const QColor& color);

} // namespace lmv::olex
