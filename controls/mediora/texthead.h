#pragma once
// How much of a text, rich text or HTML file the panel shows: the beginning of a long file,
// so that a preview never holds or lays out more than this, whatever the file's size. What
// is left out is told by the panel's note at the end of the text.

#include <QString>
#include <QtGlobal>

namespace lmv::mediora {

// Bytes read of a text or rich text file.
constexpr qint64 kTextHeadBytes = qint64(1) << 20;
// Bytes read of an HTML page: a page may hold all its text in one paragraph.
constexpr qint64 kPageHeadBytes = qint64(1) << 18;
// Characters of one line or paragraph: a longer one ends the text shown.
constexpr qsizetype kLongestLine = qsizetype(1) << 16;

// The note at the end of a text of which the beginning alone is shown.
inline QString textGoesOnNote() {
    return QStringLiteral("（ファイルの先頭だけを表示しています。この先は省略しました。）");
}

} // namespace lmv::mediora
