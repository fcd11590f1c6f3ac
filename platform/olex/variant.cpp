#include "platform/olex/variant.h"

#include "common/rterror.h"
#include "common/vbnum.h"

#include <cmath>
#include <cstdio>

namespace lmv::olex {

namespace {

int metaId(const QVariant& v) {
    return v.metaType().id();
}

// Being noreturn, it can end a function that returns a value without a return after it.
[[noreturn]] void mismatch() {
    throw RtError(err::TypeMismatch);
}

// The number in a text, as the language converts a String to a number.
double textNumber(const QString& text) {
    // The check comes first, so a text that is not a number raises a type mismatch and never
    // reaches val.
    if (!vb::isNumeric(text))
        mismatch();
    return vb::val(text.trimmed());
}

QString numberText(double v, int digits) {
    // Whole values below 1e15 fit qint64 and print as plain digits whatever the precision: a
    // Single of 16777216 with 7 digits would otherwise become 1.677722E+07. NaN and infinity fail
    // this test.
    if (v == std::trunc(v) && std::fabs(v) < 1e15)
        return QString::number(static_cast<qint64>(v));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*G", digits, v);
    return QString::fromLatin1(buf);
}

} // namespace

QString typeName(VarType type) {
    switch (type) {
    case VarType::Empty:
        return QStringLiteral("Empty");
    case VarType::Boolean:
        return QStringLiteral("Boolean");
    case VarType::Integer:
        return QStringLiteral("Integer");
    case VarType::Long:
        return QStringLiteral("Long");
    case VarType::Single:
        return QStringLiteral("Single");
    case VarType::Double:
        return QStringLiteral("Double");
    case VarType::String:
        return QStringLiteral("String");
    case VarType::Color:
        return QStringLiteral("OLE_COLOR");
    case VarType::Font:
        return QStringLiteral("Font");
    case VarType::Object:
        return QStringLiteral("Object");
    case VarType::Variant:
        return QStringLiteral("Variant");
    }
    return QString();
}

QVariant makeBoolean(bool v) {
    return QVariant(v);
}
// The explicit short matters: a plain QVariant constructor would promote the value to int, and an
// Integer would turn into a Long.
QVariant makeInteger(qint16 v) {
    return QVariant::fromValue<short>(v);
}
QVariant makeLong(qint32 v) {
    return QVariant(static_cast<int>(v));
}
QVariant makeSingle(float v) {
    return QVariant(v);
}
QVariant makeColor(quint32 v) {
    return QVariant(static_cast<uint>(v));
}

// Only an invalid QVariant is Empty; a zero-length text is a valid String.
bool isEmpty(const QVariant& v) {
    return !v.isValid();
}

// Looks at the stored type, not the content, so the text "12" is not numeric here. Bool counts,
// which is why callers needing True as -1 test for it first.
bool isNumeric(const QVariant& v) {
    switch (metaId(v)) {
    case QMetaType::Bool:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

double toDouble(const QVariant& v) {
    if (isEmpty(v))
        return 0.0;
    // Must precede the numeric branch, where Qt would turn True into 1 instead of -1.
    if (metaId(v) == QMetaType::Bool)
        return v.toBool() ? -1.0 : 0.0;
    if (isNumeric(v))
        return v.toDouble();
    if (metaId(v) == QMetaType::QString)
        return textNumber(v.toString());
    mismatch();
}

bool toBoolean(const QVariant& v) {
    if (isEmpty(v))
        return false;
    if (metaId(v) == QMetaType::Bool)
        return v.toBool();
    // No rounding happens here, so 0.5 is True although it would round to 0 as an Integer.
    if (isNumeric(v))
        return v.toDouble() != 0.0;
    if (metaId(v) == QMetaType::QString)
        return vb::textToBoolean(v.toString());
    mismatch();
}

// Rounding and the range check act on the double: 2.5 gives 2, 3.5 gives 4, and 40000 overflows.
qint16 toInteger(const QVariant& v) {
    return vb::toInteger(toDouble(v));
}

qint32 toLong(const QVariant& v) {
    return vb::toLong(toDouble(v));
}

float toSingle(const QVariant& v) {
    return vb::toSingle(toDouble(v));
}

QString toText(const QVariant& v) {
    if (isEmpty(v))
        return QString();
    switch (metaId(v)) {
    case QMetaType::QString:
        return v.toString();
    case QMetaType::Bool:
        return vb::boolText(v.toBool());
    // A Single gets 7 digits; widened to double and printed with 15, 0.1 would read
    // 0.100000001490116.
    case QMetaType::Float:
        return numberText(v.toFloat(), 7);
    case QMetaType::Double:
        return numberText(v.toDouble(), 15);
    default:
        break;
    }
    if (isNumeric(v))
        return numberText(v.toDouble(), 15);
    mismatch();
}

quint32 toColor(const QVariant& v) {
    const double d = vb::roundHalfEven(toDouble(v));
    // Tested after rounding, so 4294967295.4 still fits. The negated form also rejects NaN, which
    // fails both comparisons.
    if (!(d >= -2147483648.0 && d <= 4294967295.0))
        throw RtError(err::Overflow);
    // A negative value goes through qint32 because casting a negative double straight to unsigned
    // is undefined. For example, -2147483633 becomes &H8000000F.
    return d < 0 ? static_cast<quint32>(static_cast<qint32>(d)) : static_cast<quint32>(d);
}

QFont toFont(const QVariant& v) {
    if (metaId(v) == QMetaType::QFont)
        return v.value<QFont>();
    // Empty means a missing object and gets its own error; other values that are not fonts are
    // type mismatches.
    if (isEmpty(v))
        throw RtError(err::ObjectRequired);
    mismatch();
}

QObject* toObject(const QVariant& v) {
    if (isEmpty(v))
        return nullptr;
    // The metatype must be exactly QObject*; a variant holding a pointer to a derived class under
    // its own metatype is refused.
    if (metaId(v) == QMetaType::QObjectStar)
        return v.value<QObject*>();
    throw RtError(err::ObjectRequired);
}

QVariant coerce(const QVariant& v, VarType type) {
    switch (type) {
    case VarType::Empty:
    case VarType::Variant:
        return v;
    case VarType::Boolean:
        return makeBoolean(toBoolean(v));
    case VarType::Integer:
        return makeInteger(toInteger(v));
    case VarType::Long:
        return makeLong(toLong(v));
    case VarType::Single:
        return makeSingle(toSingle(v));
    case VarType::Double:
        return QVariant(toDouble(v));
    case VarType::String:
        return QVariant(toText(v));
    case VarType::Color:
        return makeColor(toColor(v));
    case VarType::Font:
        return QVariant(toFont(v));
    case VarType::Object:
        // An Empty value becomes a valid variant holding a null pointer, so isEmpty is false for
        // the result.
        return QVariant::fromValue(toObject(v));
    }
    return v;
}

bool sameValue(const QVariant& a, const QVariant& b) {
    // Empty equals only Empty, not 0 or a zero-length text.
    if (isEmpty(a) || isEmpty(b))
        return isEmpty(a) && isEmpty(b);
    // Numeric types may differ: Integer 5 equals Double 5, and True equals -1. A Single 0.1 does
    // not equal a Double 0.1, since widening keeps its rounding error.
    if (isNumeric(a) && isNumeric(b))
        return toDouble(a) == toDouble(b);
    if (metaId(a) == QMetaType::QString && metaId(b) == QMetaType::QString)
        return a.toString() == b.toString();
    if (metaId(a) == QMetaType::QFont && metaId(b) == QMetaType::QFont)
        return a.value<QFont>() == b.value<QFont>();
    return a.metaType() == b.metaType() && a == b; // a text never equals a number
}

QColor oleColor(quint32 ole, const QPalette& palette) {
    // Red sits in the low byte, so &HFF8000 is red 0, green 128, blue 255.
    if (!(ole & kSystemColor))
        return QColor(ole & 0xFF, (ole >> 8) & 0xFF, (ole >> 16) & 0xFF);
    // Bits 8 to 30 are ignored: &H8000000F gives index 15, the button face. An index not listed
    // falls back to the window role.
    switch (ole & 0xFF) {
    case 0:  // scroll bar
    case 10: // active border
    case 11: // inactive border
    case 15: // button face
        return palette.color(QPalette::Button);
    case 1:  // desktop
    case 12: // application workspace
    case 16: // button shadow
        return palette.color(QPalette::Dark);
    case 2:  // active caption
    case 13: // highlight
        return palette.color(QPalette::Highlight);
    case 3: // inactive caption
        return palette.color(QPalette::Mid);
    case 4: // menu
        return palette.color(QPalette::Window);
    case 5: // window
        return palette.color(QPalette::Base);
    case 6:  // window frame
    case 21: // 3-D dark shadow
        return palette.color(QPalette::Shadow);
    case 7:  // menu text
    case 19: // inactive caption text
        return palette.color(QPalette::WindowText);
    case 8: // window text
        return palette.color(QPalette::Text);
    case 9:  // caption text
    case 14: // highlighted text
        return palette.color(QPalette::HighlightedText);
    case 17: // grey text
        return palette.color(QPalette::Disabled, QPalette::Text);
    case 18: // button text
        return palette.color(QPalette::ButtonText);
    case 20: // button highlight
        return palette.color(QPalette::Light);
    case 22: // 3-D light
        return palette.color(QPalette::Midlight);
    case 23: // tool tip text
        return palette.color(QPalette::ToolTipText);
    case 24: // tool tip background
        return palette.color(QPalette::ToolTipBase);
    default:
        return palette.color(QPalette::Window);
    }
}

// Alpha is dropped and the high bit stays clear, so oleColor reads the result as plain RGB.
// QColor(255, 128, 0) gives &H80FF. A system colour passed through both functions comes back as a
// fixed colour without its index.
quint32 oleColorOf(const QColor& color) {
    const QColor c = color.toRgb();
    return static_cast<quint32>(c.red()) | static_cast<quint32>(c.green()) << 8 |
           static_cast<quint32>(c.blue()) << 16;
}

} // namespace lmv::olex
