/*
 * Swaps the user's arrow pointer for one from a file and back, both in the registry and on the
 * desktop. CursorSave carries the former path from the change (mode 1) to the restore (mode 0),
 * which does nothing unless a path was saved.
 */
#include "lmv/services/systemcursor.h"

#include "common/rterror.h"
#include "lmv/services/regeditlib.h"
#include "platform/desktop/cursorpreview.h"
#include "platform/imaging/cursorfile.h"
#include "platform/seams/seams.h"

#include <QPixmap>

namespace lmv {

CursorSaveRecord CursorSave;

namespace {

const QString kCursorsKey = QStringLiteral("Control Panel\\Cursors");
const QString kArrow = QStringLiteral("Arrow");
// The size of the system's pointers.
constexpr QSize kPointerSize(32, 32);

// The pointer of a cursor or icon file, by the installed seams' reader.
std::optional<QCursor> openCursorFile(const QString& path) {
    if (const CursorFileReader& reader = installedCursorFileReader())
        return reader(path);
    return CursorFileRead(path);
}

} // namespace

std::optional<QCursor> CursorFileRead(const QString& path) {
    try {
        const imaging::CursorImage c = imaging::readCursorFile(path, kPointerSize);
        return QCursor(QPixmap::fromImage(c.image), c.hotspot.x(), c.hotspot.y());
    } catch (const RtError&) {
        // Only a run-time error becomes an empty result; other exceptions reach the caller.
        return std::nullopt;
    }
}

void SystemCursorChange(qint16 mode, const QString& file) {
    auto& pointer = desktop::cursorService();
    if (mode == 1) {
        // A second change in a row must not save again, or the first change's file would replace
        // the user's own path.
        if (!CursorSave.Saved) {
            CursorSave.ArrowPath = RegStringRead(HKEY_CURRENT_USER, kCursorsKey, kArrow);
            CursorSave.Saved = true;
        }
        RegStringWrite(HKEY_CURRENT_USER, kCursorsKey, kArrow, file);
        // The registry already names the file here, even when no cursor can be read from it.
        if (const auto cursor = openCursorFile(file))
            pointer.show(*cursor);
        else
            pointer.restore();
    } else if (mode == 0 && CursorSave.Saved) {
        RegStringWrite(HKEY_CURRENT_USER, kCursorsKey, kArrow, CursorSave.ArrowPath);
        pointer.restore();
    }
}

} // namespace lmv
