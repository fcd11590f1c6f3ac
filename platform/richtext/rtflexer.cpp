#include "platform/richtext/rtflexer.h"

#include <algorithm>
#include <limits>

namespace lmv::richtext {

namespace {

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexValue(char c) {
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A byte that ends a run of literal text.
bool endsText(char c) {
    return c == '\\' || c == '{' || c == '}' || static_cast<unsigned char>(c) < 0x20;
}

RtfToken wordToken(std::string_view name) {
    RtfToken t;
    t.kind = RtfToken::Kind::Word;
    t.word = name;
    return t;
}

} // namespace

RtfToken RtfLexer::next() {
    const qsizetype size = in_.size();
    while (pos_ < size) {
        const char c = in_[pos_];
        if (c == '{' || c == '}') {
            ++pos_;
            RtfToken t;
            t.kind = c == '{' ? RtfToken::Kind::GroupOpen : RtfToken::Kind::GroupClose;
            return t;
        }
        if (c == '\\')
            return readControl();
        if (c == '\t') {
            // A literal tab is a tab, as "\tab".
            ++pos_;
            return wordToken("tab");
        }
        if (static_cast<unsigned char>(c) < 0x20) {
            // Line ends and other control characters are no text.
            ++pos_;
            continue;
        }
        const qsizetype start = pos_;
        while (pos_ < size && !endsText(in_[pos_]))
            ++pos_;
        RtfToken t;
        t.kind = RtfToken::Kind::Text;
        t.text = in_.sliced(start, pos_ - start);
        return t;
    }
    return {};
}

int RtfLexer::readNumber(bool negative) {
    // Every digit is read, however many; the value stops at the 32-bit limit.
    constexpr long long limit = std::numeric_limits<int>::max();
    long long value = 0;
    while (pos_ < in_.size() && isDigit(in_[pos_])) {
        value = std::min(limit, value * 10 + (in_[pos_] - '0'));
        ++pos_;
    }
    return static_cast<int>(negative ? -value : value);
}

RtfToken RtfLexer::readControl() {
    const qsizetype size = in_.size();
    ++pos_; // the backslash
    if (pos_ >= size)
        return {};
    const char c = in_[pos_];
    RtfToken t;
    if (isLetter(c)) {
        const qsizetype start = pos_;
        while (pos_ < size && isLetter(in_[pos_]))
            ++pos_;
        t = wordToken(std::string_view(in_.data() + start, pos_ - start));
        const bool negative = pos_ + 1 < size && in_[pos_] == '-' && isDigit(in_[pos_ + 1]);
        if (negative)
            ++pos_;
        if (pos_ < size && isDigit(in_[pos_])) {
            t.hasParam = true;
            t.param = readNumber(negative);
        }
        if (pos_ < size && in_[pos_] == ' ')
            ++pos_; // the delimiter belongs to the word
        if (t.word == "bin") {
            // Binary data: skipped here, whatever the destination, so that its bytes are
            // never read as braces or text. A length beyond the end stops at the end.
            const qsizetype length = t.hasParam ? std::max(0, t.param) : 0;
            const qsizetype taken = std::min(length, size - pos_);
            t.kind = RtfToken::Kind::Binary;
            t.text = in_.sliced(pos_, taken);
            pos_ += taken;
        }
        return t;
    }
    ++pos_;
    if (c == '\'') {
        const int high = pos_ < size ? hexValue(in_[pos_]) : -1;
        const int low = pos_ + 1 < size ? hexValue(in_[pos_ + 1]) : -1;
        if (high < 0 || low < 0) {
            // A damaged escape stands for nothing, its one hex digit with it; what
            // follows is read as usual.
            if (high >= 0)
                ++pos_;
            t.kind = RtfToken::Kind::Symbol;
            t.symbol = c;
            return t;
        }
        pos_ += 2;
        t.kind = RtfToken::Kind::Byte;
        t.byte = static_cast<unsigned char>(high * 16 + low);
        return t;
    }
    if (c == '\\' || c == '{' || c == '}') {
        t.kind = RtfToken::Kind::Byte;
        t.byte = static_cast<unsigned char>(c);
        return t;
    }
    if (c == '\r' || c == '\n')
        return wordToken("par"); // a backslash before a line end is a paragraph mark
    t.kind = RtfToken::Kind::Symbol;
    t.symbol = c;
    return t;
}

} // namespace lmv::richtext
