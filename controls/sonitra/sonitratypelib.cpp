/*
 * Describes the control as data for its type library: one interface of members, one of events, and
 * the class that joins them. The rows come from the tables in sonitraids.h, so a member added
 * there appears here by itself. Both descriptions are built at the first call and then shared by
 * reference.
 */
#include "controls/sonitra/sonitratypelib.h"

#include "controls/common/appearance.h"
#include "controls/sonitra/sonitraids.h"

namespace lmv::sonitra {

using namespace olex;

namespace {

TypeLib makeTypeLib() {
    TypeLib lib;
    lib.name = QStringLiteral("Sonitra");
    lib.libid = LIBID_Sonitra;
    lib.major = 9;
    lib.minor = 0;
    InterfaceInfo members;
    members.name = QStringLiteral("_SonitraBase");
    members.iid = IID_SonitraBase;
    members.dual = true;
    // Keeps the order of the macro list, which is the interface order.
    members.members = ctl::membersOf(kMembers);
    InterfaceInfo events;
    events.name = QStringLiteral("__SonitraBase");
    events.iid = DIID_SonitraBaseEvents;
    events.members = ctl::membersOf(kEvents);
    // The list takes copies, so both interfaces have to be complete by this line.
    lib.interfaces = {members, events};

    CoClassInfo control;
    control.name = QStringLiteral("SonitraBase");
    control.progId = kProgId;
    control.clsid = CLSID_SonitraBase;
    // The class points to its interfaces by name, so the names are taken from the descriptions
    // above and not typed again.
    control.defaultInterface = members.name;
    control.sourceInterface = events.name;
    control.control = true;
    control.miscStatus = 0x20191;
    control.toolboxBitmap = 30000;
    control.extent = QSize(6195, 2205);
    lib.classes = {control};
    lib.resources = {
        {QStringLiteral("_IID_SONITRABASE"), {IID_SonitraBase}},
        {QStringLiteral("_SRCIID_SONITRABASE"), {DIID_SonitraBaseEvents}},
    };
    return lib;
}

} // namespace

const TypeLib& typeLib() {
    // Built once, even when several threads make the first call together.
    static const TypeLib lib = makeTypeLib();
    return lib;
}

const VersionBlock& versionBlock() {
    static const VersionBlock block{QString(),
                                    QString(),
                                    QString(),
                                    QString(),
                                    QStringLiteral("Sonitra"),
                                    QStringLiteral("libSonitra.so"),
                                    QString(),
                                    QString(),
                                    true};
    return block;
}

} // namespace lmv::sonitra
