/*
 * Gives a host and the library one shared set of identifiers, constants and member tables for the
 * control. Two macro lists are the source: LMV_MEDIORA_MEMBERS passes its methods to M and its
 * properties to P, and LMV_MEDIORA_EVENTS passes its events to E. Each list is expanded twice,
 * with the LMV_ID_ macros inside namespace id or ev and with the LMV_ROW_ macros into a table, so
 * a changed entry reaches both. The dispatch identifiers are written out in the lists and do not
 * follow from an entry's place.
 */
#pragma once
// The identifiers of the preview panel control Mediora: what a host needs to create it and
// reach its members and events by dispatch identifier, without linking the library.

#include "controls/common/appearanceids.h"
#include "platform/olex/guid.h"
#include "platform/olex/membertable.h"

namespace lmv::mediora {

using olex::DispId;
using olex::Guid;

// inline gives the program one object for each identifier, however many source files include this
// header. Hosts store these values, so a changed digit makes it a different library, class or
// interface to them.
inline const Guid LIBID_Mediora = olex::guidFromText(u"{972B55A4-FB1C-11D0-9EF9-444553540000}");
// The module's class table pairs this identifier with making a new MedioraBase. It and the five
// below differ in the first group alone, 17EF7AEE to 17EF7AF3, so one wrong digit there can name a
// neighbour.
inline const Guid CLSID_MedioraBase = olex::guidFromText(u"{17EF7AEF-B129-11D1-9EFA-444553540000}");
inline const Guid IID_MedioraBase = olex::guidFromText(u"{17EF7AEE-B129-11D1-9EFA-444553540000}");
// The dispatch interface on which a host receives the events: the host implements it and is called
// by event number.
inline const Guid DIID_MedioraBaseEvents =
    olex::guidFromText(u"{17EF7AF1-B129-11D1-9EFA-444553540000}");
// The property page is a class of its own with its own identifier; the module answers it with
// makeGeneralPage.
inline const Guid CLSID_General = olex::guidFromText(u"{17EF7AF3-B129-11D1-9EFA-444553540000}");
inline const Guid IID_General = olex::guidFromText(u"{17EF7AF2-B129-11D1-9EFA-444553540000}");
inline const Guid GUID_DataSizeConstants =
    olex::guidFromText(u"{17EF7AF0-B129-11D1-9EFA-444553540000}");

// A host can create the control by this text instead of by its class identifier.
inline const QString kProgId = QStringLiteral("Mediora.MedioraBase");

// DataSizeConstants: how an image is sized in the panel.
constexpr qint16 AutoreSize = 0; // its own size, fitted when larger than the panel
// The view takes the whole display area and scrolls; the image is loaded without a size limit.
constexpr qint16 RealSize = 1;   // its own size, scrolled when larger
// Takes the same path as AutoreSize and differs in the flag given to imagePlace. A value other
// than 0, 1 and 2 matches no branch of showImage, so no picture is loaded.
constexpr qint16 Stretch = 2;    // always fitted

} // namespace lmv::mediora

// The arguments of the panel's mouse events.
#define LMV_MEDIORA_MOUSE_PARAMS                                                                   \
    LMV_PARAM(Button, Integer) LMV_PARAM(Shift, Integer) LMV_PARAM(X, Single) LMV_PARAM(Y, Single)

// The members of _MedioraBase in their interface order. The persisted ones are kept in the
// property bag in this order too; Filename under the key "FileName".
#define LMV_MEDIORA_MEMBERS(M, P)                                                                  \
    LMV_APPEARANCE_MEMBERS(M, P, 0x68030010, 0x6803000F, 0x6803000E, 0xFFFFFE00, 0x6803000D,       \
                           0x6803000C, 0x60030048)                                                 \
    P(Filename, 0x6803000B, LMV_GET_LET, QString, String, nullptr, "FileName",                     \
      ::lmv::olex::def::text(u""), u"データファイル名", false)                                     \
    M(Clear, 0x60030051, Variant, u"表示データを初期化する")                                       \
    P(TextFontSize, 0x6803000A, LMV_GET_LET, double, Double, nullptr, "TextFontSize",              \
      ::lmv::olex::def::number(10), u"プレーンテキストファイルを表示するときのフォントサイズ",     \
      false)                                                                                       \
    M(ClipCopy, 0x60030055, Variant, u"クリップボードにデータをコピーします")                      \
    P(FullSize, 0x68030009, LMV_GET_LET, bool, Boolean, nullptr, "FullSize",                       \
      ::lmv::olex::def::boolean(false), u"データをパネル全体に表示するかどうかを指定します",       \
      false)                                                                                       \
    M(SaveFile, 0x60030056, Variant, u"ファイルをセーブします",                                    \
      LMV_PARAM(SaveFileName, String) LMV_PARAM(SaveFileType, Integer))                            \
    P(DataSize, 0x68030008, LMV_GET_LET, qint16, Long, "DataSizeConstants", "DataSize",            \
      ::lmv::olex::def::number(::lmv::mediora::AutoreSize), u"データ表示サイズを指定します",       \
      false)                                                                                       \
    M(ForceDisp, 0x60030057, Variant, u"規定の拡張子以外でも強制的に表示",                         \
      LMV_PARAM(ForceFileType, Integer))                                                           \
    P(TextFontName, 0x68030007, LMV_GET_LET, QString, String, nullptr, "TextFontName",             \
      ::lmv::olex::def::text(u""), u"プレーンテキストファイルを表示するときのフォント名", false)   \
    P(RtfScroll, 0x68030006, LMV_GET_LET, bool, Boolean, nullptr, "RtfScroll",                     \
      ::lmv::olex::def::boolean(false), u"リッチテキストボックスのスクロール有無を設定します",     \
      false)                                                                                       \
    P(CacheFileName, 0x68030005, LMV_GET_LET, QString, String, nullptr, "CacheFileName",           \
      ::lmv::olex::def::text(u""), u"キャッシュファイル名", false)                                 \
    P(CacheMode, 0x68030004, LMV_GET_LET, bool, Boolean, nullptr, "CacheMode",                     \
      ::lmv::olex::def::boolean(false), u"キャッシュ表示モード", false)                            \
    P(ExtentionType, 0x68030003, LMV_GET_LET, qint16, Integer, nullptr, "ExtentionType",           \
      ::lmv::olex::def::number(0), u"表示ファイルの拡張子タイプ", false)                           \
    M(OLEDrag, 0x60030058, Empty, nullptr)                                                         \
    P(OLEDragMode, 0x68030002, LMV_GET_LET, qint16, Integer, nullptr, "OLEDragMode",               \
      ::lmv::olex::def::number(0), nullptr, false)                                                 \
    P(OLEDropMode, 0x68030001, LMV_GET_LET, qint16, Integer, nullptr, "OLEDropMode",               \
      ::lmv::olex::def::number(0), nullptr, false)                                                 \
    P(OLEObjects, 0x68030000, LMV_GET_SET, QObject*, Object, "OLEObjects", "OLEObjects",           \
      ::lmv::olex::def::none, u"OLEObject ｵﾌﾞｼﾞｪｸﾄのｺﾚｸｼｮﾝを返します。", false)

// The events of __MedioraBase in their interface order.
#define LMV_MEDIORA_EVENTS(E)                                                                      \
    E(OLEDragDrop, 1,                                                                              \
      LMV_PARAM_T(Data, Object, "DataObject") LMV_PARAM(Effect, Long) LMV_MEDIORA_MOUSE_PARAMS)    \
    E(OLEDragOver, 2,                                                                              \
      LMV_PARAM_T(Data, Object, "DataObject") LMV_PARAM(Effect, Long)                              \
          LMV_MEDIORA_MOUSE_PARAMS LMV_PARAM(State, Integer))                                      \
    E(OLECompleteDrag, 3, LMV_PARAM(Effect, Long))                                                 \
    E(OLEGiveFeedback, 4, LMV_PARAM(Effect, Long) LMV_PARAM(DefaultCursors, Boolean))              \
    E(OLEStartDrag, 5, LMV_PARAM_T(Data, Object, "DataObject") LMV_PARAM(AllowedEffects, Long))    \
    E(Click, 6)                                                                                    \
    E(DblClick, 7)                                                                                 \
    E(KeyDown, 8, LMV_PARAM(KeyCode, Integer) LMV_PARAM(Shift, Integer))                           \
    E(KeyPress, 9, LMV_PARAM(KeyAscii, Integer))                                                   \
    E(KeyUp, 10, LMV_PARAM(KeyCode, Integer) LMV_PARAM(Shift, Integer))                            \
    E(MouseDown, 11, LMV_MEDIORA_MOUSE_PARAMS)                                                     \
    E(MouseMove, 12, LMV_MEDIORA_MOUSE_PARAMS)                                                     \
    E(MouseUp, 13, LMV_MEDIORA_MOUSE_PARAMS)

namespace lmv::mediora {

// Members of _MedioraBase.
namespace id {
// The properties from Filename to OLEObjects count down from 0x6803000B to 0x68030000, while the
// methods from Clear to OLEDrag lie between 0x60030051 and 0x60030058. A compiled host calls by
// these numbers, so a new member needs an unused one and the others must stay as they are.
LMV_MEDIORA_MEMBERS(LMV_ID_METHOD, LMV_ID_PROPERTY)
} // namespace id

// Events of __MedioraBase.
namespace ev {
// The events have small numbers of their own, 1 to 13. The separate namespace lets an event and a
// member share a name without a clash.
LMV_MEDIORA_EVENTS(LMV_ID_EVENT)
} // namespace ev

// The rows follow the order of the list, because the expansion writes the entries one after the
// other between the braces.
inline constexpr olex::MemberRow kMembers[] = {
    LMV_MEDIORA_MEMBERS(LMV_ROW_METHOD, LMV_ROW_PROPERTY)};
// Kept apart from the member table because the numbers belong to another interface: the same
// number may mean a member in one and an event in the other.
inline constexpr olex::MemberRow kEvents[] = {LMV_MEDIORA_EVENTS(LMV_ROW_EVENT)};

} // namespace lmv::mediora
