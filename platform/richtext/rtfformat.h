#pragma once
// The character formatting a rich text group carries, the document's font and colour
// tables, and the Qt text format they make together.

#include <QColor>
#include <QString>
#include <QTextCharFormat>
#include <unordered_map>
#include <vector>

namespace lmv::richtext {

struct RtfCharFormat {
    static constexpr int kDefaultHalfPoints = 24; // 12 points

    bool bold = false;
    bool italic = false;
    bool underline = false;
    int font = -1;                       // number in the font table; -1: none given
    int halfPoints = kDefaultHalfPoints; // size in half points
    int color = -1;                      // index in the colour table; -1: automatic

    bool operator==(const RtfCharFormat&) const = default;
};

struct RtfFont {
    QString name;
    int charset = -1; // "\fcharset"; -1: none given
};

using RtfFontTable = std::unordered_map<int, RtfFont>;
// Entries in order; an invalid colour is an automatic entry.
using RtfColorTable = std::vector<QColor>;

// The Qt format of a run: family from the font table when the font has a name, size,
// weight, slant, underline, and the colour when its entry holds one.
QTextCharFormat toTextCharFormat(const RtfCharFormat& format, const RtfFontTable& fonts,
                                 const RtfColorTable& colors);

} // namespace lmv::richtext
