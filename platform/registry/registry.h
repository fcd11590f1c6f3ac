#pragma once
// The registry: a file-backed store of keys and string values. Key paths use "\" between
// their parts and compare without regard to letter case, as value names do. The store file
// is LMV_REGISTRY when set, else $XDG_CONFIG_HOME/lumivue/registry; every change is written
// through at once (atomically, under a lock), so several processes can share it. A store
// that cannot be read whole, or a file whose first line is not the store's, is put aside
// under another name, with a warning, and a fresh one is made. Something that is not a
// regular file at the store's path (a folder, a FIFO, a device) is left as it is: the
// registry then holds no key, and no key can be made, until it is gone.

#include <QString>
#include <QStringList>
#include <optional>

namespace lmv::reg {

enum class Root : quint32 {
    ClassesRoot = 0x80000000,
    CurrentUser = 0x80000001,
    LocalMachine = 0x80000002,
};

// The store file in use.
QString storePath();

// While the store cannot be used (something that is not a regular file stands at its path),
// the message that says so and names it; nothing when it can be used.
std::optional<QString> storeUnusable();

// An open key. Opening gives nothing when the key does not exist; creating makes it and
// every key above it.
class Key {
public:
    static std::optional<Key> open(Root root, const QString& subkey);
    static std::optional<Key> create(Root root, const QString& subkey);

    // The value's text; nothing when the value does not exist. An empty name is the key's
    // default value.
    std::optional<QString> queryString(const QString& name) const;
    bool setString(const QString& name, const QString& value);
    // False when the value did not exist.
    bool deleteValue(const QString& name);
    QStringList valueNames() const;
    QStringList subKeys() const;

    const QString& path() const { return path_; }

private:
    explicit Key(QString path) : path_(std::move(path)) {}
    QString path_; // full path with its root name
};

// Deletes a key with every key below it; false when it did not exist.
bool deleteTree(Root root, const QString& subkey);

// How often the store file was read by this library so far: a store that did not change on
// the disk is read once and kept, and each call asks the file only for its size and times.
quint64 storeFileReads();

// The name of a root as it stands in the store ("HKEY_CURRENT_USER").
QString rootName(Root root);

} // namespace lmv::reg
