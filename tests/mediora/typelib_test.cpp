// The type-library tables and the version block of the built library, read through its
// entry points as a host reads them, against the published tables; the host's proxy
// against the events.
#include "lmv/services/medioraproxy.h"
#include "platform/olex/events.h"
#include "platform/olex/server.h"
#include "platform/olex/site.h"
#include "tests/support/proxysignals.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

using namespace lmv;
using namespace lmv::olex;

namespace {

// The expected text must equal what dumpTypeLib prints, line for line: interface members carry
// their position, name, kind, identifier and type, and classes carry their status bits and
// property pages. Spacing and the half-width katakana in the help texts count as well. Any change
// to a member, an identifier or a help text in the library has to be repeated here.
const char* const kTypeLib =
    R"(library Mediora 30.0 {972B55A4-FB1C-11D0-9EF9-444553540000} help ""
enum DataSizeConstants {17EF7AF0-B129-11D1-9EFA-444553540000} AutoreSize=0 RealSize=1 Stretch=2
interface _MedioraBase {17EF7AEE-B129-11D1-9EFA-444553540000} dual
  1 BackColor get,let 0x68030010 OLE_COLOR help "ｵﾌﾞｼﾞｪｸﾄ内の文字列とｸﾞﾗﾌｨｯｸｽの背景色を返す/設定します。"
  2 ForeColor get,let 0x6803000f OLE_COLOR help "ｵﾌﾞｼﾞｪｸﾄ内の文字列とｸﾞﾗﾌｨｯｸｽの前景色を返す/設定します。"
  3 Enabled get,let 0x6803000e Boolean help "ｵﾌﾞｼﾞｪｸﾄがﾕｰｻﾞｰの操作に応答するかどうかを返す/設定します。"
  4 Font get,set 0xfffffe00 Font help "Font ｵﾌﾞｼﾞｪｸﾄを返します。"
  5 BackStyle get,let 0x6803000d Integer help "ｵﾌﾞｼﾞｪｸﾄの背景が透明か不透明かを返す/設定します。"
  6 BorderStyle get,let 0x6803000c Integer help "ｵﾌﾞｼﾞｪｸﾄの境界線のｽﾀｲﾙを返す/設定します。"
  7 Refresh method 0x60030048 help "ｵﾌﾞｼﾞｪｸﾄを強制的に更新します。"
  8 Filename get,let 0x6803000b String help "データファイル名"
  9 Clear method 0x60030051 Variant help "表示データを初期化する"
  10 TextFontSize get,let 0x6803000a Double help "プレーンテキストファイルを表示するときのフォントサイズ"
  11 ClipCopy method 0x60030055 Variant help "クリップボードにデータをコピーします"
  12 FullSize get,let 0x68030009 Boolean help "データをパネル全体に表示するかどうかを指定します"
  13 SaveFile method 0x60030056 Variant (SaveFileName As String, SaveFileType As Integer) help "ファイルをセーブします"
  14 DataSize get,let 0x68030008 DataSizeConstants help "データ表示サイズを指定します"
  15 ForceDisp method 0x60030057 Variant (ForceFileType As Integer) help "規定の拡張子以外でも強制的に表示"
  16 TextFontName get,let 0x68030007 String help "プレーンテキストファイルを表示するときのフォント名"
  17 RtfScroll get,let 0x68030006 Boolean help "リッチテキストボックスのスクロール有無を設定します"
  18 CacheFileName get,let 0x68030005 String help "キャッシュファイル名"
  19 CacheMode get,let 0x68030004 Boolean help "キャッシュ表示モード"
  20 ExtentionType get,let 0x68030003 Integer help "表示ファイルの拡張子タイプ"
  21 OLEDrag method 0x60030058 help "OLE ﾄﾞﾗｯｸﾞ/ﾄﾞﾛｯﾌﾟ操作を開始します。"
  22 OLEDragMode get,let 0x68030002 Integer help "OLE ﾄﾞﾗｯｸﾞ操作を自動で行うか手動で行うかを返す/設定します。"
  23 OLEDropMode get,let 0x68030001 Integer help "OLE ﾄﾞﾛｯﾌﾟ操作を受け付けるかどうかを返す/設定します。"
  24 OLEObjects get,set 0x68030000 OLEObjects help "OLEObject ｵﾌﾞｼﾞｪｸﾄのｺﾚｸｼｮﾝを返します。"
interface __MedioraBase {17EF7AF1-B129-11D1-9EFA-444553540000}
  1 OLEDragDrop method 0x1 (Data As DataObject, Effect As Long, Button As Integer, Shift As Integer, X As Single, Y As Single)
  2 OLEDragOver method 0x2 (Data As DataObject, Effect As Long, Button As Integer, Shift As Integer, X As Single, Y As Single, State As Integer)
  3 OLECompleteDrag method 0x3 (Effect As Long)
  4 OLEGiveFeedback method 0x4 (Effect As Long, DefaultCursors As Boolean)
  5 OLEStartDrag method 0x5 (Data As DataObject, AllowedEffects As Long)
  6 Click method 0x6
  7 DblClick method 0x7
  8 KeyDown method 0x8 (KeyCode As Integer, Shift As Integer)
  9 KeyPress method 0x9 (KeyAscii As Integer)
  10 KeyUp method 0xa (KeyCode As Integer, Shift As Integer)
  11 MouseDown method 0xb (Button As Integer, Shift As Integer, X As Single, Y As Single)
  12 MouseMove method 0xc (Button As Integer, Shift As Integer, X As Single, Y As Single)
  13 MouseUp method 0xd (Button As Integer, Shift As Integer, X As Single, Y As Single)
interface _全般 {17EF7AF2-B129-11D1-9EFA-444553540000} dual
class MedioraBase {17EF7AEF-B129-11D1-9EFA-444553540000} progid Mediora.MedioraBase default _MedioraBase source __MedioraBase control
  miscstatus &H20191 toolbox 30000 extent 4800x3600
  page StandardColor {0BE35201-8F91-11CE-9DE3-00AA004BB851}
  page StandardFont {0BE35200-8F91-11CE-9DE3-00AA004BB851}
  page 全般 {17EF7AF3-B129-11D1-9EFA-444553540000}
class 全般 {17EF7AF3-B129-11D1-9EFA-444553540000} progid Mediora.全般 default _全般
resource _IID_MEDIORABASE {17EF7AEE-B129-11D1-9EFA-444553540000}
resource _SRCIID_MEDIORABASE {17EF7AF1-B129-11D1-9EFA-444553540000}
resource _IID_全般 {17EF7AF2-B129-11D1-9EFA-444553540000}
)";

// This is compared as one string, so the order of the lines, the quotes and the final line break
// all count. OLESelfRegister stands alone because that entry is dumped without a value.
const char* const kVersion = R"(CompanyName "Pellworth Project"
ProductName "MedioraOCX"
LegalTrademarks "MedioraOCX"
InternalName "Mediora"
OriginalFilename "libMediora.so"
FileVersion "30.00"
ProductVersion "30.00"
OLESelfRegister
)";

// Loads the library from the folder of the built binaries. The function returns a value, so it
// can't use a fatal assertion: a failed load is recorded with its message and an empty optional
// goes back, which the caller has to test before use.
std::optional<ServerLibrary> medioraLibrary() {
    QString error;
    auto lib = ServerLibrary::load(test::binDir() + QStringLiteral("/libMediora.so"), &error);
    EXPECT_TRUE(lib) << error.toStdString();
    return lib;
}

} // namespace

TEST(MedioraTypeLib, TablesMatchThePublishedOnes) {
    const auto lib = medioraLibrary();
    // Both entry points are checked along with the library, because the lines below call them and
    // dereference what they return.
    ASSERT_TRUE(lib && lib->getTypeLib && lib->getVersionBlock);
    const QStringList got = dumpTypeLib(*lib->getTypeLib()).split(u'\n');
    const QStringList want = QString::fromUtf8(kTypeLib).split(u'\n');
    for (qsizetype i = 0; i < std::max(got.size(), want.size()); ++i)
        EXPECT_EQ(got.value(i).toStdString(), want.value(i).toStdString()) << "line " << i + 1;
    EXPECT_EQ(dumpVersionBlock(*lib->getVersionBlock()).toStdString(), kVersion);
}

// Follows a host's path: register the library, create the panel through the registry, then ask it
// for the interfaces a host needs.
TEST(MedioraTypeLib, RegistrationCreatesThePanelByClassAndProgramIdentifier) {
    QString message;
    // Registration comes first because createObject finds the library through the registry. The
    // false argument asks for registering, not for removal. Without success here the creations
    // below would throw, so the assertion is fatal and prints the message.
    ASSERT_TRUE(succeeded(
        registerServer(test::binDir() + QStringLiteral("/libMediora.so"), false, &message)))
        << message.toStdString();
    // Both ways of naming the class must lead to the same kind of panel. The list is built before
    // the first pass, so both objects exist at once and live until the loop is over.
    for (const Ptr<IUnknown>& object :
         {createObject(mediora::CLSID_MedioraBase), createObject(mediora::kProgId)}) {
        Ptr<IDispatch> panel = query<IDispatch>(object);
        ASSERT_TRUE(panel);
        // The name is given in lower case on purpose: the table spells it Filename, and member
        // names are found without regard to case.
        EXPECT_EQ(panel->idOfName(QStringLiteral("filename")), mediora::id::Filename);
        // The connection point comes back as a raw pointer with a reference of its own, not in a
        // Ptr, so it has to be released by hand.
        IConnectionPoint* cp = nullptr;
        EXPECT_EQ(query<IConnectionPointContainer>(panel)->findConnectionPoint(
                      mediora::DIID_MedioraBaseEvents, &cp),
                  hr::Ok);
        // The expectation above doesn't stop the test when it fails, so the pointer can still be
        // null here.
        if (cp)
            cp->release();
        // The control is closed while the Ptr objects still hold it; their references go only at
        // the end of the pass and of the loop.
        query<IControl>(panel)->close();
    }
    // The property page is a class of its own in the same library, so the one registration above
    // must have covered it too. A page needs no close call here, as it is only asked for its
    // interface.
    Ptr<IUnknown> page = createObject(mediora::CLSID_General);
    EXPECT_TRUE(query<IPropertyPage>(page));
}

TEST(MedioraTypeLib, TheProxysSignalsAreTheEvents) {
    // The static meta-object is enough for the comparison, so neither a proxy nor a panel is
    // created.
    test::expectSignalsMatchEvents(MedioraProxy::staticMetaObject, mediora::kEvents);
}
