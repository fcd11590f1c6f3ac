/*
 * Converts between numbers and their texts by the rules of Visual Basic. val removes blanks, tries
 * the &H and &O forms, then measures the leading decimal number and parses just that part.
 * isNumeric uses the same scanners but demands that they consume the whole text, and textToLong
 * and textToBoolean ask it before they call val. Values out of range are thrown as RtError with
 * Overflow, and texts that are no number as TypeMismatch.
 */
#include "common/vbnum.h"

#include "common/rterror.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <optional>
#include <string>

namespace lmv::vb {

namespace {

// The numbers of the data files have a fixed form whatever the user's language: the C
// library's conversions run in the C locale while this lives (for this thread only).
class CNumbers {
public:
    // uselocale returns the locale that was active, which the destructor puts back, also when an
    // exception leaves the scope.
    CNumbers() : old_(::uselocale(cLocale())) {}
    ~CNumbers() { ::uselocale(old_); }
    CNumbers(const CNumbers&) = delete;
    CNumbers& operator=(const CNumbers&) = delete;

private:
    static locale_t cLocale() {
        // Made once on first use and kept for the whole run, so later conversions pay only for the
        // switch.
        static const locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        return c;
    }
    locale_t old_;
};

bool isSkippedBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}

// The text with the blanks that the leading-number rule skips taken out, as Latin-1.
std::string compact(const QString& text) {
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    for (QChar c : text) {
        if (isSkippedBlank(c))
            continue;
        // A character outside ASCII becomes a byte that no scanner accepts, so the number ends
        // there. Dropping it would join the digits on both sides.
        out.push_back(c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '\x01');
    }
    return out;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Length of the number at the start of s (0 when there is none); with whole = true the
// number must take the whole text.
size_t numberLength(const std::string& s) {
    // The scan accepts a sign, digits with at most one point, and an exponent. The result is a
    // length, so "1.5abc" gives 3 and the caller decides whether the rest matters.
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    // Digits on either side of the point are enough: ".5" and "5." are numbers, "-" and "." are
    // not.
    if (digits == 0)
        return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        // The exponent belongs to the number only if it has digits; for "12e+" the length stays 2.
        size_t expDigits = 0;
        while (j < s.size() && isDigit(s[j])) {
            ++j;
            ++expDigits;
        }
        if (expDigits > 0)
            i = j;
    }
    return i;
}

// strtod does not know the exponent letter D, so it is changed to e first.
double parseDecimal(std::string s) {
    for (char& c : s)
        if (c == 'd' || c == 'D')
            c = 'e';
    const CNumbers c;
    errno = 0;
    const double v = std::strtod(s.c_str(), nullptr);
    // ERANGE is also set for values too small to represent; those pass through as zero or nearly
    // zero, and only an infinite result is an overflow.
    if (errno == ERANGE && std::isinf(v))
        throw RtError(err::Overflow);
    return v;
}

// &H and &O numbers: the digits that follow, read as a 32-bit pattern like the language does
// (&HFFFF is -1 as an Integer literal, but Val gives the 32-bit value).
std::optional<double> radixNumber(const std::string& s, size_t* length) {
    // An empty result means that the text has no radix prefix and should be tried as a decimal
    // number; a prefix without digits gives 0 with length 2.
    if (s.size() < 2 || s[0] != '&')
        return std::nullopt;
    int base = 0;
    if (s[1] == 'h' || s[1] == 'H')
        base = 16;
    else if (s[1] == 'o' || s[1] == 'O')
        base = 8;
    if (base == 0)
        return std::nullopt;
    size_t i = 2;
    quint64 v = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        int d = -1;
        if (isDigit(c))
            d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        if (d < 0 || d >= base)
            break;
        v = v * base + d;
        // Tested after every digit, so v stays far below the 64-bit limit before the next
        // multiplication.
        if (v > 0xFFFFFFFFull)
            throw RtError(err::Overflow);
    }
    *length = i;
    // Up to four hex or six octal digits that fit 16 bits are read as a signed 16-bit value:
    // &HFFFF gives -1, but &H0FFFF has five digits and gives 65535.
    if (v <= 0xFFFFull && i - 2 <= (base == 16 ? 4u : 6u))
        return static_cast<double>(static_cast<qint16>(v));
    return static_cast<double>(static_cast<qint32>(static_cast<quint32>(v)));
}

// A number that is not negative gets a space where the minus sign would stand.
QString trimSign(QString digits, bool negative) {
    return (negative ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
}

QString singleDigits(float value) {
    char buf[64];
    const CNumbers c;
    // Seven significant digits without a sign, which strSingle adds. The zero before the point is
    // dropped, so 0.5 becomes ".5".
    std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(std::fabs(value)));
    QString s = QString::fromLatin1(buf);
    if (s.startsWith(QLatin1String("0.")))
        s.remove(0, 1);
    return s;
}

} // namespace

QString strNumber(qint64 value) {
    const bool negative = value < 0;
    // Negating the lowest qint64 directly would overflow; adding 1 before the negation and again
    // after it, as unsigned, gives the right magnitude.
    const quint64 magnitude =
        negative ? static_cast<quint64>(-(value + 1)) + 1 : static_cast<quint64>(value);
    return trimSign(QString::number(magnitude), negative);
}

QString printNumber(qint64 value) {
    return strNumber(value) + u' ';
}

QString strSingle(float value) {
    // Negative zero has its sign bit set too, hence the second test, which makes it print like
    // plain zero.
    return trimSign(singleDigits(value), std::signbit(value) && value != 0.0f);
}

QString printSingle(float value) {
    return strSingle(value) + u' ';
}

// Text after the number is ignored and blanks inside it do not end it: "1 2 days" gives 12, and a
// text without a leading number gives 0.
double val(const QString& text) {
    const std::string s = compact(text);
    size_t len = 0;
    if (auto r = radixNumber(s, &len))
        return *r;
    len = numberLength(s);
    if (len == 0)
        return 0.0;
    return parseDecimal(s.substr(0, len));
}

double roundHalfEven(double value) {
    return std::nearbyint(value); // the default rounding mode rounds halves to even
}

qint16 toInteger(double value) {
    const double r = roundHalfEven(value);
    // Rounding comes before the range test, so 32767.5 becomes 32768 and throws, while -32768.5
    // becomes -32768 and passes. Written as a negation, the test also catches NaN, which fails
    // every comparison.
    if (!(r >= -32768.0 && r <= 32767.0))
        throw RtError(err::Overflow);
    return static_cast<qint16>(r);
}

qint32 toLong(double value) {
    const double r = roundHalfEven(value);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        throw RtError(err::Overflow);
    return static_cast<qint32>(r);
}

float toSingle(double value) {
    // NaN needs its own test because it compares false with the limit; infinity is caught by the
    // second one.
    if (std::isnan(value) || std::fabs(value) > std::numeric_limits<float>::max())
        throw RtError(err::Overflow);
    return static_cast<float>(value);
}

bool isNumeric(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    // Blanks inside the text stay in, so "1 2" is not numeric although val reads it as 12.
    const std::string s = t.toStdString();
    size_t len = 0;
    try {
        if (radixNumber(s, &len))
            return len == s.size() && len > 2;
    } catch (const RtError&) {
        return true; // a number, only too large
    }
    return numberLength(s) == s.size();
}

qint32 textToLong(const QString& text) {
    if (!isNumeric(text))
        throw RtError(err::TypeMismatch);
    // A radix number too large for 32 bits passes isNumeric, so it ends as Overflow from val and
    // not as TypeMismatch.
    return toLong(val(text.trimmed()));
}

bool textToBoolean(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    if (!isNumeric(t))
        throw RtError(err::TypeMismatch);
    // Any number other than zero is true: "-1" and "0.5" are, "0.0" is not.
    return val(t) != 0.0;
}

QString boolText(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString groupedNumber(quint64 value) {
    QString digits = QString::number(value);
    // Working from the right keeps the remaining positions valid: 1234567 gets commas at 4 and
    // then 1, giving 1,234,567. Stopping at 0 avoids a leading comma for three digits.
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, u',');
    return digits;
}

} // namespace lmv::vb
