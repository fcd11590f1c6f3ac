#pragma once
// The cursor preview: while a mouse button is held on the preview of a cursor or icon
// file, the file is shown as the arrow pointer. The per-user value "Arrow" of
// "Control Panel\Cursors" is replaced by the file and put back afterwards; what the user
// sees is the program's own pointer made from the file (the pointer of the whole desktop
// cannot be changed here).

#include <QCursor>
#include <QString>
#include <optional>

namespace lmv {

struct CursorSaveRecord {
    bool Saved = false; // ArrowPath holds the value from before the first replacement
    QString ArrowPath;  // "Arrow" as it was before the first replacement of the run
};

// The one record of the process; it lives for the whole run.
extern CursorSaveRecord CursorSave;

// The reader of cursor and icon files (unless the installed seams give another): the file's
// entry nearest to a pointer's size with its hotspot (an icon's hotspot is its middle); of
// an animated cursor, the first frame of its sequence.
std::optional<QCursor> CursorFileRead(const QString& path);

// mode 1: keeps "Arrow" in CursorSave at the first call of the run, writes the file to
// "Arrow" and shows the file as the pointer (the normal pointer when the file cannot be
// read). mode 0: when a value was kept, writes it back and puts the pointer back; else
// nothing at all. Any other mode: nothing.
void SystemCursorChange(qint16 mode, const QString& file);

} // namespace lmv
