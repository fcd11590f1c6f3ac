// The type-library tables and the version block of the built library, read through its
// entry points as a host reads them, against the published tables.
#include "lmv/services/foldraproxy.h"
#include "platform/olex/events.h"
#include "platform/olex/server.h"
#include "platform/olex/site.h"
#include "tests/support/proxysignals.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

using namespace lmv;
using namespace lmv::olex;

namespace {

// The expected dump, one entry to a line, in the order in which the library lists them. In a raw
// string the \r\n inside a help text stays as four visible characters, so the dump has to write
// line breaks escaped as well and a member keeps to a single line. An identifier after "older" is
// a further one under which the same interface must answer. Font carries 0xfffffe00, which is
// -512, the standard dispatch id for a font property.
const char* const kTypeLib =
    R"(library Foldra 18.1 {E9AAA4F7-F544-11D0-9EF9-444553540000} help "Pellworth ディレクトリ選択コントロール"
enum ViewTypeConstants {8263906D-56FE-11D1-9EF9-444553540000} DriveSelect=0 Explorer=1
enum ImageTypeConstants {8263906E-56FE-11D1-9EF9-444553540000} Normal=0 Copland=1
interface _FoldraBase {267AD9E8-443F-4306-9070-2E27C5881BB7} dual older {8263906B-56FE-11D1-9EF9-444553540000}
  1 ApInit method 0x6003000a
  2 ViewType get,let 0x68030008 ViewTypeConstants help "ツリーの表示形式を指定します。"
  3 BackColor get,let 0x68030007 OLE_COLOR help "ｵﾌﾞｼﾞｪｸﾄ内の文字列とｸﾞﾗﾌｨｯｸｽの背景色を返す/設定します。"
  4 ForeColor get,let 0x68030006 OLE_COLOR help "ｵﾌﾞｼﾞｪｸﾄ内の文字列とｸﾞﾗﾌｨｯｸｽの前景色を返す/設定します。"
  5 Enabled get,let 0x68030005 Boolean help "ｵﾌﾞｼﾞｪｸﾄがﾕｰｻﾞｰの操作に応答するかどうかを返す/設定します。"
  6 Font get,set 0xfffffe00 Font help "Font ｵﾌﾞｼﾞｪｸﾄを返します。"
  7 BackStyle get,let 0x68030004 Integer help "ｵﾌﾞｼﾞｪｸﾄの背景が透明か不透明かを返す/設定します。"
  8 BorderStyle get,let 0x68030003 Integer help "ｵﾌﾞｼﾞｪｸﾄの境界線のｽﾀｲﾙを返す/設定します。"
  9 Refresh method 0x6003001e help "ｵﾌﾞｼﾞｪｸﾄを強制的に更新します。"
  10 CurrentDirectory get,let 0x68030002 String hidden help "カレントディレクトリ（フルパス）\r\n書き込み及び値の取得ができます。"
  11 ImageType get,let 0x68030001 ImageTypeConstants help "ツリー表示のイメージ画像の種類を指定します。"
  12 QuickMode get,let 0x68030000 Boolean help "サブディレクトリの有無を調べるモード\r\ntrueにすると高速化できます。"
  13 OLEDrag method 0x6003003c help "OLE ﾄﾞﾗｯｸﾞ/ﾄﾞﾛｯﾌﾟ操作を開始します。"
  14 OLEDragMode get,let 0x68030024 OLEDragConstants help "OLE ﾄﾞﾗｯｸﾞ操作を自動で行うか手動で行うかを返す/設定します。"
  15 OLEDropMode get,let 0x68030023 OLEDropConstants help "OLE ﾄﾞﾛｯﾌﾟ操作を受け付けるかどうかを返す/設定します。"
  16 ObjectBackColor get,let 0x68030022 OLE_COLOR
  17 ObjectForeColor get,let 0x68030021 OLE_COLOR
  18 LabelEdit get,let 0x68030020 LabelEditConstants help "ﾗﾍﾞﾙの編集を自動で開始するか手動で開始するかを返す/設定します。"
  19 TreeLabelEdit get,let 0x6803001f LabelEditConstants help "ﾗﾍﾞﾙの編集を自動で開始するか手動で開始するかを返す/設定します。"
interface __FoldraBase {E715EBE4-10DD-4E64-8582-830A5A6F84A9} older {8263906F-56FE-11D1-9EF9-444553540000}
  1 AfterLabelEdit method 0xa (Cancel As Integer, NewString As String)
  2 BeforeLabelEdit method 0xb (Cancel As Integer)
  3 OLEDragDrop method 0xc (Data As DataObject, Effect As Long, Button As Integer, Shift As Integer, x As Single, y As Single)
  4 OLEDragOver method 0xd (Data As DataObject, Effect As Long, Button As Integer, Shift As Integer, x As Single, y As Single, State As Integer)
  5 Click method 0x1
  6 DblClick method 0x2
  7 KeyDown method 0x3 (KeyCode As Integer, Shift As Integer)
  8 KeyPress method 0x4 (KeyAscii As Integer)
  9 KeyUp method 0x5 (KeyCode As Integer, Shift As Integer)
  10 MouseDown method 0x6 (Button As Integer, Shift As Integer, x As Single, y As Single)
  11 MouseMove method 0x7 (Button As Integer, Shift As Integer, x As Single, y As Single)
  12 MouseUp method 0x8 (Button As Integer, Shift As Integer, x As Single, y As Single)
  13 ChangeDirectory method 0x9
interface _全般 {82639070-56FE-11D1-9EF9-444553540000} dual
class FoldraBase {8263906C-56FE-11D1-9EF9-444553540000} progid Foldra.FoldraBase default _FoldraBase source __FoldraBase control
  miscstatus &H20191 toolbox 30000 extent 4800x3600
  page StandardColor {0BE35201-8F91-11CE-9DE3-00AA004BB851}
  page StandardFont {0BE35200-8F91-11CE-9DE3-00AA004BB851}
  page 全般 {82639071-56FE-11D1-9EF9-444553540000}
class 全般 {82639071-56FE-11D1-9EF9-444553540000} progid Foldra.全般 default _全般
resource _IID_FOLDRABASE {8263906B-56FE-11D1-9EF9-444553540000} {267AD9E8-443F-4306-9070-2E27C5881BB7}
resource _SRCIID_FOLDRABASE {8263906F-56FE-11D1-9EF9-444553540000} {E715EBE4-10DD-4E64-8582-830A5A6F84A9}
resource _IID_全般 {82639070-56FE-11D1-9EF9-444553540000}
)";

// One name with its quoted value on each line; OLESelfRegister is listed by name alone. The
// closing line break belongs to the text that is compared.
const char* const kVersion = R"(CompanyName "Pellworth Project"
ProductName "FoldraOCX"
LegalTrademarks "FoldraOCX"
InternalName "Foldra"
OriginalFilename "libFoldra.so"
FileVersion "2.00"
ProductVersion "2.00"
OLESelfRegister
)";

std::optional<ServerLibrary> foldraLibrary() {
    QString error;
    auto lib = ServerLibrary::load(test::binDir() + QStringLiteral("/libFoldra.so"), &error);
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed load is recorded
    // here and the callers stop on the empty optional.
    EXPECT_TRUE(lib) << error.toStdString();
    return lib;
}

} // namespace

TEST(FoldraTypeLib, TablesMatchThePublishedOnes) {
    const auto lib = foldraLibrary();
    // The entry points are tested as pointers before they are called, so a library without one of
    // them fails here and does not crash the run.
    ASSERT_TRUE(lib && lib->getTypeLib && lib->getVersionBlock);
    const TypeLib* tl = lib->getTypeLib();
    ASSERT_TRUE(tl);
    const QStringList got = dumpTypeLib(*tl).split(u'\n');
    const QStringList want = QString::fromUtf8(kTypeLib).split(u'\n');
    // The loop runs to the longer list and value(i) gives an empty string past the end of the
    // shorter one. A missing or surplus line is therefore reported with its number; with 70 lines
    // against 71, the last one is compared with an empty text. An inserted line also makes the
    // lines after it differ, so the first reported line is the one to look at.
    for (qsizetype i = 0; i < std::max(got.size(), want.size()); ++i)
        EXPECT_EQ(got.value(i).toStdString(), want.value(i).toStdString()) << "line " << i + 1;
    EXPECT_EQ(dumpVersionBlock(*lib->getVersionBlock()).toStdString(), kVersion);
}

TEST(FoldraTypeLib, ControlAnswersItsInterfacesUnderBothIdentifiers) {
    const auto lib = foldraLibrary();
    ASSERT_TRUE(lib);
    const TypeLib* tl = lib->getTypeLib();
    const Guid clsid = tl->classes.front().clsid;
    void* f = nullptr;
    ASSERT_EQ(lib->getClassObject(&clsid, &IClassFactory::kIid, &f), hr::Ok);
    // The factory arrives as a raw pointer with a reference already counted. adopt takes that
    // reference over without adding another, so the smart pointer's release balances it.
    auto factory = Ptr<IClassFactory>::adopt(static_cast<IClassFactory*>(f));
    for (const InterfaceInfo* i : {tl->interface(QStringLiteral("_FoldraBase"))}) {
        // The current and the older identifier must lead to the same object view. typeInfo is
        // compared as a pointer, so both have to return the library's own table entry and not a
        // copy of it.
        for (const Guid& iid : {i->iid, i->olderIids.front()}) {
            void* o = nullptr;
            ASSERT_EQ(factory->createInstance(iid, &o), hr::Ok);
            auto d = Ptr<IDispatch>::adopt(static_cast<IDispatch*>(o));
            EXPECT_EQ(d->typeInfo(), i);
            // The name is given in lower case on purpose: names are looked up without regard to
            // case, and the result is the id the published table gives for QuickMode.
            EXPECT_EQ(d->idOfName(QStringLiteral("quickmode")), 0x68030000);
            // The control is closed while d still holds it; the reference itself is released when
            // d goes out of scope at the end of the pass.
            query<IControl>(d)->close();
        }
    }
    void* o = nullptr;
    // This control is requested as a plain IUnknown, so the other interfaces have to be reached by
    // query, as a host does that knows nothing but the class.
    ASSERT_EQ(factory->createInstance(IUnknown::kIid, &o), hr::Ok);
    auto d = query<IDispatch>(Ptr<IUnknown>::adopt(static_cast<IUnknown*>(o)));
    auto container = query<IConnectionPointContainer>(d);
    ASSERT_TRUE(container);
    for (const char* source :
         {"{E715EBE4-10DD-4E64-8582-830A5A6F84A9}", "{8263906F-56FE-11D1-9EF9-444553540000}"}) {
        IConnectionPoint* cp = nullptr;
        // EXPECT and not ASSERT, so that a failure for one identifier does not hide the result for
        // the other. After a failure cp may still be null, hence the condition before release,
        // which gives back the reference the call handed out.
        EXPECT_EQ(container->findConnectionPoint(guidFromText(QString::fromLatin1(source)), &cp),
                  hr::Ok)
            << source;
        if (cp)
            cp->release();
    }
    query<IControl>(d)->close();
}

// The host's proxy raises exactly the control's events, under their names and with their
// arguments, and its accessors reach the members of the same table.
TEST(FoldraTypeLib, TheHostProxyFollowsTheMemberTables) {
    // The proxy is compared with the event table compiled into the program, and that table's size
    // with the one read from the library.
    test::expectSignalsMatchEvents(FoldraProxy::staticMetaObject, foldra::kEvents);
    const auto lib = foldraLibrary();
    ASSERT_TRUE(lib);
    const InterfaceInfo* events = lib->getTypeLib()->interface(QStringLiteral("__FoldraBase"));
    ASSERT_TRUE(events);
    // The sizes are compared here; names, ids and arguments of the library's events are covered by
    // the comparison of the dump. With the 13 events listed there, kEvents must have 13 entries
    // too, so an event added on one side alone is noticed.
    ASSERT_EQ(events->members.size(), std::size(foldra::kEvents));
}
