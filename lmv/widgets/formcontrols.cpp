/*
 * Looks up one control's design-time values in its window's text resource and hands them to the
 * container to load. A window's resource is parsed at the first request for it and served from
 * memory afterwards.
 */
#include "lmv/widgets/formcontrols.h"

#include "common/rterror.h"
#include "platform/olex/container.h"
#include "platform/olex/formresource.h"

#include <QFile>
#include <map>

namespace lmv {

namespace {

const std::vector<olex::ControlResource>& formResource(const QString& window) {
    static std::map<QString, std::vector<olex::ControlResource>> cache;
    auto it = cache.find(window);
    if (it == cache.end()) {
        QFile file(QStringLiteral(":/forms/") + window + QStringLiteral(".res"));
        std::vector<olex::ControlResource> controls;
        if (file.open(QIODevice::ReadOnly)) {
            QString error;
            if (auto parsed = olex::parseFormResource(QString::fromUtf8(file.readAll()), &error))
                controls = std::move(*parsed);
        }
        // The list is kept, though empty, when opening or parsing failed as well: a resource
        // registered after its window's first request is not noticed.
        it = cache.emplace(window, std::move(controls)).first;
    }
    return it->second;
}

} // namespace

void LoadFormControl(olex::ControlContainer& container, const QString& window, const QString& name,
                     int index) {
    const olex::ControlResource* r = olex::findControl(formResource(window), name, index);
    if (!r)
        throw RtError(err::ControlArrayElement);
    olex::loadControl(container, *r);
}

} // namespace lmv
