/*
 * Turns a text into one quoted token and reads such a token back. Each escape written here has its
 * inverse in the reader, so a text survives the round trip unchanged.
 */
#include "common/quoted.h"

namespace lmv {

QString quoteEscaped(const QString& text) {
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (QChar c : text) {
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
    out += u'"';
    return out;
}

// A missing opening quote leaves out untouched, while a missing closing quote leaves the part read
// so far in it.
qsizetype readQuoted(const QString& line, qsizetype pos, QString* out) {
    if (pos >= line.size() || line.at(pos) != u'"')
        return -1;
    out->clear();
    for (qsizetype i = pos + 1; i < line.size(); ++i) {
        const QChar c = line.at(i);
        // The result is the index just past the closing quote: a token of six characters at pos 0
        // gives 6.
        if (c == u'"')
            return i + 1;
        if (c != u'\\') {
            *out += c;
            continue;
        }
        // A backslash as the last character has nothing to escape, so the token counts as
        // unterminated.
        if (++i >= line.size())
            return -1;
        switch (line.at(i).unicode()) {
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
            *out += line.at(i);
        }
    }
    return -1;
}

} // namespace lmv
