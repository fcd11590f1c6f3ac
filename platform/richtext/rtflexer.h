#pragma once
// Splits rich text bytes into tokens: group braces, control words with their numbers,
// control symbols, escaped bytes, runs of literal text and skipped binary data. Reads
// each byte once and keeps no stack, so any input is read in linear time.

#include <QByteArrayView>
#include <string_view>

namespace lmv::richtext {

struct RtfToken {
    enum class Kind {
        End,        // no bytes left
        GroupOpen,  // "{"
        GroupClose, // "}"
        Word,       // "\name" or "\name-123"
        Symbol,     // "\" and one character that is not a letter: "\~", "\*", "\-", ...
        Byte,       // one byte of text given as "\'hh", "\\", "\{" or "\}"
        Text,       // a run of literal text bytes (no control characters, no "\{}")
        Binary,     // the data after "\binN", already skipped
    };
    Kind kind = Kind::End;
    std::string_view word;  // Word: the name
    bool hasParam = false;  // Word: a number follows the name
    int param = 0;          // Word: the number, held within the 32-bit range
    char symbol = 0;        // Symbol: the character after the backslash
    unsigned char byte = 0; // Byte: its value
    QByteArrayView text;    // Text: the run
};

class RtfLexer {
public:
    explicit RtfLexer(QByteArrayView input) : in_(input) {}
    RtfToken next();

private:
    RtfToken readControl();
    int readNumber(bool negative);

    QByteArrayView in_;
    qsizetype pos_ = 0;
};

} // namespace lmv::richtext
