/*
 * Reads, writes and deletes single registry text values, opening the key anew on each call. A read
 * that fails gives an empty text, which PersonalFolderGet takes as its cue to fall back.
 */
#include "lmv/services/regeditlib.h"

#include "common/strutil.h"

#include <QStandardPaths>

namespace lmv {

QString RegStringRead(reg::Root root, const QString& subkey, const QString& name) {
    const auto key = reg::Key::open(root, subkey);
    if (!key)
        return {};
    const auto value = key->queryString(name);
    // The limit counts UTF-8 bytes plus a closing NUL, before the cut below: 1023 bytes pass, 1024
    // give an empty text.
    if (!value || value->toUtf8().size() + 1 > 1024)
        return {};
    return StrNullCut(*value);
}

bool RegStringWrite(reg::Root root, const QString& subkey, const QString& name,
                    const QString& value) {
    auto key = reg::Key::create(root, subkey);
    return key && key->setString(name, value);
}

void RegValueDelete(reg::Root root, const QString& subkey, const QString& name) {
    // Opened, not created, so that deleting from a missing key does not make one.
    if (auto key = reg::Key::open(root, subkey))
        key->deleteValue(name);
}

QString PersonalFolderGet() {
    const QString value =
        RegStringRead(HKEY_CURRENT_USER,
                      QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\"
                                     "User Shell Folders"),
                      QStringLiteral("Personal"));
    if (!value.isEmpty())
        return value;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace lmv
