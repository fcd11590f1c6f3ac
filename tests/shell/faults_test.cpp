// Faults of the file operations on real file systems, one table: names that are not UTF-8,
// the trash (where it is, its info files, a full disk, long names, links where its folders
// should be, a mount inside the item), moves that meet a late write or a mount, deletes that
// meet a mount, cancels and failures part-way, and trees deeper than PATH_MAX. The cases
// that need a second, a full or an inner file system mount small RAM disks.
#include "common/rterror.h"
#include "lmv/services/shfilelib.h"
#include "platform/shell/shelltext.h"
#include "tests/shell/ramdisk.h"
#include "tests/shell/shellfixture.h"
#include "tests/support/testenv.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <unistd.h>
#include <vector>

using namespace lmv;
using namespace lmv::shell;
using Asked = ScriptedShellUi::Asked;

namespace {

QByteArray bytesOf(const QString& path) {
    return QFile::encodeName(path);
}

// Writes by the bytes of the path. True means that the whole of data was written and the
// descriptor closed without an error; a short write counts as failure. An existing file is cut to
// length 0 and keeps its inode, which the in-place rewrite further down depends on.
bool writeRaw(const QByteArray& path, const QByteArray& data) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, data.constData(), size_t(data.size())) == data.size();
    // close() stands first so that it also runs when the write failed.
    return ::close(fd) == 0 && ok;
}

QByteArray readRaw(const QByteArray& path) {
    // By the bytes: open(2) directly, since the text form of such a name is not exact.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    // Missing is told apart from empty, which would give an empty array.
    if (fd < 0)
        return "<missing>";
    QByteArray data;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        data.append(buffer, int(n));
    ::close(fd);
    return data;
}

// The names in a folder, sorted by their bytes.
QList<QByteArray> namesIn(const QByteArray& folder) {
    QList<QByteArray> names;
    // A folder that cannot be opened gives an empty list, so callers can take a listing before the
    // trash has been made.
    if (DIR* d = ::opendir(folder.constData())) {
        while (const dirent* e = ::readdir(d))
            if (qstrcmp(e->d_name, ".") && qstrcmp(e->d_name, ".."))
                names << QByteArray(e->d_name);
        ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A value of an info file ("Path", "DeletionDate").
QByteArray infoValue(const QByteArray& info, const QByteArray& key) {
    // The '=' belongs to the match, so a longer key that starts with the same letters is not
    // taken. A missing key gives an empty value.
    for (const QByteArray& line : info.split('\n'))
        if (line.startsWith(key + '='))
            return line.mid(key.size() + 1);
    return {};
}

// Sets environment variables for its scope (nothing unsets one) and puts them back.
class EnvScope {
public:
    // Reads the old value of a name before setting the new one, and keeps unset apart from empty,
    // since the two must be restored differently. List a name once: the destructor goes through
    // saved_ in the same order, so a second entry would put back the first one's new value.
    EnvScope(std::initializer_list<std::pair<const char*, std::optional<QByteArray>>> values) {
        for (const auto& [name, value] : values) {
            saved_.push_back({name, qEnvironmentVariableIsSet(name)
                                        ? std::optional<QByteArray>(qgetenv(name))
                                        : std::nullopt});
            set(name, value);
        }
    }
    ~EnvScope() {
        for (const auto& [name, value] : saved_)
            set(name, value);
    }
    // A copy would restore the environment a second time.
    EnvScope(const EnvScope&) = delete;
    EnvScope& operator=(const EnvScope&) = delete;

private:
    static void set(const char* name, const std::optional<QByteArray>& value) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    // Holds the name pointers as they came, so the names must outlive the scope; string literals
    // do.
    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

// The process's current folder for its scope.
class CwdScope {
public:
    // saved_ is filled in the initialiser, before the body changes the folder.
    explicit CwdScope(const QString& folder) : saved_(QDir::currentPath()) {
        QDir::setCurrent(folder);
    }
    ~CwdScope() { QDir::setCurrent(saved_); }
    CwdScope(const CwdScope&) = delete;
    CwdScope& operator=(const CwdScope&) = delete;

private:
    QString saved_;
};

// Declared ahead because each type needs the other: FaultCase takes a FaultTest& in run, and
// FaultTest derives from a template over FaultCase.
class FaultTest;

// One row of the table at the end. name becomes part of the test's name, so it may hold letters,
// digits and underscores; ramDisks makes the test skip where such disks cannot be mounted.
struct FaultCase {
    const char* name;
    bool ramDisks;
    void (*run)(FaultTest& t);
};

// The case's name in test reports.
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

// Runs one FaultCase per test. The cases are free functions and not members, so the using lines
// make the fixture's members public for them. GoogleTest builds a new fixture object for each
// test, so disks_ starts empty.
class FaultTest : public test::ShellTest, public ::testing::WithParamInterface<FaultCase> {
public:
    using ShellTest::at;
    using ShellTest::ctx;
    using ShellTest::dir;
    using ShellTest::exists;
    using ShellTest::hooks;
    using ShellTest::link;
    using ShellTest::lstatOf;
    using ShellTest::read;
    using ShellTest::tree;
    using ShellTest::ui;
    using ShellTest::write;

    // Mounts a RAM disk of the size at the folder below this test's folder; its path.
    QString disk(const QString& rel, qint64 size = qint64(8) << 20) {
        disks_.push_back(std::make_unique<test::RamDisk>());
        // EXPECT and not ASSERT, because ASSERT needs a function that returns void. After a failed
        // mount the path is still returned and the test, already marked as failed, goes on.
        EXPECT_TRUE(disks_.back()->mount(at(rel), size)) << "cannot mount " << rel.toStdString();
        return at(rel);
    }
    void unmountAll() {
        // The newest goes first: a disk may be mounted inside another, and the outer one stays
        // busy while the inner one is there.
        while (!disks_.empty())
            disks_.pop_back();
    }
    // As across file systems: no rename.
    void forceCopy() {
        hooks.renameAllowed = [](const QString&, const QString&) { return false; };
    }
    // Reads the environment at each call, so inside an EnvScope it gives the changed folder.
    static QString homeTrash() {
        return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash");
    }

protected:
    void TearDown() override {
        // The disks go before the base class tears down, so that nothing is mounted below the
        // test's folder by then.
        unmountAll();
        ShellTest::TearDown();
    }

private:
    std::vector<std::unique_ptr<test::RamDisk>> disks_;
};

// ---- names are bytes

void namesThatAreNotUtf8AreRefused(FaultTest& t) {
    const QByteArray folder = bytesOf(t.at(QStringLiteral("names")));
    QDir().mkpath(t.at(QStringLiteral("names")));
    QDir().mkpath(t.at(QStringLiteral("dest")));
    // In byte order, because the list is compared with what namesIn returns.
    const QList<QByteArray> names = {"plain.txt", "\xef\xbf\xbd.txt", "\xff.txt"}; // sorted
    for (const QByteArray& name : names)
        ASSERT_TRUE(writeRaw(folder + '/' + name, "content of " + name));
    // The text form of "\xff.txt" holds U+FFFD and encodes to the other file's name; a text
    // with a lone surrogate has no exact byte form at all.
    const QString bad = QFile::decodeName(folder + "/\xff.txt");
    const QString lone = t.at(QStringLiteral("names/")) + QChar(0xD800) + QStringLiteral(".txt");
    const QString plain = t.at(QStringLiteral("names/plain.txt"));
    const QString dest = t.at(QStringLiteral("dest"));
    const QString renamed = t.at(QStringLiteral("names/renamed.txt"));
    const struct {
        const char* what;
        // std::function lets the engine's functions and the ShFile functions, whose results need a
        // cast, share one table.
        std::function<int()> call;
    } calls[] = {
        {"delete", [&] { return deleteItem(t.ctx(), bad, false, false); }},
        {"trash", [&] { return deleteItem(t.ctx(), bad, true, false); }},
        {"rename from", [&] { return renameItem(t.ctx(), bad, renamed); }},
        {"rename to", [&] { return renameItem(t.ctx(), plain, lone); }},
        {"move", [&] { return moveItem(t.ctx(), bad, dest); }},
        {"copy", [&] { return copyItem(t.ctx(), bad, dest); }},
        {"copy into", [&] { return copyItem(t.ctx(), plain, dest + QChar(0xFFFD)); }},
        {"ShFileDelete", [&] { return int(ShFileDelete(nullptr, bad, false)); }},
        {"ShFileDeleteSilent", [&] { return int(ShFileDeleteSilent(nullptr, bad, true)); }},
        {"ShFileRename", [&] { return int(ShFileRename(nullptr, bad, renamed)); }},
        {"ShFileMove", [&] { return int(ShFileMove(nullptr, bad, dest)); }},
        {"ShFileCopy", [&] { return int(ShFileCopy(nullptr, bad, dest)); }},
    };
    for (const auto& c : calls) {
        SCOPED_TRACE(c.what);
        t.ui().clear();
        // All three questions have a yes ready, so an inexact name that got past the check would
        // be acted on and show in the listings at the end.
        t.ui().answerConfirmDelete(true);
        t.ui().answerDeleteForGood(true);
        t.ui().answerCreateFolder(true);
        EXPECT_EQ(c.call(), ShellRefused);
        ASSERT_EQ(t.ui().count(Asked::Error), 1);
        EXPECT_EQ(t.ui().asked().back().detail, text::inexactPath());
        EXPECT_EQ(t.ui().count(Asked::ConfirmDelete), 0);
    }
    // DirMake takes a parent and a name, so either can be the inexact part: a replacement
    // character, a lone surrogate, a whole decoded path, and last the parent itself.
    const struct {
        QString parent;
        QString name;
    } folders[] = {
        {t.at(QStringLiteral("names")), QFile::decodeName("\xff")},
        {t.at(QStringLiteral("names")), QStringLiteral("x") + QChar(0xDC00)},
        {t.at(QStringLiteral("names")), QFile::decodeName(folder + "/\xff")},
        {QFile::decodeName(folder + "/\xff"), QStringLiteral("inside")},
    };
    for (const auto& f : folders) {
        SCOPED_TRACE(f.name.toStdString());
        test::boxes().clear();
        EXPECT_EQ(DirMake(f.parent, f.name), 99);
        // DirMake reports in a message box and not through the scripted questions.
        ASSERT_EQ(test::boxes().shown().size(), 1u);
        EXPECT_EQ(test::boxes().shown()[0].prompt, errorText(err::BadFileName));
    }
    EXPECT_EQ(namesIn(folder), names);
    for (const QByteArray& name : names)
        EXPECT_EQ(readRaw(folder + '/' + name), "content of " + name);
    EXPECT_TRUE(namesIn(bytesOf(dest)).isEmpty());
    EXPECT_EQ(namesIn(bytesOf(t.dir)),
              (QList<QByteArray>{"dest", "names"})); // no "dest\xef\xbf\xbd" either
}

// ---- the trash

void trashWithoutADataHomeGoesToTheHomeFolder(FaultTest& t) {
    const QString home = t.at(QStringLiteral("other-home"));
    const QString cwd = t.at(QStringLiteral("cwd"));
    QDir().mkpath(home);
    QDir().mkpath(cwd);
    const QString trash = home + QStringLiteral("/.local/share/Trash");
    // Unset, empty and relative: none of the three names a usable data folder, so each time the
    // trash must be .local/share/Trash below HOME.
    const std::optional<QByteArray> dataHomes[] = {std::nullopt, QByteArray(), "relative/data"};
    int trashed = 0;
    for (const auto& dataHome : dataHomes) {
        SCOPED_TRACE(dataHome ? dataHome->constData() : "unset");
        // Made anew in each round, so the old values are back before the next round saves them.
        const EnvScope env{{"HOME", bytesOf(home)}, {"XDG_DATA_HOME", dataHome}};
        // An empty current folder shows whether "relative/data" was taken as a path from here.
        const CwdScope inCwd(cwd);
        t.write(QStringLiteral("item.jpg"), "item " + QByteArray::number(trashed));
        EXPECT_EQ(deleteItem(t.ctx(), t.at(QStringLiteral("item.jpg")), true, false), ShellOk);
        EXPECT_FALSE(t.exists(QStringLiteral("item.jpg")));
        EXPECT_TRUE(QDir(cwd).isEmpty()) << "something was made in the current folder";
        ++trashed;
        // The same name item.jpg is thrown away three times, so the counts grow 1, 2, 3 only if
        // each item gets a name of its own.
        EXPECT_EQ(namesIn(bytesOf(trash + QStringLiteral("/files"))).size(), trashed);
        EXPECT_EQ(namesIn(bytesOf(trash + QStringLiteral("/info"))).size(), trashed);
    }
    for (const QString& made :
         {trash, trash + QStringLiteral("/files"), trash + QStringLiteral("/info")}) {
        struct stat st {};
        ASSERT_EQ(::stat(bytesOf(made).constData(), &st), 0);
        // With the mask 07777 the set-id and sticky bits must be clear too, not just the rights of
        // group and others.
        EXPECT_EQ(st.st_mode & 07777, 0700u) << made.toStdString();
    }
    EXPECT_TRUE(t.ui().asked().empty());
}

void trashOnAFullDiskKeepsTheItem(FaultTest& t) {
    const QString a = t.disk(QStringLiteral("a"), 256 * 1024);
    // The home trash on the full disk, and the trash at the top of the full disk.
    const std::optional<QByteArray> dataHomes[] = {bytesOf(a + QStringLiteral("/data")),
                                                   std::nullopt};
    for (const auto& dataHome : dataHomes) {
        SCOPED_TRACE(dataHome ? "home trash" : "top trash");
        // With no value in the row, the variable is set to what it already holds; the trash is
        // then looked for at the top of disk a, because the item lies on another file system than
        // the home trash.
        const EnvScope env{{"XDG_DATA_HOME", dataHome.value_or(qgetenv("XDG_DATA_HOME"))}};
        t.ui().clear();
        // Empties the disk of the last round's filler and trash. The folder itself is a mount
        // point and stays, so the result is not checked.
        QDir(a).removeRecursively();
        t.write(QStringLiteral("a/item.jpg"), "precious");
        {
            QFile filler(a + QStringLiteral("/filler"));
            ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'f');
            // flush() after each block shows the full disk at once; QFile buffers, so write()
            // alone could report success for data that does not fit.
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        }
        t.ui().answerDeleteForGood(false);
        EXPECT_EQ(deleteItem(t.ctx(), a + QStringLiteral("/item.jpg"), true, false),
                  ShellCancelled);
        EXPECT_EQ(t.read(QStringLiteral("a/item.jpg")), "precious");
        EXPECT_EQ(t.ui().count(Asked::DeleteForGood), 1);
        // An info file without its item would list something in the trash that is not there.
        const auto all = t.tree(QStringLiteral("a"));
        for (auto it = all.begin(); it != all.end(); ++it)
            EXPECT_FALSE(it.key().endsWith(QLatin1String(".trashinfo")))
                << "left behind: " << it.key().toStdString();
    }
}

void longNamesEndInTheTrashShortened(FaultTest& t) {
    // A file name may have 255 bytes. With the 10 bytes of ".trashinfo" these would need 264 and
    // 263, so the trash has to shorten them.
    const QByteArray names[] = {
        QByteArray(250, 'n') + ".jpg",                // 254 bytes
        QString(83, QChar(0x5199)).toUtf8() + ".jpg", // 253 bytes of 3-byte characters
    };
    for (const QByteArray& name : names) {
        SCOPED_TRACE(name.size());
        const QString files = FaultTest::homeTrash() + QStringLiteral("/files");
        const auto before = namesIn(bytesOf(files));
        const QString item = t.at(QStringLiteral("long/")) + QFile::decodeName(name);
        // Three items with the same long name: the shortened names must differ too.
        for (int i = 0; i < 3; ++i) {
            t.write(QStringLiteral("long/") + QFile::decodeName(name), QByteArray::number(i));
            EXPECT_EQ(deleteItem(t.ctx(), item, true, false), ShellOk);
            EXPECT_FALSE(QFile::exists(item));
        }
        auto after = namesIn(bytesOf(files));
        // Takes out the entries that were there before, which leaves those of this name.
        for (const QByteArray& old : before)
            after.removeOne(old);
        ASSERT_EQ(after.size(), 3);
        QList<QByteArray> contents;
        for (const QByteArray& entry : after) {
            EXPECT_LE(entry.size() + 10, 255) << "no room for its info file";
            // A name cut within one of the 3-byte characters would not come back the same from
            // text to bytes.
            EXPECT_EQ(QFile::encodeName(QFile::decodeName(entry)), entry)
                << "cut inside a character";
            contents << readRaw(bytesOf(files) + '/' + entry);
            const QByteArray info =
                readRaw(bytesOf(FaultTest::homeTrash()) + "/info/" + entry + ".trashinfo");
            // The info file still holds the full original path, so the item can be put back under
            // its own name.
            EXPECT_EQ(QByteArray::fromPercentEncoding(infoValue(info, "Path")), bytesOf(item));
        }
        std::sort(contents.begin(), contents.end());
        EXPECT_EQ(contents, (QList<QByteArray>{"0", "1", "2"}));
    }
}

void trashInfoPathIsPercentEncoded(FaultTest& t) {
    // Holds a space, the literal text %20, a newline and a character outside ASCII.
    const QString name = QStringLiteral("a b%20c\nd 写.jpg");
    t.write(QStringLiteral("odd/") + name, "odd");
    const QByteArray infoFolder = bytesOf(FaultTest::homeTrash() + QStringLiteral("/info"));
    const auto infos = namesIn(infoFolder);
    // DeletionDate has whole seconds, so a second is added on both sides.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    EXPECT_EQ(deleteItem(t.ctx(), t.at(QStringLiteral("odd/")) + name, true, false), ShellOk);
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    QByteArray info;
    for (const QByteArray& entry : namesIn(infoFolder))
        if (!infos.contains(entry))
            info = readRaw(infoFolder + '/' + entry);
    const QList<QByteArray> lines = info.split('\n');
    // Header, Path, DeletionDate and the empty piece after the last newline. An unencoded newline
    // in the name would make five.
    ASSERT_EQ(lines.size(), 4) << info.constData();
    EXPECT_EQ(lines[0], "[Trash Info]");
    EXPECT_EQ(lines[3], "");
    const QByteArray path = infoValue(info, "Path");
    EXPECT_TRUE(path.startsWith('/'));
    EXPECT_FALSE(path.contains(' '));
    // The percent sign itself is written as %25, so "%20" in the name becomes "%2520" and is read
    // back as those three characters and not as a space.
    EXPECT_TRUE(path.contains("%2520"));
    EXPECT_EQ(QByteArray::fromPercentEncoding(path), bytesOf(t.at(QStringLiteral("odd/")) + name));
    const QDateTime when =
        QDateTime::fromString(QString::fromLatin1(infoValue(info, "DeletionDate")),
                              QStringLiteral("yyyy-MM-dd'T'hh:mm:ss"));
    EXPECT_TRUE(when.isValid());
    EXPECT_GE(when, before);
    EXPECT_LE(when, after);
}

void topTrashFoldersAreCheckedBeforeUse(FaultTest& t) {
    const QString a = t.disk(QStringLiteral("a"));
    const QString uid = QString::number(::geteuid());
    const QString shared = QStringLiteral(".Trash");
    const QString own = QStringLiteral(".Trash-") + uid;
    const QString elsewhere = a + QStringLiteral("/elsewhere");
    enum class Own { Absent, Link, OtherUsers }; // .Trash-$uid before the trash is used
    // A disk has two places for its trash: a shared .Trash with a folder per user, taken when it
    // is a real folder with the sticky bit and the user's folder is no link, and .Trash-uid
    // otherwise. An empty `used` means that neither will do.
    const struct {
        const char* what;
        mode_t sharedMode; // .Trash made with these bits (0: none)
        bool sharedIsLink; // .Trash is a link to a folder with the sticky bit
        bool uidIsLink;    // .Trash/$uid is a link
        Own ownIs;
        QString used; // the trash folder below the disk's top that takes the item
    } cases[] = {
        {".Trash-uid is a link", 0, false, false, Own::Link, QString()},
        {".Trash-uid is another user's", 0, false, false, Own::OtherUsers, QString()},
        {".Trash is a link to a sticky folder", 0, true, false, Own::Absent, own},
        {".Trash without the sticky bit", 0777, false, false, Own::Absent, own},
        {".Trash/uid is a link", 01777, false, true, Own::Absent, own},
        {".Trash with the sticky bit", 01777, false, false, Own::Absent, shared + u'/' + uid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        t.ui().clear();
        // remove_all deletes links as links, so a link from the row before does not lead it into
        // another folder.
        for (const QByteArray& entry : namesIn(bytesOf(a)))
            std::filesystem::remove_all((bytesOf(a) + '/' + entry).toStdString());
        QDir().mkpath(elsewhere);
        t.write(QStringLiteral("a/sub/item.jpg"), "item");
        const QString sharedAt = c.sharedIsLink ? a + QStringLiteral("/sticky") : a + u'/' + shared;
        if (c.sharedMode || c.sharedIsLink) {
            // mkpath leaves the bits to the umask, so chmod then sets the exact ones.
            QDir().mkpath(sharedAt);
            ::chmod(bytesOf(sharedAt).constData(), c.sharedIsLink ? 01777 : c.sharedMode);
        }
        if (c.sharedIsLink)
            t.link(sharedAt, QStringLiteral("a/") + shared);
        if (c.uidIsLink)
            t.link(elsewhere, QStringLiteral("a/.Trash/") + uid);
        if (c.ownIs == Own::Link)
            t.link(elsewhere, QStringLiteral("a/") + own);
        if (c.ownIs == Own::OtherUsers) {
            QDir().mkpath(a + u'/' + own);
            // Giving a folder to another user takes root's rights; adding 4242 makes an id that is
            // not the current one.
            ASSERT_EQ(::chown(bytesOf(a + u'/' + own).constData(), ::geteuid() + 4242, 4242), 0);
        }
        t.ui().answerDeleteForGood(false);
        const int result = deleteItem(t.ctx(), a + QStringLiteral("/sub/item.jpg"), true, false);
        // elsewhere is the target of the links; in no row may anything arrive there.
        EXPECT_TRUE(QDir(elsewhere).isEmpty());
        EXPECT_FALSE(QFile::exists(a + u'/' + own + QStringLiteral("/files")) &&
                     c.ownIs == Own::OtherUsers);
        if (c.used.isEmpty()) {
            EXPECT_EQ(result, ShellCancelled);
            EXPECT_EQ(t.ui().count(Asked::DeleteForGood), 1);
            EXPECT_EQ(t.read(QStringLiteral("a/sub/item.jpg")), "item");
            continue;
        }
        EXPECT_EQ(result, ShellOk);
        EXPECT_FALSE(t.exists(QStringLiteral("a/sub/item.jpg")));
        const QString trash = a + u'/' + c.used;
        EXPECT_EQ(test::readFile(trash + QStringLiteral("/files/item.jpg")), "item");
        const QByteArray info = test::readFile(trash + QStringLiteral("/info/item.jpg.trashinfo"));
        EXPECT_EQ(infoValue(info, "Path"), "sub/item.jpg"); // relative to the disk's top
        struct stat st {};
        // lstat, so that a link in the trash's place would be seen as a link.
        ASSERT_EQ(::lstat(bytesOf(trash).constData(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0700u);
    }
}

void trashRefusesAFolderHoldingAMount(FaultTest& t) {
    t.write(QStringLiteral("holder/x.jpg"), "x");
    const QString inner = t.disk(QStringLiteral("holder/mnt"));
    t.write(QStringLiteral("holder/mnt/inside.jpg"), "inside");
    // A yes is ready, but the question must not come: deleting for good would reach into the mount
    // as well.
    t.ui().answerDeleteForGood(true);
    EXPECT_EQ(deleteItem(t.ctx(), t.at(QStringLiteral("holder")), true, false), ShellRefused);
    EXPECT_EQ(t.read(QStringLiteral("holder/x.jpg")), "x");
    EXPECT_EQ(t.read(QStringLiteral("holder/mnt/inside.jpg")), "inside");
    // Different device numbers show that the inner disk is still mounted.
    EXPECT_NE(t.lstatOf(QStringLiteral("holder/mnt")).st_dev,
              t.lstatOf(QStringLiteral("holder")).st_dev);
    EXPECT_FALSE(QFile::exists(FaultTest::homeTrash() + QStringLiteral("/files/holder")));
    EXPECT_EQ(t.ui().count(Asked::DeleteForGood), 0);
    ASSERT_EQ(t.ui().count(Asked::Error), 1);
    EXPECT_EQ(t.ui().asked().back().path, inner);
}

// ---- moves and deletes

void moveKeepsASourceChangedAfterTheVerify(FaultTest& t) {
    // Without rename the move has to copy the files, verify them and then delete the sources; the
    // change falls into the gap before that last step.
    t.forceCopy();
    // Each change leaves a different trace: another size, another time with the same size, or
    // another file under the same name, size and time.
    const struct {
        const char* what;
        void (*change)(const QByteArray& path);
    } changes[] = {
        {"appended",
         [](const QByteArray& path) {
             QFile f(QFile::decodeName(path));
             ASSERT_TRUE(f.open(QIODevice::Append));
             f.write("late");
         }},
        {"rewritten in place, same size",
         [](const QByteArray& path) {
             struct stat st;
             ::lstat(path.constData(), &st);
             ASSERT_TRUE(writeRaw(path, QByteArray(int(st.st_size), 'L')));
             // Moves the time on by 10 seconds, so it differs even though the file was written
             // only an instant ago.
             const struct timespec times[2] = {st.st_atim, {st.st_mtim.tv_sec + 10, 0}};
             ::utimensat(AT_FDCWD, path.constData(), times, AT_SYMLINK_NOFOLLOW);
         }},
        {"replaced, same size and time",
         [](const QByteArray& path) {
             struct stat st;
             ::lstat(path.constData(), &st);
             ASSERT_TRUE(writeRaw(path + ".new", QByteArray(int(st.st_size), 'L')));
             const struct timespec times[2] = {st.st_atim, st.st_mtim};
             ::utimensat(AT_FDCWD, (path + ".new").constData(), times, 0);
             // rename puts the new file over the old name, so neither size nor modification time
             // gives it away.
             ASSERT_EQ(::rename((path + ".new").constData(), path.constData()), 0);
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        t.ui().clear();
        QDir(t.at(QStringLiteral("src"))).removeRecursively();
        QDir(t.at(QStringLiteral("dest"))).removeRecursively();
        QDir().mkpath(t.at(QStringLiteral("dest")));
        for (int i = 1; i <= 4; ++i)
            t.write(QStringLiteral("src/album/%1.jpg").arg(i), QByteArray(100 * i, char('0' + i)));
        // Just before the first source goes, another program changes one still there.
        QString changed;
        QByteArray changedTo;
        // Acts once, at the first DeleteSource step: it picks the lowest-numbered file that is not
        // the one about to go. If 1.jpg goes first, 2.jpg is changed; otherwise 1.jpg is.
        // Returning 0 lets the delete go on.
        t.hooks.fault = [&](Step step, const QString& path) {
            for (int i = 1; step == Step::DeleteSource && changed.isEmpty() && i <= 4; ++i) {
                const QString other = t.at(QStringLiteral("src/album/%1.jpg").arg(i));
                if (other != path) {
                    changed = other;
                    c.change(bytesOf(other));
                    changedTo = test::readFile(other);
                }
            }
            return 0;
        };
        EXPECT_EQ(
            moveItem(t.ctx(), t.at(QStringLiteral("src/album")), t.at(QStringLiteral("dest"))),
            ShellFailed);
        // Proves that the hook made its change; without one the checks below would mean nothing.
        ASSERT_FALSE(changed.isEmpty());
        EXPECT_TRUE(QFile::exists(changed)) << "the changed source was removed";
        EXPECT_EQ(test::readFile(changed), changedTo);
        ASSERT_EQ(t.ui().count(Asked::Error), 1);
        EXPECT_EQ(t.ui().asked().back().path, changed);
        EXPECT_EQ(t.ui().asked().back().detail, text::changedSinceCopy());
    }
}

void moveRefusesAFolderHoldingAMount(FaultTest& t) {
    // A second file system, so that a rename cannot do the move.
    const QString other = t.disk(QStringLiteral("other"));
    t.write(QStringLiteral("src/album/a.jpg"), "a");
    t.disk(QStringLiteral("src/album/mnt"));
    t.write(QStringLiteral("src/album/mnt/inside.jpg"), "inside");
    t.write(QStringLiteral("src/album/z.jpg"), "z");
    EXPECT_EQ(moveItem(t.ctx(), t.at(QStringLiteral("src/album")), other), ShellRefused);
    EXPECT_TRUE(QDir(other).isEmpty());
    EXPECT_EQ(t.read(QStringLiteral("src/album/a.jpg")), "a");
    EXPECT_EQ(t.read(QStringLiteral("src/album/z.jpg")), "z");
    EXPECT_EQ(t.read(QStringLiteral("src/album/mnt/inside.jpg")), "inside");
    ASSERT_EQ(t.ui().count(Asked::Error), 1);
    EXPECT_EQ(t.ui().asked().back().path, t.at(QStringLiteral("src/album/mnt")));
}

void deleteLooksForMountsFirst(FaultTest& t) {
    // Siblings on both sides of the mount in any listing order.
    for (int i = 0; i < 10; ++i)
        t.write(QStringLiteral("doomed/before%1.jpg").arg(i), "b");
    t.disk(QStringLiteral("doomed/mnt"));
    t.write(QStringLiteral("doomed/mnt/inside.jpg"), "inside");
    for (int i = 0; i < 10; ++i)
        t.write(QStringLiteral("doomed/sub%1/after.jpg").arg(i), "a");
    const auto before = t.tree(QStringLiteral("doomed"));
    // A delete that met the mount halfway would already have removed some of the twenty siblings,
    // and the comparison with the snapshot would fail.
    EXPECT_EQ(deleteItem(t.ctx(), t.at(QStringLiteral("doomed")), false, false), ShellRefused);
    EXPECT_EQ(t.tree(QStringLiteral("doomed")), before);
    ASSERT_EQ(t.ui().count(Asked::Error), 1);
    EXPECT_EQ(t.ui().asked().back().path, t.at(QStringLiteral("doomed/mnt")));
}

void stoppedCopyRemovesWhatItMade(FaultTest& t) {
    const auto makeSource = [&] {
        QDir(t.at(QStringLiteral("src"))).removeRecursively();
        // With the two files in inner this makes seven, the number that failCopyAt in the table
        // below counts against.
        for (int i = 1; i <= 5; ++i)
            t.write(QStringLiteral("src/album/%1.jpg").arg(i), QByteArray(1000 * i, char('0' + i)));
        t.write(QStringLiteral("src/album/inner/deep.png"), "deep");
        t.write(QStringLiteral("src/album/inner/more.png"), "more");
        ::chmod(bytesOf(t.at(QStringLiteral("src/album"))).constData(), 0750);
        ::chmod(bytesOf(t.at(QStringLiteral("src/album/inner"))).constData(), 0755);
        return t.tree(QStringLiteral("src/album"));
    };
    const QMap<QString, QByteArray> nothing;
    const QMap<QString, QByteArray> merged = {{QStringLiteral("album"), "d"},
                                              {QStringLiteral("album/keep.txt"), "kept"}};
    const struct {
        const char* what;
        bool move;
        bool mergeInto; // the destination already holds an album with a file of its own
        int cancelAt;   // progress update that cancels, or 0
        int failCopyAt; // file copy that fails, or 0
        bool intruder;  // another program puts a file into a folder the copy made
        QMap<QString, QByteArray> left; // the destination afterwards
    } cases[] = {
        {"copy cancelled", false, false, 5, 0, false, nothing},
        {"copy failing", false, false, 0, 4, false, nothing},
        {"move cancelled", true, false, 5, 0, false, nothing},
        {"move failing", true, false, 0, 4, false, nothing},
        {"copy into an album that was there", false, true, 0, 6, false, merged},
        {"a folder someone else filled meanwhile",
         false,
         false,
         0,
         7,
         true,
         {{QStringLiteral("album"), "d"},
          {QStringLiteral("album/inner"), "d"},
          {QStringLiteral("album/inner/theirs.txt"), "theirs"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        t.ui().clear();
        const auto source = makeSource();
        QDir(t.at(QStringLiteral("dest"))).removeRecursively();
        QDir().mkpath(t.at(QStringLiteral("dest")));
        if (c.mergeInto) {
            t.write(QStringLiteral("dest/album/keep.txt"), "kept");
            t.ui().answerReplace(ReplaceAnswer::Yes);
        }
        // A rename would move the album in one step, with nothing to cancel or fail in between.
        if (c.move)
            t.forceCopy();
        else
            t.hooks.renameAllowed = nullptr;
        t.ui().cancelAtUpdate(c.cancelAt);
        int copies = 0;
        bool intruded = false;
        // Counts file copies and fails the one with the row's number. In the last row that is the
        // seventh of seven files, so whatever the order of listing, both files of inner have had
        // their turn, and the other program's file is in place before the failure.
        t.hooks.fault = [&](Step step, const QString&) {
            if (step != Step::CopyFile)
                return 0;
            ++copies;
            if (c.intruder && !intruded &&
                QDir(t.at(QStringLiteral("dest/album/inner"))).exists()) {
                t.write(QStringLiteral("dest/album/inner/theirs.txt"), "theirs");
                intruded = true;
            }
            return copies == c.failCopyAt ? EIO : 0;
        };
        // Both functions have the same signature, so the row can choose which to call.
        const int result = (c.move ? moveItem : copyItem)(
            t.ctx(), t.at(QStringLiteral("src/album")), t.at(QStringLiteral("dest")));
        // Each row sets just one of cancelAt and failCopyAt.
        EXPECT_EQ(result, c.cancelAt ? ShellCancelled : ShellFailed);
        EXPECT_EQ(t.tree(QStringLiteral("dest")), c.left);
        // A stopped move has taken nothing from the source.
        EXPECT_EQ(t.tree(QStringLiteral("src/album")), source);
        // What had to stay has its own permission bits again, not those of a copy in work.
        if (c.intruder) {
            EXPECT_EQ(t.lstatOf(QStringLiteral("dest/album")).st_mode & 07777, 0750u);
            EXPECT_EQ(t.lstatOf(QStringLiteral("dest/album/inner")).st_mode & 07777, 0755u);
        }
    }
}

// The deepest of `levels` folders of long names, one inside the other, below base (made
// when make): a tree whose paths are longer than PATH_MAX. -1 when it cannot be opened.
int openDeepest(const QString& base, int levels, bool make) {
    const std::string name(200, 'd');
    int dir = ::open(bytesOf(base).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Goes down by descriptors, one name at a time, so no call here is given a path near PATH_MAX.
    // Each parent is closed once its child is open, and a failed step makes dir -1, which ends the
    // loop.
    for (int i = 0; dir >= 0 && i < levels; ++i) {
        const int next = make && ::mkdirat(dir, name.c_str(), 0755) != 0
                             ? -1
                             : ::openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(dir);
        dir = next;
    }
    return dir;
}

bool makeDeepTree(const QString& base, int levels) {
    const int dir = openDeepest(base, levels, true);
    const int fd = dir < 0 ? -1 : ::openat(dir, "leaf.txt", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    const bool ok = fd >= 0 && ::write(fd, "bottom", 6) == 6;
    ::close(fd);
    ::close(dir);
    return ok;
}

// The deepest file's contents of such a tree, or "<missing>".
QByteArray readDeepTree(const QString& base, int levels) {
    const int dir = openDeepest(base, levels, false);
    const int fd = dir < 0 ? -1 : ::openat(dir, "leaf.txt", O_RDONLY | O_CLOEXEC);
    ::close(dir);
    char buffer[16];
    const ssize_t n = fd < 0 ? -1 : ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    return n < 0 ? QByteArray("<missing>") : QByteArray(buffer, int(n));
}

void moveVerifiesTreesDeeperThanPathMax(FaultTest& t) {
    constexpr int levels = 25; // 25 names of 200 bytes: over 5,000 bytes
    // Two disks, so the move has to copy, verify and delete across file systems.
    const QString a = t.disk(QStringLiteral("a"));
    const QString b = t.disk(QStringLiteral("b"));
    QDir().mkpath(a + QStringLiteral("/deep"));
    ASSERT_TRUE(makeDeepTree(a + QStringLiteral("/deep"), levels));
    EXPECT_EQ(moveItem(t.ctx(), a + QStringLiteral("/deep"), b), ShellOk);
    EXPECT_TRUE(t.ui().asked().empty());
    EXPECT_FALSE(QFile::exists(a + QStringLiteral("/deep")));
    // Read by descriptors, since the full path is too long for open().
    EXPECT_EQ(readDeepTree(b + QStringLiteral("/deep"), levels), "bottom");
}

// A case that calls disk() needs true here, or it fails instead of being skipped where RAM disks
// cannot be mounted. A function that is not listed is not run.
const FaultCase kCases[] = {
    {"NamesThatAreNotUtf8AreRefused", false, namesThatAreNotUtf8AreRefused},
    {"TrashWithoutADataHomeGoesToTheHomeFolder", false, trashWithoutADataHomeGoesToTheHomeFolder},
    {"TrashOnAFullDiskKeepsTheItem", true, trashOnAFullDiskKeepsTheItem},
    {"LongNamesEndInTheTrashShortened", false, longNamesEndInTheTrashShortened},
    {"TrashInfoPathIsPercentEncoded", false, trashInfoPathIsPercentEncoded},
    {"TopTrashFoldersAreCheckedBeforeUse", true, topTrashFoldersAreCheckedBeforeUse},
    {"TrashRefusesAFolderHoldingAMount", true, trashRefusesAFolderHoldingAMount},
    {"MoveKeepsASourceChangedAfterTheVerify", false, moveKeepsASourceChangedAfterTheVerify},
    {"MoveRefusesAFolderHoldingAMount", true, moveRefusesAFolderHoldingAMount},
    {"DeleteLooksForMountsFirst", true, deleteLooksForMountsFirst},
    {"StoppedCopyRemovesWhatItMade", false, stoppedCopyRemovesWhatItMade},
    {"MoveVerifiesTreesDeeperThanPathMax", true, moveVerifiesTreesDeeperThanPathMax},
};

} // namespace

TEST_P(FaultTest, Case) {
    if (GetParam().ramDisks) {
        // ramDisksUnavailable() gives a reason, or nothing when the disks can be mounted.
        if (const auto why = test::ramDisksUnavailable())
            GTEST_SKIP() << why->toStdString();
    }
    // An ASSERT in a case ends only the case function; TearDown still runs and unmounts the disks.
    GetParam().run(*this);
}

INSTANTIATE_TEST_SUITE_P(EngineFaults, FaultTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FaultCase>& info) {
                             // The name must be unique within the table, since GoogleTest tells
                             // the tests apart by it.
                             return std::string(info.param.name);
                         });
