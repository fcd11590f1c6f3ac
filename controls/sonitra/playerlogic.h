#pragma once
// The player's routines that need no window: time texts, reply fields and numbers, the
// speed table and the volume scale.

#include <QString>
#include <optional>

namespace lmv::sonitra {

// Minutes and seconds of a time in milliseconds: "0:00", "1:05", "60:00".
QString MsecTimeFormat(double ms);

// The n-th (1-based) field of a text split at a one-character delimiter; empty when the
// text has fewer fields.
QString StrFieldGet(const QString& text, qint16 n, QChar delimiter);

// The leading number of an MCI reply (up to its first NUL), rounded half to even;
// 0 for an empty or non-numeric reply.
qint64 ReplyNumber(const QString& reply);

// The MCI speed of a position of the speed slider (-5..5), nothing for any other value.
std::optional<int> SpeedOf(int sliderValue);

// The MCI volume (0..1000) of the volume slider's value over its maximum, rounded half to
// even.
int VolumeOf(int value, int maximum);

} // namespace lmv::sonitra
