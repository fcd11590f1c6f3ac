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
    };
    const auto it = texts.find(member);
    return it == texts.end() ? QString() : it->second;
}

std::vector<MemberInfo> appearanceMembers(const AppearanceIds& ids) {
    const auto prop = [](const char* name, DispId id, int kinds, VarType type) {
        MemberInfo m;
        m.name = QLatin1String(name);
        m.id = id;
        m.kinds = kinds;
        m.type = type;
        m.help = standardHelp(m.name);
        return m;
    };
    return {
        prop("BackColor", ids.backColor, Get | Let, VarType::Color),
        prop("ForeColor", ids.foreColor, Get | Let, VarType::Color),
        prop("Enabled", ids.enabled, Get | Let, VarType::Boolean),
        prop("Font", ids.font, Get | Set, VarType::Font),
        prop("BackStyle", ids.backStyle, Get | Let, VarType::Integer),
        prop("BorderStyle", ids.borderStyle, Get | Let, VarType::Integer),
        prop("Refresh", ids.refresh, Method, VarType::Empty),
    };
}

void bindAppearance(DispatchTable& table, ControlSurface& s, ReportFn report,
                    const AppearanceIds& ids, int parts) {
    if (parts & ColorsEnabledStyles) {
        table.property(
            ids.backColor, [&s] { return makeColor(s.backColor()); },
            [&s, report](const QVariant& v) {
                s.setBackColor(toColor(v));
                report(QStringLiteral("BackColor"));
            });
        table.property(
            ids.foreColor, [&s] { return makeColor(s.foreColor()); },
            [&s, report](const QVariant& v) {
                s.setForeColor(toColor(v));
                report(QStringLiteral("ForeColor"));
            });
        table.property(
            ids.enabled, [&s] { return makeBoolean(s.isEnabled()); },
            [&s, report](const QVariant& v) {
                s.setEnabled(toBoolean(v));
                report(QStringLiteral("Enabled"));
            });
        table.property(
            ids.backStyle, [&s] { return makeInteger(s.backStyle()); },
            [&s, report](const QVariant& v) {
                s.setBackStyle(toInteger(v));
                report(QStringLiteral("BackStyle"));
            });
        table.property(
            ids.borderStyle, [&s] { return makeInteger(s.borderStyle()); },
            [&s, report](const QVariant& v) {
                s.setBorderStyle(toInteger(v));
                report(QStringLiteral("BorderStyle"));
            });
    }
    if (parts & FontAndRefresh) {
        table.property(
            ids.font, [&s] { return QVariant(s.font()); },
            [&s, report](const QVariant& v) {
                s.setFont(toFont(v));
                report(QStringLiteral("Font"));
            });
        table.method(ids.refresh, [&s](Args&) {
            s.repaint();
            return QVariant();
        });
    }
}

void writeAppearance(PropertyWriter& out, const ControlSurface& s, const QFont& font,
                     const QFont& ambientFont) {
    out.write(QStringLiteral("BackColor"), makeColor(s.backColor()), makeColor(kDefaultBackColor));
    out.write(QStringLiteral("ForeColor"), makeColor(s.foreColor()), makeColor(kDefaultForeColor));
    out.write(QStringLiteral("Enabled"), makeBoolean(s.isEnabled()), makeBoolean(true));
    out.write(QStringLiteral("Font"), QVariant(font), QVariant(ambientFont));
    out.write(QStringLiteral("BackStyle"), makeInteger(s.backStyle()),
              makeInteger(kDefaultBackStyle));
    out.write(QStringLiteral("BorderStyle"), makeInteger(s.borderStyle()),
              makeInteger(kDefaultBorderStyle));
}

void readAppearance(const PropertyReader& in, ControlSurface& s, const QFont& ambientFont,
                    const std::function<void(const QFont&)>& setFont) {
    s.setBackColor(toColor(
        in.read(QStringLiteral("BackColor"), VarType::Color, makeColor(kDefaultBackColor))));
    s.setForeColor(toColor(
        in.read(QStringLiteral("ForeColor"), VarType::Color, makeColor(kDefaultForeColor))));
    s.setEnabled(
        toBoolean(in.read(QStringLiteral("Enabled"), VarType::Boolean, makeBoolean(true))));
    setFont(toFont(in.read(QStringLiteral("Font"), VarType::Font, QVariant(ambientFont))));
    s.setBackStyle(toInteger(
        in.read(QStringLiteral("BackStyle"), VarType::Integer, makeInteger(kDefaultBackStyle))));
    s.setBorderStyle(toInteger(in.read(QStringLiteral("BorderStyle"), VarType::Integer,
                                       makeInteger(kDefaultBorderStyle))));
}

} // namespace lmv::ctl
