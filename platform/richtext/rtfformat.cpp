#include "platform/richtext/rtfformat.h"

#include <QFont>

namespace lmv::richtext {

// Turns a run's RTF state into a Qt format, leaving family or colour unset when the tables give
// none.
QTextCharFormat toTextCharFormat(const RtfCharFormat& format, const RtfFontTable& fonts,
                                 const RtfColorTable& colors) {
    QTextCharFormat out;
    if (const auto font = fonts.find(format.font);
        font != fonts.end() && !font->second.name.isEmpty())
        out.setFontFamilies({font->second.name});
    // 25 half points give 12.5.
    out.setFontPointSize(format.halfPoints / 2.0);
    out.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
    out.setFontItalic(format.italic);
    out.setFontUnderline(format.underline);
    // The range check must come first: a document may name an index its table lacks.
    if (format.color >= 0 && static_cast<size_t>(format.color) < colors.size() &&
        colors[format.color].isValid())
        out.setForeground(colors[format.color]);
    return out;
}

} // namespace lmv::richtext
