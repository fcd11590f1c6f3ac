#include "controls/foldra/foldratypelib.h"

#include "controls/common/appearance.h"
#include "controls/foldra/foldraids.h"
#include "platform/olex/propertypage.h"

namespace lmv::foldra {

using namespace olex;

namespace {

MemberInfo property(const char* name, DispId dispid, VarType type, QString typeNameText = {},
                    QString help = {}, bool hidden = false) {
    MemberInfo m;
    m.name = QLatin1String(name);
    m.id = dispid;
    m.kinds = Get | Let;
    m.type = type;
    m.typeName = std::move(typeNameText);
    m.help = std::move(help);
    m.hidden = hidden;
    return m;
}

MemberInfo method(const char* name, DispId dispid, QString help = {}) {
    MemberInfo m;
    m.name = QLatin1String(name);
    m.id = dispid;
    m.kinds = Method;
    m.help = std::move(help);
    return m;
}

MemberInfo event(const char* name, DispId dispid, std::vector<ParamInfo> params) {
    MemberInfo m;
    m.name = QLatin1String(name);
    m.id = dispid;
    m.kinds = Method;
    m.params = std::move(params);
    return m;
}

ParamInfo param(const char* name, VarType type, QString typeNameText = {}) {
    return ParamInfo{QLatin1String(name), type, std::move(typeNameText), true};
}

InterfaceInfo defaultInterface() {
    InterfaceInfo i;
    i.name = QStringLiteral("_FoldraBase");
    i.iid = IID_FoldraBase;
    i.olderIids = {IID_FoldraBaseOld};
    i.dual = true;
    const std::vector<MemberInfo> block =
        ctl::appearanceMembers({id::BackColor, id::ForeColor, id::Enabled, id::Font, id::BackStyle,
                                id::BorderStyle, id::Refresh});
    i.members.push_back(method("ApInit", id::ApInit));
    i.members.push_back(property("ViewType", id::ViewType, VarType::Long,
                                 QStringLiteral("ViewTypeConstants"),
                                 QStringLiteral("ツリーの表示形式を指定します。")));
    i.members.insert(i.members.end(), block.begin(), block.end());
    i.members.push_back(property("CurrentDirectory", id::CurrentDirectory, VarType::String, {},
                                 QStringLiteral("カレントディレクトリ（フルパス）\r\n"
                                                "書き込み及び値の取得ができます。"),
                                 true));
    i.members.push_back(property("ImageType", id::ImageType, VarType::Long,
                                 QStringLiteral("ImageTypeConstants"),
                                 QStringLiteral("ツリー表示のイメージ画像の種類を指定します。")));
    i.members.push_back(property("QuickMode", id::QuickMode, VarType::Boolean, {},
                                 QStringLiteral("サブディレクトリの有無を調べるモード\r\n"
                                                "trueにすると高速化できます。")));
    i.members.push_back(
        method("OLEDrag", id::OLEDrag, ctl::standardHelp(QStringLiteral("OLEDrag"))));
    i.members.push_back(property("OLEDragMode", id::OLEDragMode, VarType::Long,
                                 QStringLiteral("OLEDragConstants"),
                                 ctl::standardHelp(QStringLiteral("OLEDragMode"))));
    i.members.push_back(property("OLEDropMode", id::OLEDropMode, VarType::Long,
                                 QStringLiteral("OLEDropConstants"),
                                 ctl::standardHelp(QStringLiteral("OLEDropMode"))));
    i.members.push_back(property("ObjectBackColor", id::ObjectBackColor, VarType::Color));
    i.members.push_back(property("ObjectForeColor", id::ObjectForeColor, VarType::Color));
    i.members.push_back(property("LabelEdit", id::LabelEdit, VarType::Long,
                                 QStringLiteral("LabelEditConstants"),
                                 ctl::standardHelp(QStringLiteral("LabelEdit"))));
    i.members.push_back(property("TreeLabelEdit", id::TreeLabelEdit, VarType::Long,
                                 QStringLiteral("LabelEditConstants"),
                                 ctl::standardHelp(QStringLiteral("LabelEdit"))));
    return i;
}

InterfaceInfo eventInterface() {
    InterfaceInfo i;
    i.name = QStringLiteral("__FoldraBase");
    i.iid = DIID_FoldraBaseEvents;
    i.olderIids = {DIID_FoldraBaseEventsOld};
    const QString data = QStringLiteral("DataObject");
    const auto mouse = [](const char* name, DispId dispid) {
        return event(name, dispid,
                     {param("Button", VarType::Integer), param("Shift", VarType::Integer),
                      param("x", VarType::Single), param("y", VarType::Single)});
    };
    i.members = {
        event("AfterLabelEdit", ev::AfterLabelEdit,
              {param("Cancel", VarType::Integer), param("NewString", VarType::String)}),
        event("BeforeLabelEdit", ev::BeforeLabelEdit, {param("Cancel", VarType::Integer)}),
        event("OLEDragDrop", ev::OLEDragDrop,
              {param("Data", VarType::Object, data), param("Effect", VarType::Long),
               param("Button", VarType::Integer), param("Shift", VarType::Integer),
               param("x", VarType::Single), param("y", VarType::Single)}),
        event("OLEDragOver", ev::OLEDragOver,
              {param("Data", VarType::Object, data), param("Effect", VarType::Long),
               param("Button", VarType::Integer), param("Shift", VarType::Integer),
               param("x", VarType::Single), param("y", VarType::Single),
               param("State", VarType::Integer)}),
        event("Click", ev::Click, {}),
        event("DblClick", ev::DblClick, {}),
        event("KeyDown", ev::KeyDown,
              {param("KeyCode", VarType::Integer), param("Shift", VarType::Integer)}),
        event("KeyPress", ev::KeyPress, {param("KeyAscii", VarType::Integer)}),
        event("KeyUp", ev::KeyUp,
              {param("KeyCode", VarType::Integer), param("Shift", VarType::Integer)}),
        mouse("MouseDown", ev::MouseDown),
        mouse("MouseMove", ev::MouseMove),
        mouse("MouseUp", ev::MouseUp),
        event("ChangeDirectory", ev::ChangeDirectory, {}),
    };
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
    control.pages = {{QStringLiteral("StandardColor"), page::StandardColor},
                     {QStringLiteral("StandardFont"), page::StandardFont},
                     {QStringLiteral("全般"), CLSID_General}};
    CoClassInfo general;
    general.name = QStringLiteral("全般");
    general.progId = QStringLiteral("Foldra.全般");
    general.clsid = CLSID_General;
    general.defaultInterface = QStringLiteral("_全般");
    lib.classes = {control, general};
    lib.resources = {
        {QStringLiteral("_IID_FOLDRABASE"), {IID_FoldraBaseOld, IID_FoldraBase}},
        {QStringLiteral("_SRCIID_FOLDRABASE"), {DIID_FoldraBaseEventsOld, DIID_FoldraBaseEvents}},
        {QStringLiteral("_IID_全般"), {IID_General}},
    };
    return lib;
}

} // namespace

const TypeLib& typeLib() {
    static const TypeLib lib = makeTypeLib();
    return lib;
}

const VersionBlock& versionBlock() {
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
