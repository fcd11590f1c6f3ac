#pragma once
// Runs a test's body under another locale of the C library (numbers, dates, texts), as a
// program started in that language would, and restores the previous locale afterwards.

#include <QByteArray>
#include <clocale>

namespace lmv::test {

class LocaleScope {
public:
    explicit LocaleScope(const char* name) : old_(std::setlocale(LC_ALL, nullptr)) {
        ok_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~LocaleScope() { std::setlocale(LC_ALL, old_.constData()); }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

    // False when the locale is not installed.
    bool active() const { return ok_; }

private:
    QByteArray old_;
    bool ok_ = false;
};

// A locale that writes numbers with a decimal comma (installed by scripts/install-deps.sh).
inline constexpr const char* kCommaLocale = "de_DE.UTF-8";

} // namespace lmv::test
