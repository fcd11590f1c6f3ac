/*
 * Removes image files from the catalog folder, either all of them or those whose source is gone,
 * and keeps the shared catalog index in step. Both commands take their file names from
 * CatalogImageNames. CacheOptimize gathers the index's prefixes, reads the folder once, shares the
 * names out among the prefixes and then checks entry by entry against the disk. Its changes are
 * made as it goes, so what was deleted or marked before an abort stays so.
 */
#include "lmv/windows/catalogmaintenance.h"

#include "common/fileutil.h"
#include "common/pathutil.h"
#include "common/rterror.h"
#include "common/vbnum.h"
#include "lmv/core/browsesession.h"
#include "lmv/core/cachetable.h"
#include "lmv/core/catalogstamps.h"
#include "lmv/services/shfilelib.h"
#include "platform/ui/busy.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/steprunner.h"

#include <QFile>
#include <QHash>
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace lmv {

namespace {

const QLatin1String kImageEnd(".cch");

struct DirCloser {
    void operator()(DIR* d) const { ::closedir(d); }
};

// Deletes one catalog image; one that is gone already counts as deleted.
void deleteImage(const QString& path) {
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
        throw errnoError(errno);
}

// The catalog images by the prefix they belong to: for each name, the longest of the
// prefixes that starts it.
QHash<QString, QStringList> imagesByPrefix(const QStringList& names,
                                           const std::set<QString>& prefixes) {
    // Kept in descending order, so that the first match is the longest: with prefixes "1" and
    // "12", the name "12a.jpg.cch" is tried at length 2 first and goes to "12".
    std::set<qsizetype, std::greater<>> lengths;
    for (const QString& p : prefixes)
        lengths.insert(p.size());
    QHash<QString, QStringList> images;
    for (const QString& name : names) {
        for (const qsizetype length : lengths) {
            // The prefix may not reach into the ending, so a name too short to hold both is not
            // tried at this length.
            if (length + kImageEnd.size() > name.size())
                continue;
            const QString head = name.left(length);
            if (prefixes.count(head)) {
                images[head].append(name);
                break;
            }
        }
    }
    return images;
}

} // namespace

bool CatalogFolderUsable(const QString& folder) {
    return folder.startsWith(u'/');
}

QStringList CatalogImageNames(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder);
    const std::unique_ptr<DIR, DirCloser> dir(::opendir(path.constData()));
    if (!dir)
        throw errno == ENOENT ? RtError(err::PathNotFound) : errnoError(errno);
    QStringList names;
    // The descriptor belongs to the directory stream and is closed with it; it must not be closed
    // separately.
    const int fd = ::dirfd(dir.get());
    // readdir returns null at the end and on failure alike, and only errno tells them apart. It is
    // therefore cleared before each call, also because the checks in the loop may have set it.
    errno = 0;
    while (const dirent* e = ::readdir(dir.get())) {
        const QString name = NameFromBytes(e->d_name);
        struct stat st {};
        // A name that is nothing but the ending is no image, and an entry that cannot be examined,
        // such as one just removed, is passed over without an error.
        if (name.size() > kImageEnd.size() && name.endsWith(kImageEnd, Qt::CaseInsensitive) &&
            ::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            names.append(name);
        errno = 0;
    }
    if (errno != 0)
        throw errnoError(errno);
    names.sort();
    return names;
}

bool CacheDirClear(QWidget* owner) {
    const QString folder = IniData().CachePath;
    if (!CatalogFolderUsable(folder)) {
        ui::WarningBox(errorText(err::PathNotFound), owner);
        return false;
    }
    QStringList names;
    try {
        names = CatalogImageNames(folder);
    } catch (const RtError& e) {
        if (e.number != err::PathNotFound) {
            ui::WarningBox(e.description, owner);
            return false;
        }
        // No folder, no catalog images: the index names only images that are gone.
    }
    {
        const ui::BusyPointer busy;
        const QString dir = PathSepAdd(folder);
        for (const QString& name : names)
            if (ShFileDeleteSilent(owner, dir + name, true) != 0)
                return false; // the shell has said why; the index keeps its entries
    }
    CacheTableInit();
    return true;
}

bool CacheOptimize(QWidget* owner) {
    // The hourglass goes when the first error box comes and stays away to the end.
    std::optional<ui::BusyPointer> busy(std::in_place);
    const ui::ErrorFilter pointerBack = [&](const RtError&) {
        busy.reset();
        return ui::ErrorAction::Ask;
    };
    // Each call runs a single step, so a retry repeats that one operation and not those already
    // done.
    auto step = [&](const ui::Step& s) {
        return ui::runSteps({s}, owner, pointerBack) == ui::StepsOutcome::Completed;
    };

    const QString folder = PathSepAdd(IniData().CachePath);
    // Limited to the table's last row, whatever maximum the settings hold.
    const int last = std::min<int>(IniData().CacheMaxIndex, CacheTableRows - 1);
    // The placeholder that emptying the index leaves and rows never filled are passed over;
    // dropped entries are examined like the others.
    std::vector<int> examined;
    std::set<QString> prefixes;
    for (int i = 0; i <= last; ++i) {
        const CacheEntry& e = CacheTable()[static_cast<size_t>(i)];
        if (!e.SourceDir.isEmpty()) {
            examined.push_back(i);
            prefixes.insert(e.Prefix);
        }
    }
    // When a failed read is ignored, names stays empty: no image is deleted, but entries of
    // vanished folders are still marked below.
    QStringList names;
    if (!examined.empty() && !step([&] { names = CatalogImageNames(folder); }))
        return false;
    const QHash<QString, QStringList> images = imagesByPrefix(names, prefixes);

    qint16 highest = 0;
    for (const int i : examined) {
        CacheEntry& e = CacheTable()[static_cast<size_t>(i)];
        const QStringList own = images.value(e.Prefix);
        if (!DirExist(e.SourceDir, IniData().CurrentDirectory)) {
            for (const QString& name : own)
                if (!step([&] { deleteImage(folder + name); }))
                    return false;
            e.DeleteFlg = 1;
            // Skipping the rest keeps the dropped entry's prefix out of the highest one.
            continue;
        }
        for (const QString& name : own) {
            // What is left between prefix and ending is the picture's file name: "12a.jpg.cch"
            // with prefix "12" gives "a.jpg".
            const QString picture = name.mid(e.Prefix.size()).chopped(kImageEnd.size());
            // The two are joined as they stand, so this relies on SourceDir ending in a separator.
            if (FileExist(e.SourceDir + picture))
                continue;
            if (!step([&] { deleteImage(folder + name); }))
                return false;
            CatalogStampForget(e.Prefix, picture);
        }
        // Converted inside a step, so that an RtError raised for a prefix brings up the error box
        // instead of leaving the function.
        if (!step([&] { highest = std::max(highest, vb::toInteger(vb::val(e.Prefix))); }))
            return false;
    }
    // Stored only here, after all entries are done; it is 0 when no entry's folder is left.
    IniData().CachePrefix = highest;
    return true;
}

} // namespace lmv
