// Clicks where a program under the X display asks, through the display server's own input path
// (XTest), and times the window the click opened as a person sees it: from the click until the
// last drawing on the screen inside the new window's frame (XDamage on the root window, on a
// connection of its own, so the program measured does nothing for the measure).
//   clickwatch [--shot FILE.ppm] [--timeline] <program> [arguments]
// The program prints "click <window> <x> <y>" (a point in one of its X windows) once ready, and
// ends when its standard input closes. Prints "screen_ms=.. map_ms=.. frame=WxH+X+Y"; --shot
// keeps the screen as it is at the end, --timeline lists each drawing in the frame.
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {

// The frame is drawn once nothing was drawn in it for this long: far longer than the gaps
// between the paints of one opening (a few milliseconds), shorter than a text box's caret blink
// (half a second), which would never fall quiet.
constexpr double kQuietMs = 300;
// A window not mapped and quiet by then is a failure; so is a screen not quiet before the click.
constexpr double kTimeoutMs = 10000;
// The program's start, up to its request for the click.
constexpr double kReadyTimeoutMs = 60000;

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Box {
    int x = 0, y = 0, width = 0, height = 0;

    long area() const { return long(width) * height; }
    // The pixels of `r` inside the box.
    long overlap(const xcb_rectangle_t& r) const
    {
        const int across = std::min(x + width, r.x + r.width) - std::max(x, int(r.x));
        const int down = std::min(y + height, r.y + r.height) - std::max(y, int(r.y));
        return across > 0 && down > 0 ? long(across) * down : 0;
    }
};

using Event = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;

// The display: the root's children and where they are, kept from their notifications, so the
// frame of a new window is known without a round trip while the clock runs.
class Screen {
public:
    bool open()
    {
        x_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(x_))
            return false;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x_)).data;
        root_ = screen->root;
        size_ = {0, 0, screen->width_in_pixels, screen->height_in_pixels};
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x_, &xcb_damage_id);
        const xcb_query_extension_reply_t* test = xcb_get_extension_data(x_, &xcb_test_id);
        if (!damage || !damage->present || !test || !test->present)
            return false;
        damageNotify_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(x_, xcb_damage_query_version(x_, 1, 1), nullptr));
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(x_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_damage_create(x_, xcb_generate_id(x_), root_, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        learnTops();
        return true;
    }
    ~Screen()
    {
        if (x_)
            xcb_disconnect(x_);
    }

    xcb_window_t root() const { return root_; }
    // The new window's frame: the first child of the root mapped after `since`, that is not an
    // override-redirect one (the window manager's frame, or without one the window itself).
    xcb_window_t mappedFrame() const { return mapped_; }
    Box where(xcb_window_t window) const
    {
        const auto at = tops_.find(window);
        return at == tops_.end() ? Box{} : at->second;
    }

    // The next event by `deadline` (ms), taken into the root's children; none at the deadline.
    Event next(double deadline)
    {
        pollfd fd{xcb_get_file_descriptor(x_), POLLIN, 0};
        for (;;) {
            if (xcb_generic_event_t* event = xcb_poll_for_event(x_)) {
                track(event);
                return Event(event, &std::free);
            }
            const double left = deadline - nowMs();
            if (left <= 0 || xcb_connection_has_error(x_))
                return Event(nullptr, &std::free);
            poll(&fd, 1, static_cast<int>(left) + 1);
        }
    }
    // The rectangle an event says was drawn on, when it is a drawing.
    const xcb_rectangle_t* drawnBy(const Event& event) const
    {
        if ((event->response_type & 0x7f) != damageNotify_)
            return nullptr;
        return &reinterpret_cast<const xcb_damage_notify_event_t*>(event.get())->area;
    }

    // Waits until nothing is drawn anywhere for the quiet spell; false at the time-out.
    bool untilQuiet()
    {
        const double end = nowMs() + kTimeoutMs;
        double quietAt = nowMs() + kQuietMs;
        while (nowMs() < end) {
            const Event event = next(std::min(end, quietAt));
            if (!event)
                return nowMs() >= quietAt;
            if (drawnBy(event))
                quietAt = nowMs() + kQuietMs;
        }
        return false;
    }

    // `x`, `y` of `window` on the screen.
    bool onScreen(xcb_window_t window, int& x, int& y)
    {
        auto* reply = xcb_translate_coordinates_reply(x_, xcb_translate_coordinates(x_, window, root_, x, y), nullptr);
        if (!reply)
            return false;
        x = reply->dst_x;
        y = reply->dst_y;
        std::free(reply);
        return true;
    }

    void pointTo(int x, int y)
    {
        xcb_test_fake_input(x_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, x, y, 0);
        xcb_flush(x_);
    }
    // Press and release of the first button where the pointer is; from now, the next map is
    // the new window's.
    void click()
    {
        mapped_ = XCB_NONE;
        watchingMaps_ = true;
        xcb_test_fake_input(x_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(x_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(x_);
    }

    // The whole screen as a binary PPM (24-bit pixels, 32 bits each).
    bool save(const char* path)
    {
        auto* image = xcb_get_image_reply(
            x_, xcb_get_image(x_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, 0, 0, size_.width, size_.height, ~0u), nullptr);
        const bool whole = image && xcb_get_image_data_length(image) == size_.width * size_.height * 4;
        FILE* file = whole ? std::fopen(path, "wb") : nullptr;
        if (file) {
            std::fprintf(file, "P6\n%d %d\n255\n", size_.width, size_.height);
            const uint8_t* pixel = xcb_get_image_data(image);
            for (int i = 0; i < size_.width * size_.height; ++i, pixel += 4) {
                const uint8_t rgb[] = {pixel[2], pixel[1], pixel[0]};
                std::fwrite(rgb, 1, sizeof rgb, file);
            }
            std::fclose(file);
        }
        std::free(image);
        return file != nullptr;
    }

private:
    void learnTops()
    {
        auto* tree = xcb_query_tree_reply(x_, xcb_query_tree(x_, root_), nullptr);
        if (!tree)
            return;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            if (auto* g = xcb_get_geometry_reply(x_, xcb_get_geometry(x_, children[i]), nullptr)) {
                place(children[i], g->x, g->y, g->width, g->height, g->border_width);
                std::free(g);
            }
        }
        std::free(tree);
    }
    void place(xcb_window_t window, int x, int y, int width, int height, int border)
    {
        tops_[window] = {x, y, width + 2 * border, height + 2 * border};
    }
    void track(const xcb_generic_event_t* event)
    {
        switch (event->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
            const auto* e = reinterpret_cast<const xcb_create_notify_event_t*>(event);
            if (e->parent == root_)
                place(e->window, e->x, e->y, e->width, e->height, e->border_width);
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto* e = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
            if (e->event == root_)
                place(e->window, e->x, e->y, e->width, e->height, e->border_width);
            break;
        }
        case XCB_DESTROY_NOTIFY:
            tops_.erase(reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window);
            break;
        case XCB_MAP_NOTIFY: {
            const auto* e = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            if (watchingMaps_ && e->event == root_ && !e->override_redirect) {
                mapped_ = e->window;
                watchingMaps_ = false;
            }
            break;
        }
        }
    }

    xcb_connection_t* x_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    Box size_;
    uint8_t damageNotify_ = 0;
    std::map<xcb_window_t, Box> tops_;
    bool watchingMaps_ = false;
    xcb_window_t mapped_ = XCB_NONE;
};

// The program measured, its standard input and output on pipes of ours.
struct Program {
    pid_t pid = -1;
    int input = -1;
    int output = -1;

    bool start(char* argv[])
    {
        int in[2], out[2];
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0)
            return false;
        pid = fork();
        if (pid == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            execvp(argv[0], argv);
            std::perror("clickwatch: exec");
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        input = in[1];
        output = out[0];
        return pid > 0;
    }

    // The next line it prints, or "" at its end or the deadline.
    std::string line(double deadline)
    {
        std::string text;
        pollfd fd{output, POLLIN, 0};
        char c = 0;
        while (poll(&fd, 1, std::max(0, static_cast<int>(deadline - nowMs()))) > 0 && read(output, &c, 1) == 1) {
            if (c == '\n')
                return text;
            text += c;
        }
        return {};
    }

    // Its input closed, it ends; killed when it has not after a few seconds.
    void end()
    {
        close(input);
        for (int waited = 0; waited < 50; ++waited) {
            if (waitpid(pid, nullptr, WNOHANG) == pid)
                return;
            usleep(100000);
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
};

struct Drawn {
    double mapMs = -1;
    double lastMs = -1;
    Box frame;
    long pixels = 0; // drawn inside the frame since the map, counted as often as drawn
};

// From the click: the new window's map, and its frame's last drawing before the quiet spell.
// The spell starts once drawings inside the frame have covered half of it, so the window
// manager's border drawn first does not end the clock before the window's own paint.
Drawn timeFromClick(Screen& screen, bool timeline)
{
    Drawn drawn;
    const double clicked = nowMs();
    screen.click();
    const double deadline = clicked + kTimeoutMs;
    double quietAt = deadline;
    while (const Event event = screen.next(std::min(deadline, quietAt))) {
        const xcb_window_t frame = screen.mappedFrame();
        if (frame == XCB_NONE)
            continue;
        const double at = nowMs() - clicked;
        if (drawn.mapMs < 0) // the map itself
            drawn.mapMs = at;
        const xcb_rectangle_t* area = screen.drawnBy(event);
        if (!area)
            continue;
        drawn.frame = screen.where(frame);
        const long inside = drawn.frame.overlap(*area);
        if (inside == 0)
            continue;
        drawn.pixels += inside;
        drawn.lastMs = at;
        if (2 * drawn.pixels >= drawn.frame.area())
            quietAt = nowMs() + kQuietMs;
        if (timeline)
            std::fprintf(stderr, "  %8.2f ms  %dx%d+%d+%d\n", at, area->width, area->height, area->x, area->y);
    }
    if (2 * drawn.pixels < drawn.frame.area())
        drawn.lastMs = -1;
    return drawn;
}

int fail(const char* why)
{
    std::fprintf(stderr, "clickwatch: %s\n", why);
    return 1;
}

struct Options {
    const char* shot = nullptr;
    bool timeline = false;
};

// Waits for the program's request, clicks there once the screen is quiet, and prints the times.
int clickAndTime(Screen& screen, Program& program, const Options& options)
{
    unsigned long window = 0;
    int x = 0, y = 0;
    const std::string asked = program.line(nowMs() + kReadyTimeoutMs);
    if (std::sscanf(asked.c_str(), "click %lu %d %d", &window, &x, &y) != 3)
        return fail("the program asked for no click");
    if (!screen.untilQuiet())
        return fail("the screen was never quiet before the click");
    if (!screen.onScreen(window, x, y))
        return fail("the window to click is gone");
    screen.pointTo(x, y);
    screen.untilQuiet(); // what the pointer lights up
    const Drawn drawn = timeFromClick(screen, options.timeline);
    if (options.shot && !screen.save(options.shot))
        std::fprintf(stderr, "clickwatch: the screen could not be saved to %s\n", options.shot);
    if (drawn.lastMs < 0)
        return fail(drawn.mapMs < 0 ? "the click mapped no window" : "the new window was never drawn");
    std::printf("screen_ms=%.2f map_ms=%.2f frame=%dx%d+%d+%d\n", drawn.lastMs, drawn.mapMs, drawn.frame.width,
                drawn.frame.height, drawn.frame.x, drawn.frame.y);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    Options options;
    int first = 1;
    for (; first < argc && argv[first][0] == '-'; ++first) {
        if (!std::strcmp(argv[first], "--shot") && first + 1 < argc)
            options.shot = argv[++first];
        else if (!std::strcmp(argv[first], "--timeline"))
            options.timeline = true;
        else
            break;
    }
    if (first >= argc)
        return fail("usage: clickwatch [--shot FILE.ppm] [--timeline] <program> [arguments]");
    Screen screen;
    if (!screen.open())
        return fail("no X display with the DAMAGE and XTEST extensions");
    Program program;
    if (!program.start(argv + first))
        return fail("the program did not start");
    const int status = clickAndTime(screen, program, options);
    program.end();
    return status;
}
