/*
 * Keeps the action rows and the type choices in constant tables and hands them out as spans that
 * stay valid for the whole run. ActionOf turns a chooser result into its row, and TypeFits tests
 * that row's need against a file-type code. Nothing here changes state.
 */
#include "lmv/core/actiontable.h"

#include "common/filetype.h"

#include <array>

namespace lmv {

namespace {

// ActionOf indexes by position, so a row must stand at the index equal to its action code; a row
// out of place would answer for another action.
constexpr std::array<ActionRow, 11> kActions{{
    {ActionCopy, u"コピー", {0, 0}, TypeNeed::Any, u"", false},
    {ActionMove, u"移動", {0, 1}, TypeNeed::Any, u"", true},
    {ActionDelete, u"削除", {0, 2}, TypeNeed::Any, u"", true},
    {ActionRename, u"リネーム", {0, 3}, TypeNeed::Any, u"", true},
    {ActionWallpaper,
     u"壁紙変更",
     {1, 0},
     TypeNeed::Image,
     u"画像ファイル以外は壁紙に指定できません",
     false},
    {ActionClipboard,
     u"クリップボード",
     {1, 1},
     TypeNeed::Image,
     u"画像ファイル以外はクリップボードにコピーできません",
     false},
    {ActionFullSize, u"フルサイズ", {1, 2}, TypeNeed::Any, u"", false},
    {ActionExec, u"外部コマンド", {1, 3}, TypeNeed::Any, u"", false},
    {ActionStack, u"スタックへ追加", {1, 4}, TypeNeed::Any, u"", false},
    {ActionPlay, u"再生", {0, 4}, TypeNeed::Playable, u"このファイルは再生できない形式です", false},
    {ActionCheck, u"チェック", {0, 5}, TypeNeed::Any, u"", false},
}};

constexpr std::array<TypeChoice, 9> kTypes{{
    {ft::Image, {0, 0}},
    {ft::Icon, {0, 1}},
    {ft::RichText, {0, 2}},
    {ft::Text, {0, 3}},
    {ft::Midi, {0, 4}},
    {ft::Wave, {1, 0}},
    {ft::Video, {1, 1}},
    {ft::Html, {1, 2}},
    {ft::Cursor, {1, 3}},
}};

} // namespace

std::span<const ActionRow> ActionTable() {
    return kActions;
}

// The bound is the table's size: 10 gives the ActionCheck row, while 11 or 99 (ActionCancel) gives
// nothing.
std::optional<ActionRow> ActionOf(int result) {
    if (result < 0 || result >= static_cast<int>(kActions.size()))
        return std::nullopt;
    return kActions[static_cast<size_t>(result)];
}

bool TypeFits(TypeNeed need, int code) {
    switch (need) {
    case TypeNeed::Image:
        return isImageType(code);
    case TypeNeed::Playable:
        return isPlayableType(code);
    case TypeNeed::Any:
        break;
    }
    return true;
}

std::span<const TypeChoice> TypeChoices() {
    return kTypes;
}

} // namespace lmv
