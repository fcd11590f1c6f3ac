#pragma once
// The destination chooser's rules: the folder a typed text names, and the history of the
// last ten destinations (newest first) kept in the settings.

#include <QString>
#include <array>
#include <optional>

namespace lmv {

constexpr int DestDirMax = 10;

// Why a typed destination is not taken.
enum class DestDirRefusal {
    Empty,       // nothing typed: the chooser stays open and says nothing
    NotAbsolute, // a relative text would depend on the process's current folder
};

// The folder a typed text names, with "/" appended unless it ends with one; the folder is
// not tested for existence (the file operation asks to make it).
struct DestDirChoice {
    std::optional<QString> folder;
    DestDirRefusal refusal = DestDirRefusal::Empty;
};
DestDirChoice DestDirFromText(const QString& text);

// Makes folder the newest entry: an entry equal to it (exact comparison) moves to the
// front and the count stays; a new folder pushes the others one place back, the oldest of
// ten dropping out.
void DestDirHistoryAdd(std::array<QString, DestDirMax>& list, qint16& count, const QString& folder);

} // namespace lmv
