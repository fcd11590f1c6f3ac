/*
 * Gives each test a folder named after it and cleared records of the scripted shell UI and the
 * message boxes, then builds and inspects small trees there. SetUp has to come first, since the
 * helpers resolve their relative paths against the folder it sets. Links are examined as links and
 * not as what they point to when entries are checked, dated or listed.
 */
#include "tests/shell/shellfixture.h"

#include "tests/support/testenv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <unistd.h>

namespace lmv::test {

void ShellTest::SetUp() {
    // The folder is called suite.test. Names of parameterized tests contain slashes, which would
    // otherwise become nested folders.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = makeDir(QStringLiteral("%1.%2")
                      .arg(QLatin1String(info->test_suite_name()), QLatin1String(info->name()))
                      .replace(u'/', u'_'));
    shellUi().clear();
    boxes().clear();
}

void ShellTest::TearDown() {
    shellUi().clear();
}

shell::ScriptedShellUi& ShellTest::ui() const {
    return shellUi();
}

void ShellTest::write(const QString& rel, const QByteArray& bytes) const {
    writeFile(at(rel), bytes);
}

QByteArray ShellTest::read(const QString& rel) const {
    return readFile(at(rel));
}

bool ShellTest::exists(const QString& rel) const {
    // lstat does not follow links, so a link whose target is missing still exists.
    struct stat st;
    return ::lstat(QFile::encodeName(at(rel)).constData(), &st) == 0;
}

void ShellTest::link(const QString& target, const QString& rel) const {
    // The target is stored as given and need not exist; only the folder that holds the link is
    // made.
    QDir().mkpath(QFileInfo(at(rel)).absolutePath());
    ASSERT_EQ(
        ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at(rel)).constData()),
        0);
}

void ShellTest::setMtime(const QString& rel, time_t seconds, long nanoseconds) const {
    const struct timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
    ASSERT_EQ(
        ::utimensat(AT_FDCWD, QFile::encodeName(at(rel)).constData(), times, AT_SYMLINK_NOFOLLOW),
        0);
}

struct stat ShellTest::lstatOf(const QString& rel) const {
    // Zeroed first, so an entry that cannot be read gives a structure of zeros and not stack
    // contents.
    struct stat st {};
    ::lstat(QFile::encodeName(at(rel)).constData(), &st);
    return st;
}

QMap<QString, QByteArray> ShellTest::tree(const QString& rel) const {
    QMap<QString, QByteArray> result;
    const QString root = at(rel);
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        // The extra 1 drops the separator: root "/t/src" and path "/t/src/a/b" give "a/b". So rel
        // is given without a trailing slash.
        const QString key = path.mid(root.size() + 1);
        // Links are tested first because isDir() and isFile() answer for the target of a link.
        if (info.isSymLink()) {
            char target[4096];
            const ssize_t n =
                ::readlink(QFile::encodeName(path).constData(), target, sizeof target);
            // readlink adds no terminating NUL, so the length has to come from n; a failure gives
            // a bare "l:".
            result[key] = "l:" + QByteArray(target, n > 0 ? int(n) : 0);
        } else if (info.isDir())
            result[key] = "d";
        else if (!info.isFile())
            result[key] = "special"; // a pipe or a device: never opened
        else
            result[key] = readFile(path);
    }
    return result;
}

QStringList ShellTest::leftovers(const QString& rel) const {
    QStringList found;
    // These names start with a dot, so the search finds them only with Hidden; System adds pipes,
    // devices and broken links.
    QDirIterator it(at(rel), {QStringLiteral(".lmv-part-*")},
                    QDir::AllEntries | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

} // namespace lmv::test
