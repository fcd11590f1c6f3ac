/*
 * Stores named values in order and converts them to and from lines of text whose form also records
 * the type. toLines() and fromLines() handle whole bags through valueText() and parseValue(),
 * which must be changed together so that saved text still reads back. Controls reach a bag through
 * the IPropertyBag adapter, with PropertyReader and PropertyWriter supplying the defaults on top.
 * Text that cannot be parsed gives an empty optional, which is different from a stored Empty
 * value.
 */
#include "platform/olex/propertybag.h"

#include <QLocale>
#include <QRegularExpression>

namespace lmv::olex {

namespace {

// Line breaks have to be escaped because the text form keeps each entry on one line; quotes and
// backslashes, because unescape() gives them a meaning.
QString escaped(const QString& s) {
    QString out;
    out.reserve(s.size() + 2);
    for (QChar c : s) {
        switch (c.unicode()) {
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        default:
            out += c;
        }
    }
    return u'"' + out + u'"';
}

// Reads a quoted text at pos; the position after its closing quote, or -1.
qsizetype unescape(const QString& s, qsizetype pos, QString* out) {
    if (pos >= s.size() || s.at(pos) != u'"')
        return -1;
    out->clear();
    for (qsizetype i = pos + 1; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == u'"')
            return i + 1;
        if (c != u'\\') {
            *out += c;
            continue;
        }
        // A backslash as the last character has nothing to escape, so the text counts as
        // unterminated.
        if (++i >= s.size())
            return -1;
        switch (s.at(i).unicode()) {
        case 'r':
            *out += u'\r';
            break;
        case 'n':
            *out += u'\n';
            break;
        case 't':
            *out += u'\t';
            break;
        default:
            *out += s.at(i);
        }
    }
    return -1;
}

QString boolText(bool b) {
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

std::optional<bool> boolOf(const QString& t) {
    if (t == QLatin1String("True"))
        return true;
    if (t == QLatin1String("False"))
        return false;
    return std::nullopt;
}

QString fontText(const QFont& f) {
    // The arguments go into a single arg() call, which replaces all the markers in one pass. With
    // chained calls, a family name containing %2 would itself be filled in.
    return QStringLiteral("Font(%1, %2, %3, %4, %5, %6)")
        .arg(escaped(f.family()), QString::number(f.pointSizeF()),
             QString::number(f.bold() ? 700 : 400), boolText(f.italic()), boolText(f.underline()),
             boolText(f.strikeOut()));
}

std::optional<QVariant> parseFont(const QString& t) {
    if (!t.startsWith(QLatin1String("Font(")) || !t.endsWith(u')'))
        return std::nullopt;
    QString family;
    // 5 is the length of "Font(", so reading starts at the opening quote. The family is taken out
    // before the split because its name may contain commas.
    const qsizetype after = unescape(t, 5, &family);
    if (after < 0)
        return std::nullopt;
    // For Font("Arial", 9, 700, False, False, False), after is 12 and the remainder starts with a
    // comma. Skipping empty parts drops the piece before that comma, leaving the five fields that
    // follow the name.
    const QStringList rest = t.mid(after, t.size() - after - 1).split(u',', Qt::SkipEmptyParts);
    if (rest.size() != 5)
        return std::nullopt;
    bool okSize = false, okWeight = false;
    const double size = rest[0].trimmed().toDouble(&okSize);
    const int weight = rest[1].trimmed().toInt(&okWeight);
    const auto italic = boolOf(rest[2].trimmed());
    const auto underline = boolOf(rest[3].trimmed());
    const auto strike = boolOf(rest[4].trimmed());
    if (!okSize || size <= 0 || !okWeight || !italic || !underline || !strike)
        return std::nullopt;
    QFont f(family);
    f.setPointSizeF(size);
    // Only boldness survives, not the exact weight: 600 reads as bold and is written back by
    // fontText() as 700.
    f.setBold(weight >= 600);
    f.setItalic(*italic);
    f.setUnderline(*underline);
    f.setStrikeOut(*strike);
    return QVariant(f);
}

class BagAdapter final : public Object<IPropertyBag> {
public:
    explicit BagAdapter(PropertyBag& bag) : bag_(bag) {}
    HResult read(const QString& name, QVariant* value) override {
        if (!value)
            return hr::Pointer;
        const auto v = bag_.value(name);
        // Tests for a missing entry, not for an empty value: an entry that holds Empty is found
        // and returned with hr::Ok.
        if (!v)
            return hr::False;
        *value = *v;
        return hr::Ok;
    }
    HResult write(const QString& name, const QVariant& value) override {
        bag_.set(name, value);
        return hr::Ok;
    }

private:
    // A reference, not a copy: writes go straight into the caller's bag, which must outlive the
    // adapter and every reference to it.
    PropertyBag& bag_;
};

} // namespace

std::optional<QVariant> PropertyBag::value(const QString& name) const {
    for (const Entry& e : entries_)
        if (e.first == name)
            return e.second;
    return std::nullopt;
}

void PropertyBag::set(const QString& name, const QVariant& value) {
    for (Entry& e : entries_)
        if (e.first == name) {
            e.second = value;
            return;
        }
    entries_.emplace_back(name, value);
}

void PropertyBag::remove(const QString& name) {
    std::erase_if(entries_, [&](const Entry& e) { return e.first == name; });
}

bool PropertyBag::operator==(const PropertyBag& o) const {
    if (entries_.size() != o.entries_.size())
        return false;
    // Entries are compared by position, so the same values in another order make the bags unequal.
    // The type check keeps a Short 1 and an Int 1 apart, as their text forms 1% and 1& also
    // differ.
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].first != o.entries_[i].first ||
            entries_[i].second.metaType() != o.entries_[i].second.metaType() ||
            !sameValue(entries_[i].second, o.entries_[i].second))
            return false;
    return true;
}

QString PropertyBag::valueText(const QVariant& v) {
    switch (v.metaType().id()) {
    case QMetaType::UnknownType:
        return QStringLiteral("Empty");
    case QMetaType::Bool:
        return boolText(v.toBool());
    case QMetaType::Short:
        return QString::number(v.value<short>()) + u'%';
    case QMetaType::Int:
        return QString::number(v.toInt()) + u'&';
    // Unsigned values are colours here and are written in hexadecimal: 0x8000000F becomes
    // &H8000000F&. The &H prefix is what separates them from an Int, which ends in & too.
    case QMetaType::UInt:
        return QStringLiteral("&H%1&").arg(v.toUInt(), 0, 16).toUpper();
    // Nine significant digits are enough for any float to read back unchanged; 0.1f is written as
    // 0.100000001!.
    case QMetaType::Float:
        return QString::number(v.toFloat(), 'g', 9) + u'!';
    case QMetaType::Double:
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest) + u'#';
    case QMetaType::QFont:
        return fontText(v.value<QFont>());
    case QMetaType::QString:
        return escaped(v.toString());
    default:
        // Objects and anything else are not persisted as text.
        return QStringLiteral("Empty");
    }
}

std::optional<QVariant> PropertyBag::parseValue(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // Returns an optional that holds an invalid QVariant, so callers see a successfully read Empty
    // and not a parse failure.
    if (t == QLatin1String("Empty"))
        return QVariant();
    if (const auto b = boolOf(t))
        return QVariant(*b);
    if (t.startsWith(u'"')) {
        QString s;
        // The closing quote must be the last character; "a"b is refused because reading stops at
        // position 3 of 4.
        if (unescape(t, 0, &s) != t.size())
            return std::nullopt;
        return QVariant(s);
    }
    if (t.startsWith(QLatin1String("Font(")))
        return parseFont(t);
    const QChar suffix = t.back();
    const QString digits = t.left(t.size() - 1);
    bool ok = false;
    // Has to come before the suffix switch, where the closing & would send the text to the decimal
    // Long case. For &HFF&, digits is &HFF, and mid(2) leaves FF, which is 255.
    if (t.startsWith(QLatin1String("&H")) && suffix == u'&') {
        const uint v = digits.mid(2).toUInt(&ok, 16);
        return ok ? std::optional<QVariant>(makeColor(v)) : std::nullopt;
    }
    switch (suffix.unicode()) {
    case '%': {
        // Out-of-range numbers fail instead of wrapping: 40000% is refused because a short ends at
        // 32767. A lone suffix fails too, since no digits are left.
        const short v = digits.toShort(&ok);
        return ok ? std::optional<QVariant>(makeInteger(v)) : std::nullopt;
    }
    case '&': {
        const int v = digits.toInt(&ok);
        return ok ? std::optional<QVariant>(makeLong(v)) : std::nullopt;
    }
    case '!': {
        const float v = digits.toFloat(&ok);
        return ok ? std::optional<QVariant>(makeSingle(v)) : std::nullopt;
    }
    case '#': {
        const double v = digits.toDouble(&ok);
        return ok ? std::optional<QVariant>(QVariant(v)) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

QStringList PropertyBag::toLines() const {
    QStringList lines;
    for (const Entry& e : entries_)
        lines << e.first + QLatin1String(" = ") + valueText(e.second);
    return lines;
}

std::optional<PropertyBag> PropertyBag::fromLines(const QStringList& lines, QString* error,
                                                  int firstLine) {
    static const QRegularExpression nameRe(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    PropertyBag bag;
    int number = firstLine - 1;
    for (const QString& raw : lines) {
        ++number;
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        // Only the first equals sign separates name and value, so Caption = "a=b" keeps the second
        // one in its text. Without any sign the name stays empty and the pattern below refuses the
        // line.
        const qsizetype eq = line.indexOf(u'=');
        const QString name = eq < 0 ? QString() : line.left(eq).trimmed();
        const auto value = eq < 0 ? std::nullopt : parseValue(line.mid(eq + 1));
        if (!nameRe.match(name).hasMatch() || !value) {
            if (error)
                *error =
                    QStringLiteral("%1 行目: プロパティの値が不正です: %2").arg(number).arg(line);
            return std::nullopt;
        }
        // A repeated name keeps its first position but takes the later value.
        bag.set(name, *value);
    }
    return bag;
}

Ptr<IPropertyBag> bagInterface(PropertyBag& bag) {
    // The new adapter already carries one reference, which adopt() takes over without adding
    // another.
    return Ptr<IPropertyBag>::adopt(new BagAdapter(bag));
}

QVariant PropertyReader::read(const QString& name, VarType type, const QVariant& def) const {
    QVariant v;
    // Anything but hr::Ok gives the default, including the hr::False of a missing entry. The
    // default is returned as passed, without conversion to type.
    if (!bag_ || bag_->read(name, &v) != hr::Ok)
        return def;
    return coerce(v, type);
}

void PropertyWriter::write(const QString& name, const QVariant& value, const QVariant& def) {
    // Leaving out defaults works only if loading uses the same default: a 5 skipped against
    // default 5 would come back as 6 if read with default 6.
    if (bag_ && !sameValue(value, def))
        bag_->write(name, value);
}

} // namespace lmv::olex
