#pragma once
// A private desktop settings store for one test: gsettings' keyfile back end under a fresh
// XDG_CONFIG_HOME, and the desktop kind the program sees in XDG_CURRENT_DESKTOP. Whatever
// a test does, the desktop of the person running it is never touched. The environment is
// put back when the object goes.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <map>
#include <optional>

namespace lmv::test {

class KeyfileDesktop {
public:
    // backend: "keyfile" keeps what is set; "memory" forgets it at the end of each run of
    // the tool (a desktop that does not take the values).
    explicit KeyfileDesktop(const QByteArray& currentDesktop = "GNOME",
                            const QByteArray& backend = "keyfile");
    ~KeyfileDesktop();
    KeyfileDesktop(const KeyfileDesktop&) = delete;
    KeyfileDesktop& operator=(const KeyfileDesktop&) = delete;

    // Sets an environment variable for the life of the object (empty value: unset).
    void setEnv(const char* name, const QByteArray& value);

    // The line of a background key as the store file holds it (the value as printed,
    // e.g. 'wallpaper'); nothing when the key was never set.
    std::optional<QString> storedValue(const QString& key) const;

private:
    QTemporaryDir dir_;
    std::map<QByteArray, std::optional<QByteArray>> saved_;
};

} // namespace lmv::test
