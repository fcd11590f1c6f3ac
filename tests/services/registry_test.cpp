/*
 * Tests the registry that is kept as a text file at reg::storePath(), both through the Reg calls
 * taking HKEY constants and through reg::Key, which work on the same file. Many tests write that
 * file by hand, go through these calls and then compare the bytes on disk. Three outcomes are told
 * apart: a store is read and its damaged lines are kept, a regular file that is no store is put
 * aside and replaced, and anything that is not a regular file is left alone. The last tests cover
 * when the parsed store may be used again without reading the file.
 */
#include "lmv/services/regeditlib.h"
#include "platform/registry/registry.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStandardPaths>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace lmv;

namespace {
const QString kDesk = QStringLiteral("Control Panel\\desktop");
}

TEST(Registry, StringValuesRoundTripThroughTheStoreFile) {
    // Checked before the first write, so that the values below go to the test's own store file.
    EXPECT_EQ(reg::storePath(), test::registryPath());
    EXPECT_TRUE(RegStringRead(HKEY_CURRENT_USER, kDesk, QStringLiteral("TileWallpaper")).isEmpty());
    const QString path = QStringLiteral("/home/u/pics"); // 12 characters
    ASSERT_TRUE(RegStringWrite(HKEY_CURRENT_USER, kDesk, QStringLiteral("Wallpaper"), path));
    EXPECT_EQ(RegStringRead(HKEY_CURRENT_USER, kDesk, QStringLiteral("Wallpaper")), path);
    // Keys and value names compare without regard to case, as the registry does.
    EXPECT_EQ(RegStringRead(HKEY_CURRENT_USER, QStringLiteral("control panel\\DESKTOP"),
                            QStringLiteral("wallpaper")),
              path);
    RegValueDelete(HKEY_CURRENT_USER, kDesk, QStringLiteral("Wallpaper"));
    EXPECT_TRUE(RegStringRead(HKEY_CURRENT_USER, kDesk, QStringLiteral("Wallpaper")).isEmpty());
    // Deleting from a key that does not exist has no result to check; it must simply return.
    RegValueDelete(HKEY_CURRENT_USER, QStringLiteral("No\\Such\\Key"), QStringLiteral("x"));
}

TEST(Registry, AwkwardTextsSurvive) {
    // Quotes, backslashes and line ends would break the store's form of one value per line if
    // written as they are. The bracketed text looks like a key line. The null string comes back
    // equal, because QString compares null and empty as the same.
    const QString texts[] = {QStringLiteral("a \"quoted\" \\ back"),
                             QStringLiteral("line\nbreak\r"), QStringLiteral("日本語"), QString(),
                             QStringLiteral("[not a key]")};
    int i = 0;
    for (const QString& t : texts) {
        const QString name = QStringLiteral("v%1").arg(i++);
        ASSERT_TRUE(RegStringWrite(HKEY_CURRENT_USER, QStringLiteral("Software\\T"), name, t));
        auto key = reg::Key::open(reg::Root::CurrentUser, QStringLiteral("Software\\T"));
        ASSERT_TRUE(key);
        EXPECT_EQ(key->queryString(name), t);
    }
}

// Writing takes both lengths; the limit is in RegStringRead. 1023 characters come back whole,
// while 1024 give an empty text and not a shortened one.
TEST(Registry, OverlongValueReadsEmpty) {
    ASSERT_TRUE(
        RegStringWrite(HKEY_CURRENT_USER, kDesk, QStringLiteral("Long"), QString(1024, u'x')));
    EXPECT_TRUE(RegStringRead(HKEY_CURRENT_USER, kDesk, QStringLiteral("Long")).isEmpty());
    ASSERT_TRUE(
        RegStringWrite(HKEY_CURRENT_USER, kDesk, QStringLiteral("Long"), QString(1023, u'x')));
    EXPECT_EQ(RegStringRead(HKEY_CURRENT_USER, kDesk, QStringLiteral("Long")).size(), 1023);
}

TEST(Registry, KeysTreesAndADamagedStore) {
    ASSERT_TRUE(
        reg::Key::create(reg::Root::ClassesRoot, QStringLiteral("CLSID\\{1}\\InprocServer32")));
    // Only the deepest key was created, yet its parents exist too and can be opened.
    auto clsid = reg::Key::open(reg::Root::ClassesRoot, QStringLiteral("CLSID"));
    ASSERT_TRUE(clsid);
    EXPECT_EQ(clsid->subKeys(), QStringList{QStringLiteral("{1}")});
    EXPECT_TRUE(reg::deleteTree(reg::Root::ClassesRoot, QStringLiteral("CLSID\\{1}")));
    EXPECT_FALSE(
        reg::Key::open(reg::Root::ClassesRoot, QStringLiteral("CLSID\\{1}\\InprocServer32")));
    // An empty path would name the root itself, so it is refused.
    EXPECT_FALSE(reg::deleteTree(reg::Root::ClassesRoot, QString()));

    // The bytes before the first key and the value without its closing quote are skipped, and the
    // lines after them are still read. "@" stands for the key's default value, which is asked for
    // with an empty name.
    test::writeFile(reg::storePath(),
                    QByteArray("Lumivue registry 1\r\n\x01\x02garbage\r\n[HKEY_CURRENT_USER\\K]\r\n"
                               "\"ok\"=\"1\"\r\n\"bad=\r\n@=\"def\"\r\n"));
    EXPECT_EQ(RegStringRead(HKEY_CURRENT_USER, QStringLiteral("K"), QStringLiteral("ok")),
              QStringLiteral("1"));
    EXPECT_EQ(RegStringRead(HKEY_CURRENT_USER, QStringLiteral("K"), QString()),
              QStringLiteral("def"));
}

TEST(Registry, PersonalFolderFallsBackToDocuments) {
    EXPECT_EQ(PersonalFolderGet(),
              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // A value in the registry takes precedence over the platform's documents folder, which was the
    // answer while the value was absent.
    RegStringWrite(
        HKEY_CURRENT_USER,
        QStringLiteral(
            "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders"),
        QStringLiteral("Personal"), QStringLiteral("/srv/docs"));
    EXPECT_EQ(PersonalFolderGet(), QStringLiteral("/srv/docs"));
}

TEST(Registry, AStoreThatCannotBeWrittenWholeStaysAsItWas) {
    ASSERT_TRUE(
        RegStringWrite(HKEY_CURRENT_USER, kDesk, QStringLiteral("Kept"), QStringLiteral("1")));
    const QByteArray before = test::readFile(reg::storePath());
    {
        // Leaves room for 16 bytes more than the present store, far too little for the 1000
        // characters. The inner block ends the limit before the checks below.
        const test::FileSizeLimit limit(before.size() + 16);
        EXPECT_FALSE(
            RegStringWrite(HKEY_CURRENT_USER, kDesk, QStringLiteral("Big"), QString(1000, u'x')));
    }
    // The old bytes survive, so a failed write must not have begun by cutting the store short.
    EXPECT_EQ(test::readFile(reg::storePath()), before);
    EXPECT_EQ(RegStringRead(HKEY_CURRENT_USER, kDesk, QStringLiteral("Kept")), QStringLiteral("1"));
}

TEST(Registry, AStoreThatCannotBeReadOrIsNoStoreIsPutAsideAndAFreshOneIsMade) {
    // The store's first line tells a store apart; an empty file is a new store.
    QByteArray binary(4096, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 131 + 7) % 256);
    // Only the header as a whole line makes a file a store: "1x" in place of "1" is enough to have
    // it put aside. The size column is used by the first case alone, whose one byte is stretched
    // to 65 MB without being written out.
    const struct {
        const char* what;
        QByteArray content;
        qint64 size; // made this large (sparse), when more than the content
        bool putAside;
    } cases[] = {
        {"too large to read", "x", 65LL * 1024 * 1024, true},
        {"a text file", "some notes\r\n[HKEY_CURRENT_USER\\X]\r\n\"a\"=\"1\"\r\n", 0, true},
        {"binary data", binary, 0, true},
        {"one 10 MB line", QByteArray(10 * 1024 * 1024, 'a'), 0, true},
        {"the header followed by more on its line", "Lumivue registry 1x\r\n", 0, true},
        {"an empty file", "", 0, false},
        {"a store", "Lumivue registry 1\r\n\r\n[HKEY_CURRENT_USER\\X]\r\n\"a\"=\"1\"\r\n", 0,
         false},
    };
    const QString store = reg::storePath();
    const QString aside = store + QStringLiteral(".unreadable");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::writeFile(store, c.content);
        if (c.size > c.content.size()) {
            ASSERT_TRUE(QFile::resize(store, c.size));
        }
        // Size and first 8192 bytes are taken before the write, to show afterwards that the file
        // put aside is the old one unchanged.
        const qint64 size = QFileInfo(store).size();
        const QByteArray head = test::readFile(store).left(8192);
        test::boxes().clear();
        // The program's keys can be written again, and nothing of the old file is lost.
        EXPECT_TRUE(
            RegStringWrite(HKEY_CURRENT_USER, kDesk, QStringLiteral("New"), QStringLiteral("1")));
        EXPECT_EQ(RegStringRead(HKEY_CURRENT_USER, kDesk, QStringLiteral("New")),
                  QStringLiteral("1"));
        EXPECT_EQ(QFileInfo::exists(aside), c.putAside);
        if (c.putAside) {
            EXPECT_EQ(QFileInfo(aside).size(), size);
            EXPECT_EQ(test::readFile(aside).left(8192), head);
            // The fresh store holds the new key only and nothing copied from the old file.
            EXPECT_LT(QFileInfo(store).size(), 200);
            ASSERT_EQ(test::boxes().shown().size(), 1u);
            EXPECT_EQ(test::boxes().shown()[0].prompt,
                      QStringLiteral("レジストリのファイルを読み込めませんでした。\r") + store +
                          QStringLiteral(
                              "\rこのファイルは次の名前で残し、新しいファイルを作りました。\r") +
                          aside);
        } else {
            EXPECT_TRUE(test::boxes().shown().empty());
            // A valid store is kept in place, so its earlier value is still there beside the new
            // one.
            if (!c.content.isEmpty()) {
                EXPECT_EQ(
                    RegStringRead(HKEY_CURRENT_USER, QStringLiteral("X"), QStringLiteral("a")),
                    QStringLiteral("1"));
            }
        }
        // Otherwise the next case would find this one's file and take it for its own.
        QFile::remove(aside);
    }
}

TEST(Registry, SomethingThatIsNotARegularFileAtTheStorePathIsLeftAsItIsAndNamed) {
    const QString store = reg::storePath();
    const QString fifo = test::root() + QStringLiteral("/fifo");
    const QString notRegular = QStringLiteral("通常のファイルではありません。");
    const QString folder = QStringLiteral("ファイルではなくフォルダーです。");
    // The type column is what stat() must still report at the end, and the last column is the
    // reason closing the registry's message.
    const struct {
        const char* what;
        std::function<void()> make;
        mode_t type;
        QString why;
    } cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(store).constData(), 0600), 0); },
         S_IFIFO, notRegular},
        {"a link to a FIFO",
         [&] {
             ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
             ASSERT_TRUE(QFile::link(fifo, store));
         },
         S_IFIFO, notRegular},
        {"a link to a device",
         [&] { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), store)); }, S_IFCHR,
         notRegular},
        {"a folder", [&] { test::writeFile(store + QStringLiteral("/inside"), "kept"); }, S_IFDIR,
         folder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(store);
        c.make();
        // Runs at the end of each round, also when an ASSERT leaves the test early. The folder
        // needs the recursive removal; a FIFO or a link goes with QFile::remove, which removes the
        // link and not its target.
        const auto cleanUp = qScopeGuard([&] {
            QDir(store).removeRecursively();
            QFile::remove(store);
            QFile::remove(fifo);
        });
        test::boxes().clear();
        // Nothing blocks, nothing is read or written, and the registry says why.
        EXPECT_TRUE(RegStringRead(HKEY_CURRENT_USER, kDesk, QStringLiteral("New")).isEmpty());
        EXPECT_FALSE(
            RegStringWrite(HKEY_CURRENT_USER, kDesk, QStringLiteral("New"), QStringLiteral("1")));
        EXPECT_FALSE(reg::Key::create(reg::Root::ClassesRoot, QStringLiteral("CLSID\\{1}")));
        // Names the path and the reason; the test shows no message box of its own from these
        // calls.
        EXPECT_EQ(reg::storeUnusable(),
                  QStringLiteral("レジストリのファイルを使えません。\r") + store + u'\r' + c.why);
        EXPECT_TRUE(test::boxes().shown().empty());
        // stat() follows links, so the linked cases check that the target still has its type.
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(store).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & S_IFMT, c.type);
        EXPECT_FALSE(QFileInfo::exists(store + QStringLiteral(".unreadable")));
        if (c.type == S_IFDIR) {
            EXPECT_EQ(test::readFile(store + QStringLiteral("/inside")), "kept");
        }
    }
    // Once it is gone, the store is made as for a new user.
    EXPECT_FALSE(reg::storeUnusable());
    EXPECT_TRUE(
        RegStringWrite(HKEY_CURRENT_USER, kDesk, QStringLiteral("New"), QStringLiteral("1")));
    EXPECT_EQ(RegStringRead(HKEY_CURRENT_USER, kDesk, QStringLiteral("New")), QStringLiteral("1"));
}

TEST(Registry, ALineInBracketsThatNamesNoKeyTakesItsLinesIntoNoOtherKey) {
    // Such a line and the lines under it belong to no key: they are kept as they came, and
    // key A keeps its own values.
    const QByteArray deep = "[HKEY_CURRENT_USER" + QByteArray("\\a").repeated(600) + "]";
    const struct {
        const char* what;
        QByteArray line;
    } cases[] = {
        {"a blank after the bracket", "[HKEY_CURRENT_USER\\Software\\B] "},
        {"text after the bracket", "[HKEY_CURRENT_USER\\Software\\B]x"},
        {"no closing bracket", "[HKEY_CURRENT_USER\\Software\\B"},
        {"an empty path", "[]"},
        {"a path deeper than the registry holds", deep},
        {"bytes that are not UTF-8", "[HKEY_CURRENT_USER\\Software\\B\xff] "},
    };
    const QString keyA = QStringLiteral("Software\\A");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Two value lines stand below each bad key line. If they fell to key A, its "a" would read
        // 2 and it would gain a password.
        const QByteArray damaged = c.line + "\r\n\"password\"=\"secret\"\r\n\"a\"=\"2\"\r\n";
        test::writeFile(reg::storePath(),
                        "Lumivue registry 1\r\n\r\n[HKEY_CURRENT_USER\\Software\\A]\r\n"
                        "\"a\"=\"1\"\r\n\"x\"=\"y\r\n\r\n" +
                            damaged + "\r\n[HKEY_CURRENT_USER\\Software\\C]\r\n\"c\"=\"3\"\r\n");
        // The first round reads the file written by hand, the second what the registry itself
        // wrote, so damage that moved or doubled in rewriting would show.
        for (int write = 0; write < 2; ++write) {
            SCOPED_TRACE(write);
            EXPECT_EQ(RegStringRead(HKEY_CURRENT_USER, keyA, QStringLiteral("a")),
                      QStringLiteral("1"));
            EXPECT_TRUE(
                RegStringRead(HKEY_CURRENT_USER, keyA, QStringLiteral("password")).isEmpty());
            // "n" is first written at the end of round 0, so only round 1 finds it.
            const QStringList names = write == 0
                                          ? QStringList{QStringLiteral("a")}
                                          : QStringList{QStringLiteral("a"), QStringLiteral("n")};
            EXPECT_EQ(reg::Key::open(reg::Root::CurrentUser, keyA)->valueNames(), names);
            EXPECT_EQ(RegStringRead(HKEY_CURRENT_USER, QStringLiteral("Software\\C"),
                                    QStringLiteral("c")),
                      QStringLiteral("3"));
            ASSERT_TRUE(RegStringWrite(HKEY_CURRENT_USER, keyA, QStringLiteral("n"),
                                       QString::number(write)));
            // Written back: the damaged lines as they came, once; the line key A could not
            // read stays with it.
            const QByteArray text = test::readFile(reg::storePath());
            EXPECT_EQ(text.count(damaged), 1);
            // The values of key A come first, with "n" added after "a", and its unreadable "x"
            // line follows them, still before the next key.
            EXPECT_TRUE(text.contains("[HKEY_CURRENT_USER\\Software\\A]\r\n\"a\"=\"1\"\r\n"
                                      "\"n\"=\"" +
                                      QByteArray::number(write) + "\"\r\n\"x\"=\"y\r\n"));
        }
    }
}

// Were each parent given a line of its own, 10000 levels at two bytes a level would add up to
// about 100 MB, against the 20 KB of the one line.
TEST(Registry, ADeeplyNestedKeyCostsNoMoreThanItsLine) {
    const QString store = reg::storePath();
    const struct {
        int depth;
        bool read; // deeper than the registry holds: the line names no key, and is kept
    } cases[] = {{250, true}, {10000, false}};
    for (const auto& c : cases) {
        QByteArray deep = "[HKEY_CURRENT_USER";
        for (int i = 0; i < c.depth; ++i)
            deep += "\\a";
        deep += "]\r\n\"v\"=\"deep\"\r\n";
        test::writeFile(store, "Lumivue registry 1\r\n\r\n" + deep);
        EXPECT_TRUE(
            RegStringWrite(HKEY_CURRENT_USER, kDesk, QStringLiteral("New"), QStringLiteral("1")))
            << c.depth;
        // Rewritten at about the size that was read: the deep key is one line still.
        const QByteArray written = test::readFile(store);
        EXPECT_TRUE(written.contains(deep)) << c.depth;
        // The 200 bytes leave room for the desktop key and its value, but not for lines of the
        // parents.
        EXPECT_LT(written.size(), deep.size() + 200) << c.depth;
        // Joins depth names with depth - 1 backslashes: a depth of 3 gives a\a\a.
        const QString path = QStringLiteral("a\\").repeated(c.depth - 1) + u'a';
        EXPECT_EQ(RegStringRead(HKEY_CURRENT_USER, path, QStringLiteral("v")),
                  c.read ? QStringLiteral("deep") : QString())
            << c.depth;
        EXPECT_EQ(RegStringRead(HKEY_CURRENT_USER, kDesk, QStringLiteral("New")),
                  QStringLiteral("1"));
    }
}

TEST(Registry, ASettledStoreIsReadOnceAndAgainOnlyWhenItChanges) {
    ASSERT_TRUE(
        RegStringWrite(HKEY_CURRENT_USER, kDesk, QStringLiteral("Wallpaper"), QStringLiteral("a")));
    // Written long ago: its stamp alone tells whether it changed.
    const auto age = [](const QString& path) {
        const timespec past[2] = {{::time(nullptr) - 60, 0}, {::time(nullptr) - 60, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), past, 0), 0);
    };
    age(reg::storePath());
    EXPECT_EQ(RegStringRead(HKEY_CURRENT_USER, kDesk, QStringLiteral("Wallpaper")),
              QStringLiteral("a"));
    // Taken after one read of the aged file, so the 300 rounds below must add nothing, neither by
    // opening the key nor by reading the value.
    const quint64 reads = reg::storeFileReads();
    for (int i = 0; i < 300; ++i) {
        EXPECT_TRUE(reg::Key::open(reg::Root::CurrentUser, kDesk));
        EXPECT_EQ(RegStringRead(HKEY_CURRENT_USER, kDesk, QStringLiteral("Wallpaper")),
                  QStringLiteral("a"));
    }
    EXPECT_EQ(reg::storeFileReads(), reads);
    // Another process's change is seen at the next read.
    QByteArray text = test::readFile(reg::storePath());
    // The quotes limit the replacement to the value; the letters "a" inside names stay.
    text.replace("\"a\"", "\"bb\"");
    test::writeFile(reg::storePath() + QStringLiteral(".new"), text);
    // QFile::rename does not overwrite an existing file, so the second half removes the store and
    // tries again.
    ASSERT_TRUE(QFile::rename(reg::storePath() + QStringLiteral(".new"), reg::storePath()) ||
                (QFile::remove(reg::storePath()) &&
                 QFile::rename(reg::storePath() + QStringLiteral(".new"), reg::storePath())));
    age(reg::storePath());
    EXPECT_EQ(RegStringRead(HKEY_CURRENT_USER, kDesk, QStringLiteral("Wallpaper")),
              QStringLiteral("bb"));
    // Exactly one more read: the changed stamp is noticed, and the new text is not read twice.
    EXPECT_EQ(reg::storeFileReads(), reads + 1);
}

TEST(Registry, EveryReadSeesTheStoreAsItIsNow) {
    // The store parsed for one read is taken again only while its text is the same: a store
    // changed behind the program's back, even to a text of the same length at once, and a
    // store moved to another file read after it, give what they hold.
    ASSERT_TRUE(RegStringWrite(HKEY_CURRENT_USER, kDesk, QStringLiteral("Wallpaper"),
                               QStringLiteral("/pics/aaaa")));
    EXPECT_EQ(RegStringRead(HKEY_CURRENT_USER, kDesk, QStringLiteral("Wallpaper")),
              QStringLiteral("/pics/aaaa"));
    QFile store(reg::storePath());
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    QByteArray text = store.readAll();
    store.close();
    // The same length on purpose, and rewritten at once, so that neither the size nor possibly the
    // time stamp gives the change away.
    text.replace("/pics/aaaa", "/pics/bbbb");
    ASSERT_TRUE(store.open(QIODevice::WriteOnly)); // the same file, rewritten in place
    store.write(text);
    store.close();
    EXPECT_EQ(RegStringRead(HKEY_CURRENT_USER, kDesk, QStringLiteral("Wallpaper")),
              QStringLiteral("/pics/bbbb"));
    const QString other = test::root() + QStringLiteral("/other-registry");
    const QByteArray before = qgetenv("LMV_REGISTRY");
    // Points the registry to a file that does not exist. The empty answer shows that values parsed
    // from the first store are not used for the second.
    qputenv("LMV_REGISTRY", QFile::encodeName(other));
    EXPECT_TRUE(RegStringRead(HKEY_CURRENT_USER, kDesk, QStringLiteral("Wallpaper")).isEmpty());
    // Back to the first store, which must give its own latest value again.
    qputenv("LMV_REGISTRY", before);
    EXPECT_EQ(RegStringRead(HKEY_CURRENT_USER, kDesk, QStringLiteral("Wallpaper")),
              QStringLiteral("/pics/bbbb"));
}
