#pragma once
// Text routines: splitting, quoting, extensions and NUL-terminated buffers.

#include <QByteArrayView>
#include <QString>
#include <optional>
#include <vector>

namespace lmv {

// Splits text at every occurrence of delimiter into parts[0], parts[1], ... and returns the
// number of parts (delimiters + 1). Slots beyond the count keep what they held. When the
// parts do not fit, the slots that fit are filled and RtError(9) is thrown.
int StrSplit(const QString& text, QChar delimiter, std::vector<QString>& parts);

// A double quote, the text, a double quote (quotes inside are left as they are).
QString QuoteAdd(const QString& text);

// The characters after the last "." of the whole text (the scan does not stop at "/");
// empty when there is no "." or the text ends in one.
QString ExtentionGet(const QString& name);

// The name with its last extension replaced by (or, without one, extended with) newExt.
QString ExtentionChange(const QString& name, const QString& newExt);

// The part before the first NUL character; the whole text when it holds none.
QString StrNullCut(const QString& text);
QString StrNullTrim(const QString& text);

// The text of bytes that are valid UTF-8 (the platform's encoding of names and data files);
// nothing when they are not, so that a name or line is never changed by decoding it.
std::optional<QString> decodeUtf8(QByteArrayView bytes);

} // namespace lmv
