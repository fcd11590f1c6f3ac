/*
 * Gives the identities of the tree control and its two member lists, each written once as a macro
 * and expanded twice. The lists take the macros for their entries as parameters: the LMV_ID ones
 * turn them into named identifiers in id and ev, the LMV_ROW ones into the tables kMembers and
 * kEvents. Identifiers and tables thus come from the same entries, and a change to a list reaches
 * both. The tree raises its events by the names in ev.
 */
#pragma once
// The identifiers of the folder tree control Foldra: what a host needs to create it and
// reach its members and events by dispatch identifier, without linking the library.

#include "controls/common/appearanceids.h"
#include "platform/olex/guid.h"
#include "platform/olex/membertable.h"

namespace lmv::foldra {

using olex::DispId;
using olex::Guid;

// COM compares these identities by value, so a host that stored one no longer finds what it stands
// for once the text changes. As inline constants they are one object each in the whole program,
// however many sources include the header.
inline const Guid LIBID_Foldra = olex::guidFromText(u"{E9AAA4F7-F544-11D0-9EF9-444553540000}");
inline const Guid CLSID_FoldraBase = olex::guidFromText(u"{8263906C-56FE-11D1-9EF9-444553540000}");
inline const Guid IID_FoldraBase = olex::guidFromText(u"{267AD9E8-443F-4306-9070-2E27C5881BB7}");
inline const Guid IID_FoldraBaseOld = olex::guidFromText(u"{8263906B-56FE-11D1-9EF9-444553540000}");
inline const Guid DIID_FoldraBaseEvents =
    olex::guidFromText(u"{E715EBE4-10DD-4E64-8582-830A5A6F84A9}");
inline const Guid DIID_FoldraBaseEventsOld =
    olex::guidFromText(u"{8263906F-56FE-11D1-9EF9-444553540000}");
inline const Guid CLSID_General = olex::guidFromText(u"{82639071-56FE-11D1-9EF9-444553540000}");
inline const Guid IID_General = olex::guidFromText(u"{82639070-56FE-11D1-9EF9-444553540000}");
inline const Guid GUID_ViewTypeConstants =
    olex::guidFromText(u"{8263906D-56FE-11D1-9EF9-444553540000}");
inline const Guid GUID_ImageTypeConstants =
    olex::guidFromText(u"{8263906E-56FE-11D1-9EF9-444553540000}");

// COM hosts can look a class up by this readable name instead of its CLSID, so it is as fixed as
// the GUIDs.
inline const QString kProgId = QStringLiteral("Foldra.FoldraBase");

// ImageTypeConstants, ViewTypeConstants.
constexpr qint16 Normal = 0;
// ApInit uses ImageType as the index into imgNode after refusing anything outside 0 to 1: this
// value picks imgNode[1], while 2 makes ApInit return without raising ChangeDirectory. A further
// image type needs a wider check there as well as a constant here.
constexpr qint16 Copland = 1;
// Equal in number to Normal, yet from another enumeration: both are plain qint16 constants, so the
// compiler does not notice one given to the wrong property.
constexpr qint16 DriveSelect = 0;
constexpr qint16 Explorer = 1;

} // namespace lmv::foldra

// The members of _FoldraBase in their interface order.
#define LMV_FOLDRA_MEMBERS(M, P)                                                                   \
    M(ApInit, 0x6003000a, Empty, nullptr)                                                          \
    P(ViewType, 0x68030008, LMV_GET_LET, qint16, Long, "ViewTypeConstants", "ViewType",            \
      ::lmv::olex::def::number(::lmv::foldra::DriveSelect), u"ツリーの表示形式を指定します。",     \
      false)                                                                                       \
    LMV_APPEARANCE_MEMBERS(M, P, 0x68030007, 0x68030006, 0x68030005, 0xfffffe00, 0x68030004,       \
                           0x68030003, 0x6003001e)                                                 \
    P(CurrentDirectory, 0x68030002, LMV_GET_LET, QString, String, nullptr, "CurrentDirectory",     \
      ::lmv::olex::def::text(u""),                                                                 \
      u"カレントディレクトリ（フルパス）\r\n書き込み及び値の取得ができます。", true)               \
    P(ImageType, 0x68030001, LMV_GET_LET, qint16, Long, "ImageTypeConstants", "ImageType",         \
      ::lmv::olex::def::number(::lmv::foldra::Normal),                                             \
      u"ツリー表示のイメージ画像の種類を指定します。", false)                                      \
    P(QuickMode, 0x68030000, LMV_GET_LET, bool, Boolean, nullptr, "QuickMode",                     \
      ::lmv::olex::def::boolean(true),                                                             \
      u"サブディレクトリの有無を調べるモード\r\ntrueにすると高速化できます。", false)              \
    M(OLEDrag, 0x6003003c, Empty, nullptr)                                                         \
    P(OLEDragMode, 0x68030024, LMV_GET_LET, qint32, Long, "OLEDragConstants", "OLEDragMode",       \
      ::lmv::olex::def::number(0), nullptr, false)                                                 \
    P(OLEDropMode, 0x68030023, LMV_GET_LET, qint32, Long, "OLEDropConstants", "OLEDropMode",       \
      ::lmv::olex::def::number(0), nullptr, false)                                                 \
    P(ObjectBackColor, 0x68030022, LMV_GET_LET, quint32, Color, nullptr, "ObjectBackColor",        \
      ::lmv::olex::def::number(0xFFFFFF), nullptr, false)                                          \
    P(ObjectForeColor, 0x68030021, LMV_GET_LET, quint32, Color, nullptr, "ObjectForeColor",        \
      ::lmv::olex::def::number(0), nullptr, false)                                                 \
    P(LabelEdit, 0x68030020, LMV_GET_LET, qint32, Long, "LabelEditConstants", "LabelEdit",         \
      ::lmv::olex::def::number(1), nullptr, false)                                                 \
    P(TreeLabelEdit, 0x6803001f, LMV_GET_LET, qint32, Long, "LabelEditConstants", "TreeLabelEdit", \
      ::lmv::olex::def::number(1), nullptr, false)

// The events of __FoldraBase in their interface order.
#define LMV_FOLDRA_EVENTS(E)                                                                       \
    E(AfterLabelEdit, 0xa, LMV_PARAM(Cancel, Integer) LMV_PARAM(NewString, String))                \
    E(BeforeLabelEdit, 0xb, LMV_PARAM(Cancel, Integer))                                            \
    E(OLEDragDrop, 0xc,                                                                            \
      LMV_PARAM_T(Data, Object, "DataObject") LMV_PARAM(Effect, Long) LMV_MOUSE_PARAMS)            \
    E(OLEDragOver, 0xd,                                                                            \
      LMV_PARAM_T(Data, Object, "DataObject") LMV_PARAM(Effect, Long)                              \
          LMV_MOUSE_PARAMS LMV_PARAM(State, Integer))                                              \
    E(Click, 0x1)                                                                                  \
    E(DblClick, 0x2)                                                                               \
    E(KeyDown, 0x3, LMV_PARAM(KeyCode, Integer) LMV_PARAM(Shift, Integer))                         \
    E(KeyPress, 0x4, LMV_PARAM(KeyAscii, Integer))                                                 \
    E(KeyUp, 0x5, LMV_PARAM(KeyCode, Integer) LMV_PARAM(Shift, Integer))                           \
    E(MouseDown, 0x6, LMV_MOUSE_PARAMS)                                                            \
    E(MouseMove, 0x7, LMV_MOUSE_PARAMS)                                                            \
    E(MouseUp, 0x8, LMV_MOUSE_PARAMS)                                                              \
    E(ChangeDirectory, 0x9)

namespace lmv::foldra {

// Members of _FoldraBase.
namespace id {
// The numbers are written out in the list, not counted from the position: ViewType comes before
// QuickMode but has 0x68030008 against 0x68030000. Moving an entry leaves its number alone,
// whereas altering a number breaks the hosts that call by it.
LMV_FOLDRA_MEMBERS(LMV_ID_METHOD, LMV_ID_PROPERTY)
} // namespace id

// Events of __FoldraBase.
namespace ev {
// The order of the parameters matters as much as the numbers: the tree passes arguments by
// position, and after AfterLabelEdit it reads Cancel back from position 0 and NewString from 1, as
// listed.
LMV_FOLDRA_EVENTS(LMV_ID_EVENT)
} // namespace ev

// The defaults in the list name DriveSelect and Normal, so those must be declared above this
// expansion. Being constexpr, the table accepts only values that can be worked out at compile
// time.
inline constexpr olex::MemberRow kMembers[] = {
    LMV_FOLDRA_MEMBERS(LMV_ROW_METHOD, LMV_ROW_PROPERTY)};
// The position in this table is not the identifier: AfterLabelEdit stands first with 0xa,
// ChangeDirectory last with 0x9.
inline constexpr olex::MemberRow kEvents[] = {LMV_FOLDRA_EVENTS(LMV_ROW_EVENT)};

} // namespace lmv::foldra
