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
