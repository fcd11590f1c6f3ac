// Times a program's start from outside, as a user waits for it: the clock starts just before
// the program is started and stops at the moment the X server maps a top-level window of the
// given title and of the normal type while no other top-level window is mapped (a splash
// window gone). Needs a display without a window manager, so that top-level windows are
// children of the root window and their mapping reaches us. Prints "<ms> <resident kB> <peak resident kB>" of the
// program at that moment, then kills it.
//
//   mapwatch TITLE PROGRAM [ARGUMENTS...]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <poll.h>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs() {
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

std::string titleOf(Display* d, Window w) {
    const Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    for (const auto& [name, type] :
         {std::pair{netName, utf8}, std::pair{Atom(XA_WM_NAME), Atom(AnyPropertyType)}}) {
        Atom actual = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(d, w, name, 0, 1024, False, type, &actual, &format, &count, &after,
                               &data) == Success &&
            data) {
            std::string text(reinterpret_cast<char*>(data), count);
            XFree(data);
            if (!text.empty())
                return text;
        }
    }
    return {};
}

// A normal top-level window (not a dialog, such as a splash window of the same title).
bool isNormalWindow(Display* d, Window w) {
    const Atom typeAtom = XInternAtom(d, "_NET_WM_WINDOW_TYPE", False);
    const Atom normal = XInternAtom(d, "_NET_WM_WINDOW_TYPE_NORMAL", False);
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, w, typeAtom, 0, 16, False, XA_ATOM, &actual, &format, &count, &after,
                           &data) != Success ||
        !data)
        return true; // no type given: a normal window
    const Atom first = count > 0 ? reinterpret_cast<Atom*>(data)[0] : normal;
    XFree(data);
    return first == normal;
}

// "VmRSS" and "VmHWM" of a process, in kilobytes.
std::pair<long, long> residentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    long rss = -1, hwm = -1;
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            rss = std::stol(line.substr(6));
        else if (line.rfind("VmHWM:", 0) == 0)
            hwm = std::stol(line.substr(6));
    }
    return {rss, hwm};
}

int ignoreErrors(Display*, XErrorEvent*) {
    return 0; // a window that went away before we asked its title
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: mapwatch TITLE PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const std::string title = argv[1];
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "mapwatch: no display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);

    const double t0 = nowMs();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ConnectionNumber(d));
        ::execvp(argv[2], argv + 2);
        std::perror("mapwatch: exec");
        ::_exit(127);
    }
    std::set<Window> mapped;
    Window target = 0;
    double ms = -1;
    pollfd pfd{ConnectionNumber(d), POLLIN, 0};
    while (ms < 0) {
        if (!XPending(d)) {
            if (::poll(&pfd, 1, 200) == 0) {
                int status = 0;
                if (::waitpid(pid, &status, WNOHANG) == pid) {
                    std::fprintf(stderr, "mapwatch: %s ended before its window was mapped\n",
                                 argv[2]);
                    return 1;
                }
                if (nowMs() - t0 > 60000) {
                    std::fprintf(stderr, "mapwatch: no window \"%s\" after 60 s\n", argv[1]);
                    ::kill(pid, SIGKILL);
                    ::waitpid(pid, nullptr, 0);
                    return 1;
                }
            }
            continue;
        }
        XEvent e;
        XNextEvent(d, &e);
        const double t = nowMs();
        if (e.type == MapNotify && e.xmap.event == root) {
            mapped.insert(e.xmap.window);
            if (!target && titleOf(d, e.xmap.window) == title && isNormalWindow(d, e.xmap.window))
                target = e.xmap.window;
        } else if (e.type == UnmapNotify && e.xunmap.event == root) {
            mapped.erase(e.xunmap.window);
        } else if (e.type == DestroyNotify && e.xdestroywindow.event == root) {
            mapped.erase(e.xdestroywindow.window);
        } else {
            continue;
        }
        if (target && mapped.size() == 1 && *mapped.begin() == target)
            ms = t - t0;
    }
    const auto [rss, hwm] = residentKb(pid);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    std::printf("%.2f %ld %ld\n", ms, rss, hwm);
    XCloseDisplay(d);
    return 0;
}
