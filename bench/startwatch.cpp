// Starts a program under the X display and reports how long it took to map its first window,
// and how much memory it held then and a while after start (Rss and Pss of
// /proc/<pid>/smaps_rollup, in KiB); the program is then ended.
//   startwatch <seconds> <program> [arguments]
//   prints "map_ms=.. rss_map_kib=.. pss_map_kib=.. rss_late_kib=.. pss_late_kib=.."
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Memory {
    long rss = -1;
    long pss = -1;
};

Memory memoryOf(pid_t pid)
{
    Memory memory;
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string key;
    long kib = 0;
    std::string unit;
    while (rollup >> key) {
        if (key == "Rss:" && rollup >> kib >> unit)
            memory.rss = kib;
        else if (key == "Pss:" && rollup >> kib >> unit)
            memory.pss = kib;
    }
    return memory;
}

// Waits for the first window mapped on the screen; false after `timeoutMs`.
bool untilFirstMap(xcb_connection_t* connection, double deadline)
{
    pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const bool mapped = (event->response_type & ~0x80) == XCB_MAP_NOTIFY;
            std::free(event);
            if (mapped)
                return true;
        }
        const double left = deadline - nowMs();
        if (left <= 0 || xcb_connection_has_error(connection))
            return false;
        poll(&fd, 1, static_cast<int>(left) + 1);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: startwatch <seconds> <program> [arguments]\n");
        return 2;
    }
    const double lateMs = std::atof(argv[1]) * 1000;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "startwatch: no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    const double start = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        std::perror("startwatch: exec");
        _exit(127);
    }
    if (!untilFirstMap(connection, start + 30000)) {
        std::fprintf(stderr, "startwatch: no window was mapped\n");
        kill(pid, SIGKILL);
        return 1;
    }
    const double mapped = nowMs() - start;
    const Memory atMap = memoryOf(pid);
    const double wait = start + lateMs - nowMs();
    if (wait > 0)
        usleep(static_cast<useconds_t>(wait * 1000));
    const Memory late = memoryOf(pid);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    xcb_disconnect(connection);
    std::printf("map_ms=%.2f rss_map_kib=%ld pss_map_kib=%ld rss_late_kib=%ld pss_late_kib=%ld\n", mapped, atMap.rss,
                atMap.pss, late.rss, late.pss);
    return 0;
}
