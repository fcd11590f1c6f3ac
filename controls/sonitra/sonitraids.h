/*
 * Lists each member and event once, in macros that are expanded several times with different row
 * macros. One expansion makes the dispatch identifiers in id and ev, another makes the rows of
 * kMembers and kEvents, so identifiers and tables cannot drift apart. The player raises events by
 * the identifiers, and the type library is built from the tables and the GUIDs. A member is added
 * or changed in the macro lists alone, and its place in the list is its place in the tables.
 */
#pragma once
// The identifiers of the player control Sonitra: what a host needs to create it and reach
// its members and events by dispatch identifier, without linking the library.

#include "controls/common/appearanceids.h"
#include "platform/olex/guid.h"
#include "platform/olex/membertable.h"

namespace lmv::sonitra {

using olex::DispId;
using olex::Guid;

// Being inline, each of these constants is one object shared by every source file that includes
// the header.
inline const Guid LIBID_Sonitra = olex::guidFromText(u"{D8372482-6371-11D1-9EF9-444553540000}");
inline const Guid CLSID_SonitraBase = olex::guidFromText(u"{57FFE95D-A32D-11D1-9EFA-444553540000}");
inline const Guid IID_SonitraBase = olex::guidFromText(u"{57FFE95C-A32D-11D1-9EFA-444553540000}");
inline const Guid DIID_SonitraBaseEvents =
    olex::guidFromText(u"{57FFE95E-A32D-11D1-9EFA-444553540000}");

inline const QString kProgId = QStringLiteral("Sonitra.SonitraBase");

} // namespace lmv::sonitra

// The members of _SonitraBase in their interface order.
#define LMV_SONITRA_MEMBERS(M, P)                                                                  \
    LMV_APPEARANCE_MEMBERS(M, P, 0x68030009, 0x68030008, 0x68030007, 0xfffffe00, 0x68030006,       \
                           0x68030005, 0x6003000a)                                                 \
    M(Play, 0x60030024, Variant, u"再生を外部からコントロール")                                    \
    P(ExtentionType, 0x68030004, LMV_GET_LET, qint16, Integer, nullptr, "ExtentionType",           \
      ::lmv::olex::def::number(0), u"拡張子タイプ", false)                                         \
    P(Filename, 0x68030003, LMV_GET_LET, QString, String, nullptr, "Filename",                     \
      ::lmv::olex::def::text(u""), u"再生するファイル名をフルパスで指定", true)                    \
    P(QuickPlay, 0x68030002, LMV_GET_LET, bool, Boolean, nullptr, "QuickPlay",                     \
      ::lmv::olex::def::boolean(false), u"ファイル名を指定したときに自動的に再生します。", false)  \
    M(StopClose, 0x60030036, Variant, nullptr)                                                     \
    P(NeedHeight, 0x68030001, LMV_GET_LET, qint32, Long, nullptr, "NeedHeight",                    \
      ::lmv::olex::def::number(0), nullptr, true)                                                  \
    P(NeedWidth, 0x68030000, LMV_GET_LET, qint32, Long, nullptr, "NeedWidth",                      \
      ::lmv::olex::def::number(0), nullptr, true)

// The events of __SonitraBase in their interface order.
#define LMV_SONITRA_EVENTS(E)                                                                      \
    E(Done, 1)                                                                                     \
    E(Click, 2)                                                                                    \
    E(DblClick, 3)                                                                                 \
    E(KeyDown, 4, LMV_PARAM(KeyCode, Integer) LMV_PARAM(Shift, Integer))                           \
    E(KeyPress, 5, LMV_PARAM(KeyAscii, Integer))                                                   \
    E(KeyUp, 6, LMV_PARAM(KeyCode, Integer) LMV_PARAM(Shift, Integer))                             \
    E(MouseDown, 7, LMV_SONITRA_MOUSE_PARAMS)                                                      \
    E(MouseMove, 8, LMV_SONITRA_MOUSE_PARAMS)                                                      \
    E(MouseUp, 9, LMV_SONITRA_MOUSE_PARAMS)

// The player names the mouse position X and Y.
#define LMV_SONITRA_MOUSE_PARAMS                                                                   \
    LMV_PARAM(Button, Integer) LMV_PARAM(Shift, Integer) LMV_PARAM(X, Single) LMV_PARAM(Y, Single)

namespace lmv::sonitra {

// Members of _SonitraBase.
namespace id {
// Here the rows become constants named after the members, and the other columns of a row serve the
// table further down.
LMV_SONITRA_MEMBERS(LMV_ID_METHOD, LMV_ID_PROPERTY)
} // namespace id

// Events of __SonitraBase.
namespace ev {
// LMV_SONITRA_MOUSE_PARAMS is defined after the list that names it. That works because a macro
// body is expanded only where it is used, and by here both are defined.
LMV_SONITRA_EVENTS(LMV_ID_EVENT)
} // namespace ev

// The same list again, now as one table row per member in the order written. Moving a line in the
// macro moves the row that the type library reads.
inline constexpr olex::MemberRow kMembers[] = {
    LMV_SONITRA_MEMBERS(LMV_ROW_METHOD, LMV_ROW_PROPERTY)};
// Rows of the events, whose identifiers run from 1 to 9 in the order of the list.
inline constexpr olex::MemberRow kEvents[] = {LMV_SONITRA_EVENTS(LMV_ROW_EVENT)};

// The file-type codes that the player opens.
constexpr qint16 TypeMidi = 4;
// Opened with the device type MpegVideo, but shown like MIDI: MciOpen hides the picture and the
// option panel.
constexpr qint16 TypeAudio = 5;
// The one type that gets a picture window, the option panel, volume commands and the choice
// between window and full screen.
constexpr qint16 TypeVideo = 6;

} // namespace lmv::sonitra
