/*
 * Gathers text of equal formatting into a run and inserts it into the document through a cursor.
 * Bytes wait undecoded until a unit, another code page or the end of the run forces their
 * decoding. The call to finish comes last, since it closes the edit block the constructor opens.
 */
#include "platform/richtext/rtftextrun.h"

#include <QTextDocument>
#include <utility>

namespace lmv::richtext {

void DecodedText::decodeBytes() {
    if (bytes_.isEmpty())
        return;
    text_ += decoder_.decode(bytes_, codePage_);
    bytes_.clear();
}

void DecodedText::appendBytes(QByteArrayView bytes, int codePage) {
    // The waiting bytes belong to the old code page, so they are decoded before it changes.
    if (codePage != codePage_) {
        decodeBytes();
        codePage_ = codePage;
    }
    bytes_.append(bytes);
}

void DecodedText::appendUnit(char16_t unit) {
    decodeBytes();
    text_ += QChar(unit);
}

QString DecodedText::take() {
    decodeBytes();
    return std::exchange(text_, QString());
}

QString DecodedText::takeCut() {
    if (!bytes_.isEmpty())
        text_ += decoder_.decodeCut(bytes_, codePage_);
    bytes_.clear();
    return std::exchange(text_, QString());
}

RtfRunWriter::RtfRunWriter(QTextDocument& doc, const RtfFontTable& fonts,
                           const RtfColorTable& colors, CodePageDecoder& decoder)
    : cursor_(&doc), fonts_(fonts), colors_(colors), run_(decoder) {
    cursor_.movePosition(QTextCursor::End);
    cursor_.beginEditBlock();
}

void RtfRunWriter::useFormat(const RtfCharFormat& format) {
    if (format == format_)
        return;
    // The waiting text still needs the old format_, which writeRun reads.
    writeRun(run_.take());
    format_ = format;
}

void RtfRunWriter::writeRun(QString text) {
    // A line end in the text makes a new block: one call writes many paragraphs.
    if (!text.isEmpty())
        cursor_.insertText(text, toTextCharFormat(format_, fonts_, colors_));
}

void RtfRunWriter::appendBytes(QByteArrayView bytes, const RtfCharFormat& format, int codePage) {
    useFormat(format);
    run_.appendBytes(bytes, codePage);
    // Counts bytes, not characters: a two-byte Shift-JIS character adds 2.
    paragraphLength_ += bytes.size();
    endsWithParagraph_ = false;
}

void RtfRunWriter::appendUnit(char16_t unit, const RtfCharFormat& format) {
    useFormat(format);
    run_.appendUnit(unit);
    ++paragraphLength_;
    endsWithParagraph_ = false;
}

void RtfRunWriter::appendParagraphEnd(const RtfCharFormat& format) {
    appendUnit(u'\n', format);
    paragraphLength_ = 0;
    endsWithParagraph_ = true;
}

void RtfRunWriter::finish(bool cut) {
    QString text = cut ? run_.takeCut() : run_.take();
    // The mark is still last in this run, as useFormat takes a run only before more is appended:
    // "a\nb\n" is written as "a\nb".
    if (endsWithParagraph_)
        text.chop(1);
    writeRun(std::move(text));
    cursor_.endEditBlock();
}

} // namespace lmv::richtext
