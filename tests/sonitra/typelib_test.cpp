// The type-library tables and the version block of the built library, read through its
// entry points as a host reads them, against the published tables; and the host's proxy
// against the same member table.
#include "controls/sonitra/sonitraids.h"
#include "lmv/services/sonitraproxy.h"
#include "platform/olex/events.h"
#include "platform/olex/server.h"
#include "platform/olex/site.h"
#include "tests/support/proxysignals.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

using namespace lmv;
using namespace lmv::olex;

namespace {

const char* const kTypeLib =
    R"(library Sonitra 9.0 {D8372482-6371-11D1-9EF9-444553540000} help ""
interface _SonitraBase {57FFE95C-A32D-11D1-9EFA-444553540000} dual
  1 BackColor get,let 0x68030009 OLE_COLOR help "ｵﾌﾞｼﾞｪｸﾄ内の文字列とｸﾞﾗﾌｨｯｸｽの背景色を返す/設定します。"
  2 ForeColor get,let 0x68030008 OLE_COLOR help "ｵﾌﾞｼﾞｪｸﾄ内の文字列とｸﾞﾗﾌｨｯｸｽの前景色を返す/設定します。"
  3 Enabled get,let 0x68030007 Boolean help "ｵﾌﾞｼﾞｪｸﾄがﾕｰｻﾞｰの操作に応答するかどうかを返す/設定します。"
  4 Font get,set 0xfffffe00 Font help "Font ｵﾌﾞｼﾞｪｸﾄを返します。"
  5 BackStyle get,let 0x68030006 Integer help "ｵﾌﾞｼﾞｪｸﾄの背景が透明か不透明かを返す/設定します。"
  6 BorderStyle get,let 0x68030005 Integer help "ｵﾌﾞｼﾞｪｸﾄの境界線のｽﾀｲﾙを返す/設定します。"
  7 Refresh method 0x6003000a help "ｵﾌﾞｼﾞｪｸﾄを強制的に更新します。"
  8 Play method 0x60030024 Variant help "再生を外部からコントロール"
  9 ExtentionType get,let 0x68030004 Integer help "拡張子タイプ"
  10 Filename get,let 0x68030003 String hidden help "再生するファイル名をフルパスで指定"
  11 QuickPlay get,let 0x68030002 Boolean help "ファイル名を指定したときに自動的に再生します。"
  12 StopClose method 0x60030036 Variant
  13 NeedHeight get,let 0x68030001 Long hidden
  14 NeedWidth get,let 0x68030000 Long hidden
interface __SonitraBase {57FFE95E-A32D-11D1-9EFA-444553540000}
  1 Done method 0x1
  2 Click method 0x2
  3 DblClick method 0x3
  4 KeyDown method 0x4 (KeyCode As Integer, Shift As Integer)
  5 KeyPress method 0x5 (KeyAscii As Integer)
  6 KeyUp method 0x6 (KeyCode As Integer, Shift As Integer)
  7 MouseDown method 0x7 (Button As Integer, Shift As Integer, X As Single, Y As Single)
  8 MouseMove method 0x8 (Button As Integer, Shift As Integer, X As Single, Y As Single)
  9 MouseUp method 0x9 (Button As Integer, Shift As Integer, X As Single, Y As Single)
class SonitraBase {57FFE95D-A32D-11D1-9EFA-444553540000} progid Sonitra.SonitraBase default _SonitraBase source __SonitraBase control
  miscstatus &H20191 toolbox 30000 extent 6195x2205
resource _IID_SONITRABASE {57FFE95C-A32D-11D1-9EFA-444553540000}
resource _SRCIID_SONITRABASE {57FFE95E-A32D-11D1-9EFA-444553540000}
)";

// Compared as one string, so the line break after the last row counts too.
const char* const kVersion = R"(InternalName "Sonitra"
OriginalFilename "libSonitra.so"
OLESelfRegister
)";

// EXPECT is used because gtest's ASSERT macros need a function returning void. A failed load is
// therefore reported here but still returned empty, and callers must check the result before using
// it.
std::optional<ServerLibrary> sonitraLibrary() {
    QString error;
    auto lib = ServerLibrary::load(test::binDir() + QStringLiteral("/libSonitra.so"), &error);
    EXPECT_TRUE(lib) << error.toStdString();
    return lib;
}

} // namespace

TEST(SonitraTypeLib, TablesMatchThePublishedOnes) {
    const auto lib = sonitraLibrary();
    // Both entry points are checked for presence before either is called below.
    ASSERT_TRUE(lib && lib->getTypeLib && lib->getVersionBlock);
    const TypeLib* tl = lib->getTypeLib();
    ASSERT_TRUE(tl);
    const QStringList got = dumpTypeLib(*tl).split(u'\n');
    // The help texts are Japanese in UTF-8; read as Latin-1, each character would become several
    // and those rows could not match.
    const QStringList want = QString::fromUtf8(kTypeLib).split(u'\n');
    // Runs to the longer list, since value() gives an empty string past the end. With 3 rows got
    // and 5 wanted, rows 4 and 5 are compared with "" and reported instead of read out of range.
    // EXPECT lets one run show every differing row, though one inserted row also shifts those
    // after it.
    for (qsizetype i = 0; i < std::max(got.size(), want.size()); ++i)
        EXPECT_EQ(got.value(i).toStdString(), want.value(i).toStdString()) << "line " << i + 1;
    EXPECT_EQ(dumpVersionBlock(*lib->getVersionBlock()).toStdString(), kVersion);
}

TEST(SonitraTypeLib, TheHostProxyFollowsTheMemberTables) {
    test::expectSignalsMatchEvents(SonitraProxy::staticMetaObject, sonitra::kEvents);
    const auto lib = sonitraLibrary();
    ASSERT_TRUE(lib);
    const InterfaceInfo* members = lib->getTypeLib()->interface(QStringLiteral("_SonitraBase"));
    ASSERT_TRUE(members);
    // The loop below indexes kMembers by the library's member count, so a longer library table
    // would read past the array; this has to stop the test.
    ASSERT_EQ(members->members.size(), std::size(sonitra::kMembers));
    // Members are matched by position, so two exchanged rows fail at both places even when the
    // sets agree. Only id and name are compared here; kinds and types are covered by the text
    // dump.
    for (size_t i = 0; i < members->members.size(); ++i) {
        EXPECT_EQ(members->members[i].id, sonitra::kMembers[i].id);
        EXPECT_EQ(members->members[i].name, QLatin1String(sonitra::kMembers[i].name));
    }
}
