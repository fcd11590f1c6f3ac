/*
 * Describes the control library to the olex layer as plain data: two enumerations, the interfaces
 * and the two classes. One helper fills the record of the main interface and one that of the
 * events, makeTypeLib joins them with the rest, and typeLib and versionBlock each hand out one
 * shared constant object. Classes refer to their interfaces by name string, so a name and the
 * fields that quote it must change together.
 */
#include "controls/foldra/foldratypelib.h"

#include "controls/common/appearance.h"
#include "controls/foldra/foldraids.h"
#include "platform/olex/propertypage.h"

namespace lmv::foldra {

using namespace olex;

namespace {

InterfaceInfo defaultInterface() {
    InterfaceInfo i;
    i.name = QStringLiteral("_FoldraBase");
    i.iid = IID_FoldraBase;
    // The same pair of ids returns in the _IID_FOLDRABASE resource below, so a change of id has to
    // be made in both places.
    i.olderIids = {IID_FoldraBaseOld};
    i.dual = true;
    i.members = ctl::membersOf(kMembers);
    return i;
}

InterfaceInfo eventInterface() {
    InterfaceInfo i;
    i.name = QStringLiteral("__FoldraBase");
    i.iid = DIID_FoldraBaseEvents;
    i.olderIids = {DIID_FoldraBaseEventsOld};
    i.members = ctl::membersOf(kEvents);
    return i;
}

TypeLib makeTypeLib() {
    TypeLib lib;
    lib.name = QStringLiteral("Foldra");
    lib.libid = LIBID_Foldra;
    lib.major = 18;
    lib.minor = 1;
    lib.help = QStringLiteral("Pellworth ディレクトリ選択コントロール");
    lib.enums = {
        {QStringLiteral("ViewTypeConstants"),
         GUID_ViewTypeConstants,
         {{QStringLiteral("DriveSelect"), DriveSelect}, {QStringLiteral("Explorer"), Explorer}}},
        {QStringLiteral("ImageTypeConstants"),
         GUID_ImageTypeConstants,
         {{QStringLiteral("Normal"), Normal}, {QStringLiteral("Copland"), Copland}}},
    };
    // This interface gets no members; it is here so that the page class below has a default
    // interface to name.
    InterfaceInfo page;
    page.name = QStringLiteral("_全般");
    page.iid = IID_General;
    page.dual = true;
    lib.interfaces = {defaultInterface(), eventInterface(), page};

    CoClassInfo control;
    control.name = QStringLiteral("FoldraBase");
    control.progId = kProgId;
    control.clsid = CLSID_FoldraBase;
    control.defaultInterface = QStringLiteral("_FoldraBase");
    control.sourceInterface = QStringLiteral("__FoldraBase");
    control.control = true;
    control.miscStatus = 0x20191;
    control.toolboxBitmap = 30000;
    control.extent = QSize(4800, 3600);
    // The third page is a class of this library: its id is the clsid of general below, and the
    // module's factory list has to create an object for it.
    control.pages = {{QStringLiteral("StandardColor"), page::StandardColor},
                     {QStringLiteral("StandardFont"), page::StandardFont},
                     {QStringLiteral("全般"), CLSID_General}};
    CoClassInfo general;
    general.name = QStringLiteral("全般");
    general.progId = QStringLiteral("Foldra.全般");
    general.clsid = CLSID_General;
    general.defaultInterface = QStringLiteral("_全般");
    lib.classes = {control, general};
    // Where a resource lists two ids, the older one comes first.
    lib.resources = {
        {QStringLiteral("_IID_FOLDRABASE"), {IID_FoldraBaseOld, IID_FoldraBase}},
        {QStringLiteral("_SRCIID_FOLDRABASE"), {DIID_FoldraBaseEventsOld, DIID_FoldraBaseEvents}},
        {QStringLiteral("_IID_全般"), {IID_General}},
    };
    return lib;
}

} // namespace

const TypeLib& typeLib() {
    // Built on the first call and kept until the program ends, so the module can hold its address.
    static const TypeLib lib = makeTypeLib();
    return lib;
}

const VersionBlock& versionBlock() {
    // The values are matched by position.
    static const VersionBlock block{QStringLiteral("Pellworth Project"),
                                    QString(),
                                    QStringLiteral("FoldraOCX"),
                                    QStringLiteral("FoldraOCX"),
                                    QStringLiteral("Foldra"),
                                    QStringLiteral("libFoldra.so"),
                                    QStringLiteral("2.00"),
                                    QStringLiteral("2.00"),
                                    true};
    return block;
}

} // namespace lmv::foldra
