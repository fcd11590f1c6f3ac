#include "lmv/core/catalogwalk.h"

#include "common/filetype.h"
#include "lmv/core/browsesession.h"
#include "lmv/core/cachetable.h"
#include "lmv/core/thumbnailfill.h"

namespace lmv {

namespace {

// Whether the catalog image of list entry entryText (picture fullPath) under the folder's
// index entry (its index, -1 for none) is there and current.
bool CatalogImageCurrent(int entry, const QString& entryText, const QString& fullPath) {
    // A folder without an entry has no current catalog image, whether one is made or not.
    if (entry < 0 || entry > IniData().CacheMaxIndex)
        return false;
    const QString& prefix = CacheTable()[static_cast<size_t>(entry)].Prefix;
    return CatalogImageCheck(prefix, entryText, fullPath) == CatalogImage::Current;
}

} // namespace

std::optional<QString> CatalogMakeRefusal() {
    if (!Session().FullPathListMode())
        return std::nullopt;
    return QStringLiteral("検索結果表示中はカタログ作成できません");
}

std::optional<QString>
CatalogMakeFolder(const QString& FolderPath, ThumbnailGrid& grid, const EntryList& list,
                  const std::function<void(const QString& folder)>& listFolder,
                  const std::function<bool()>& beforeFile) {
    if (auto refusal = CatalogMakeRefusal())
        return refusal;
    Session().EnterFolder(FolderPath, FolderEntry::Walk);
    listFolder(FolderPath);
    CatalogMakeFiles(grid, list, beforeFile);
    return std::nullopt;
}

void CatalogMakeFiles(ThumbnailGrid& grid, const EntryList& list,
                      const std::function<bool()>& beforeFile) {
    grid.cell(0).setVisible(true);
    for (int i = 1; i <= grid.LoadMaxIndex(); ++i)
        grid.cell(i).setVisible(false);
    const int count = list.ListCount();
    if (count > 0)
        grid.progressShow(count);
    for (int i = 0; i < count; ++i) {
        // The list may have changed while the event loop ran: stop where it ends.
        if (!beforeFile() || list.ListCount() <= i)
            break;
        const QString folder = IniData().CurrentDirectory;
        const QString text = list.ListItemText(i + 1);
        const QString fullPath = folder + text;
        const int code = FileTypeGet(fullPath);
        if (isImageType(code)) {
            // A full index makes no entry: then nothing is written under a borrowed prefix.
            const QString prefix = CachePrefixOf(folder, true);
            if (!prefix.isEmpty() &&
                CatalogImageCheck(prefix, text, fullPath) != CatalogImage::Current)
                CatalogImageWrite(grid.cell(0), code, prefix, text, fullPath);
        }
        grid.progressValue(i);
    }
    grid.progressHide();
}

QStringList CatalogMakePictures(const EntryList& list) {
    QStringList pictures;
    const QString folder = IniData().CurrentDirectory;
    const int found = CacheTableFind(folder);
    for (int n = 1; n <= list.ListCount(); ++n) {
        const QString text = list.ListItemText(n);
        const QString fullPath = folder + text;
        if (isImageType(FileTypeGet(fullPath)) && !CatalogImageCurrent(found, text, fullPath))
            pictures << fullPath;
    }
    return pictures;
}

} // namespace lmv
