#include "lmv/windows/filetyperows.h"

#include "common/filetype.h"

namespace lmv {

std::optional<QString> FileTypeAddCheck(const QStringList& rows, const QString& extension,
                                        int type) {
    // A comma or a line end would cut the row's line of LMV.EXT in two.
    if (extension.isEmpty() || type < 0 || extension.contains(u',') || extension.contains(u'\r') ||
        extension.contains(u'\n'))
        return QStringLiteral("全ての項目を正しく入力して下さい");
    if (rows.contains(extension, Qt::CaseSensitive))
        return QStringLiteral("すでに登録済みの拡張子です");
    if (rows.size() >= FileTypeRows)
        return QStringLiteral("拡張子は%1件までしか登録できません").arg(FileTypeRows);
    return std::nullopt;
}

} // namespace lmv
