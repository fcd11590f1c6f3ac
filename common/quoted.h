#pragma once
// Texts in double quotes with backslash escapes (\\ \" \r \n \t), as the program's own small
// text formats (the registry store, property bags) keep them on one line.

#include <QString>

namespace lmv {

// The text in double quotes, with its backslashes, quotes and line and tab characters
// escaped.
QString quoteEscaped(const QString& text);

// Reads a quoted text that starts at pos (at its opening quote) into out; the position after
// the closing quote, or -1 when there is no quoted text there. An unknown escape gives the
// character itself.
qsizetype readQuoted(const QString& line, qsizetype pos, QString* out);

} // namespace lmv
