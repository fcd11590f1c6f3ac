/*
 * Looks a style number up in a table of cursor shapes indexed by that number, after the default
 * and custom styles have been answered apart.
 */
#include "platform/imaging/pointer.h"

#include "common/rterror.h"

#include <array>

namespace lmv::imaging {

std::optional<QCursor> pointerCursor(int style, const std::optional<QCursor>& custom) {
    static constexpr std::array<Qt::CursorShape, 16> kShapes{
        Qt::ArrowCursor,     Qt::ArrowCursor,   Qt::CrossCursor,     Qt::IBeamCursor,
        Qt::ArrowCursor,     Qt::SizeAllCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor,
        Qt::SizeFDiagCursor, Qt::SizeHorCursor, Qt::UpArrowCursor,   Qt::WaitCursor,
        Qt::ForbiddenCursor, Qt::BusyCursor,    Qt::WhatsThisCursor, Qt::SizeAllCursor};
    if (style == kDefaultPointer)
        return std::nullopt;
    if (style == kCustomPointer)
        return custom;
    // The custom number lies past the sixteen entries, so it must be handled before this check;
    // the check in turn keeps a negative number from becoming a huge index.
    if (style < 0 || style >= int(kShapes.size()))
        throw RtError(err::InvalidProperty);
    return QCursor(kShapes[size_t(style)]);
}

} // namespace lmv::imaging
