#include "platform/richtext/plaintext.h"

#include <algorithm>

namespace lmv::richtext {

namespace {

constexpr int kUtf8CodePage = 65001;
constexpr int kWesternCodePage = 1252;
constexpr int kJapaneseCodePage = 932;

// The converter names this Qt knows the code pages by.
QByteArray converterName(int codePage) {
    switch (codePage) {
    case 932:
        return "Shift_JIS"; // ICU's Windows-31J table
    case 936:
        return "GBK";
    case 437:
    case 850:
        return "IBM" + QByteArray::number(codePage);
    case 10000:
        return "macintosh";
    default:
        return "windows-" + QByteArray::number(codePage);
    }
}

bool isAscii(QByteArrayView bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Decodes with the decoder as it stands. The multi-byte tables give U+001A (the substitute
// control) for a byte that is no character; it shows as the replacement character unless
// the bytes hold a real 0x1A.
QString decodeWith(QStringDecoder& decoder, QByteArrayView bytes) {
    QString text = decoder.decode(bytes);
    if (decoder.hasError() && !bytes.contains('\x1A'))
        text.replace(QChar(0x1A), QChar::ReplacementCharacter);
    return text;
}

// A decoder that keeps its state holds back the bytes of a character that the end of its
// input cuts, where a stateless one shows them as a replacement character.
QStringConverter::Flags flagsFor(bool cut) {
    return cut ? QStringConverter::Flags(QStringConverter::Flag::Default)
               : QStringConverter::Flags(QStringConverter::Flag::Stateless);
}

} // namespace

QString decodePlainText(const QByteArray& bytes, bool cut) {
    QStringDecoder utf8(QStringConverter::Utf8, flagsFor(cut));
    QString text = utf8.decode(bytes);
    if (!utf8.hasError() || bytes.startsWith("\xEF\xBB\xBF"))
        return text;
    CodePageDecoder decoder;
    return cut ? decoder.decodeCut(bytes, kJapaneseCodePage)
               : decoder.decode(bytes, kJapaneseCodePage);
}

int charsetCodePage(int charset, int documentCodePage) {
    switch (charset) {
    case 0: // ANSI
    case 2: // symbol: no Unicode table here; its bytes read as the Western page
        return kWesternCodePage;
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 130:
        return 1361;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    default: // 1 (the default set) and sets without a code page of their own
        return documentCodePage;
    }
}

QStringDecoder& CodePageDecoder::decoderFor(int codePage) {
    if (unknown_.count(codePage) != 0)
        codePage = kWesternCodePage;
    if (auto found = decoders_.find(codePage); found != decoders_.end())
        return *found->second;
    return *decoders_.emplace(codePage, makeDecoder(codePage, QStringConverter::Flag::Stateless))
                .first->second;
}

// Made in place: a moved decoder of this Qt no longer reports its errors. A code page this
// system cannot decode is remembered and read as 1252.
std::unique_ptr<QStringDecoder> CodePageDecoder::makeDecoder(int codePage,
                                                             QStringConverter::Flags flags) {
    if (unknown_.count(codePage) != 0)
        codePage = kWesternCodePage;
    auto decoder =
        codePage == kUtf8CodePage
            ? std::make_unique<QStringDecoder>(QStringConverter::Utf8, flags)
            : std::make_unique<QStringDecoder>(converterName(codePage).constData(), flags);
    if (decoder->isValid())
        return decoder;
    if (codePage != kWesternCodePage) {
        unknown_.insert(codePage);
        return makeDecoder(kWesternCodePage, flags);
    }
    return std::make_unique<QStringDecoder>(QStringConverter::Latin1, flags);
}

QString CodePageDecoder::decode(QByteArrayView bytes, int codePage) {
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    QStringDecoder& decoder = decoderFor(codePage);
    decoder.resetState();
    return decodeWith(decoder, bytes);
}

QString CodePageDecoder::decodeCut(QByteArrayView bytes, int codePage) {
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    const std::unique_ptr<QStringDecoder> decoder = makeDecoder(codePage, flagsFor(true));
    return decodeWith(*decoder, bytes);
}

QString decodeCodePage(QByteArrayView bytes, int codePage) {
    CodePageDecoder decoder;
    return decoder.decode(bytes, codePage);
}

} // namespace lmv::richtext
