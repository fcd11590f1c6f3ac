/*
 * Translates between file-type codes, raw sizes and times, and what the file list shows and
 * filters by. Times travel as one packed decimal number: LocalTimeOf splits the seconds, DateKey
 * packs the parts for storing and comparing, and FromDateKey unpacks them again for DateText.
 */
#include "lmv/core/filelistformat.h"

#include "common/filetype.h"
#include "common/vbnum.h"
#include "lmv/core/browsesession.h"

#include <array>
#include <ctime>

namespace lmv::flist {

namespace {

struct Filter {
    const char16_t* text;
    std::array<int, 2> codes; // -1: unused
};

// These two are row numbers in kFilters and must move with their rows when the table changes.
constexpr int AllRegistered = 8;
constexpr int AllFiles = 9;

constexpr Filter kFilters[FilterCount] = {
    {u"静止画像", {ft::Image, ft::Gif}},
    {u"アイコン", {ft::Icon, -1}},
    {u"テキスト", {ft::RichText, ft::Text}},
    {u"MIDI", {ft::Midi, -1}},
    {u"WAVE", {ft::Wave, -1}},
    {u"ビデオ", {ft::Video, -1}},
    {u"HTML", {ft::Html, ft::AniCursor}},
    {u"カーソル", {ft::Cursor, ft::AniCursor}},
    {u"全種類", {-1, -1}},
    {u"全ファイル(*.*)", {-1, -1}},
};

QString twoDigits(int v) {
    return QString::number(v).rightJustified(2, u'0');
}

} // namespace

QString FilterText(int index) {
    if (index < 0 || index >= FilterCount)
        return {};
    return QString::fromUtf16(kFilters[index].text);
}

bool FilterAdmits(int filter, int code) {
    // The two catch-all filters are settled before the table is read, since their rows hold no
    // codes to compare with.
    if (filter == AllFiles)
        return true;
    if (filter == AllRegistered)
        return code != ft::None;
    if (filter < 0 || filter >= FilterCount)
        return false;
    const auto& codes = kFilters[filter].codes;
    return code == codes[0] || code == codes[1];
}

int ListIconIndex(int code) {
    switch (code) {
    case ft::Image:
    case ft::Gif:
        return 1;
    case ft::Icon:
        return 2;
    case ft::RichText:
    case ft::Text:
        return 3;
    case ft::Midi:
        return 4;
    case ft::Wave:
        return 5;
    case ft::Video:
        return 6;
    case ft::Html:
        return 7;
    case ft::Cursor:
    case ft::AniCursor:
        return 8;
    default:
        return 9;
    }
}

qint64 DateKey(const LocalTime& t) {
    // Each part below the year takes two decimal digits, so comparing keys as numbers compares
    // times: 2003/07/04 09:05:00 becomes 20030704090500.
    return ((((static_cast<qint64>(t.year) * 100 + t.month) * 100 + t.day) * 100 + t.hour) * 100 +
            t.minute) *
               100 +
           t.second;
}

LocalTime FromDateKey(qint64 key) {
    LocalTime t;
    // The parts come off from the right, two digits at a time, in the reverse of DateKey's order;
    // the year is whatever remains.
    t.second = static_cast<int>(key % 100);
    key /= 100;
    t.minute = static_cast<int>(key % 100);
    key /= 100;
    t.hour = static_cast<int>(key % 100);
    key /= 100;
    t.day = static_cast<int>(key % 100);
    key /= 100;
    t.month = static_cast<int>(key % 100);
    t.year = static_cast<int>(key / 100);
    return t;
}

LocalTime LocalTimeOf(qint64 secondsSinceEpoch) {
    const time_t tt = static_cast<time_t>(secondsSinceEpoch);
    struct tm tmv {};
    // A time that cannot be converted gives all zeros, hence date key 0, which sorts before real
    // dates.
    if (!::localtime_r(&tt, &tmv))
        return {};
    // tm_year counts from 1900 and tm_mon from 0.
    return {tmv.tm_year + 1900, tmv.tm_mon + 1, tmv.tm_mday, tmv.tm_hour, tmv.tm_min, tmv.tm_sec};
}

QString SizeText(quint64 size) {
    return vb::groupedNumber(size);
}

QString SizeKeyText(quint64 size) {
    // Eleven digits keep text order equal to number order up to 99,999,999,999; a larger size is
    // not cut but gets a longer text.
    return QString::number(size).rightJustified(11, u'0');
}

QString DateText(const LocalTime& t) {
    return QString::number(t.year) + u'/' + twoDigits(t.month) + u'/' + twoDigits(t.day) + u' ' +
           twoDigits(t.hour) + u':' + twoDigits(t.minute) + u':' + twoDigits(t.second);
}

QString StatusText(qint64 count, quint64 total) {
    return vb::strNumber(count) + QStringLiteral("Files  Total ") + vb::groupedNumber(total) +
           QStringLiteral("bytes");
}

QString FullPathOf(const QString& entryText) {
    // The two are joined without a separator, so CurrentDirectory has to end in "/".
    return Session().FullPathListMode() ? entryText : IniData().CurrentDirectory + entryText;
}

} // namespace lmv::flist
