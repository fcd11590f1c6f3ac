#pragma once
// The file list's vocabulary: the filter table, the icon of a file-type code, and the texts
// of the size, date and status columns. (An entry's full path comes from the list's model,
// which knows the folder its names are in.)

#include <QString>
#include <QtGlobal>

namespace lmv::flist {

// The filters of cboFileType, in index order (the values of CurrentMode).
constexpr int FilterCount = 10;
QString FilterText(int index);
// True when the filter admits a file of the file-type code; any other filter admits nothing.
bool FilterAdmits(int filter, int code);

// The list icon (1 to 9) of a file-type code; codes outside the table get the icon of an
// unregistered file.
int ListIconIndex(int code);

// A file's last-write time in local time.
struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};
// The calendar parts packed as year, month, day, hour, minute, second digits: ordered as
// the date text.
qint64 DateKey(const LocalTime& t);
LocalTime FromDateKey(qint64 key);
// The local time of seconds since the epoch.
LocalTime LocalTimeOf(qint64 secondsSinceEpoch);

// "Size": "#,###,###,###,##0" (0 gives "0").
QString SizeText(quint64 size);
// "SizeDmy": eleven digits, zero-filled ("00000000000").
QString SizeKeyText(quint64 size);
// "Date": 2003/07/04 09:05:00.
QString DateText(const LocalTime& t);
// The status panel "files": " 12Files  Total 1,234,567bytes".
QString StatusText(qint64 count, quint64 total);

// The full path of a list entry's text: the text itself while the list shows search
// results (FullPathListMode), else CurrentDirectory followed by the text.
QString FullPathOf(const QString& entryText);

} // namespace lmv::flist
