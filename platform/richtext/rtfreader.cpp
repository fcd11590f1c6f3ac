#include "platform/richtext/rtfreader.h"

#include "platform/richtext/plaintext.h"
#include "platform/richtext/rtfformat.h"
#include "platform/richtext/rtfkeywords.h"
#include "platform/richtext/rtflexer.h"
#include "platform/richtext/rtftextrun.h"

#include <QTextDocument>
#include <algorithm>
#include <optional>
#include <vector>

namespace lmv::richtext {

namespace {

// Groups nested deeper than this share the state of the deepest kept group, so that a
// hostile file cannot make the reader hold a state for each of its braces.
constexpr int kMaxDepth = 1000;
constexpr int kMaxHalfPoints = 3276; // 1638 points
constexpr int kDefaultCodePage = 1252;

enum class Destination { Text, FontTable, ColorTable, Skipped };

struct GroupState {
    RtfCharFormat format;
    int unicodeSkip = 1; // "\uc": fallback characters after each "\u"
    Destination destination = Destination::Text;
};

// The UTF-16 unit of a "\u" number: negative numbers count from 65536.
std::optional<char16_t> unicodeUnit(int value) {
    if (value < 0)
        value += 0x10000;
    if (value <= 0 || value > 0xFFFF)
        return std::nullopt;
    return static_cast<char16_t>(value);
}

class RtfReader {
public:
    RtfReader(QByteArrayView input, QTextDocument& doc, RtfHead& head)
        : lexer_(input), writer_(doc, fonts_, colors_, decoder_), fontName_(decoder_), head_(head) {
    }

    void read();

private:
    // Takes one token; false when the reading ends with it.
    bool take(RtfToken& token);
    bool fitParagraph(RtfToken& token);
    void openGroup();
    bool closeGroup(); // false when the document's own group closes
    bool skipFallback(RtfToken& token);
    void handle(const RtfToken& token);
    void onWord(const RtfToken& token);
    void onTextWord(RtfKeyword keyword, const RtfToken& token);
    void onFontTableWord(RtfKeyword keyword, const RtfToken& token);
    void onColorTableWord(RtfKeyword keyword, const RtfToken& token);
    void onSymbol(char symbol);
    void onBytes(QByteArrayView bytes, bool literal);
    void onUnicode(const RtfToken& token);

    int fontCodePage(int font) const;
    void finishFontName();
    void finishColor();

    RtfLexer lexer_;
    RtfFontTable fonts_;
    RtfColorTable colors_;
    CodePageDecoder decoder_;
    RtfRunWriter writer_;
    std::vector<GroupState> groups_;
    int overflow_ = 0;     // groups opened beyond kMaxDepth and not closed yet
    int fallbackLeft_ = 0; // characters after a "\u" still to skip
    int documentCodePage_ = kDefaultCodePage;
    int defaultFont_ = -1;
    // The font table entry being read.
    int fontNumber_ = -1;
    bool readingFontName_ = false;
    DecodedText fontName_;
    // The colour table entry being read.
    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
    bool colorGiven_ = false;
    RtfHead& head_;
};

void RtfReader::read() {
    groups_.reserve(64);
    groups_.push_back(GroupState{}); // the state outside the document's group
    // Of a cut input, each token is taken once the next one is read: the last one, which
    // the cut may have cut short, is left out (a brace is never cut short).
    RtfToken token = lexer_.next();
    bool closed = false; // the document's group closed
    bool full = false;   // a paragraph reached the longest one
    while (!closed && !full && token.kind != RtfToken::Kind::End) {
        RtfToken following = head_.inputCut ? lexer_.next() : RtfToken{};
        if (head_.inputCut && following.kind == RtfToken::Kind::End &&
            token.kind != RtfToken::Kind::GroupOpen && token.kind != RtfToken::Kind::GroupClose)
            break;
        full = fitParagraph(token);
        closed = !take(token);
        token = head_.inputCut ? following : lexer_.next();
    }
    if (head_.inputCut && !closed)
        head_.leftOut = true;
    writer_.finish(head_.leftOut);
}

// Keeps the paragraph being written within the longest one: the text of a token that would
// pass it is cut there. True when the paragraph is full and the reading ends.
bool RtfReader::fitParagraph(RtfToken& token) {
    if (head_.longestParagraph <= 0)
        return false;
    const qsizetype room = head_.longestParagraph - writer_.paragraphLength();
    const bool written = token.kind == RtfToken::Kind::Text && fallbackLeft_ == 0 &&
                         groups_.back().destination == Destination::Text;
    if (room > 0 && !(written && token.text.size() >= room))
        return false;
    if (written)
        token.text = token.text.first(std::max<qsizetype>(room, 0));
    head_.leftOut = true;
    return true;
}

bool RtfReader::take(RtfToken& token) {
    if (token.kind == RtfToken::Kind::GroupOpen) {
        fallbackLeft_ = 0;
        openGroup();
    } else if (token.kind == RtfToken::Kind::GroupClose) {
        fallbackLeft_ = 0;
        if (!closeGroup())
            return false; // what follows the document's group is no part of it
    } else if (fallbackLeft_ == 0 || !skipFallback(token)) {
        handle(token);
    }
    return true;
}

void RtfReader::openGroup() {
    if (groups_.size() > kMaxDepth) {
        ++overflow_;
        return;
    }
    groups_.push_back(groups_.back());
}

bool RtfReader::closeGroup() {
    if (overflow_ > 0) {
        --overflow_;
        return true;
    }
    if (groups_.size() <= 2)
        return false;
    const Destination closed = groups_.back().destination;
    groups_.pop_back();
    if (closed == Destination::FontTable)
        finishFontName();
    else if (closed == Destination::ColorTable && colorGiven_)
        finishColor();
    return true;
}

// Skips what stands in for the character of a "\u" for readers without Unicode: each
// byte of text, escaped byte, control word or symbol and binary block counts as one.
// True when the whole token was skipped.
bool RtfReader::skipFallback(RtfToken& token) {
    if (token.kind == RtfToken::Kind::Text) {
        const qsizetype skipped = std::min<qsizetype>(fallbackLeft_, token.text.size());
        fallbackLeft_ -= static_cast<int>(skipped);
        token.text = token.text.sliced(skipped);
        return token.text.isEmpty();
    }
    --fallbackLeft_;
    return true;
}

void RtfReader::handle(const RtfToken& token) {
    if (groups_.back().destination == Destination::Skipped)
        return;
    switch (token.kind) {
    case RtfToken::Kind::Word:
        onWord(token);
        break;
    case RtfToken::Kind::Symbol:
        onSymbol(token.symbol);
        break;
    case RtfToken::Kind::Byte: {
        const char byte = static_cast<char>(token.byte);
        onBytes(QByteArrayView(&byte, 1), false);
        break;
    }
    case RtfToken::Kind::Text:
        onBytes(token.text, true);
        break;
    default: // binary data shows nothing
        break;
    }
}

void RtfReader::onWord(const RtfToken& token) {
    const RtfKeyword keyword = rtfKeyword(token.word);
    GroupState& group = groups_.back();
    switch (keyword) {
    case RtfKeyword::SkippedDestination:
        group.destination = Destination::Skipped;
        return;
    case RtfKeyword::FontTable:
        group.destination = Destination::FontTable;
        return;
    case RtfKeyword::ColorTable:
        group.destination = Destination::ColorTable;
        return;
    case RtfKeyword::UnicodeSkip:
        group.unicodeSkip = token.hasParam ? std::max(0, token.param) : 1;
        return;
    case RtfKeyword::Ansi:
        documentCodePage_ = kDefaultCodePage;
        return;
    case RtfKeyword::AnsiCodePage:
        if (token.hasParam && token.param > 0)
            documentCodePage_ = token.param;
        return;
    case RtfKeyword::Mac:
        documentCodePage_ = 10000;
        return;
    case RtfKeyword::Pc:
        documentCodePage_ = 437;
        return;
    case RtfKeyword::Pca:
        documentCodePage_ = 850;
        return;
    case RtfKeyword::DefaultFont:
        if (token.hasParam) {
            defaultFont_ = token.param;
            group.format.font = token.param;
        }
        return;
    default:
        break;
    }
    switch (group.destination) {
    case Destination::Text:
        onTextWord(keyword, token);
        break;
    case Destination::FontTable:
        onFontTableWord(keyword, token);
        break;
    case Destination::ColorTable:
        onColorTableWord(keyword, token);
        break;
    case Destination::Skipped:
        break;
    }
}

void RtfReader::onTextWord(RtfKeyword keyword, const RtfToken& token) {
    RtfCharFormat& format = groups_.back().format;
    const bool on = !token.hasParam || token.param != 0;
    switch (keyword) {
    case RtfKeyword::Bold:
        format.bold = on;
        break;
    case RtfKeyword::Italic:
        format.italic = on;
        break;
    case RtfKeyword::Underline:
        format.underline = on;
        break;
    case RtfKeyword::UnderlineNone:
        format.underline = false;
        break;
    case RtfKeyword::Plain:
        format = RtfCharFormat{};
        format.font = defaultFont_;
        break;
    case RtfKeyword::FontSize:
        format.halfPoints = token.hasParam ? std::clamp(token.param, 1, kMaxHalfPoints)
                                           : RtfCharFormat::kDefaultHalfPoints;
        break;
    case RtfKeyword::Font:
        if (token.hasParam)
            format.font = token.param;
        break;
    case RtfKeyword::Color:
        if (token.hasParam)
            format.color = std::max(-1, token.param);
        break;
    case RtfKeyword::Unicode:
        onUnicode(token);
        break;
    case RtfKeyword::Par:
    case RtfKeyword::Row:
    case RtfKeyword::PageBreak:
        writer_.appendParagraphEnd(format);
        break;
    default:
        // Line breaks, tabs, dashes, quotes. "\pard" resets paragraph formatting, which
        // this reader does not keep.
        if (const char16_t character = rtfCharacter(keyword))
            writer_.appendUnit(character, format);
        break;
    }
}

void RtfReader::onUnicode(const RtfToken& token) {
    if (!token.hasParam)
        return;
    const GroupState& group = groups_.back();
    if (const auto unit = unicodeUnit(token.param)) {
        if (group.destination == Destination::Text)
            writer_.appendUnit(*unit, group.format);
        else if (readingFontName_)
            fontName_.appendUnit(*unit);
    }
    fallbackLeft_ = group.unicodeSkip;
}

void RtfReader::onFontTableWord(RtfKeyword keyword, const RtfToken& token) {
    switch (keyword) {
    case RtfKeyword::Font:
        if (!token.hasParam)
            break;
        finishFontName();
        fontNumber_ = token.param;
        fonts_[fontNumber_] = RtfFont{};
        readingFontName_ = true;
        break;
    case RtfKeyword::FontCharset:
        if (readingFontName_ && token.hasParam)
            fonts_[fontNumber_].charset = token.param;
        break;
    case RtfKeyword::Unicode:
        onUnicode(token);
        break;
    default:
        break;
    }
}

void RtfReader::onColorTableWord(RtfKeyword keyword, const RtfToken& token) {
    const int value = token.hasParam ? std::clamp(token.param, 0, 255) : 0;
    switch (keyword) {
    case RtfKeyword::Red:
        red_ = value;
        break;
    case RtfKeyword::Green:
        green_ = value;
        break;
    case RtfKeyword::Blue:
        blue_ = value;
        break;
    default:
        return;
    }
    colorGiven_ = true;
}

void RtfReader::onSymbol(char symbol) {
    GroupState& group = groups_.back();
    if (symbol == '*') {
        // A destination this reader may not know: none it needs is marked so.
        group.destination = Destination::Skipped;
        return;
    }
    if (group.destination != Destination::Text)
        return;
    switch (symbol) {
    case '~':
        writer_.appendUnit(u'\u00A0', group.format); // no-break space
        break;
    case '-':
        writer_.appendUnit(u'\u00AD', group.format); // optional hyphen
        break;
    case '_':
        writer_.appendUnit(u'\u2011', group.format); // no-break hyphen
        break;
    default:
        break;
    }
}

void RtfReader::onBytes(QByteArrayView bytes, bool literal) {
    const GroupState& group = groups_.back();
    switch (group.destination) {
    case Destination::Text:
        writer_.appendBytes(bytes, group.format, fontCodePage(group.format.font));
        break;
    case Destination::FontTable:
        // "name;" ends an entry; a name may be spelt in bytes of the font's own charset.
        while (!bytes.isEmpty()) {
            const qsizetype end = literal ? bytes.indexOf(';') : -1;
            const QByteArrayView part = end < 0 ? bytes : bytes.first(end);
            if (readingFontName_)
                fontName_.appendBytes(part, fontCodePage(fontNumber_));
            if (end < 0)
                break;
            finishFontName();
            bytes = bytes.sliced(end + 1);
        }
        break;
    case Destination::ColorTable:
        if (literal)
            for (char c : bytes)
                if (c == ';')
                    finishColor();
        break;
    case Destination::Skipped:
        break;
    }
}

int RtfReader::fontCodePage(int font) const {
    const auto found = fonts_.find(font);
    if (found == fonts_.end() || found->second.charset < 0)
        return documentCodePage_;
    return charsetCodePage(found->second.charset, documentCodePage_);
}

void RtfReader::finishFontName() {
    if (!readingFontName_)
        return;
    fonts_[fontNumber_].name = fontName_.take().trimmed();
    readingFontName_ = false;
}

void RtfReader::finishColor() {
    colors_.push_back(colorGiven_ ? QColor(red_, green_, blue_) : QColor());
    red_ = green_ = blue_ = 0;
    colorGiven_ = false;
}

bool isWhitespace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

bool loadRtf(const QByteArray& rtf, QTextDocument& doc, QString* error, RtfHead* head) {
    RtfHead whole;
    RtfHead& limits = head ? *head : whole;
    limits.leftOut = false;
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    doc.clear();
    const auto start = std::find_if_not(rtf.begin(), rtf.end(), isWhitespace) - rtf.begin();
    const QByteArrayView input = QByteArrayView(rtf).sliced(start);
    const bool isRtf = input.startsWith("{\\rtf");
    if (isRtf) {
        RtfReader reader(input, doc, limits);
        reader.read();
    } else if (error) {
        *error = QStringLiteral("リッチテキスト形式のファイルではありません。");
    }
    doc.setUndoRedoEnabled(undo);
    return isRtf;
}

} // namespace lmv::richtext
