#pragma once
// The pictures that catalog images were made from, as the catalog index keeps them: for each
// catalog image the size of its picture and the time of the picture's last change when the
// image was written. A picture that no longer matches its stamp (its content changed and its
// time was put back, another file took its name) has a stale catalog image whatever the
// times say.
//
// In LMV.CTB the stamps stand in one line after the entries, written as an entry would be:
// "*", then for each image "/" prefix "/" file name "/" size "/" seconds "." nine digits of
// nanoseconds, then ",*, 0 ". A version that knows no stamps reads that line as a live entry
// of the folder "*/...", which no folder path equals and which cannot be entered, under the
// prefix "*", which starts no catalog image's name: it finds no folder's images by it and
// takes none for it, and writes the line back as it read it (its catalog optimisation drops
// the line, as it drops any entry whose folder cannot be entered, deleting nothing).

#include <QString>
#include <optional>
#include <set>

struct stat;

namespace lmv {

struct CacheEntry;

struct PictureStamp {
    qint64 size = -1; // -1: matches no picture (no image was made from the picture shown)
    qint64 seconds = 0;
    qint32 nanoseconds = 0;
    bool operator==(const PictureStamp&) const = default;
};

// The stamp of a picture as its status gives it.
PictureStamp PictureStampOf(const struct stat& status);
// The stamp of the picture at path now; one that matches no picture when it cannot be read.
PictureStamp PictureStampOf(const QString& path);

// The stamp the index keeps for the catalog image of list entry entryText under prefix;
// nothing for an image it keeps none for (one written by a version that kept no stamps).
std::optional<PictureStamp> CatalogStamp(const QString& prefix, const QString& entryText);
void CatalogStampSet(const QString& prefix, const QString& entryText, const PictureStamp& stamp);
void CatalogStampForget(const QString& prefix, const QString& entryText);
// Forgets every stamp (the index was emptied).
void CatalogStampsClear();

// Whether an entry read from LMV.CTB is the line of the stamps.
bool IsCatalogStampsEntry(const CacheEntry& entry);
// Takes the stamps of that line (merged with those kept); false, taking none, when the line
// cannot be read.
bool CatalogStampsRead(const CacheEntry& entry);
// The line of the stamps as an entry, for the images of the given prefixes (those of the
// entries written); nothing when there is none to write.
std::optional<CacheEntry> CatalogStampsEntry(const std::set<QString>& prefixes);

} // namespace lmv
