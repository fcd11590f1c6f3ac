/*
 * Ties a control's appearance members to the surface that stores their values, and gives
 * like-named members a shared help text. membersOf hands standardHelp to the member-table code as
 * a callback. bindAppearance registers lambdas that read and write the surface directly, so no
 * value is kept here. Those lambdas hold references: the control and the surface must both outlive
 * the bindings.
 */
#include "controls/common/appearance.h"

#include "platform/olex/dispatch.h"

#include <map>

namespace lmv::ctl {

using namespace olex;

QString standardHelp(const QString& member) {
    static const std::map<QString, QString> texts{
        {QStringLiteral("BackColor"),
         QStringLiteral("ｵﾌﾞｼﾞｪｸﾄ内の文字列とｸﾞﾗﾌｨｯｸｽの背景色を返す/設定します。")},
        {QStringLiteral("ForeColor"),
         QStringLiteral("ｵﾌﾞｼﾞｪｸﾄ内の文字列とｸﾞﾗﾌｨｯｸｽの前景色を返す/設定します。")},
        {QStringLiteral("Enabled"),
         QStringLiteral("ｵﾌﾞｼﾞｪｸﾄがﾕｰｻﾞｰの操作に応答するかどうかを返す/設定します。")},
        {QStringLiteral("Font"), QStringLiteral("Font ｵﾌﾞｼﾞｪｸﾄを返します。")},
        {QStringLiteral("BackStyle"),
         QStringLiteral("ｵﾌﾞｼﾞｪｸﾄの背景が透明か不透明かを返す/設定します。")},
        {QStringLiteral("BorderStyle"),
         QStringLiteral("ｵﾌﾞｼﾞｪｸﾄの境界線のｽﾀｲﾙを返す/設定します。")},
        {QStringLiteral("Refresh"), QStringLiteral("ｵﾌﾞｼﾞｪｸﾄを強制的に更新します。")},
        {QStringLiteral("OLEDrag"), QStringLiteral("OLE ﾄﾞﾗｯｸﾞ/ﾄﾞﾛｯﾌﾟ操作を開始します。")},
        {QStringLiteral("OLEDragMode"),
         QStringLiteral("OLE ﾄﾞﾗｯｸﾞ操作を自動で行うか手動で行うかを返す/設定します。")},
        {QStringLiteral("OLEDropMode"),
         QStringLiteral("OLE ﾄﾞﾛｯﾌﾟ操作を受け付けるかどうかを返す/設定します。")},
        {QStringLiteral("LabelEdit"),
         QStringLiteral("ﾗﾍﾞﾙの編集を自動で開始するか手動で開始するかを返す/設定します。")},
        {QStringLiteral("TreeLabelEdit"),
         QStringLiteral("ﾗﾍﾞﾙの編集を自動で開始するか手動で開始するかを返す/設定します。")},
    };
    // A name without an entry gives a null text, not an error.
    const auto it = texts.find(member);
    return it == texts.end() ? QString() : it->second;
}

std::vector<MemberInfo> membersOf(MemberRows rows) {
    return memberInfos(rows, [](const QString& name) { return standardHelp(name); });
}

void bindAppearance(ControlBase& c, ControlSurface& s, const AppearanceIds& ids, int parts) {
    // parts is a set of bits: 3 passes both tests, while 1 binds the five members here and leaves
    // Font and Refresh to the control.
    if (parts & ColorsEnabledStyles) {
        c.bindProperty(
            ids.backColor, [&s] { return makeColor(s.backColor()); },
            [&s](const QVariant& v) { s.setBackColor(toColor(v)); });
        c.bindProperty(
            ids.foreColor, [&s] { return makeColor(s.foreColor()); },
            [&s](const QVariant& v) { s.setForeColor(toColor(v)); });
        c.bindProperty(
            ids.enabled, [&s] { return makeBoolean(s.isEnabled()); },
            [&s](const QVariant& v) { s.setEnabled(toBoolean(v)); });
        // A style other than 0 or 1 makes the surface throw before it stores anything, so the old
        // style stays.
        c.bindProperty(
            ids.backStyle, [&s] { return makeInteger(s.backStyle()); },
            [&s](const QVariant& v) { s.setBackStyle(toInteger(v)); });
        c.bindProperty(
            ids.borderStyle, [&s] { return makeInteger(s.borderStyle()); },
            [&s](const QVariant& v) { s.setBorderStyle(toInteger(v)); });
    }
    if (parts & FontAndRefresh) {
        // The font is read from the bag through its Set, which reports the change.
        c.bindProperty(
            ids.font, [&s] { return QVariant(s.font()); },
            [&c, &s](const QVariant& v) {
                // The font is in place before the change is reported, so that reading it back then
                // gives the new one.
                s.setFont(toFont(v));
                c.reportChanged(QStringLiteral("Font"));
            },
            [&s](const QVariant& v) { s.setFont(toFont(v)); });
        // repaint paints at once, where update would wait for the event loop.
        c.bindMethod(ids.refresh, [&s] { s.repaint(); });
    }
}

} // namespace lmv::ctl
