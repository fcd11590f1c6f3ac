#pragma once
// The font configuration read on a thread of its own while the toolkit connects to the
// display: reading it (its XML files and caches) takes longer than anything else before the
// first text is measured, and nothing of the toolkit needs it earlier.

#include <thread>

namespace lmv::ui {

class FontConfigAhead {
public:
    FontConfigAhead();
    ~FontConfigAhead();
    FontConfigAhead(const FontConfigAhead&) = delete;
    FontConfigAhead& operator=(const FontConfigAhead&) = delete;

    // Returns once the configuration is read; call it before the first text is measured or
    // drawn, so that the toolkit does not read it a second time beside this thread.
    void wait();

private:
    std::thread reader_;
};

} // namespace lmv::ui
