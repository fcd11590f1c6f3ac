#pragma once
// Numbers in the program's text files and texts: the print-statement form for writing,
// the leading-number rule for reading, and the conversions with their run-time errors
// (round half to even, overflow error 6, type mismatch error 13).

#include <QString>
#include <QtGlobal>

namespace lmv::vb {

// Print-statement form: a blank in place of the sign for values of 0 or more, "-" for
// negative ones, the digits, then one blank (3000 -> " 3000 ", -5 -> "-5 ").
QString printNumber(qint64 value);
// The same for a Single: at most 7 significant digits, no leading zero before the point
// (0.5 -> " .5 "), exponent form for very large or small values.
QString printSingle(float value);

// Number-to-text with the sign's place kept: " 12", "-3", " 9.5" (no trailing blank).
QString strNumber(qint64 value);
QString strSingle(float value);

// The number at the start of a text, skipping blanks, tabs and line feeds anywhere in it;
// &H and &O prefixes give hexadecimal and octal; a text without a number gives 0.
// Throws RtError(6) when the number does not fit a Double.
double val(const QString& text);

// Round half to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double roundHalfEven(double value);

// Conversions to the integer widths of the language; RtError(6) when out of range.
qint16 toInteger(double value);
qint32 toLong(double value);
float toSingle(double value);

// True when the whole text (blanks around it allowed) is one number.
bool isNumeric(const QString& text);

// A whole text converted to a number: RtError(13) when it is not one, RtError(6) when
// it does not fit.
qint32 textToLong(const QString& text);

// "True"/"False" in any letter case, or a number (0 false, anything else true);
// RtError(13) otherwise.
bool textToBoolean(const QString& text);

// "True" or "False".
QString boolText(bool value);

// Grouped digits as the formats "#,###,##0" give them: 1234567 -> "1,234,567", 0 -> "0".
QString groupedNumber(quint64 value);

} // namespace lmv::vb
