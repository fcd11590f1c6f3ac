/*
 * Maps control words to the keywords the reader acts on, and some of those keywords to the single
 * character they stand for. A word from the lexer, without its backslash and number, goes through
 * rtfKeyword, which searches a constant table sorted by name; its result can then go to
 * rtfCharacter, which answers 0 when the keyword is no character. Both functions only read
 * compile-time tables, so they keep no state between calls and need no set-up or order of calls.
 * Several words may share one keyword: "page" and "sect" both give PageBreak.
 */
#include "platform/richtext/rtfkeywords.h"

#include <algorithm>
#include <array>
#include <utility>

namespace lmv::richtext {

namespace {

using Entry = std::pair<std::string_view, RtfKeyword>;

// Sorted by name. The skipped destinations are those whose content a reader shows
// nowhere in the text: document information, style and list definitions, pictures and
// objects, headers, footers, notes, field instructions, index and bookmark entries.
constexpr auto kKeywords = std::to_array<Entry>({
    {"aftncn", RtfKeyword::SkippedDestination},
    {"aftnsep", RtfKeyword::SkippedDestination},
    {"aftnsepc", RtfKeyword::SkippedDestination},
    {"annotation", RtfKeyword::SkippedDestination},
    {"ansi", RtfKeyword::Ansi},
    {"ansicpg", RtfKeyword::AnsiCodePage},
    {"atnauthor", RtfKeyword::SkippedDestination},
    {"atnid", RtfKeyword::SkippedDestination},
    {"author", RtfKeyword::SkippedDestination},
    {"b", RtfKeyword::Bold},
    {"bkmkend", RtfKeyword::SkippedDestination},
    {"bkmkstart", RtfKeyword::SkippedDestination},
    {"blue", RtfKeyword::Blue},
    {"bullet", RtfKeyword::Bullet},
    {"buptim", RtfKeyword::SkippedDestination},
    {"category", RtfKeyword::SkippedDestination},
    {"cell", RtfKeyword::Cell},
    {"cf", RtfKeyword::Color},
    {"colorschememapping", RtfKeyword::SkippedDestination},
    {"colortbl", RtfKeyword::ColorTable},
    {"comment", RtfKeyword::SkippedDestination},
    {"company", RtfKeyword::SkippedDestination},
    {"creatim", RtfKeyword::SkippedDestination},
    {"datastore", RtfKeyword::SkippedDestination},
    {"deff", RtfKeyword::DefaultFont},
    {"doccomm", RtfKeyword::SkippedDestination},
    {"docvar", RtfKeyword::SkippedDestination},
    {"emdash", RtfKeyword::Emdash},
    {"endash", RtfKeyword::Endash},
    {"f", RtfKeyword::Font},
    {"fchars", RtfKeyword::SkippedDestination},
    {"fcharset", RtfKeyword::FontCharset},
    {"filetbl", RtfKeyword::SkippedDestination},
    {"fldinst", RtfKeyword::SkippedDestination},
    {"fonttbl", RtfKeyword::FontTable},
    {"footer", RtfKeyword::SkippedDestination},
    {"footerf", RtfKeyword::SkippedDestination},
    {"footerl", RtfKeyword::SkippedDestination},
    {"footerr", RtfKeyword::SkippedDestination},
    {"footnote", RtfKeyword::SkippedDestination},
    {"fs", RtfKeyword::FontSize},
    {"ftncn", RtfKeyword::SkippedDestination},
    {"ftnsep", RtfKeyword::SkippedDestination},
    {"ftnsepc", RtfKeyword::SkippedDestination},
    {"generator", RtfKeyword::SkippedDestination},
    {"green", RtfKeyword::Green},
    {"header", RtfKeyword::SkippedDestination},
    {"headerf", RtfKeyword::SkippedDestination},
    {"headerl", RtfKeyword::SkippedDestination},
    {"headerr", RtfKeyword::SkippedDestination},
    {"i", RtfKeyword::Italic},
    {"info", RtfKeyword::SkippedDestination},
    {"keywords", RtfKeyword::SkippedDestination},
    {"latentstyles", RtfKeyword::SkippedDestination},
    {"lchars", RtfKeyword::SkippedDestination},
    {"ldblquote", RtfKeyword::LDblQuote},
    {"line", RtfKeyword::Line},
    {"listoverridetable", RtfKeyword::SkippedDestination},
    {"listtable", RtfKeyword::SkippedDestination},
    {"lquote", RtfKeyword::LQuote},
    {"mac", RtfKeyword::Mac},
    {"manager", RtfKeyword::SkippedDestination},
    {"nonshppict", RtfKeyword::SkippedDestination},
    {"object", RtfKeyword::SkippedDestination},
    {"operator", RtfKeyword::SkippedDestination},
    {"page", RtfKeyword::PageBreak},
    {"par", RtfKeyword::Par},
    {"pard", RtfKeyword::Pard},
    {"pc", RtfKeyword::Pc},
    {"pca", RtfKeyword::Pca},
    {"pgdsctbl", RtfKeyword::SkippedDestination},
    {"pict", RtfKeyword::SkippedDestination},
    {"plain", RtfKeyword::Plain},
    {"pn", RtfKeyword::SkippedDestination},
    {"printim", RtfKeyword::SkippedDestination},
    {"private", RtfKeyword::SkippedDestination},
    {"rdblquote", RtfKeyword::RDblQuote},
    {"red", RtfKeyword::Red},
    {"revtbl", RtfKeyword::SkippedDestination},
    {"revtim", RtfKeyword::SkippedDestination},
    {"row", RtfKeyword::Row},
    {"rquote", RtfKeyword::RQuote},
    {"rsidtbl", RtfKeyword::SkippedDestination},
    {"sect", RtfKeyword::PageBreak},
    {"stylesheet", RtfKeyword::SkippedDestination},
    {"subject", RtfKeyword::SkippedDestination},
    {"tab", RtfKeyword::Tab},
    {"tc", RtfKeyword::SkippedDestination},
    {"template", RtfKeyword::SkippedDestination},
    {"themedata", RtfKeyword::SkippedDestination},
    {"title", RtfKeyword::SkippedDestination},
    {"txe", RtfKeyword::SkippedDestination},
    {"u", RtfKeyword::Unicode},
    {"uc", RtfKeyword::UnicodeSkip},
    {"ul", RtfKeyword::Underline},
    {"ulnone", RtfKeyword::UnderlineNone},
    {"userprops", RtfKeyword::SkippedDestination},
    {"xe", RtfKeyword::SkippedDestination},
    {"xmlnstbl", RtfKeyword::SkippedDestination},
});

// The binary search in rtfKeyword finds words only while the table is in byte order, so a
// misplaced new entry stops the build here instead of making words silently unknown. A shorter
// name goes before a longer one that starts with it: "par" before "pard", "pc" before "pca". Two
// equal names side by side would still pass, and the search would then use the first.
static_assert(std::is_sorted(kKeywords.begin(), kKeywords.end(),
                             [](const Entry& a, const Entry& b) { return a.first < b.first; }));

// "\line" is a line break inside the paragraph.
constexpr std::pair<RtfKeyword, char16_t> kCharacters[] = {
    {RtfKeyword::Line, u'\u2028'},      {RtfKeyword::Tab, u'\t'},
    {RtfKeyword::Cell, u'\t'},          {RtfKeyword::Emdash, u'\u2014'},
    {RtfKeyword::Endash, u'\u2013'},    {RtfKeyword::Bullet, u'\u2022'},
    {RtfKeyword::LQuote, u'\u2018'},    {RtfKeyword::RQuote, u'\u2019'},
    {RtfKeyword::LDblQuote, u'\u201C'}, {RtfKeyword::RDblQuote, u'\u201D'},
};

} // namespace

// Tab and Cell both give a tab, so table cells come out parted by tabs. Par, Row and PageBreak
// have no entry and give 0, as does Unknown, so a caller has to handle those keywords itself.
char16_t rtfCharacter(RtfKeyword keyword) {
    for (const auto& [k, character] : kCharacters)
        if (k == keyword)
            return character;
    // 0 can mean "none" because no entry in the table maps to U+0000; keep it so when adding one.
    return 0;
}

// The match is exact and minds letter case: "par" gives Par, while "Par" gives Unknown, though the
// lexer accepts capitals in a word. The word is only compared, not kept, so its bytes need not
// outlive the call.
RtfKeyword rtfKeyword(std::string_view word) {
    const auto found = std::lower_bound(
        kKeywords.begin(), kKeywords.end(), word,
        [](const Entry& entry, std::string_view name) { return entry.first < name; });
    // lower_bound gives the first name not less than the word, which need not be the word: "parx"
    // lands on "pc" and so gives Unknown. A word after the last name, such as "zzz", lands on
    // end(), which must be ruled out before the entry is read.
    return found != kKeywords.end() && found->first == word ? found->second : RtfKeyword::Unknown;
}

} // namespace lmv::richtext
