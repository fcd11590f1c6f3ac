#pragma once
// The number of the run-time error that a call throws; 0 when it throws none.

#include "common/rterror.h"

#include <functional>

namespace lmv::test {

inline int errorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const RtError& e) {
        return e.number;
    }
    return 0;
}

} // namespace lmv::test
