#pragma once
// Filling thumbnail cells by the catalog rules: the page fill of the grid and the forced
// rewrite of a page's catalog images.

#include "lmv/core/thumbnailports.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace lmv {

// A catalog image against its picture.
enum class CatalogImage { Missing, Older, Current };

// Whether a cell consults the catalog.
enum class CatalogUse {
    None,     // the file is shown directly
    Entry,    // the folder's entry gives the prefix
    NewEntry, // the folder has no entry: one is made
};

// How a cell is given its picture once the catalog image is known.
struct CellSource {
    bool fromCatalog = false; // CacheMode on and the catalog image named, else the file
    bool saveFile = false;    // SaveFile writes the catalog image after the display
    bool newEntry = false;    // the folder's entry was made for this cell
    bool operator==(const CellSource&) const = default;
};

CatalogUse ThumbnailCatalogUse(bool cacheMode, bool cacheAutoMode, bool searchResults,
                               bool entryFound);
CellSource ThumbnailImageUse(bool cacheAutoMode, CatalogImage image);
// The whole decision for one cell of a page.
CellSource ThumbnailCellSource(bool cacheMode, bool cacheAutoMode, bool searchResults,
                               bool entryFound, CatalogImage image);

// Compares the catalog image of list entry entryText under prefix with its picture. It is
// current only when it was written in a later second than the picture's last change and,
// where the index keeps the picture it was made from (catalogstamps.h), the picture there
// now has that size and time. A picture whose time cannot be read counts as newer, so its
// catalog image is never shown.
CatalogImage CatalogImageCheck(const QString& prefix, const QString& entryText,
                               const QString& fullPath);

// What SaveFile gives for a file that is not a still or GIF image (nothing is written).
constexpr int kSaveFileNotAnImage = 2;

// Shows the picture in the cell and has SaveFile write its catalog image; the index keeps the
// picture as it was before the cell read it (a failed write leaves the image there, if any,
// never current). Returns SaveFile's result.
int CatalogImageWrite(ThumbnailCell& cell, int code, const QString& prefix,
                      const QString& entryText, const QString& fullPath);

// Shows the file itself in a cell: CacheMode off, its file-type code, then its path.
void ThumbnailCellShowFile(ThumbnailCell& cell, int code, const QString& fullPath);

// One cell of a page: shows list entry entryText from the catalog or directly, writing a
// missing or stale catalog image and making the folder's entry as the settings say.
void ThumbnailCellFill(ThumbnailCell& cell, const QString& entryText);

// The page that starts at list position StartIndex (0-based): every created cell either
// shows its entry or is hidden. Neither yields nor changes the pointer.
void ThumbnailDisp(ThumbnailGrid& grid, const EntryList& list, int StartIndex);

// The grid of an empty list: every created cell hidden with no tool tip, as the page fill
// leaves them; no pointer, no progress.
void ThumbnailClear(ThumbnailGrid& grid);

// The image files that the cells 0 to lastCell of the page at StartIndex load, in page
// order: for each still or GIF image its catalog image where the fill shows that, else the
// picture itself (always the picture for the forced rewrite, allFromFiles). Changes nothing:
// no entry is made. lastCell may lie past the cells made so far, when it is asked before they
// are made (ThumbnailPageMaxIndex already set for the page).
QStringList ThumbnailPageLoads(const EntryList& list, int StartIndex, bool allFromFiles,
                               int lastCell);

// Rewrites the catalog image of every entry of the page, current or not. Refused while the
// list shows search results: nothing is written and the text of the box that says so is
// returned.
std::optional<QString> CachePageSave(ThumbnailGrid& grid, const EntryList& list, int StartIndex);

} // namespace lmv
