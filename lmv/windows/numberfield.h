#pragma once
// The rule of the number boxes of the settings windows: after each change, a text that is
// not a number is replaced by the stored setting, and a number outside the box's range by
// the nearer limit.

#include <QString>
#include <optional>

namespace lmv {

// The text that replaces the box's text, or nothing when the text stands.
std::optional<QString> NumberFieldFix(const QString& text, int stored, int min, int max);

} // namespace lmv
