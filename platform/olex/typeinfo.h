#pragma once
// Type-library tables: what a control library tells its hosts about its classes, their
// interfaces and members, its enumerations and its version block.

#include "platform/olex/guid.h"
#include "platform/olex/variant.h"

#include <QSize>
#include <QString>
#include <vector>

namespace lmv::olex {

using DispId = qint32;

// How a member is reached; a property has a Get and a Let or Set.
enum MemberKind : int { Method = 1, Get = 2, Let = 4, Set = 8 };

struct ParamInfo {
    QString name;
    VarType type = VarType::Variant;
    QString typeName; // when the type has its own name (an enumeration, a data object)
    bool byRef = true;
};

struct MemberInfo {
    QString name;
    DispId id = 0;
    int kinds = Method;
    VarType type = VarType::Empty; // a property's type or a method's result
    QString typeName;              // when the type has its own name
    std::vector<ParamInfo> params;
    QString help;
    bool hidden = false;

    bool isProperty() const { return kinds & (Get | Let | Set); }
};

struct InterfaceInfo {
    QString name;
    Guid iid;
    std::vector<Guid> olderIids; // earlier identifiers that still reach this interface
    bool dual = false;
    std::vector<MemberInfo> members;

    bool answers(const Guid& id) const;
    const MemberInfo* member(DispId id) const;
    // Names compare without regard to letter case, as the language does.
    const MemberInfo* member(const QString& name) const;
};

struct EnumInfo {
    QString name;
    Guid guid;
    std::vector<std::pair<QString, int>> values;
};

// A property page listed by a control: its name and class.
struct PageRef {
    QString name;
    Guid clsid;
};

struct CoClassInfo {
    QString name;
    QString progId;
    Guid clsid;
    QString defaultInterface;
    QString sourceInterface; // empty when the class raises no events
    bool control = false;    // an ActiveX control (placed on a window)
    quint32 miscStatus = 0;
    int toolboxBitmap = 0;
    QSize extent; // initial size in twips
    std::vector<PageRef> pages;
};

// A named list of identifiers carried beside the type library ("_IID_...").
struct ResourceIds {
    QString name;
    std::vector<Guid> ids;
};

struct TypeLib {
    QString name;
    Guid libid;
    int major = 1;
    int minor = 0;
    QString help;
    std::vector<EnumInfo> enums;
    std::vector<InterfaceInfo> interfaces;
    std::vector<CoClassInfo> classes;
    std::vector<ResourceIds> resources;

    const InterfaceInfo* interface(const QString& name) const;
    const CoClassInfo* coclass(const Guid& clsid) const;
    QString version() const; // "18.1"
};

struct VersionBlock {
    QString companyName;
    QString fileDescription;
    QString productName;
    QString legalTrademarks;
    QString internalName;
    QString originalFilename;
    QString fileVersion;
    QString productVersion;
    bool oleSelfRegister = false;
};

// A readable listing of every table, one fact per line, in the tables' own order.
QString dumpTypeLib(const TypeLib& lib);
QString dumpVersionBlock(const VersionBlock& block);

} // namespace lmv::olex
