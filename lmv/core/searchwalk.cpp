/*
 * Joins FolderWalk to ListFolder, so that each folder step lists its folder and hands the result
 * on.
 */
#include "lmv/core/searchwalk.h"

namespace lmv {

QString WalkStatusText(const QString& folder) {
    return folder + QStringLiteral("を検索中");
}

bool SearchWalk(FolderWalk& walk, const QString& top, int filter,
                const std::function<void(const QString& folder)>& yield,
                const std::function<void(const QString& folder, FolderListing&& files)>& addFiles) {
    // The hook captures by reference, which holds because the walk ends before Run returns.
    return walk.Run(top, {yield, [&](const QString& folder) {
                              addFiles(folder, ListFolder(folder, true, filter));
                          }});
}

} // namespace lmv
