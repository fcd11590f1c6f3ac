#include "lmv/core/filelisting.h"

#include "common/filetype.h"
#include "lmv/core/filelistformat.h"
#include "lmv/core/folderscan.h"
#include "lmv/core/namepack.h"

#include <QHash>
#include <malloc.h>

namespace lmv {

namespace {

constexpr size_t kTrimAfter = 4096; // entries

// File-type codes by extension for one listing: the table is looked up once per extension.
class TypeMemo {
public:
    FileTypeCode codeOf(const QString& name) {
        const qsizetype dot = name.lastIndexOf(u'.');
        const QStringView ext = dot < 0 ? QStringView() : QStringView(name).mid(dot + 1);
        const QString key = QString::fromRawData(ext.data(), ext.size());
        const auto it = codes_.constFind(key);
        if (it != codes_.constEnd())
            return *it;
        const FileTypeCode code = FileTypeGet(name);
        codes_.insert(ext.toString(), code);
        return code;
    }

private:
    QHash<QString, FileTypeCode> codes_;
};

} // namespace

FolderListing ListFolder(const QString& folder, bool pathMode, int filter) {
    FolderListing out;
    if (!folder.startsWith(u'/') || !folder.endsWith(u'/'))
        return out;
    TypeMemo types;
    size_t scanned = 0;
    const auto visit = [&](ScannedFile&& f) {
        ++scanned;
        if (f.name == QLatin1String("pagefile.sys"))
            return;
        const FileTypeCode code = types.codeOf(f.name);
        if (!flist::FilterAdmits(filter, code))
            return;
        FileEntry e;
        e.name = std::move(f.name);
        e.size = f.size;
        e.dateKey = flist::DateKey(flist::LocalTimeOf(f.mtime));
        e.icon = static_cast<quint8>(flist::ListIconIndex(code));
        out.total += f.size;
        out.entries.push_back(std::move(e));
    };
    // Room for every file at once: a large folder's table is not copied over as it grows.
    ScanFolder(folder, visit, [&](size_t count) { out.entries.reserve(count); });
    sortByName(out.entries); // in one folder, as by full path
    if (pathMode)
        out.folder = folder;
    // The scan gives the names in one block: when the filter left some out, the kept ones
    // move to a block of their own, so that the others' go.
    if (out.entries.size() < scanned) {
        std::vector<QString*> names;
        names.reserve(out.entries.size());
        for (FileEntry& e : out.entries)
            names.push_back(&e.name);
        PackTexts(names);
    }
    // The scratch memory of reading and sorting a large folder goes back to the system: it
    // would otherwise stay the process's own for as long as it runs. (Small folders, as a
    // search lists them one after the other, leave too little to be worth it.)
    if (out.entries.size() >= kTrimAfter)
        ::malloc_trim(0);
    return out;
}

} // namespace lmv
