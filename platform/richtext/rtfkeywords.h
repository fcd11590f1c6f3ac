#pragma once
// The control words the reader acts on. Every other word is passed over.

#include <string_view>

namespace lmv::richtext {

enum class RtfKeyword {
    Unknown,
    // character formatting
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Plain,
    FontSize,
    Font,
    Color,
    UnicodeSkip,
    // text
    Unicode,
    Par,
    Line,
    Tab,
    Cell,
    Row,
    PageBreak,
    Emdash,
    Endash,
    Bullet,
    LQuote,
    RQuote,
    LDblQuote,
    RDblQuote,
    // paragraph formatting (only reset)
    Pard,
    // document
    Ansi,
    AnsiCodePage,
    Mac,
    Pc,
    Pca,
    DefaultFont,
    // tables of the header
    FontTable,
    FontCharset,
    ColorTable,
    Red,
    Green,
    Blue,
    // destinations whose content is not text: the rest of their group is skipped
    SkippedDestination,
};

RtfKeyword rtfKeyword(std::string_view word);
// The character a control word stands for ("\line", "\tab", "\emdash", ...); 0 for none.
char16_t rtfCharacter(RtfKeyword keyword);

} // namespace lmv::richtext
