/*
 * Supplies the Japanese wording for the error box and the progress window, keeping it apart from
 * the code that detects the problems. The functions hold no state and return complete sentences or
 * titles. An error box is put together from errorTitle as its title, cannot as its first line and
 * a reason below it, so a reason has to make sense without naming the item.
 */
#include "platform/shell/shelltext.h"

#include <cerrno>
#include <cstring>

namespace lmv::shell::text {

QString reason(int e) {
    switch (e) {
    case ENOENT:
        return QStringLiteral("ファイルまたはフォルダが見つかりません。");
    // Both codes mean a denied action to the user, so they share one text; the other paired cases
    // do the same.
    case EACCES:
    case EPERM:
        return QStringLiteral("アクセスが拒否されました。");
    case EROFS:
        return QStringLiteral("読み取り専用のドライブです。");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("ディスクの空き容量が不足しています。");
    case EEXIST:
        return QStringLiteral("同じ名前のファイルまたはフォルダが既にあります。");
    case ENOTEMPTY:
        return QStringLiteral("フォルダが空ではありません。");
    case ENOTDIR:
        return QStringLiteral("パスの途中にフォルダではないものがあります。");
    case EISDIR:
        return QStringLiteral("フォルダです。");
    case ENAMETOOLONG:
        return QStringLiteral("名前が長すぎます。");
    case ELOOP:
        return QStringLiteral("シンボリックリンクが多すぎます。");
    case EXDEV:
        return QStringLiteral("別のドライブへは名前の変更で移せません。");
    case EBUSY:
        return QStringLiteral("使用中です。");
    case EIO:
        return QStringLiteral("デバイス I/O エラーです。");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("開いているファイルが多すぎます。");
    case ENOMEM:
        return QStringLiteral("メモリが不足しています。");
    case EINVAL:
        return QStringLiteral("この操作はできません。");
    case EFBIG:
        return QStringLiteral("ファイルが大きすぎます。");
    // Unlisted codes show their number and the system's own text, so they can still be told apart.
    // The number is filled in first and cannot contain a place marker that the second arg would
    // hit.
    default:
        return QStringLiteral("エラーが発生しました (%1: %2)。")
            .arg(e)
            .arg(QString::fromLocal8Bit(std::strerror(e)));
    }
}

QString sameSourceAndDest() {
    return QStringLiteral("元の場所と送り先が同じです。");
}

QString intoOwnSubtree(ShellOp op) {
    return op == ShellOp::Move
               ? QStringLiteral("フォルダをそのフォルダ自身の中へ移動することはできません。")
               : QStringLiteral("フォルダをそのフォルダ自身の中へコピーすることはできません。");
}

QString rootFolder() {
    return QStringLiteral("ルートフォルダは対象にできません。");
}

QString homeFolder() {
    return QStringLiteral("ホームフォルダとそれを含むフォルダは対象にできません。");
}

// Used both when the item itself may not be removed and when a mount turns up inside a folder
// being deleted.
QString mountPoint() {
    return QStringLiteral("マウントポイントは対象にできません。");
}

// The general text runDelete and runRename hand to refusalOf for the case where it finds no more
// exact reason.
QString invalidPath() {
    return QStringLiteral("パスが正しくありません。");
}

QString inexactPath() {
    return QStringLiteral("パスに文字として正しく表せない名前が含まれています。"
                          "別のファイルを操作しないよう、処理を中止しました。");
}

// For the new path of a rename, where the old one gets invalidPath.
QString invalidName() {
    return QStringLiteral("名前が正しくありません。");
}

QString destNotFolder() {
    return QStringLiteral("送り先がフォルダではありません。");
}

QString folderOverFile() {
    return QStringLiteral("同じ名前のファイルがあるため、フォルダで置き換えることはできません。");
}

QString fileOverFolder() {
    return QStringLiteral("同じ名前のフォルダがあるため、ファイルで置き換えることはできません。");
}

// This text and the next promise that the source is still there, so use them only on a path that
// has not removed it.
QString verifyFailed() {
    return QStringLiteral("コピーした内容が元と一致しません。元のファイルは削除せずに残しました。");
}

QString changedSinceCopy() {
    return QStringLiteral("コピーした後で変更されたため、元のファイルは削除せずに残しました。");
}

QString noTrash() {
    return QStringLiteral("このドライブではごみ箱を使えません。");
}

QString errorTitle(ShellOp op) {
    switch (op) {
    case ShellOp::Copy:
        return QStringLiteral("コピーのエラー");
    case ShellOp::Move:
        return QStringLiteral("移動のエラー");
    case ShellOp::Delete:
        return QStringLiteral("削除のエラー");
    case ShellOp::Rename:
        return QStringLiteral("名前の変更のエラー");
    }
    // Reached only by a value outside the enumeration. A new ShellOp needs its own case here, in
    // progressTitle and in cannot, or its titles stay empty.
    return {};
}

QString progressTitle(ShellOp op) {
    switch (op) {
    case ShellOp::Copy:
        return QStringLiteral("コピーしています...");
    case ShellOp::Move:
        return QStringLiteral("移動しています...");
    case ShellOp::Delete:
        return QStringLiteral("削除しています...");
    case ShellOp::Rename:
        return QStringLiteral("名前を変更しています...");
    }
    return {};
}

// The path is the only argument, so percent signs within it are left alone.
QString cannot(ShellOp op, const QString& path) {
    switch (op) {
    case ShellOp::Copy:
        return QStringLiteral("%1 をコピーできません。").arg(path);
    case ShellOp::Move:
        return QStringLiteral("%1 を移動できません。").arg(path);
    case ShellOp::Delete:
        return QStringLiteral("%1 を削除できません。").arg(path);
    case ShellOp::Rename:
        return QStringLiteral("%1 の名前を変更できません。").arg(path);
    }
    // Without a matching operation the error box still names the item.
    return path;
}

} // namespace lmv::shell::text
