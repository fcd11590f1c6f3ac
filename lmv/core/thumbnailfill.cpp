#include "lmv/core/thumbnailfill.h"

#include "common/filetype.h"
#include "lmv/core/browsesession.h"
#include "lmv/core/cachetable.h"
#include "lmv/core/catalogstamps.h"

#include <QFile>
#include <optional>
#include <sys/stat.h>
#include <utility>

namespace lmv {

namespace {

QString fullPathOf(const QString& entryText) {
    return Session().FullPathListMode() ? entryText : IniData().CurrentDirectory + entryText;
}

// The cells of the page that starts at StartIndex (cells 0 to lastCell) and whether each
// has an entry to show.
template <class Fn>
void forPageCells(const EntryList& list, int StartIndex, int lastCell, Fn&& fn) {
    const int count = list.ListCount();
    for (int i = 0; i <= lastCell; ++i)
        fn(i, i <= Session().ThumbnailPageMaxIndex && StartIndex + i <= count - 1);
}

// A cell without an entry: hidden, with no tool tip.
void cellHide(ThumbnailCell& cell) {
    cell.setVisible(false);
    cell.setToolTipText(QString());
}

} // namespace

void ThumbnailCellShowFile(ThumbnailCell& cell, int code, const QString& fullPath) {
    cell.setCacheMode(false);
    cell.setExtentionType(code);
    cell.setFilename(fullPath);
}

CatalogUse ThumbnailCatalogUse(bool cacheMode, bool cacheAutoMode, bool searchResults,
                               bool entryFound) {
    if (!cacheMode || searchResults)
        return CatalogUse::None;
    if (entryFound)
        return CatalogUse::Entry;
    return cacheAutoMode ? CatalogUse::NewEntry : CatalogUse::None;
}

CellSource ThumbnailImageUse(bool cacheAutoMode, CatalogImage image) {
    switch (image) {
    case CatalogImage::Current:
        return {.fromCatalog = true};
    case CatalogImage::Older:
        return {.saveFile = true}; // a stale image is rewritten whatever the settings say
    case CatalogImage::Missing:
        break;
    }
    return {.saveFile = cacheAutoMode};
}

CellSource ThumbnailCellSource(bool cacheMode, bool cacheAutoMode, bool searchResults,
                               bool entryFound, CatalogImage image) {
    const CatalogUse use = ThumbnailCatalogUse(cacheMode, cacheAutoMode, searchResults, entryFound);
    if (use == CatalogUse::None)
        return {};
    CellSource source = ThumbnailImageUse(cacheAutoMode, image);
    source.newEntry = use == CatalogUse::NewEntry;
    return source;
}

CatalogImage CatalogImageCheck(const QString& prefix, const QString& entryText,
                               const QString& fullPath) {
    struct stat image {};
    if (::stat(QFile::encodeName(CacheImageName(prefix, entryText)).constData(), &image) != 0)
        return CatalogImage::Missing;
    struct stat picture {};
    if (::stat(QFile::encodeName(fullPath).constData(), &picture) != 0)
        return CatalogImage::Older;
    // Written in the same second as the picture's last change, the image may have been made
    // before that change: it is made again.
    if (image.st_mtim.tv_sec <= picture.st_mtim.tv_sec)
        return CatalogImage::Older;
    // Made from another picture than the one there now, where the index keeps which.
    const std::optional<PictureStamp> stamp = CatalogStamp(prefix, entryText);
    if (stamp && *stamp != PictureStampOf(picture))
        return CatalogImage::Older;
    return CatalogImage::Current;
}

int CatalogImageWrite(ThumbnailCell& cell, int code, const QString& prefix,
                      const QString& entryText, const QString& fullPath) {
    // The picture as it is before the cell reads it: a change after that shows in the stamp.
    const PictureStamp picture = PictureStampOf(fullPath);
    ThumbnailCellShowFile(cell, code, fullPath);
    const int result = cell.SaveFile(CacheImageName(prefix, entryText), IniData().CacheFastMode);
    if (result == 0)
        CatalogStampSet(prefix, entryText, picture);
    else if (result == kSaveFileNotAnImage)
        CatalogStampForget(prefix, entryText);
    else // an image that may still be there is not made from this picture
        CatalogStampSet(prefix, entryText, PictureStamp{});
    return result;
}

void ThumbnailCellFill(ThumbnailCell& cell, const QString& entryText) {
    const QString fullPath = fullPathOf(entryText);
    const int code = FileTypeGet(fullPath);
    const QString& folder = IniData().CurrentDirectory;
    const int found =
        IniData().CacheMode && !Session().FullPathListMode() ? CacheTableFind(folder) : -1;
    const CatalogUse use = ThumbnailCatalogUse(IniData().CacheMode, IniData().CacheAutoMode,
                                               Session().FullPathListMode(), found >= 0);
    int entry = found;
    if (use == CatalogUse::NewEntry)
        entry = CacheTableAdd(folder);
    if (use == CatalogUse::None || entry < 0) {
        // Also when no entry could be made: no other folder's prefix is ever borrowed.
        ThumbnailCellShowFile(cell, code, fullPath);
        return;
    }
    const QString prefix = CacheTable()[static_cast<size_t>(entry)].Prefix;
    const CellSource source =
        ThumbnailImageUse(IniData().CacheAutoMode, CatalogImageCheck(prefix, entryText, fullPath));
    if (source.fromCatalog) {
        // An image the index keeps no picture for (written by an older version) is checked
        // against the picture as it is now from here on.
        if (!CatalogStamp(prefix, entryText))
            CatalogStampSet(prefix, entryText, PictureStampOf(fullPath));
        cell.setCacheMode(true);
        cell.setCacheFileName(CacheImageName(prefix, entryText));
        cell.setExtentionType(code);
        cell.setFilename(fullPath);
        return;
    }
    if (source.saveFile)
        CatalogImageWrite(cell, code, prefix, entryText, fullPath);
    else
        ThumbnailCellShowFile(cell, code, fullPath);
}

void ThumbnailDisp(ThumbnailGrid& grid, const EntryList& list, int StartIndex) {
    grid.progressShow(grid.LoadMaxIndex());
    forPageCells(list, StartIndex, grid.LoadMaxIndex(), [&](int i, bool hasEntry) {
        ThumbnailCell& cell = grid.cell(i);
        if (!hasEntry) {
            cellHide(cell);
        } else {
            const QString text = list.ListItemText(StartIndex + i + 1);
            cell.setToolTipText(text);
            ThumbnailCellFill(cell, text);
            cell.setVisible(true);
        }
        grid.progressValue(i);
    });
    grid.progressHide();
}

void ThumbnailClear(ThumbnailGrid& grid) {
    for (int i = 0; i <= grid.LoadMaxIndex(); ++i)
        cellHide(grid.cell(i));
}

QStringList ThumbnailPageLoads(const EntryList& list, int StartIndex, bool allFromFiles,
                               int lastCell) {
    QStringList loads;
    const QString& folder = IniData().CurrentDirectory;
    const bool catalog = !allFromFiles && IniData().CacheMode && !Session().FullPathListMode();
    const int found = catalog ? CacheTableFind(folder) : -1;
    forPageCells(list, StartIndex, lastCell, [&](int i, bool hasEntry) {
        if (!hasEntry)
            return;
        const QString text = list.ListItemText(StartIndex + i + 1);
        const QString fullPath = fullPathOf(text);
        if (!isImageType(FileTypeGet(fullPath)))
            return;
        // A folder without an entry has no current catalog image, whether one is made or not.
        if (found >= 0 && found <= IniData().CacheMaxIndex) {
            const QString& prefix = CacheTable()[static_cast<size_t>(found)].Prefix;
            if (CatalogImageCheck(prefix, text, fullPath) == CatalogImage::Current) {
                loads << CacheImageName(prefix, text);
                return;
            }
        }
        loads << fullPath;
    });
    return loads;
}

std::optional<QString> CachePageSave(ThumbnailGrid& grid, const EntryList& list, int StartIndex) {
    if (Session().FullPathListMode())
        return QStringLiteral("検索結果はキャッシングできません");
    const QString folder = IniData().CurrentDirectory;
    forPageCells(list, StartIndex, grid.LoadMaxIndex(), [&](int i, bool hasEntry) {
        if (!hasEntry)
            return;
        const QString prefix = CachePrefixOf(folder, true);
        if (prefix.isEmpty())
            return; // the index is full: nothing is written under a borrowed prefix
        const QString text = list.ListItemText(StartIndex + i + 1);
        const QString fullPath = folder + text;
        CatalogImageWrite(grid.cell(i), FileTypeGet(fullPath), prefix, text, fullPath);
    });
    return std::nullopt;
}

} // namespace lmv
