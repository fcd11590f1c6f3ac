#pragma once
// The member table of a control: one row per method, property and event, written once in
// the control's identifier header as a list macro. The same list gives the dispatch
// identifiers (constants), the type library (rows turned into member descriptions), the
// persisted names and defaults (the control's property bag) and the host's typed proxy
// (accessors made from the rows), so a member is never written down twice.
//
// A list macro takes two or three "row makers" and calls them once per member:
//   M(Name, dispid, ResultVarType, help, params...)            a method
//   P(Name, dispid, kinds, CppType, VarType, "TypeName", "Persisted", default, help, hidden)
//                                                             a property
//   E(Name, dispid, params...)                                 an event
// where params are LMV_PARAM(name, VarType) or LMV_PARAM_T(name, VarType, "TypeName"), a
// help of nullptr stands for the standard text of a like-named member, a typeName or a
// persisted name of nullptr for none, and kinds combine olex::Get, Let and Set.

#include "platform/olex/typeinfo.h"
#include "platform/olex/variant.h"

#include <QFont>
#include <span>

namespace lmv::olex {

// The persisted default of a property, in a form that can stand in a constant table.
struct DefaultValue {
    enum Kind : quint8 { None, Number, Boolean, Text, AmbientFont };
    Kind kind = None;
    qint64 number = 0; // numbers, colours and Booleans (0 or 1)
    const char16_t* text = nullptr;
};

namespace def {
constexpr DefaultValue none{};
constexpr DefaultValue number(qint64 n) {
    return {DefaultValue::Number, n, nullptr};
}
constexpr DefaultValue boolean(bool b) {
    return {DefaultValue::Boolean, b ? 1 : 0, nullptr};
}
constexpr DefaultValue text(const char16_t* t) {
    return {DefaultValue::Text, 0, t};
}
// The container's ambient font.
constexpr DefaultValue ambientFont{DefaultValue::AmbientFont, 0, nullptr};
} // namespace def

struct ParamRow {
    const char* name = nullptr; // nullptr ends the list
    VarType type = VarType::Variant;
    const char* typeName = nullptr;
};

constexpr int kMaxParams = 8;

struct MemberRow {
    const char* name = nullptr;
    DispId id = 0;
    int kinds = Method;
    VarType type = VarType::Empty;
    const char* typeName = nullptr;
    const char* persisted = nullptr; // the property-bag name; nullptr when not persisted
    DefaultValue def{};
    const char16_t* help = nullptr; // nullptr: the standard text of a like-named member
    bool hidden = false;
    ParamRow params[kMaxParams]{};

    bool isProperty() const { return kinds & (Get | Let | Set); }
};

using MemberRows = std::span<const MemberRow>;

// The row of an identifier, or nullptr.
const MemberRow* rowOf(MemberRows rows, DispId id);

// A property's default as a Variant of its declared type; the ambient font for a font.
QVariant defaultOf(const MemberRow& row, const QFont& ambientFont);

// The type library's description of the rows, in their order. helpOf gives the text of a
// row without its own help (the standard texts of like-named members).
std::vector<MemberInfo> memberInfos(MemberRows rows, QString (*helpOf)(const QString& name));

} // namespace lmv::olex

#define LMV_PARAM(n, t) ::lmv::olex::ParamRow{#n, ::lmv::olex::VarType::t, nullptr},
#define LMV_PARAM_T(n, t, tn) ::lmv::olex::ParamRow{#n, ::lmv::olex::VarType::t, tn},

// Row makers that turn a list macro into the constant table.
#define LMV_ROW_METHOD(name, dispid, type, help, ...)                                              \
    ::lmv::olex::MemberRow{#name,                                                                  \
                           static_cast<::lmv::olex::DispId>(dispid),                               \
                           ::lmv::olex::Method,                                                    \
                           ::lmv::olex::VarType::type,                                             \
                           nullptr,                                                                \
                           nullptr,                                                                \
                           {},                                                                     \
                           help,                                                                   \
                           false,                                                                  \
                           {__VA_ARGS__}},
#define LMV_ROW_PROPERTY(name, dispid, kinds, cpp, type, typeName, persisted, dflt, help, hidden)  \
    ::lmv::olex::MemberRow{#name,    static_cast<::lmv::olex::DispId>(dispid),                     \
                           kinds,    ::lmv::olex::VarType::type,                                   \
                           typeName, persisted,                                                    \
                           dflt,     help,                                                         \
                           hidden,   {}},
#define LMV_ROW_EVENT(name, dispid, ...)                                                           \
    ::lmv::olex::MemberRow{#name,                                                                  \
                           static_cast<::lmv::olex::DispId>(dispid),                               \
                           ::lmv::olex::Method,                                                    \
                           ::lmv::olex::VarType::Empty,                                            \
                           nullptr,                                                                \
                           nullptr,                                                                \
                           {},                                                                     \
                           nullptr,                                                                \
                           false,                                                                  \
                           {__VA_ARGS__}},

// Row makers that turn a list macro into named dispatch-identifier constants.
#define LMV_ID_METHOD(name, dispid, ...)                                                           \
    constexpr ::lmv::olex::DispId name = static_cast<::lmv::olex::DispId>(dispid);
#define LMV_ID_PROPERTY(name, dispid, ...)                                                         \
    constexpr ::lmv::olex::DispId name = static_cast<::lmv::olex::DispId>(dispid);
#define LMV_ID_EVENT(name, dispid, ...)                                                            \
    constexpr ::lmv::olex::DispId name = static_cast<::lmv::olex::DispId>(dispid);
