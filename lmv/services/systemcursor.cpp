#include "lmv/services/systemcursor.h"

#include "lmv/services/regeditlib.h"
#include "platform/desktop/cursorpreview.h"

#include <QImageReader>
#include <QPixmap>

namespace lmv {

CursorSaveRecord CursorSave;

namespace {

const QString kCursorsKey = QStringLiteral("Control Panel\\Cursors");
const QString kArrow = QStringLiteral("Arrow");

CursorFileReader& reader() {
    static CursorFileReader r = CursorFileReadImage;
    return r;
}

} // namespace

CursorFileReader setCursorFileReader(CursorFileReader r) {
    CursorFileReader previous = std::move(reader());
    reader() = r ? std::move(r) : CursorFileReader(CursorFileReadImage);
    return previous;
}

std::optional<QCursor> CursorFileReadImage(const QString& path) {
    QImageReader imageReader(path);
    const QImage image = imageReader.read();
    if (image.isNull())
        return std::nullopt;
    return QCursor(QPixmap::fromImage(image));
}

void SystemCursorChange(qint16 mode, const QString& file) {
    auto& pointer = desktop::cursorService();
    if (mode == 1) {
        if (!CursorSave.Saved) {
            CursorSave.ArrowPath = RegStringRead(HKEY_CURRENT_USER, kCursorsKey, kArrow);
            CursorSave.Saved = true;
        }
        RegStringWrite(HKEY_CURRENT_USER, kCursorsKey, kArrow, file);
        if (const auto cursor = reader()(file))
            pointer.show(*cursor);
        else
            pointer.restore();
    } else if (mode == 0 && CursorSave.Saved) {
        RegStringWrite(HKEY_CURRENT_USER, kCursorsKey, kArrow, CursorSave.ArrowPath);
        pointer.restore();
    }
}

} // namespace lmv
