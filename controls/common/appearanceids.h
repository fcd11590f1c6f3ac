#pragma once
// The appearance-property block that every control builds in, as rows of the control's
// member list (see platform/olex/membertable.h): BackColor, ForeColor, Enabled, Font,
// BackStyle, BorderStyle and Refresh, in their interface order, persisted under their own
// names. The control's list passes its own dispatch identifiers.

#include "platform/olex/membertable.h"

// Button face and button text, the system colours of a new control.
#define LMV_DEFAULT_BACK_COLOR 0x8000000F
#define LMV_DEFAULT_FORE_COLOR 0x80000012

#define LMV_GET_LET (::lmv::olex::Get | ::lmv::olex::Let)
#define LMV_GET_SET (::lmv::olex::Get | ::lmv::olex::Set)

#define LMV_APPEARANCE_MEMBERS(M, P, backColor, foreColor, enabled, font, backStyle, borderStyle,  \
                               refresh)                                                            \
    P(BackColor, backColor, LMV_GET_LET, quint32, Color, nullptr, "BackColor",                     \
      ::lmv::olex::def::number(LMV_DEFAULT_BACK_COLOR), nullptr, false)                            \
    P(ForeColor, foreColor, LMV_GET_LET, quint32, Color, nullptr, "ForeColor",                     \
      ::lmv::olex::def::number(LMV_DEFAULT_FORE_COLOR), nullptr, false)                            \
    P(Enabled, enabled, LMV_GET_LET, bool, Boolean, nullptr, "Enabled",                            \
      ::lmv::olex::def::boolean(true), nullptr, false)                                             \
    P(Font, font, LMV_GET_SET, QFont, Font, nullptr, "Font", ::lmv::olex::def::ambientFont,        \
      nullptr, false)                                                                              \
    P(BackStyle, backStyle, LMV_GET_LET, qint16, Integer, nullptr, "BackStyle",                    \
      ::lmv::olex::def::number(1), nullptr, false)                                                 \
    P(BorderStyle, borderStyle, LMV_GET_LET, qint16, Integer, nullptr, "BorderStyle",              \
      ::lmv::olex::def::number(0), nullptr, false)                                                 \
    M(Refresh, refresh, Empty, nullptr)

// The arguments of every mouse event.
#define LMV_MOUSE_PARAMS                                                                           \
    LMV_PARAM(Button, Integer) LMV_PARAM(Shift, Integer) LMV_PARAM(x, Single) LMV_PARAM(y, Single)
