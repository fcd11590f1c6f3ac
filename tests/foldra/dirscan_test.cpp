// The probe for a first subfolder: the same answer whether the file system counts subfolders
// in a folder's link count (the read is then skipped for a folder with none) or not (the
// folder is read up to its first folder entry).
#include "controls/foldra/dirscan.h"
#include "tests/foldra/foldrahost.h"
#include "tests/support/ramdisk.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>
#include <linux/magic.h>
#include <set>
#include <sys/stat.h>
#include <sys/vfs.h>

using namespace lmv;
using namespace lmv::test;

namespace {

// Folders of a probe case under base, and the first subfolder the probe must find.
struct ProbeCase {
    const char* name;
    QStringList folders; // relative to the case's folder
    QStringList files;
    QStringList linksToFolders; // links in the case's folder to its own "../target"
    std::optional<QString> first;
};

void makeCase(const QString& base, const ProbeCase& c) {
    const QString dir = base + u'/' + QString::fromLatin1(c.name);
    QDir().mkpath(dir);
    makeFolders(dir, c.folders);
    for (const QString& f : c.files)
        writeFile(dir + u'/' + f, "x");
    for (const QString& l : c.linksToFolders)
        QFile::link(base + QStringLiteral("/target"), dir + u'/' + l);
}

const ProbeCase kCases[] = {
    {"empty", {}, {}, {}, std::nullopt},
    {"filesonly",
     {},
     {QStringLiteral("a.jpg"), QStringLiteral("b.png"), QStringLiteral(".hidden")},
     {},
     std::nullopt},
    {"onefolder", {QStringLiteral("sub")}, {QStringLiteral("a.jpg")}, {}, QStringLiteral("sub")},
    {"hiddenfolder", {QStringLiteral(".cache")}, {}, {}, QStringLiteral(".cache")},
    {"deeper", {QStringLiteral("x/y/z")}, {}, {}, QStringLiteral("x")},
    // Only real folders count: a folder holding nothing but links to folders has no first
    // subfolder until it is read in full (on every file system alike).
    {"onlylinks", {}, {QStringLiteral("f.txt")}, {QStringLiteral("tolink")}, std::nullopt},
    {"linkandfolder",
     {QStringLiteral("real")},
     {},
     {QStringLiteral("alink")},
     QStringLiteral("real")},
};

// Runs every case under base with the file-system check as given; the types it was asked.
std::set<long> probeAll(const QString& base, const foldra::LinkCountCheck& check) {
    std::set<long> asked;
    foldra::setLinkCountCheck([&](long type) {
        asked.insert(type);
        return check(type);
    });
    for (const ProbeCase& c : kCases) {
        const QString dir = base + u'/' + QString::fromLatin1(c.name) + u'/';
        EXPECT_EQ(foldra::firstSubfolder(dir), c.first) << c.name << " in " << base.toStdString();
    }
    foldra::setLinkCountCheck({});
    return asked;
}

void makeAll(const QString& base) {
    makeFolders(base, {QStringLiteral("target/inside")});
    for (const ProbeCase& c : kCases)
        makeCase(base, c);
}

long fileSystemType(const QString& path) {
    struct statfs fs {};
    ::statfs(QFile::encodeName(path).constData(), &fs);
    return static_cast<long>(fs.f_type);
}

} // namespace

TEST(FoldraProbe, TheSameFirstSubfolderWithAndWithoutTheLinkCount) {
    // A RAM disk (a file system that counts subfolders in the link count) and the test's
    // own disk, each probed as it is and as a file system that does not count them.
    RamDisk disk(QStringLiteral("probe-ram"), 4 * 1024 * 1024);
    ASSERT_TRUE(disk.mounted());
    ASSERT_EQ(fileSystemType(disk.path()), static_cast<long>(TMPFS_MAGIC));
    const QString disks[] = {disk.path() + QStringLiteral("/cases"),
                             makeDir(QStringLiteral("probe-disk"))};
    for (const QString& base : disks) {
        makeAll(base);
        const long type = fileSystemType(base);
        // As the file system is: the read is skipped where the count tells.
        const std::set<long> asked = probeAll(base, foldra::countsSubfoldersInLinks);
        if (foldra::countsSubfoldersInLinks(type)) {
            EXPECT_EQ(asked, std::set<long>{type}) << base.toStdString();
        }
        // As a file system whose link count says nothing (btrfs and others): every folder
        // is read, with the same answers.
        probeAll(base, [](long) { return false; });
    }
}

TEST(FoldraProbe, FileSystemsThatCountSubfoldersInTheLinkCount) {
    const struct {
        unsigned long type;
        bool counts;
    } cases[] = {
        {EXT4_SUPER_MAGIC, true},   {XFS_SUPER_MAGIC, true},           {TMPFS_MAGIC, true},
        {BTRFS_SUPER_MAGIC, false}, {0x794c7630 /* overlay */, false}, {0x6969 /* NFS */, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(foldra::countsSubfoldersInLinks(static_cast<long>(c.type)), c.counts) << c.type;
}

TEST(FoldraProbe, AFolderThatCannotBeOpenedHasNoFirstSubfolder) {
    EXPECT_EQ(foldra::firstSubfolder(root() + QStringLiteral("/missing/")), std::nullopt);
    const QString file = root() + QStringLiteral("/plain.txt");
    writeFile(file, "x");
    EXPECT_EQ(foldra::firstSubfolder(file + u'/'), std::nullopt);
}

TEST(FoldraProbe, SubfoldersInTheTreesOrderWhenTheyShareALongBeginning) {
    // Latin capitals count as small letters, names equal so in their exact order, other
    // bytes by their value, a name that ends before another first.
    const QString base = makeDir(QStringLiteral("order"));
    const QStringList names = {QStringLiteral("IMG_0002"),  QStringLiteral("img_0001"),
                               QStringLiteral("IMG_0001é"), QStringLiteral("IMG_00010"),
                               QStringLiteral("Img_0001x"), QStringLiteral("IMG_000"),
                               QStringLiteral("IMG_0001")};
    makeFolders(base, names);
    writeFile(base + QStringLiteral("/IMG_0001.jpg"), "x"); // a file: not a subfolder
    const std::vector<QString> got = foldra::subfolderNames(base + u'/');
    EXPECT_EQ(QStringList(got.begin(), got.end()),
              (QStringList{QStringLiteral("IMG_000"), QStringLiteral("IMG_0001"),
                           QStringLiteral("img_0001"), QStringLiteral("IMG_00010"),
                           QStringLiteral("Img_0001x"), QStringLiteral("IMG_0001é"),
                           QStringLiteral("IMG_0002")}));
}

TEST(FoldraProbe, ManySubfoldersInTheTreesOrder) {
    // Hundreds of names in the directory's own order, differing early, late, only in case,
    // and far past a long shared beginning: the same order as one comparison of them all,
    // by their bytes with the Latin capitals made small, then by their exact bytes.
    const QString base = makeDir(QStringLiteral("many"));
    const QString letters = QStringLiteral("aAbBzZ09_-.é漢");
    QStringList names;
    quint32 seed = 12345;
    const auto next = [&seed](quint32 n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    for (int i = 0; i < 400; ++i) {
        QString name = i % 3 == 0 ? QStringLiteral("a_long_shared_beginning_") : QString();
        const quint32 length = 1 + next(14);
        for (quint32 k = 0; k < length; ++k)
            name += letters.at(static_cast<qsizetype>(next(static_cast<quint32>(letters.size()))));
        if (name != QLatin1String(".") && name != QLatin1String("..") && !names.contains(name))
            names << name;
    }
    // Names alike up to a byte at every place, in both cases.
    for (int at = 0; at < 12; ++at)
        for (const QChar c : QStringLiteral("bAa_B"))
            names << QString(at, u'q') + c + u'z';
    makeFolders(base, names);
    const auto folded = [](const QString& name) {
        QByteArray bytes = name.toUtf8();
        for (char& c : bytes)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c + ('a' - 'A'));
        return bytes;
    };
    std::sort(names.begin(), names.end(), [&](const QString& a, const QString& b) {
        const QByteArray fa = folded(a), fb = folded(b);
        return fa != fb ? fa < fb : a.toUtf8() < b.toUtf8();
    });
    const std::vector<QString> got = foldra::subfolderNames(base + u'/');
    EXPECT_EQ(QStringList(got.begin(), got.end()), names);
}
