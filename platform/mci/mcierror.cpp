/*
 * Turns an MCI result code into the text shown to the user: a "MMSYSTEM" prefix with the number,
 * then a Japanese message from a fixed table.
 */
#include "platform/mci/mcierror.h"

#include <map>

namespace lmv::mci {

QString errorText(MCIERROR code) {
    // Built on the first call and kept. Code 0, success, has an entry as well. A code added
    // elsewhere needs a line here, or it is treated as unknown.
    static const std::map<MCIERROR, const char*> texts{
        {0, "指定したｺﾏﾝﾄﾞは実行されました。"},
        {MCIERR_UNRECOGNIZED_KEYWORD, "ﾄﾞﾗｲﾊﾞはｺﾏﾝﾄﾞのﾊﾟﾗﾒｰﾀを認識できません。"},
        {MCIERR_UNRECOGNIZED_COMMAND, "ﾄﾞﾗｲﾊﾞは指定したｺﾏﾝﾄﾞを認識できません。"},
        {MCIERR_INVALID_DEVICE_NAME,
         "指定したﾃﾞﾊﾞｲｽはｵｰﾌﾟﾝされていないか、MCI で認識されていません。"},
        {MCIERR_CANNOT_LOAD_DRIVER, "指定したﾃﾞﾊﾞｲｽのﾄﾞﾗｲﾊﾞを読み込めません。"},
        {MCIERR_MISSING_COMMAND_STRING, "ｺﾏﾝﾄﾞが指定されていません。"},
        {MCIERR_PARAM_OVERFLOW,
         "応答の文字列が長すぎて戻り値のﾊﾞｯﾌｧに入りません。 ﾊﾞｯﾌｧを大きくしてください。"},
        {MCIERR_BAD_INTEGER, "ｺﾏﾝﾄﾞの整数のﾊﾟﾗﾒｰﾀが正しくありません。"},
        {MCIERR_MISSING_PARAMETER, "ｺﾏﾝﾄﾞに必要なﾊﾟﾗﾒｰﾀが指定されていません。"},
        {MCIERR_UNSUPPORTED_FUNCTION, "この MCI ﾃﾞﾊﾞｲｽは指定したｺﾏﾝﾄﾞをｻﾎﾟｰﾄしていません。"},
        {MCIERR_FILE_NOT_FOUND,
         "指定したﾌｧｲﾙが見つかりません。 ﾊﾟｽとﾌｧｲﾙ名が正しいか確認してください。"},
        {MCIERR_DEVICE_NOT_READY, "ﾃﾞﾊﾞｲｽの準備ができていません。"},
        {MCIERR_OUTOFRANGE, "指定したﾊﾟﾗﾒｰﾀの値が範囲外です。"},
        {MCIERR_DUPLICATE_ALIAS,
         "指定したｴｲﾘｱｽはすでに使われています。 ほかの使用されていない名前にしてください。"},
        {MCIERR_BAD_CONSTANT, "ﾊﾟﾗﾒｰﾀに指定した値が正しくありません。"},
        {MCIERR_MISSING_DEVICE_NAME, "ﾃﾞﾊﾞｲｽ名が指定されていません。"},
        {MCIERR_BAD_TIME_FORMAT, "指定した時間の形式は使えません。"},
        {MCIERR_NO_CLOSING_QUOTE, "ﾊﾟﾗﾒｰﾀの閉じる引用符がありません。"},
        {MCIERR_DUPLICATE_FLAGS, "同じﾊﾟﾗﾒｰﾀが 2 回指定されています。"},
        {MCIERR_INVALID_FILE, "指定したﾌｧｲﾙはこの MCI ﾃﾞﾊﾞｲｽで再生できません。 ﾌｧｲﾙが壊れているか、"
                              "形式が正しくない可能性があります。"},
        {MCIERR_EXTRA_CHARACTERS, "引用符で囲んだ文字列のすぐ後ろに文字は置けません。"},
        {MCIERR_WAVE_OUTPUTSUNSUITABLE, "音を出力できるﾃﾞﾊﾞｲｽがありません。 ｻｳﾝﾄﾞ ﾃﾞﾊﾞｲｽ"
                                        "またはｻｳﾝﾄﾞ ｻｰﾊﾞｰを確認してください。"},
        {MCIERR_SEQ_NOMIDIPRESENT, "MIDI を演奏できる出力ﾃﾞﾊﾞｲｽがありません。 ｻｳﾝﾄﾞ ﾃﾞﾊﾞｲｽ"
                                   "またはｻｳﾝﾄﾞ ｻｰﾊﾞｰを確認してください。"},
        {MCIERR_NO_WINDOW, "表示ｳｨﾝﾄﾞｳがありません。"},
        {MCIERR_CREATEWINDOW, "指定した親ｳｨﾝﾄﾞｳがないため、表示ｳｨﾝﾄﾞｳを作成できません。"},
    };
    const auto it = texts.find(code);
    // An unknown code gives an empty string instead of a general message, so callers can tell it
    // from a known one, whose text always has at least the prefix.
    if (it == texts.end())
        return {};
    // The number is padded with zeros to three digits, so 0 becomes "MMSYSTEM000 "; a longer
    // number is not cut. The table holds plain bytes, hence the decoding from UTF-8.
    return QStringLiteral("MMSYSTEM%1 ").arg(code, 3, 10, QLatin1Char('0')) +
           QString::fromUtf8(it->second);
}

} // namespace lmv::mci
