/*
 * Fills a picture chooser with a button for each offered file type, its caption and icon looked up
 * by the type's code, and returns the chosen code.
 */
#include "lmv/main/frmSelType.h"

#include "common/filetype.h"
#include "lmv/core/actiontable.h"
#include "lmv/core/filelistformat.h"
#include "lmv/widgets/drawnicons.h"

namespace lmv {

namespace {
constexpr int kColumnLeft[2] = {0, 1200};
// Both columns share this width; the second ends at 1200 + 1215 = 2415, the window's width.
constexpr int kColumnWidth = 1215;
} // namespace

frmSelType::frmSelType() : PictureChooser(QStringLiteral("frmSelType"), 2415, 2415, 13) {
    cmdCancel = addCancel(kColumnLeft[kTypeCancelPlace.column], kColumnWidth, kTypeCancelPlace.row);
    const auto icons = ListIcons();
    // The code is the index into the 11 slots, so it must lie in 0 to 10.
    for (const TypeChoice& t : TypeChoices())
        cmdSeltype[static_cast<size_t>(t.code)] =
            addChoice(QStringLiteral("cmdSeltype"), t.code, FileTypeName(t.code),
                      icons[static_cast<size_t>(flist::ListIconIndex(t.code))],
                      kColumnLeft[t.place.column], kColumnWidth, t.place.row);
}

qint16 frmSelType::Choose() {
    frmSelType chooser;
    chooser.exec();
    return chooser.result();
}

} // namespace lmv
