/*
 * Describes the Mediora library: its enum, interfaces, classes and named resources, and apart from
 * these its version strings. makeTypeLib() fills the description in one go, and typeLib() and
 * versionBlock() each hand out one object that is built on the first call. The parts refer to one
 * another by name and GUID, so an interface name given to a class has to be spelled as it was
 * given to interfaceOf().
 */
#include "controls/mediora/typelib.h"

#include "controls/common/appearance.h"
#include "controls/mediora/medioraids.h"
#include "platform/olex/propertypage.h"

namespace lmv::mediora {

using namespace olex;

namespace {

InterfaceInfo interfaceOf(const char* name, const Guid& iid, bool dual, MemberRows rows) {
    InterfaceInfo i;
    i.name = QString::fromUtf8(name);
    i.iid = iid;
    i.dual = dual;
    i.members = ctl::membersOf(rows);
    return i;
}

TypeLib makeTypeLib() {
    TypeLib lib;
    lib.name = QStringLiteral("Mediora");
    lib.libid = LIBID_Mediora;
    lib.major = 30;
    lib.minor = 0;
    lib.enums = {{QStringLiteral("DataSizeConstants"),
                  GUID_DataSizeConstants,
                  {{QStringLiteral("AutoreSize"), AutoreSize},
                   {QStringLiteral("RealSize"), RealSize},
                   {QStringLiteral("Stretch"), Stretch}}}};
    lib.interfaces = {interfaceOf("_MedioraBase", IID_MedioraBase, true, kMembers),
                      interfaceOf("__MedioraBase", DIID_MedioraBaseEvents, false, kEvents),
                      interfaceOf("_全般", IID_General, true, {})};
    // A user control's registration: recompose on resize, cannot link inside, inside-out,
    // activate when visible, set client site first; 4800 x 3600 twips when placed.
    CoClassInfo panel;
    panel.name = QStringLiteral("MedioraBase");
    panel.progId = kProgId;
    panel.clsid = CLSID_MedioraBase;
    // One leading underscore names the dual interface built from kMembers; the source interface
    // below has two and is the one built from kEvents.
    panel.defaultInterface = QStringLiteral("_MedioraBase");
    panel.sourceInterface = QStringLiteral("__MedioraBase");
    panel.control = true;
    // The sum of the flags listed above, in that order: 0x1 + 0x10 + 0x80 + 0x100 + 0x20000 =
    // 0x20191.
    panel.miscStatus = 0x20191;
    panel.toolboxBitmap = 30000;
    panel.extent = QSize(4800, 3600);
    panel.pages = {{QStringLiteral("StandardColor"), page::StandardColor},
                   {QStringLiteral("StandardFont"), page::StandardFont},
                   {QStringLiteral("全般"), CLSID_General}};
    // The class behind the third property page above, which refers to it by the same
    // CLSID_General. Its interface has no members.
    CoClassInfo page;
    page.name = QStringLiteral("全般");
    page.progId = QStringLiteral("Mediora.全般");
    page.clsid = CLSID_General;
    page.defaultInterface = QStringLiteral("_全般");
    lib.classes = {panel, page};
    lib.resources = {{QStringLiteral("_IID_MEDIORABASE"), {IID_MedioraBase}},
                     {QStringLiteral("_SRCIID_MEDIORABASE"), {DIID_MedioraBaseEvents}},
                     {QStringLiteral("_IID_全般"), {IID_General}}};
    return lib;
}

} // namespace

const TypeLib& typeLib() {
    // A local static is initialised once, even if several threads call at the same time, and the
    // reference stays good until the program's statics are destroyed.
    static const TypeLib lib = makeTypeLib();
    return lib;
}

const VersionBlock& versionBlock() {
    static const VersionBlock block{QStringLiteral("Pellworth Project"),
                                    QString(),
                                    QStringLiteral("MedioraOCX"),
                                    QStringLiteral("MedioraOCX"),
                                    QStringLiteral("Mediora"),
                                    QStringLiteral("libMediora.so"),
                                    QStringLiteral("30.00"),
                                    QStringLiteral("30.00"),
                                    true};
    return block;
}

} // namespace lmv::mediora
