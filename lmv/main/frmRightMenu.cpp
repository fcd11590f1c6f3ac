/*
 * Fills a picture chooser with one button for each row of the action table, plus Cancel, and hands
 * back the code of the pressed button.
 */
#include "lmv/main/frmRightMenu.h"

#include "lmv/core/actiontable.h"
#include "lmv/widgets/drawnicons.h"

namespace lmv {

namespace {
// In twips: the second column starts 15 before the first ends at 855, and ends at 840 + 1335 =
// 2175, the window's width.
constexpr int kColumnLeft[2] = {0, 840};
constexpr int kColumnWidth[2] = {855, 1335};
} // namespace

frmRightMenu::frmRightMenu() : PictureChooser(QStringLiteral("frmRightMenu"), 2175, 2910, 16) {
    const ChooserPlace c = kActionCancelPlace;
    cmdCancel = addCancel(kColumnLeft[c.column], kColumnWidth[c.column], c.row);
    for (const ActionRow& a : ActionTable())
        cmdResult[static_cast<size_t>(a.action)] = addChoice(
            QStringLiteral("cmdResult"), a.action, a.caption.toString(), ActionIcon(a.action),
            kColumnLeft[a.place.column], kColumnWidth[a.place.column], a.place.row);
}

qint16 frmRightMenu::Choose() {
    frmRightMenu menu;
    menu.exec();
    return menu.result();
}

} // namespace lmv
