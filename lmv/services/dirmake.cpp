#include "lmv/services/shfilelib.h"

#include "common/pathutil.h"
#include "common/rterror.h"
#include "platform/ui/msgbox.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>

namespace lmv {

namespace {

// The error of a failed folder creation, as the language's MkDir raises it; a name that
// is taken is told as such, with the path that holds it.
RtError mkdirError(int e, const QString& target) {
    switch (e) {
    case EEXIST:
        return RtError(err::PathFileAccess,
                       QFileInfo(target).isDir()
                           ? QStringLiteral("フォルダ「") + target +
                                 QStringLiteral("」は既にあります。")
                           : QStringLiteral("「") + target +
                                 QStringLiteral("」という名前のファイルが既にあります。"));
    case ENOENT:
    case ENOTDIR:
        return RtError(err::PathNotFound);
    default:
        return errnoError(e);
    }
}

qint16 failed(const RtError& error) {
    ui::WarningBox(error.description);
    return 99;
}

} // namespace

qint16 DirMake(const QString& parent, const QString& name) {
    // A text without an exact byte form would make the folder under another name.
    if (!PathRoundTrips(parent) || !PathRoundTrips(name))
        return failed(RtError(err::BadFileName));
    QString target;
    if (name.startsWith(u'/')) {
        if (!ValidItemPath(name))
            return failed(RtError(err::BadFileName));
        target = name;
    } else {
        if (!ValidItemName(name))
            return failed(RtError(err::BadFileName));
        if (!parent.startsWith(u'/') || parent.contains(QChar(0)))
            return failed(RtError(err::PathNotFound));
        target = PathSepAdd(parent) + name;
    }
    if (::mkdir(QFile::encodeName(target).constData(), 0777) != 0)
        return failed(mkdirError(errno, target));
    return 0;
}

} // namespace lmv
