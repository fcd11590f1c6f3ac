#pragma once
// Our own small reader of rich text (RTF) for the read-only text views: text, groups,
// bold, italic, underline, font size, fonts and colours from the document's tables,
// paragraphs, line breaks and tabs, Unicode characters with their fallbacks, bytes in the
// document's code page or a font's character set (Japanese Shift-JIS among them), and the
// usual special characters. Pictures, objects, headers, footers, notes, document
// information and every other non-text destination are skipped.
//
// Any input is read in linear time without recursion; damaged files show what they hold.

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace lmv::richtext {

// How much of a document is read: the bytes may be the beginning of a longer file, and a
// paragraph may be too long to be worth laying out.
struct RtfHead {
    // The bytes end where the file was cut: their last token, which the cut may have cut
    // short, and a character cut in two are left out.
    bool inputCut = false;
    // A paragraph that reaches this many characters ends the reading (0: no limit).
    qsizetype longestParagraph = 0;
    // Set by the reading: text of the file was left out (the input was cut, or a paragraph
    // was too long).
    bool leftOut = false;
};

// Clears the document and fills it with the rich text. False, with the document empty and
// a Japanese text in *error, when the bytes are no rich text (they must begin with
// "{\rtf"); a truncated or damaged file loads as far as it goes and gives true.
bool loadRtf(const QByteArray& rtf, QTextDocument& doc, QString* error = nullptr,
             RtfHead* head = nullptr);

} // namespace lmv::richtext
