#pragma once
// Text as rich text spells it, built up piece by piece: bytes in a code page and UTF-16
// units in their order, the bytes of a run decoded together so that two bytes of a
// double-byte code page make one character. The run writer puts the text into a
// document one run of equal formatting at a time.

#include "platform/richtext/plaintext.h"
#include "platform/richtext/rtfformat.h"

#include <QByteArray>
#include <QString>
#include <QTextCursor>

class QTextDocument;

namespace lmv::richtext {

class DecodedText {
public:
    explicit DecodedText(CodePageDecoder& decoder) : decoder_(decoder) {}

    void appendBytes(QByteArrayView bytes, int codePage);
    void appendUnit(char16_t unit);
    bool isEmpty() const { return bytes_.isEmpty() && text_.isEmpty(); }
    // The text so far; the builder is empty afterwards.
    QString take();
    // The same at the end of bytes that a cut ends: a character cut in two is left out.
    QString takeCut();

private:
    void decodeBytes();

    CodePageDecoder& decoder_;
    QByteArray bytes_; // not decoded yet, all in codePage_
    int codePage_ = 0;
    QString text_;
};

class RtfRunWriter {
public:
    // Writes at the end of the document. The tables are read when a run is written, so
    // they may still grow while the writer lives.
    RtfRunWriter(QTextDocument& doc, const RtfFontTable& fonts, const RtfColorTable& colors,
                 CodePageDecoder& decoder);

    void appendBytes(QByteArrayView bytes, const RtfCharFormat& format, int codePage);
    void appendUnit(char16_t unit, const RtfCharFormat& format);
    void appendParagraphEnd(const RtfCharFormat& format);
    // Writes what is left. The mark of the last paragraph is dropped, as the document's
    // last block needs none. cut: the input ends at a cut, and a character whose bytes it
    // cut in two is left out.
    void finish(bool cut = false);
    // The characters and bytes given since the last paragraph mark.
    qsizetype paragraphLength() const { return paragraphLength_; }

private:
    void useFormat(const RtfCharFormat& format);
    void writeRun(QString text);

    QTextCursor cursor_;
    const RtfFontTable& fonts_;
    const RtfColorTable& colors_;
    DecodedText run_;
    RtfCharFormat format_;
    bool endsWithParagraph_ = false;
    qsizetype paragraphLength_ = 0;
};

} // namespace lmv::richtext
