/*
 * Converts between the text of control blocks and ControlResource records, and between a record
 * and a live ControlContainer. Reading sorts each block's values into two bags, one for the
 * container and one for the control; writing joins them again, container values first. loadControl
 * applies a record to a container and saveControl builds one from it, so parse, find and load run
 * in one direction, save and format in the other.
 */
#include "platform/olex/formresource.h"

#include "platform/olex/container.h"

#include <QRegularExpression>

namespace lmv::olex {

namespace {

// Case-sensitive names of the container's own values; values under other names go to the control's
// bag.
const QStringList& extenderNames() {
    static const QStringList names{QStringLiteral("Index"),  QStringLiteral("Left"),
                                   QStringLiteral("Top"),    QStringLiteral("Width"),
                                   QStringLiteral("Height"), QStringLiteral("Visible")};
    return names;
}

} // namespace

std::optional<std::vector<ControlResource>> parseFormResource(const QString& text, QString* error) {
    std::vector<ControlResource> controls;
    // CRLF comes first in the pattern so that it counts as one break; matched as two, it would
    // throw off the line numbers in messages.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    std::optional<ControlResource> current;
    QStringList body;
    const auto fail = [&](int number, const QString& what) {
        if (error)
            *error = QStringLiteral("%1 行目: %2").arg(number).arg(what);
        return std::nullopt;
    };
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'\'')) {
            if (current)
                body << QString(); // keeps the body's line numbers
            continue;
        }
        if (line.startsWith(QLatin1String("Begin "))) {
            if (current)
                return fail(i + 1, QStringLiteral("End がありません。"));
            const QStringList parts = line.split(u' ', Qt::SkipEmptyParts);
            if (parts.size() != 3)
                return fail(i + 1, QStringLiteral("Begin 行が不正です。"));
            current = ControlResource{parts[1], parts[2], -1, {}, {}};
            body.clear();
            continue;
        }
        if (line == QLatin1String("End")) {
            if (!current)
                return fail(i + 1, QStringLiteral("Begin がありません。"));
            const auto bag =
                PropertyBag::fromLines(body, error, i + 1 - static_cast<int>(body.size()));
            if (!bag)
                return std::nullopt;
            for (const auto& [name, value] : bag->entries()) {
                if (extenderNames().contains(name))
                    current->extender.set(name, value);
                else
                    current->bag.set(name, value);
            }
            if (const auto index = current->extender.value(QStringLiteral("Index")))
                current->index = toInteger(*index);
            controls.push_back(std::move(*current));
            // Moving out of the optional leaves it engaged, so without the reset the next Begin
            // would be refused as nested.
            current.reset();
            continue;
        }
        if (!current)
            return fail(i + 1, QStringLiteral("Begin の外に値があります。"));
        body << line;
    }
    if (current)
        return fail(static_cast<int>(lines.size()), QStringLiteral("End がありません。"));
    return controls;
}

QString formResourceText(const std::vector<ControlResource>& controls) {
    QStringList out;
    for (const ControlResource& c : controls) {
        out << QStringLiteral("Begin %1 %2").arg(c.progId, c.name);
        for (const QString& line : c.extender.toLines())
            out << QStringLiteral("   ") + line;
        for (const QString& line : c.bag.toLines())
            out << QStringLiteral("   ") + line;
        out << QStringLiteral("End");
    }
    return out.join(QLatin1String("\r\n")) + QLatin1String("\r\n");
}

const ControlResource* findControl(const std::vector<ControlResource>& controls,
                                   const QString& name, int index) {
    // Name and index must both match, so the default index -1 does not find a member of a control
    // set. The pointer refers into the caller's vector.
    for (const ControlResource& c : controls)
        if (c.name == name && c.index == index)
            return &c;
    return nullptr;
}

void loadControl(ControlContainer& container, const ControlResource& r) {
    container.create(r.progId);
    // A value absent from the block keeps the container's current one: with only Left = 120, Top,
    // Width and Height stay as they are after create().
    const auto twips = [&](const char* name, int current) {
        const auto v = r.extender.value(QLatin1String(name));
        return v ? toLong(*v) : current;
    };
    container.Move(twips("Left", container.Left()), twips("Top", container.Top()),
                   twips("Width", container.Width()), twips("Height", container.Height()));
    if (const auto visible = r.extender.value(QStringLiteral("Visible")))
        container.setVisible(toBoolean(*visible));
    container.load(r.bag);
}

ControlResource saveControl(ControlContainer& container) {
    ControlResource r;
    r.progId = container.classInfo() ? container.classInfo()->progId : QString();
    r.name = container.name();
    r.index = container.index();
    // Index and Visible are written only when they differ from the usual case, a single visible
    // control; a missing Index reads back as -1.
    if (r.index >= 0)
        r.extender.set(QStringLiteral("Index"), makeInteger(static_cast<qint16>(r.index)));
    r.extender.set(QStringLiteral("Left"), makeLong(container.Left()));
    r.extender.set(QStringLiteral("Top"), makeLong(container.Top()));
    r.extender.set(QStringLiteral("Width"), makeLong(container.Width()));
    r.extender.set(QStringLiteral("Height"), makeLong(container.Height()));
    if (!container.Visible())
        r.extender.set(QStringLiteral("Visible"), QVariant(false));
    r.bag = container.save();
    return r;
}

} // namespace lmv::olex
