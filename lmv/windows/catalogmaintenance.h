#pragma once
// Maintenance of the catalog folder and index: clearing the catalog images, and removing
// the images whose picture or folder is gone.

#include <QString>
#include <QStringList>

class QWidget;

namespace lmv {

// A catalog folder the maintenance may work in: an absolute path.
bool CatalogFolderUsable(const QString& folder);

// The names of the catalog images directly in folder (its regular files ending in ".cch";
// nothing in its subfolders, no links), sorted. Throws RtError when the folder cannot be
// read (76 when it does not exist).
QStringList CatalogImageNames(const QString& folder);

// Sends every catalog image directly in CachePath to the trash, without a question per
// image, and touches nothing else: not the folder, its subfolders or its other files. The
// catalog index is emptied only when every image went (a missing folder holds none). An
// empty or relative CachePath is refused with a warning box. True when cleared.
bool CacheDirClear(QWidget* owner);

// Deletes the catalog images of the index's entries whose folder or picture is gone, marks
// the entries of vanished folders dropped and sets CachePrefix to the highest prefix whose
// folder still exists. Each catalog image belongs to the longest prefix of the index that
// starts its name, so an entry never takes another entry's images. A failing step shows
// the error box: Abort ends the command (false, CachePrefix unchanged), Retry repeats the
// step, Ignore goes on. True when the command ran to its end.
bool CacheOptimize(QWidget* owner);

} // namespace lmv
