/*
 * Sets the wallpaper by writing keys with gsettings and then reading each of them back. Three
 * checks come first: the desktop's name, the presence of the tool and an answer for the schema. A
 * miss there gives NotSupported, while trouble with a single key afterwards gives Failed. The same
 * list of key and value pairs drives both the writing and the reading, so a key added to it is
 * also verified.
 */
#include "platform/desktop/wallpaper.h"

#include "platform/desktop/gsettings.h"

#include <QStandardPaths>
#include <QUrl>
#include <utility>
#include <vector>

namespace lmv::desktop {

namespace {

const QString kSchema = QStringLiteral("org.gnome.desktop.background");

QString toolDetail(const QString& what, const ToolAnswer& answer) {
    QString detail = what;
    // Without a regular end the exit code and error text say nothing useful, so they are left out.
    if (!answer.ran)
        return detail + QStringLiteral(": gsettings did not answer");
    detail += QStringLiteral(": gsettings exit code %1").arg(answer.exitCode);
    const QString err = QString::fromLocal8Bit(answer.err).trimmed();
    return err.isEmpty() ? detail : detail + QStringLiteral(": ") + err;
}

} // namespace

QString pictureOption(PictureLayout layout) {
    switch (layout) {
    case PictureLayout::Tiled:
        return QStringLiteral("wallpaper");
    case PictureLayout::Scaled:
        return QStringLiteral("scaled");
    case PictureLayout::Centred:
        break;
    }
    // Centred leaves the switch to arrive here, as would a value outside the enumeration.
    return QStringLiteral("centered");
}

bool gnomeFamilyDesktop(const QString& currentDesktop) {
    // A value such as "ubuntu:GNOME" matches through its second name. GNOME is compared as a
    // prefix, so "GNOME-Classic" counts too, while the other names must match in full, apart from
    // case.
    const QStringList names = currentDesktop.split(u':', Qt::SkipEmptyParts);
    for (const QString& name : names) {
        if (name.startsWith(QLatin1String("GNOME"), Qt::CaseInsensitive) ||
            name.compare(QLatin1String("Unity"), Qt::CaseInsensitive) == 0 ||
            name.compare(QLatin1String("Budgie"), Qt::CaseInsensitive) == 0 ||
            name.compare(QLatin1String("Pantheon"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

WallpaperResult setDesktopWallpaper(const QString& picturePath, PictureLayout layout) {
    const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    if (!gnomeFamilyDesktop(desktop))
        return {WallpaperStatus::NotSupported,
                QStringLiteral("desktop \"%1\" is not of the GNOME family").arg(desktop)};
    const QString program = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    if (program.isEmpty())
        return {WallpaperStatus::NotSupported, QStringLiteral("gsettings is not installed")};
    // This call serves twice: its failure shows that the schema cannot be used here, and its
    // output tells below which keys exist.
    const ToolAnswer keys = runTool(program, {QStringLiteral("list-keys"), kSchema});
    if (!keys.ran || keys.exitCode != 0)
        return {WallpaperStatus::NotSupported, toolDetail(kSchema, keys)};

    const QString uri = QUrl::fromLocalFile(picturePath).toString(QUrl::FullyEncoded);
    // The options first, so that the new picture shows at once in its layout. Newer
    // desktops show a picture of their own in dark mode: it gets the same picture.
    std::vector<std::pair<QString, QString>> values = {
        {QStringLiteral("picture-options"), pictureOption(layout)},
        {QStringLiteral("picture-uri"), uri}};
    // Compares whole lines, so "picture-uri" alone does not count as the dark key.
    if (QString::fromLocal8Bit(keys.out).split(u'\n').contains(QStringLiteral("picture-uri-dark")))
        values.emplace_back(QStringLiteral("picture-uri-dark"), uri);

    for (const auto& [key, value] : values) {
        const ToolAnswer set =
            runTool(program, {QStringLiteral("set"), kSchema, key, settingsStringLiteral(value)});
        // Returns at the first key that fails; keys written before it keep their new values.
        if (!set.ran || set.exitCode != 0)
            return {WallpaperStatus::Failed, toolDetail(key, set)};
    }
    // A tool that cannot reach the desktop's store may still end well: only what reads
    // back counts.
    for (const auto& [key, value] : values) {
        const ToolAnswer get = runTool(program, {QStringLiteral("get"), kSchema, key});
        if (!get.ran || get.exitCode != 0)
            return {WallpaperStatus::Failed, toolDetail(key, get)};
        // Output that is no string literal gives an empty optional, which differs from any value
        // and so counts as a failure too.
        if (settingsStringValue(get.out) != value)
            return {WallpaperStatus::Failed,
                    QStringLiteral("%1 reads back as %2")
                        .arg(key, QString::fromLocal8Bit(get.out).trimmed())};
    }
    return {WallpaperStatus::Set, {}};
}

} // namespace lmv::desktop
