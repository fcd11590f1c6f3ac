/*
 * Small text helpers that scan a QString and return a new one. StrSplit differs: it fills slots
 * the caller has sized beforehand, and it reports too few of them by throwing.
 */
#include "common/strutil.h"

#include "common/rterror.h"

namespace lmv {

int StrSplit(const QString& text, QChar delimiter, std::vector<QString>& parts) {
    int count = 0;
    qsizetype previous = 0;
    auto store = [&](QString part) {
        if (static_cast<size_t>(count) >= parts.size())
            throw RtError(err::SubscriptRange);
        parts[static_cast<size_t>(count)] = std::move(part);
        ++count;
    };
    for (qsizetype p = text.indexOf(delimiter); p >= 0; p = text.indexOf(delimiter, p + 1)) {
        store(text.mid(previous, p - previous));
        previous = p + 1;
    }
    // The rest after the last delimiter is a part even when empty: "a,b," gives "a", "b" and "",
    // and an empty text gives one empty part.
    store(text.mid(previous));
    return count;
}

QString QuoteAdd(const QString& text) {
    return u'"' + text + u'"';
}

QString ExtentionGet(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return {};
    return name.mid(dot + 1);
}

QString ExtentionChange(const QString& name, const QString& newExt) {
    const QString ext = ExtentionGet(name);
    if (ext.isEmpty())
        return name + u'.' + newExt;
    // The 1 stands for the dot: "a.tar.gz" keeps 8 - 2 - 1 = 5 characters, "a.tar", before the new
    // extension.
    return name.left(name.size() - ext.size() - 1) + u'.' + newExt;
}

QString StrNullCut(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i).isNull())
            return text.left(i);
    return text;
}

QString StrNullTrim(const QString& text) {
    const qsizetype i = text.indexOf(QChar(0));
    return i < 0 ? text : text.left(i);
}

std::optional<QString> decodeUtf8(QByteArrayView bytes) {
    // Checked first because fromUtf8 would replace bad bytes without reporting them.
    if (!bytes.isValidUtf8())
        return std::nullopt;
    return QString::fromUtf8(bytes);
}

} // namespace lmv
