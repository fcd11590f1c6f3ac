#pragma once
// Text bytes to Unicode: plain text files as the preview shows them, and the Windows code
// pages that rich text files name for their bytes. Decoding uses Qt's converters, which
// this Qt reaches through ICU; code page 932 is ICU's Windows-31J table (NEC and IBM
// extensions, 0x8160 as U+FF5E).

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace lmv::richtext {

// A plain text file's bytes as text: UTF-8 when the bytes are valid UTF-8 (a leading
// byte-order mark is dropped), else the Japanese legacy code page 932. Bytes that start
// with the UTF-8 byte-order mark are always read as UTF-8, a damaged sequence showing as
// U+FFFD. Line ends are left as they are. For the first bytes of a longer file (cut), a
// character that the end of the bytes cuts in two is left out, in whichever of the two
// encodings the bytes are read.
QString decodePlainText(const QByteArray& bytes, bool cut = false);

// The Windows code page of a font's character set number (`\fcharset`): 128 gives 932,
// 134 gives 936, 129 gives 949, 136 gives 950 and so on. The default and unknown
// character sets give documentCodePage; the symbol set reads as 1252.
int charsetCodePage(int charset, int documentCodePage);

// Decodes bytes written in a Windows code page. One decoder per code page is kept, so a
// long run of calls costs no converter set-up. A code page this system cannot decode is
// read as 1252. Each call stands alone: a lead byte at the end of one call is not joined
// to the next call's bytes. A byte that is not a character of the code page gives U+FFFD.
class CodePageDecoder {
public:
    QString decode(QByteArrayView bytes, int codePage);
    // The same for bytes that a cut ends: a character cut in two at their end is left out.
    QString decodeCut(QByteArrayView bytes, int codePage);

private:
    QStringDecoder& decoderFor(int codePage);
    std::unique_ptr<QStringDecoder> makeDecoder(int codePage, QStringConverter::Flags flags);
    std::unordered_map<int, std::unique_ptr<QStringDecoder>> decoders_;
    std::unordered_set<int> unknown_; // code pages read as 1252
};

// The same for a single call.
QString decodeCodePage(QByteArrayView bytes, int codePage);

} // namespace lmv::richtext
