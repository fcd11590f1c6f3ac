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

} // namespace

QString decodePlainText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError() || bytes.startsWith("\xEF\xBB\xBF"))
        return text;
    return decodeCodePage(bytes, kJapaneseCodePage);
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
    // Made in place: a moved decoder of this Qt no longer reports its errors.
    const auto flags = QStringConverter::Flag::Stateless;
    auto decoder =
        codePage == kUtf8CodePage
            ? std::make_unique<QStringDecoder>(QStringConverter::Utf8, flags)
            : std::make_unique<QStringDecoder>(converterName(codePage).constData(), flags);
    if (!decoder->isValid()) {
        if (codePage != kWesternCodePage) {
            unknown_.insert(codePage);
            return decoderFor(kWesternCodePage);
        }
        decoder = std::make_unique<QStringDecoder>(QStringConverter::Latin1, flags);
    }
    return *decoders_.emplace(codePage, std::move(decoder)).first->second;
}

QString CodePageDecoder::decode(QByteArrayView bytes, int codePage) {
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    QStringDecoder& decoder = decoderFor(codePage);
    decoder.resetState();
    QString text = decoder.decode(bytes);
    // The multi-byte tables give U+001A (the substitute control) for a byte that is no
    // character; show it as the replacement character unless the bytes hold a real 0x1A.
    if (decoder.hasError() && !bytes.contains('\x1A'))
        text.replace(QChar(0x1A), QChar::ReplacementCharacter);
    return text;
}

QString decodeCodePage(QByteArrayView bytes, int codePage) {
    CodePageDecoder decoder;
    return decoder.decode(bytes, codePage);
}

} // namespace lmv::richtext
