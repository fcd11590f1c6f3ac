/*
 * Builds the imaging layer's run-time errors for callers to throw; the two functions that take a
 * path work out the cause from the state of the file system when they are called.
 */
#include "platform/imaging/imageerror.h"

#include <QFileInfo>
#include <unistd.h>

namespace lmv::imaging {

RtError unknownFormat() {
    return RtError(kInvalidPicture, QStringLiteral("画像ファイルの形式を認識できません。"));
}

RtError corruptImage() {
    return RtError(kInvalidPicture,
                   QStringLiteral("画像ファイルが壊れているか、途中で切れています。"));
}

RtError noImage() {
    return RtError(kInvalidPicture, QStringLiteral("画像がありません。"));
}

RtError imageTooLarge() {
    return RtError(err::OutOfMemory, QStringLiteral("画像が大きすぎて読み込めません。"));
}

RtError openError(const QString& path) {
    const QFileInfo info(path);
    // The first cause that holds wins; when none does, the failure is put down to the device.
    if (path.isEmpty() || !info.exists())
        return RtError(err::FileNotFound);
    if (info.isDir())
        return RtError(err::PathFileAccess);
    if (!info.isReadable())
        return RtError(err::PermissionDenied);
    return RtError(err::DeviceIo);
}

RtError writeError(const QString& path) {
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    if (path.isEmpty() || info.fileName().isEmpty())
        return RtError(err::BadFileName);
    if (!QFileInfo(folder).isDir())
        return RtError(err::PathNotFound);
    if (info.isDir())
        return RtError(err::PathFileAccess);
    // The folder must be writable even when the file exists. isWritable() counts only for an
    // existing file, since it is false for a missing one.
    if (::access(QFile::encodeName(folder).constData(), W_OK) != 0 ||
        (info.exists() && !info.isWritable()))
        return RtError(err::PermissionDenied);
    return RtError(err::DeviceIo);
}

} // namespace lmv::imaging
