/*
 * Steps a 1-based position through a list, wrapping at both ends within qint16's range.
 */
#include "lmv/windows/fulldispindex.h"

#include <algorithm>
#include <limits>

namespace lmv {

qint16 FullDispIndex = 0;

int FullDispAddressable(int count) {
    return std::clamp(count, 0, int(std::numeric_limits<qint16>::max()));
}

qint16 FullDispIndexBefore(qint16 index, int count) {
    const int last = FullDispAddressable(count);
    if (index > 1 && index <= last)
        return qint16(index - 1);
    return qint16(last);
}

qint16 FullDispIndexNext(qint16 index, int count) {
    // A negative index restarts at 1, and so does an empty list, where FullDispIndexBefore gives
    // 0.
    return index < FullDispAddressable(count) && index >= 0 ? qint16(index + 1) : qint16(1);
}

} // namespace lmv
