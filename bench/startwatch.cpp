// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

// Starts a program on the X display and watches it from outside: the time from
// process start until its first top-level window is mapped and until that window
// is first drawn, then, with the program stopped at that moment, the processor time
// all its threads used so far, its peak resident memory and the size of the window.
// Prints "<mapped ms> <drawn ms> <processor ms> <peak KiB> <width> <height> <waiting ms>"
// (the last: how long the main thread was ready to run but had no processor) and ends
// the program.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int TimeoutMs = 20000;
// Under a tool such as callgrind, which runs the program many times slower.
constexpr int ToolTimeoutMs = 300000;

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

long peakResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// Time the main thread was ready to run but waited for a processor (a busy machine).
double mainThreadWaitingMs(pid_t pid)
{
    std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
    double running = 0;
    double waiting = 0;
    return schedstat >> running >> waiting ? waiting / 1e6 : -1;
}

int fail(const char *what, pid_t child)
{
    std::fprintf(stderr, "startwatch: %s\n", what);
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // With --terminate the program ends on SIGTERM at its first drawing, so that a tool
    // it runs under (callgrind) still writes its account; only the times are printed.
    const bool terminate = argc > 1 && std::strcmp(argv[1], "--terminate") == 0;
    if (terminate) {
        --argc;
        ++argv;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s [--terminate] program [arguments...]\n", argv[0]);
        return 2;
    }
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection))
        return fail("cannot open the X display", 0);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;

    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present)
        return fail("the X server has no DAMAGE extension", 0);
    std::free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1),
                                             nullptr));

    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    // A round trip, so the server watches the root before the program starts.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    const double start = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    if (child < 0)
        return fail("cannot start the program", 0);

    xcb_window_t shown = XCB_NONE;
    double mappedAt = 0;
    pollfd watched{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        xcb_generic_event_t *event = xcb_poll_for_event(connection);
        if (!event) {
            if (xcb_connection_has_error(connection))
                return fail("lost the X display", child);
            if (waitpid(child, nullptr, WNOHANG) == child)
                return fail("the program ended before its window was drawn", 0);
            if (nowMs() - start > (terminate ? ToolTimeoutMs : TimeoutMs))
                return fail("no window drawn in time", child);
            poll(&watched, 1, 50);
            continue;
        }
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            // Watched from its creation on, so no drawing can slip past.
            auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
            if (created->parent == root && !created->override_redirect) {
                xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(connection);
            }
        } else if (type == XCB_MAP_NOTIFY && shown == XCB_NONE) {
            auto *mapped = reinterpret_cast<xcb_map_notify_event_t *>(event);
            if (mapped->event == root && !mapped->override_redirect) {
                shown = mapped->window;
                mappedAt = nowMs();
            }
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY && shown != XCB_NONE) {
            auto *drawn = reinterpret_cast<xcb_damage_notify_event_t *>(event);
            if (drawn->drawable != shown)
                continue;
            const double drawnAt = nowMs();
            if (terminate) {
                kill(child, SIGTERM);
                waitpid(child, nullptr, 0);
                std::printf("%.2f %.2f\n", mappedAt - start, drawnAt - start);
                return 0;
            }
            kill(child, SIGSTOP);
            const long peak = peakResidentKiB(child);
            const double waiting = mainThreadWaitingMs(child);
            xcb_get_geometry_reply_t *geometry =
                xcb_get_geometry_reply(connection, xcb_get_geometry(connection, shown), nullptr);
            // Stopped since the drawing, so its account at the end is the one at that moment,
            // threads that already ended included.
            kill(child, SIGKILL);
            rusage used{};
            wait4(child, nullptr, 0, &used);
            const double processor = (used.ru_utime.tv_sec + used.ru_stime.tv_sec) * 1e3 +
                                     (used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1e3;
            if (!geometry)
                return fail("the window went away", 0);
            std::printf("%.2f %.2f %.2f %ld %d %d %.2f\n", mappedAt - start, drawnAt - start,
                        processor, peak, geometry->width, geometry->height, waiting);
            std::free(geometry);
            xcb_disconnect(connection);
            return peak > 0 ? 0 : 1;
        }
    }
}
