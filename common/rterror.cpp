/*
 * Gives run-time error numbers their Japanese message texts and translates errno values into those
 * numbers. errnoError picks a number, and the RtError constructor then calls errorText for the
 * description, so the wording is kept in one place. Both functions end in a default, so an
 * unlisted value still yields a usable error.
 */
#include "common/rterror.h"

#include <cerrno>

namespace lmv {

// A new constant in err needs a case here too; without one it shows the general text for
// application-defined errors.
QString errorText(int number) {
    switch (number) {
    case err::InvalidCall:
        return QStringLiteral("プロシージャの呼び出し、または引数が不正です。");
    case err::Overflow:
        return QStringLiteral("オーバーフローしました。");
    case err::OutOfMemory:
        return QStringLiteral("メモリが不足しています。");
    case err::SubscriptRange:
        return QStringLiteral("インデックスが有効範囲にありません。");
    case err::DivisionByZero:
        return QStringLiteral("0 で除算しました。");
    case err::TypeMismatch:
        return QStringLiteral("型が一致しません。");
    case err::BadFileName:
        return QStringLiteral("ファイル名または番号が不正です。");
    case err::FileNotFound:
        return QStringLiteral("ファイルが見つかりません。");
    case err::FileAlreadyOpen:
        return QStringLiteral("ファイルは既に開かれています。");
    case err::DeviceIo:
        return QStringLiteral("デバイス I/O エラーです。");
    case err::FileExists:
        return QStringLiteral("既に同名のファイルが存在しています。");
    case err::DiskFull:
        return QStringLiteral("ディスクの空き容量が不足しています。");
    case err::InputPastEnd:
        return QStringLiteral("ファイルにこれ以上データがありません。");
    case err::DeviceUnavailable:
        return QStringLiteral("デバイスが準備されていません。");
    case err::PermissionDenied:
        return QStringLiteral("書き込みできません。");
    case err::DiskNotReady:
        return QStringLiteral("ディスクの準備ができていません。");
    case err::PathFileAccess:
        return QStringLiteral("パス名が無効です。");
    case err::PathNotFound:
        return QStringLiteral("パスが見つかりません。");
    case err::ObjectNotSet:
        return QStringLiteral("オブジェクト変数または With ブロック変数が設定されていません。");
    case err::ComponentMissing:
        // The two literals join into one text at compile time, with no space or line break between
        // them.
        return QStringLiteral("コンポーネントまたはその依存関係の 1 つが正しく登録されていません。"
                              "ファイルが見つからないか無効です。");
    case err::ControlArrayElement:
        return QStringLiteral("コントロール配列の要素が存在しません。");
    case err::InvalidProperty:
        return QStringLiteral("プロパティの値が不正です。");
    case err::SetNotAllowed:
        return QStringLiteral("このプロパティは現在設定できません。");
    case err::ObjectRequired:
        return QStringLiteral("オブジェクトが必要です。");
    case err::CannotCreate:
        return QStringLiteral("ActiveX コンポーネントはオブジェクトを作成できません。");
    case err::NoAutomation:
        return QStringLiteral("クラスはオートメーションをサポートしていません。");
    case err::NoSuchMember:
        return QStringLiteral("オブジェクトでサポートされていないプロパティまたはメソッドです。");
    case err::AutomationError:
        return QStringLiteral("オートメーション エラーです。");
    case err::WrongArgCount:
        return QStringLiteral(
            "引数の数が一致していません。または不正なプロパティを指定しています。");
    case err::IndexOutOfBounds:
        return QStringLiteral("インデックスが範囲を超えています。");
    case err::ElementNotFound:
        return QStringLiteral("要素が見つかりません。");
    case err::KeyNotUnique:
        return QStringLiteral("コレクションのキーが重複しています。");
    default:
        return QStringLiteral("アプリケーション定義またはオブジェクト定義のエラーです。");
    }
}

// Works from the errno value alone. Unlike the opening code in regularfile.cpp it has no path to
// look at, so ENOENT becomes 53 even when it is the folder that is missing.
RtError errnoError(int errnoValue) {
    switch (errnoValue) {
    case ENOENT:
        return RtError(err::FileNotFound);
    // A part of the path that should be a folder is something else, so the path is at fault and
    // not the file name.
    case ENOTDIR:
        return RtError(err::PathNotFound);
    case EACCES:
    case EPERM:
    // A read-only file system is reported like missing rights.
    case EROFS:
        return RtError(err::PermissionDenied);
    case ENOSPC:
    // A used-up quota counts as a full disk, even if the disk itself has room left.
    case EDQUOT:
        return RtError(err::DiskFull);
    // These three mean that the path itself cannot serve as a file: a folder, too long a name, or
    // too many links to follow.
    case EISDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return RtError(err::PathFileAccess);
    case ENOMEM:
        return RtError(err::OutOfMemory);
    case EEXIST:
        return RtError(err::FileExists);
    // Hardware errors such as EIO end here, along with every value not listed above.
    default:
        return RtError(err::DeviceIo);
    }
}

} // namespace lmv
