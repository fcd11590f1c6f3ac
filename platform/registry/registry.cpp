#include "platform/registry/registry.h"

#include "common/filereplace.h"
#include "common/quoted.h"
#include "common/regularfile.h"
#include "common/textfile.h"
#include "common/warning.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <atomic>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace lmv::reg {

namespace {

const QString kHeader = QStringLiteral("Lumivue registry 1");
// The deepest key path the registry holds; a key line deeper than this names no key.
constexpr int kMaxDepth = 512;

struct Value {
    QString name;
    QString data;
};

// One key: its name as first written, its subkeys and values by their case-folded names, and
// the lines under it that hold no value it can read, kept as they came.
struct Node {
    QString name;
    int parent = -1;
    std::map<QString, int> children;
    std::map<QString, Value> values;
    QByteArrayList unread;
};

// Whether a file's bytes hold a store: its first line is the header. An empty file is a
// new store.
bool isStoreText(const QByteArray& bytes) {
    const QByteArray header = kHeader.toUtf8();
    if (bytes.isEmpty() || bytes == header)
        return true;
    return bytes.startsWith(header) &&
           (bytes.at(header.size()) == '\r' || bytes.at(header.size()) == '\n');
}

// The message of a store that cannot be used: the store, and what stands at its path.
QString unusableText(const QString& path, const QString& why) {
    return QStringLiteral("レジストリのファイルを使えません。") + u'\r' + path + u'\r' + why;
}

QString fold(const QString& s) {
    return s.toCaseFolded();
}

QStringList pathParts(const QString& path) {
    return path.split(u'\\', Qt::SkipEmptyParts);
}

QString normalise(const QString& subkey) {
    return pathParts(subkey).join(u'\\');
}

QString fullPath(Root root, const QString& subkey) {
    const QString sub = normalise(subkey);
    return sub.isEmpty() ? rootName(root) : rootName(root) + u'\\' + sub;
}

// The keys of the store as a tree, each key once (a key line names only its own key, so
// reading and writing cost no more than the store's size). Node 0 stands above the roots.
class Hive {
public:
    Hive() { clear(); }

    void clear() { nodes_.assign(1, Node{}); }

    // The key at path, or -1.
    int find(const QString& path) const {
        int at = 0;
        for (const QString& part : pathParts(path)) {
            const auto& children = nodes_[size_t(at)].children;
            const auto it = children.find(fold(part));
            if (it == children.end())
                return -1;
            at = it->second;
        }
        return at == 0 ? -1 : at;
    }

    // The key at path, made with every missing key above it; -1 for a path of no key or one
    // deeper than the registry holds.
    int make(const QString& path) {
        const QStringList parts = pathParts(path);
        if (parts.isEmpty() || parts.size() > kMaxDepth)
            return -1;
        int at = 0;
        for (const QString& part : parts) {
            const QString key = fold(part);
            const auto it = nodes_[size_t(at)].children.find(key);
            if (it != nodes_[size_t(at)].children.end()) {
                at = it->second;
                continue;
            }
            const int made = int(nodes_.size());
            nodes_.push_back(Node{part, at, {}, {}, {}});
            nodes_[size_t(at)].children.emplace(key, made);
            at = made;
        }
        return at;
    }

    // Takes the key with everything below it out of the tree.
    void erase(int node) {
        Node& n = nodes_[size_t(node)];
        nodes_[size_t(n.parent)].children.erase(fold(n.name));
        n.parent = -1;
    }

    Node& at(int node) { return nodes_[size_t(node)]; }
    const Node& at(int node) const { return nodes_[size_t(node)]; }

    // The keys of a store's text, whose first line is the header. A line in brackets names a
    // key, and the lines up to the next such line belong to it; a line there that holds no
    // value stays with its key as it came. A line in brackets that names no key (anything
    // after its closing bracket, no closing bracket, no path, a path deeper than the registry
    // holds) and the lines under it belong to no key, as the lines before the first key line
    // do: they are kept as they came above every key (node 0), never taken into another key.
    static Hive parse(const QByteArray& text) {
        Hive hive;
        QByteArrayList lines = splitByteLines(text);
        int current = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            QByteArray& raw = lines[i];
            if (raw.isEmpty())
                continue;
            const QString line = QString::fromUtf8(raw);
            if (line.startsWith(u'[')) {
                current = line.endsWith(u']') ? hive.make(line.mid(1, line.size() - 2)) : -1;
                if (current < 0) {
                    current = 0;
                    hive.at(0).unread.append(std::move(raw));
                }
                continue;
            }
            if (current == 0 || !hive.readValue(current, line))
                hive.at(current).unread.append(std::move(raw));
        }
        return hive;
    }

    // The store's text: the header, the lines that belong to no key, then the keys. A key is
    // written when it has values, lines of its own or no subkeys (a key with subkeys is there
    // through them).
    QByteArray serialise() const {
        QByteArray text;
        const auto line = [&text](const QByteArray& bytes) {
            text += bytes;
            text += "\r\n";
        };
        line(kHeader.toUtf8());
        for (const QByteArray& raw : nodes_[0].unread)
            line(raw);
        struct Level {
            int node;
            std::map<QString, int>::const_iterator next;
            qsizetype pathLength;
        };
        QString path;
        std::vector<Level> stack{{0, nodes_[0].children.begin(), 0}};
        while (!stack.empty()) {
            Level& level = stack.back();
            if (level.next == nodes_[size_t(level.node)].children.end()) {
                path.truncate(level.pathLength);
                stack.pop_back();
                continue;
            }
            const int child = (level.next++)->second;
            const Node& n = nodes_[size_t(child)];
            const qsizetype before = path.size();
            if (!path.isEmpty())
                path += u'\\';
            path += n.name;
            if (!n.values.empty() || !n.unread.isEmpty() || n.children.empty()) {
                line(QByteArray());
                line((u'[' + path + u']').toUtf8());
                for (const auto& [_, v] : n.values) {
                    const QString name =
                        v.name.isEmpty() ? QStringLiteral("@") : quoteEscaped(v.name);
                    line((name + u'=' + quoteEscaped(v.data)).toUtf8());
                }
                for (const QByteArray& raw : n.unread)
                    line(raw);
            }
            stack.push_back({child, n.children.begin(), before});
        }
        return text;
    }

private:
    // Takes a value line ("name"="data" or @="data") into the key; false when the line holds
    // no value.
    bool readValue(int node, const QString& line) {
        QString name;
        qsizetype pos = 0;
        if (line.startsWith(u'@')) {
            pos = 1;
        } else {
            pos = readQuoted(line, 0, &name);
            if (pos < 0)
                return false;
        }
        if (pos >= line.size() || line.at(pos) != u'=')
            return false;
        QString data;
        if (readQuoted(line, pos + 1, &data) < 0)
            return false;
        at(node).values[fold(name)] = {name, data};
        return true;
    }

    std::vector<Node> nodes_;
};

// What identifies one content of the store file without reading it.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};
    timespec changed{};
    bool operator==(const FileStamp& o) const {
        return device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

std::optional<FileStamp> stampOf(const struct stat& st) {
    return FileStamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

std::optional<FileStamp> stampOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return stampOf(st);
}

// A file changed within this long before it was read may change again without its stamp
// showing it (file times move in coarse steps): until it is older, its bytes are compared.
constexpr qint64 kSettleMs = 2000;

// The store as last read, kept between calls: it is read and parsed again only when the
// file changed. Every access holds the mutex.
struct Cache {
    std::mutex mutex;
    QString path;
    bool loaded = false;
    std::optional<FileStamp> stamp; // nothing: the store file was missing
    QByteArray bytes;
    bool settled = false;            // the stamp alone tells a change
    bool unreadable = false;         // to be put aside
    std::optional<QString> unusable; // why it can be neither read nor put aside
    Hive hive;
    QString warning; // to be shown once the store is let go
};

Cache& cache() {
    static Cache c;
    return c;
}

std::atomic<quint64> g_fileReads{0};

// Holds the store's write lock for its lifetime.
class WriteLock {
public:
    WriteLock() {
        const QString path = storePath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        fd_ = ::open(QFile::encodeName(path + QStringLiteral(".lock")).constData(),
                     O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ >= 0)
            ::flock(fd_, LOCK_EX);
    }
    ~WriteLock() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

private:
    int fd_ = -1;
};

bool settledAt(const FileStamp& stamp) {
    const qint64 modifiedMs =
        qint64(stamp.modified.tv_sec) * 1000 + stamp.modified.tv_nsec / 1000000;
    return QDateTime::currentMSecsSinceEpoch() - modifiedMs > kSettleMs;
}

// A name beside the store that nothing stands at yet.
QString asideName(const QString& path) {
    QString aside = path + QStringLiteral(".unreadable");
    for (int n = 1; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = path + QStringLiteral(".unreadable.%1").arg(n);
    return aside;
}

// Reads the store file into the cache when it changed since it was last read.
void refresh(Cache& c) {
    const QString path = storePath();
    const std::optional<FileStamp> now = stampOf(path);
    if (c.loaded && c.path == path && c.stamp == now && (c.settled || !now))
        return;
    c.path = path;
    c.loaded = true;
    c.unreadable = false;
    c.unusable.reset();
    if (!now) {
        c.stamp.reset();
        c.bytes.clear();
        c.hive.clear();
        return;
    }
    struct stat st {};
    QByteArray bytes;
    const std::optional<RtError> error = readRegularFile(path, MaxTextFileBytes, &bytes, &st);
    if (!error)
        ++g_fileReads;
    if (error || !isStoreText(bytes)) {
        // Something that is not a regular file stands there: it is left as it is, and the
        // registry goes on without a store. A file that could not be read whole, or whose
        // first line is not the store's, is put aside.
        if (error && error->number == err::PathFileAccess)
            c.unusable = unusableText(path, error->description);
        else
            c.unreadable = true;
        c.stamp = now;
        c.settled = false;
        c.bytes.clear();
        c.hive.clear();
        return;
    }
    const FileStamp stamp = *stampOf(st);
    const bool same = c.stamp && bytes == c.bytes;
    c.stamp = stamp;
    c.settled = settledAt(stamp);
    if (!same) {
        c.bytes = bytes;
        c.hive = Hive::parse(bytes);
    }
}

// A store that is there but cannot be read whole, or a file that is no store, is put aside
// under another name, with a warning, and a fresh one takes its place, so that the program's
// keys can be written again.
// Runs under the write lock. False when the store could not be put aside (it is then
// neither read nor written).
bool setAsideUnreadable(Cache& c) {
    if (!c.unreadable)
        return true;
    const QString path = storePath();
    const QString aside = asideName(path);
    if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0)
        return false;
    c.warning = QStringLiteral("レジストリのファイルを読み込めませんでした。") + u'\r' + path +
                u'\r' +
                QStringLiteral("このファイルは次の名前で残し、新しいファイルを作りました。") +
                u'\r' + aside;
    c.hive.clear();
    c.loaded = false;
    if (replaceFile(path, c.hive.serialise()))
        return false;
    refresh(c);
    return !c.unreadable;
}

// Shows the warning of a store put aside, once every lock is let go (a box runs the event
// loop, which may read the store again).
struct WarnAfter {
    WarnAfter() = default;
    WarnAfter(const WarnAfter&) = delete;
    WarnAfter& operator=(const WarnAfter&) = delete;
    ~WarnAfter() {
        QString text;
        {
            const std::lock_guard<std::mutex> held(cache().mutex);
            text = std::exchange(cache().warning, QString());
        }
        if (!text.isEmpty())
            WarningBox(text);
    }
};

// The store for reading: held with the cache's mutex for the caller's lifetime.
class Reading {
public:
    Reading() : held_(cache().mutex) {
        Cache& c = cache();
        refresh(c);
        if (c.unreadable) {
            held_.unlock();
            {
                const WriteLock lock;
                const std::lock_guard<std::mutex> again(c.mutex);
                refresh(c);
                setAsideUnreadable(c);
            }
            held_.lock();
            refresh(c);
        }
    }
    const Hive& hive() const { return cache().hive; }

private:
    WarnAfter warn_; // let go of last
    std::unique_lock<std::mutex> held_;
};

// The store for one change: under the write lock, as it is on the disk now.
class Writing {
public:
    Writing() : held_(cache().mutex) {
        refresh(cache());
        usable_ = !cache().unusable && setAsideUnreadable(cache());
    }
    Hive& hive() { return cache().hive; }
    bool usable() const { return usable_; }

    // Writes the changed store; after a failure the store is read again at the next call.
    bool commit() {
        Cache& c = cache();
        const QByteArray data = c.hive.serialise();
        if (!usable_ || replaceFile(c.path, data)) {
            c.loaded = false;
            return false;
        }
        c.bytes = data; // what the file now holds: read back, it is not parsed again
        refresh(c);
        return true;
    }

private:
    WarnAfter warn_; // let go of last
    WriteLock lock_;
    std::unique_lock<std::mutex> held_;
    bool usable_ = false;
};

} // namespace

QString rootName(Root root) {
    switch (root) {
    case Root::ClassesRoot:
        return QStringLiteral("HKEY_CLASSES_ROOT");
    case Root::CurrentUser:
        return QStringLiteral("HKEY_CURRENT_USER");
    case Root::LocalMachine:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    }
    return QStringLiteral("HKEY_CURRENT_USER");
}

std::optional<QString> storeUnusable() {
    const Reading r;
    return cache().unusable;
}

quint64 storeFileReads() {
    return g_fileReads;
}

QString storePath() {
    const QString env = qEnvironmentVariable("LMV_REGISTRY");
    if (!env.isEmpty())
        return env;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/lumivue/registry");
}

std::optional<Key> Key::open(Root root, const QString& subkey) {
    const QString path = fullPath(root, subkey);
    const Reading r;
    if (r.hive().find(path) < 0 && path != rootName(root))
        return std::nullopt;
    return Key(path);
}

std::optional<Key> Key::create(Root root, const QString& subkey) {
    const QString path = fullPath(root, subkey);
    Writing w;
    if (!w.usable())
        return std::nullopt;
    if (w.hive().find(path) < 0) {
        if (w.hive().make(path) < 0 || !w.commit())
            return std::nullopt;
    }
    return Key(path);
}

std::optional<QString> Key::queryString(const QString& name) const {
    const Reading r;
    const int k = r.hive().find(path_);
    if (k < 0)
        return std::nullopt;
    const auto& values = r.hive().at(k).values;
    const auto v = values.find(fold(name));
    if (v == values.end())
        return std::nullopt;
    return v->second.data;
}

bool Key::setString(const QString& name, const QString& value) {
    Writing w;
    const int k = w.usable() ? w.hive().make(path_) : -1;
    if (k < 0)
        return false;
    w.hive().at(k).values[fold(name)] = {name, value};
    return w.commit();
}

bool Key::deleteValue(const QString& name) {
    Writing w;
    const int k = w.usable() ? w.hive().find(path_) : -1;
    if (k < 0 || !w.hive().at(k).values.erase(fold(name)))
        return false;
    return w.commit();
}

QStringList Key::valueNames() const {
    const Reading r;
    QStringList names;
    if (const int k = r.hive().find(path_); k >= 0)
        for (const auto& [_, v] : r.hive().at(k).values)
            names.append(v.name);
    return names;
}

QStringList Key::subKeys() const {
    const Reading r;
    QStringList names;
    if (const int k = r.hive().find(path_); k >= 0)
        for (const auto& [_, child] : r.hive().at(k).children)
            names.append(r.hive().at(child).name);
    return names;
}

bool deleteTree(Root root, const QString& subkey) {
    if (normalise(subkey).isEmpty())
        return false; // a root itself is never deleted
    Writing w;
    const int k = w.usable() ? w.hive().find(fullPath(root, subkey)) : -1;
    if (k < 0)
        return false;
    w.hive().erase(k);
    return w.commit();
}

} // namespace lmv::reg
