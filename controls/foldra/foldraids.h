#pragma once
// The identifiers of the folder tree control Foldra: what a host needs to create it and
// reach its members and events by dispatch identifier, without linking the library.

#include "platform/olex/guid.h"
#include "platform/olex/typeinfo.h"

namespace lmv::foldra {

using olex::DispId;
using olex::Guid;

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

inline const QString kProgId = QStringLiteral("Foldra.FoldraBase");

// Members of _FoldraBase.
namespace id {
constexpr DispId ApInit = 0x6003000a;
constexpr DispId ViewType = 0x68030008;
constexpr DispId BackColor = 0x68030007;
constexpr DispId ForeColor = 0x68030006;
constexpr DispId Enabled = 0x68030005;
constexpr DispId Font = static_cast<DispId>(0xfffffe00);
constexpr DispId BackStyle = 0x68030004;
constexpr DispId BorderStyle = 0x68030003;
constexpr DispId Refresh = 0x6003001e;
constexpr DispId CurrentDirectory = 0x68030002;
constexpr DispId ImageType = 0x68030001;
constexpr DispId QuickMode = 0x68030000;
constexpr DispId OLEDrag = 0x6003003c;
constexpr DispId OLEDragMode = 0x68030024;
constexpr DispId OLEDropMode = 0x68030023;
constexpr DispId ObjectBackColor = 0x68030022;
constexpr DispId ObjectForeColor = 0x68030021;
constexpr DispId LabelEdit = 0x68030020;
constexpr DispId TreeLabelEdit = 0x6803001f;
} // namespace id

// Events of __FoldraBase.
namespace ev {
constexpr DispId AfterLabelEdit = 0xa;
constexpr DispId BeforeLabelEdit = 0xb;
constexpr DispId OLEDragDrop = 0xc;
constexpr DispId OLEDragOver = 0xd;
constexpr DispId Click = 0x1;
constexpr DispId DblClick = 0x2;
constexpr DispId KeyDown = 0x3;
constexpr DispId KeyPress = 0x4;
constexpr DispId KeyUp = 0x5;
constexpr DispId MouseDown = 0x6;
constexpr DispId MouseMove = 0x7;
constexpr DispId MouseUp = 0x8;
constexpr DispId ChangeDirectory = 0x9;
} // namespace ev

// ImageTypeConstants, ViewTypeConstants.
constexpr qint16 Normal = 0;
constexpr qint16 Copland = 1;
constexpr qint16 DriveSelect = 0;
constexpr qint16 Explorer = 1;

} // namespace lmv::foldra
