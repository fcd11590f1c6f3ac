/*
 * Converts identifiers between QUuid and registry text; a bare 36-character form gets its braces
 * before QUuid parses it.
 */
#include "platform/olex/guid.h"

namespace lmv::olex {

Guid guidFromText(QStringView text) {
    const QStringView t = text.trimmed();
    if (t.size() == 36)
        return QUuid::fromString(QString(u'{' + t.toString() + u'}'));
    return QUuid::fromString(t);
}

QString guidText(const Guid& id) {
    return id.toString(QUuid::WithBraces).toUpper();
}

} // namespace lmv::olex
