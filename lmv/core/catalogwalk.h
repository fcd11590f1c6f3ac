#pragma once
// The batch catalog: the step of the folder walk that writes the missing and stale catalog
// images of one folder's still and GIF images.

#include "lmv/core/thumbnailports.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace lmv {

// While the list shows search results the catalog is never made from them: the text of the
// box that says so; nothing when the catalog may be made.
std::optional<QString> CatalogMakeRefusal();

// One folder of the batch catalog (a path ending in "/"): it becomes CurrentDirectory,
// listFolder replaces the file list with the folder's files by name, and CatalogMakeFiles
// does the rest. In search-result mode nothing is done and CatalogMakeRefusal's text is
// returned.
std::optional<QString>
CatalogMakeFolder(const QString& FolderPath, ThumbnailGrid& grid, const EntryList& list,
                  const std::function<void(const QString& folder)>& listFolder,
                  const std::function<bool()>& beforeFile);

// The files of CurrentDirectory that the list holds: cell 0 alone is shown, and shows each
// still or GIF image whose catalog image is missing or stale while SaveFile writes it; the
// folder's index entry is made for its first such image. beforeFile yields to the event
// loop before each file and returns false when the walk was stopped meanwhile. CacheMode
// and CacheAutoMode play no part.
void CatalogMakeFiles(ThumbnailGrid& grid, const EntryList& list,
                      const std::function<bool()>& beforeFile);

// The full paths of the still and GIF images of CurrentDirectory that the list holds and
// whose catalog images CatalogMakeFiles will write (missing or stale), in list order.
QStringList CatalogMakePictures(const EntryList& list);

} // namespace lmv
