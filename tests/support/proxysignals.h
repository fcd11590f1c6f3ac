#pragma once
// Checks that a control proxy's signals are exactly the control's events: one signal per
// event row, with the row's name and parameter names, and nothing else.

#include "platform/olex/membertable.h"

#include <QMetaObject>

namespace lmv::test {

void expectSignalsMatchEvents(const QMetaObject& proxy, olex::MemberRows events);

} // namespace lmv::test
