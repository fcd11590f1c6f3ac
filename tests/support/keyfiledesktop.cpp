/*
 * Points the settings variables of the environment at a temporary folder and reads back what was
 * stored there. Every change goes through setEnv, which notes the earlier value so that the
 * destructor can restore it.
 */
#include "tests/support/keyfiledesktop.h"

#include "tests/support/testenv.h"

namespace lmv::test {

KeyfileDesktop::KeyfileDesktop(const QByteArray& currentDesktop, const QByteArray& backend)
    : dir_(root() + QStringLiteral("/gsettings-XXXXXX")) {
    setEnv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit());
    setEnv("GSETTINGS_BACKEND", backend);
    setEnv("XDG_CURRENT_DESKTOP", currentDesktop);
}

KeyfileDesktop::~KeyfileDesktop() {
    for (const auto& [name, value] : saved_) {
        if (value)
            qputenv(name.constData(), *value);
        else
            qunsetenv(name.constData());
    }
}

void KeyfileDesktop::setEnv(const char* name, const QByteArray& value) {
    // Only the first change of a name saves its value. Setting it twice therefore still restores
    // what stood before the object, and nullopt marks a variable that was not set at all.
    if (!saved_.count(name)) {
        saved_[name] =
            qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    }
    if (value.isEmpty())
        qunsetenv(name);
    else
        qputenv(name, value);
}

std::optional<QString> KeyfileDesktop::storedValue(const QString& key) const {
    const QByteArray file = readFile(dir_.path() + QStringLiteral("/glib-2.0/settings/keyfile"));
    // The "=" belongs to the prefix, so a longer key that merely begins with this one does not
    // match.
    const QByteArray prefix = key.toUtf8() + '=';
    bool inGroup = false;
    for (const QByteArray& line : file.split('\n')) {
        if (line.startsWith('['))
            inGroup = line.trimmed() == "[org/gnome/desktop/background]";
        else if (inGroup && line.startsWith(prefix))
            return QString::fromUtf8(line.mid(prefix.size()));
    }
    return std::nullopt;
}

} // namespace lmv::test
