#include "platform/registry/registry.h"

#include "common/quoted.h"
#include "common/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <unistd.h>

namespace lmv::reg {

namespace {

const QString kHeader = QStringLiteral("Lumivue registry 1");

struct Value {
    QString name;
    QString data;
};

struct KeyData {
    QString path;                    // as first written
    std::map<QString, Value> values; // by lower-case name
};

using Hive = std::map<QString, KeyData>; // by lower-case path

QString fold(const QString& s) {
    return s.toCaseFolded();
}

QString normalise(const QString& subkey) {
    QStringList parts;
    for (const QString& p : subkey.split(u'\\', Qt::SkipEmptyParts))
        parts.append(p);
    return parts.join(u'\\');
}

QString fullPath(Root root, const QString& subkey) {
    const QString sub = normalise(subkey);
    return sub.isEmpty() ? rootName(root) : rootName(root) + u'\\' + sub;
}

void addKey(Hive& hive, const QString& path) {
    const QStringList parts = path.split(u'\\');
    QString p;
    for (const QString& part : parts) {
        p = p.isEmpty() ? part : p + u'\\' + part;
        auto& k = hive[fold(p)];
        if (k.path.isEmpty())
            k.path = p;
    }
}

Hive parse(const QStringList& lines) {
    Hive hive;
    KeyData* current = nullptr;
    for (const QString& line : lines) {
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            const QString path = normalise(line.mid(1, line.size() - 2));
            if (path.isEmpty()) {
                current = nullptr;
                continue;
            }
            addKey(hive, path);
            current = &hive[fold(path)];
            continue;
        }
        if (!current)
            continue;
        QString name;
        qsizetype pos = 0;
        if (line.startsWith(u'@')) {
            pos = 1;
        } else {
            pos = readQuoted(line, 0, &name);
            if (pos < 0)
                continue;
        }
        if (pos >= line.size() || line.at(pos) != u'=')
            continue;
        QString data;
        if (readQuoted(line, pos + 1, &data) < 0)
            continue;
        current->values[fold(name)] = {name, data};
    }
    return hive;
}

QStringList serialise(const Hive& hive) {
    QStringList lines{kHeader};
    for (const auto& [_, key] : hive) {
        lines.append(QString());
        lines.append(u'[' + key.path + u']');
        for (const auto& [__, v] : key.values) {
            const QString name = v.name.isEmpty() ? QStringLiteral("@") : quoteEscaped(v.name);
            lines.append(name + u'=' + quoteEscaped(v.data));
        }
    }
    return lines;
}

// The store as last parsed: the same lines of the same store are not parsed again (a
// control's creation reads the store several times).
Hive parsed(const QString& path, const QStringList& lines) {
    static std::mutex lock;
    static QString lastPath;
    static QStringList lastLines;
    static Hive lastHive;
    const std::lock_guard<std::mutex> held(lock);
    if (path != lastPath || lines != lastLines) {
        lastHive = parse(lines);
        lastPath = path;
        lastLines = lines;
    }
    return lastHive;
}

// Holds the store's lock for one operation and gives its content.
class Session {
public:
    explicit Session(bool writing) : writing_(writing) {
        const QString path = storePath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        lockFd_ = ::open(QFile::encodeName(path + QStringLiteral(".lock")).constData(),
                         O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (lockFd_ >= 0)
            ::flock(lockFd_, writing ? LOCK_EX : LOCK_SH);
        const TextReadResult r = readTextLines(path);
        if (!r.error)
            hive = parsed(path, r.lines);
        // A store that is there but cannot be read is never replaced by a nearly empty one.
        unreadable_ = existsButUnreadable(r.error);
    }
    ~Session() {
        if (lockFd_ >= 0)
            ::close(lockFd_);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool commit() {
        return writing_ && !unreadable_ &&
               !writeTextLines(storePath(), serialise(hive)).has_value();
    }

    Hive hive;

private:
    bool writing_;
    bool unreadable_ = false;
    int lockFd_ = -1;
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

QString storePath() {
    const QString env = qEnvironmentVariable("LMV_REGISTRY");
    if (!env.isEmpty())
        return env;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/lumivue/registry");
}

std::optional<Key> Key::open(Root root, const QString& subkey) {
    const QString path = fullPath(root, subkey);
    Session s(false);
    if (!s.hive.count(fold(path)) && path != rootName(root))
        return std::nullopt;
    return Key(path);
}

std::optional<Key> Key::create(Root root, const QString& subkey) {
    const QString path = fullPath(root, subkey);
    Session s(true);
    if (!s.hive.count(fold(path))) {
        addKey(s.hive, path);
        if (!s.commit())
            return std::nullopt;
    }
    return Key(path);
}

std::optional<QString> Key::queryString(const QString& name) const {
    Session s(false);
    const auto k = s.hive.find(fold(path_));
    if (k == s.hive.end())
        return std::nullopt;
    const auto v = k->second.values.find(fold(name));
    if (v == k->second.values.end())
        return std::nullopt;
    return v->second.data;
}

bool Key::setString(const QString& name, const QString& value) {
    Session s(true);
    addKey(s.hive, path_);
    s.hive[fold(path_)].values[fold(name)] = {name, value};
    return s.commit();
}

bool Key::deleteValue(const QString& name) {
    Session s(true);
    const auto k = s.hive.find(fold(path_));
    if (k == s.hive.end() || !k->second.values.erase(fold(name)))
        return false;
    return s.commit();
}

QStringList Key::valueNames() const {
    Session s(false);
    QStringList names;
    if (const auto k = s.hive.find(fold(path_)); k != s.hive.end())
        for (const auto& [_, v] : k->second.values)
            names.append(v.name);
    return names;
}

QStringList Key::subKeys() const {
    Session s(false);
    QStringList names;
    const QString prefix = fold(path_) + u'\\';
    for (auto it = s.hive.lower_bound(prefix); it != s.hive.end() && it->first.startsWith(prefix);
         ++it) {
        const QString rest = it->second.path.mid(prefix.size());
        if (!rest.contains(u'\\'))
            names.append(rest);
    }
    return names;
}

bool deleteTree(Root root, const QString& subkey) {
    const QString path = fold(fullPath(root, subkey));
    if (normalise(subkey).isEmpty())
        return false; // a root itself is never deleted
    Session s(true);
    const auto k = s.hive.find(path);
    if (k == s.hive.end())
        return false;
    s.hive.erase(k);
    const QString prefix = path + u'\\';
    for (auto it = s.hive.lower_bound(prefix); it != s.hive.end() && it->first.startsWith(prefix);)
        it = s.hive.erase(it);
    return s.commit();
}

} // namespace lmv::reg
