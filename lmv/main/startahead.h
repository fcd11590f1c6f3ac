#pragma once
// The work the program's entry begins before its application object exists, on threads of
// its own while the toolkit connects to the display: the font configuration is read and the
// splash logo decoded. It uses plain C and C++ libraries only. The toolkit takes the first
// thread that touches it (an object, a file object, a resource) as its main thread; were that
// one of these threads, the application object would not be on it, and every window of the
// program would stay black.

#include "platform/ui/fontconfigahead.h"

namespace lmv {

class StartAhead {
public:
    StartAhead();

    // Returns once the font configuration is read: call it before the first text is
    // measured or drawn.
    void fontsRead() { fonts_.wait(); }
    // Returns once the whole of the work has finished (the logo then waits for the splash
    // window to take it).
    void finished();

private:
    ui::FontConfigAhead fonts_;
};

} // namespace lmv
