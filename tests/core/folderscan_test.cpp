// Reading a folder's files: every regular file and every link to one, in the order the
// folder gives them, with its size and time; folders, FIFOs, dangling links, links to
// folders and names that are not UTF-8 passed over. A large folder is read by several
// threads at once and must give exactly the same.
#include "lmv/core/folderscan.h"
#include "tests/support/testroot.h"

#include <QDir>
#include <QFile>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace lmv;

namespace {

void sized(const QByteArray& path, off_t size) {
    const int fd = ::open(path.constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0) << path.constData();
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
}

// A folder of count regular files and one of each kind that is passed over; the sizes of
// the files that must be listed, by name.
std::map<QString, quint64> makeFolder(const QString& dir, int count) {
    std::map<QString, quint64> files;
    const QByteArray d = QFile::encodeName(dir) + '/';
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("IMG_%1.jpg").arg(i, 5, 10, QLatin1Char('0'));
        sized(d + QFile::encodeName(name), i % 97);
        files[name] = static_cast<quint64>(i % 97);
    }
    QDir(dir).mkdir(QStringLiteral("sub.jpg"));
    ::mkfifo((d + "pipe.jpg").constData(), 0644);
    QFile::link(dir + QStringLiteral("/IMG_00003.jpg"), dir + QStringLiteral("/link.jpg"));
    files[QStringLiteral("link.jpg")] = 3;
    QFile::link(dir + QStringLiteral("/missing"), dir + QStringLiteral("/dangling.jpg"));
    QFile::link(dir + QStringLiteral("/sub.jpg"), dir + QStringLiteral("/dirlink.jpg"));
    sized(d + "bad\xff.jpg", 1);
    return files;
}

// The names of the listed files in the order the folder gives them.
QStringList folderOrder(const QString& dir, const std::map<QString, quint64>& listed) {
    QStringList out;
    DIR* d = ::opendir(QFile::encodeName(dir).constData());
    while (const dirent* e = d ? ::readdir(d) : nullptr) {
        const QString name = QString::fromUtf8(e->d_name);
        if (listed.count(name))
            out << name;
    }
    if (d)
        ::closedir(d);
    return out;
}

} // namespace

TEST(FolderScan, EveryFileInFolderOrderSmallAndLargeFolders) {
    for (int count : {10, 5000}) {
        const QString dir = test::makeDir(QStringLiteral("scan%1").arg(count));
        const std::map<QString, quint64> expected = makeFolder(dir, count);
        const qint64 now = static_cast<qint64>(::time(nullptr));
        QStringList order;
        std::map<QString, quint64> sizes;
        std::optional<size_t> announced;
        ASSERT_TRUE(ScanFolder(
            dir + u'/',
            [&](ScannedFile&& f) {
                EXPECT_LE(std::abs(f.mtime - now), 600) << f.name.toStdString();
                order << f.name;
                sizes[f.name] = f.size;
            },
            [&](size_t n) {
                EXPECT_TRUE(order.isEmpty()) << "announced after a visit";
                announced = n;
            }));
        EXPECT_EQ(sizes, expected) << count;
        EXPECT_EQ(order, folderOrder(dir, expected)) << count;
        EXPECT_EQ(announced, expected.size()) << count;
    }
}

TEST(FolderScan, AFolderThatCannotBeReadVisitsNothing) {
    int visited = 0;
    EXPECT_FALSE(ScanFolder(test::root() + QStringLiteral("/no-such-folder/"),
                            [&](ScannedFile&&) { ++visited; }));
    EXPECT_EQ(visited, 0);
}
