#include "lmv/windows/numberfield.h"

#include "common/rterror.h"
#include "common/vbnum.h"

namespace lmv {

std::optional<QString> NumberFieldFix(const QString& text, int stored, int min, int max) {
    if (!vb::isNumeric(text))
        return QString::number(stored);
    double value = 0;
    try {
        value = vb::val(text);
    } catch (const RtError&) {
        // A number too large for any variable lies beyond the limit on its side.
        value = text.trimmed().startsWith(u'-') ? min - 1.0 : max + 1.0;
    }
    if (value < min)
        return QString::number(min);
    if (value > max)
        return QString::number(max);
    return std::nullopt;
}

} // namespace lmv
