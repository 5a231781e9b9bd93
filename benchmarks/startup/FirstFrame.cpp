// Starts a program on the X server of $DISPLAY and measures its start-up: the
// time from the start until the first drawing lands in one of its mapped
// windows (DAMAGE extension), the CPU time it has used by then, and its peak
// resident memory a little later. The server should be a private one: every
// top-level window created on it while this runs counts as the program's.
//
//   korvalis_first_frame [--settle-ms N] [--timeout-ms N] program [arguments]
//
// Prints one line: "frame_ms=… map_ms=… cpu_ms=… hwm_kib=…".
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <set>
#include <string>

namespace {

double nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// CPU time of all the process's threads, from the scheduler's own accounting (ns).
double cpuMs(pid_t pid) {
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    DIR* tasks = opendir(dir.c_str());
    if (!tasks) return -1;
    double total = 0;
    while (dirent* entry = readdir(tasks)) {
        if (entry->d_name[0] == '.') continue;
        FILE* f = std::fopen((dir + "/" + entry->d_name + "/schedstat").c_str(), "r");
        if (!f) continue;
        unsigned long long ns = 0;
        if (std::fscanf(f, "%llu", &ns) == 1) total += ns / 1e6;
        std::fclose(f);
    }
    closedir(tasks);
    return total;
}

long statusKib(pid_t pid, const char* field) {
    FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
    if (!f) return -1;
    char line[256];
    long value = -1;
    const size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, field, n) == 0 && line[n] == ':') value = std::atol(line + n + 1);
    std::fclose(f);
    return value;
}

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "korvalis_first_frame: %s\n", what);
    std::exit(1);
}

} // namespace

int main(int argc, char** argv) {
    int settleMs = 500;
    int timeoutMs = 20000;
    int first = 1;
    for (; first < argc && argv[first][0] == '-'; ++first) {
        if (std::strcmp(argv[first], "--settle-ms") == 0 && first + 1 < argc)
            settleMs = std::atoi(argv[++first]);
        else if (std::strcmp(argv[first], "--timeout-ms") == 0 && first + 1 < argc)
            timeoutMs = std::atoi(argv[++first]);
        else if (std::strcmp(argv[first], "--") == 0) {
            ++first;
            break;
        } else
            fail("usage: korvalis_first_frame [--settle-ms N] [--timeout-ms N] program [arguments]");
    }
    if (first >= argc) fail("no program given");

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) fail("cannot connect to the X server");
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damage || !damage->present) fail("the X server has no DAMAGE extension");
    free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // the mask is in place

    const double start = nowMs();
    const pid_t pid = fork();
    if (pid < 0) fail("fork failed");
    if (pid == 0) {
        execvp(argv[first], argv + first);
        std::perror(argv[first]);
        _exit(127);
    }

    // A window's damage object is made as soon as the window is created; the
    // program draws only after its map has been answered by an Expose.
    std::set<xcb_window_t> mapped;
    double mapMs = -1, frameMs = -1, cpu = -1;
    pollfd pfd{xcb_get_file_descriptor(c), POLLIN, 0};
    while (frameMs < 0) {
        if (nowMs() - start > timeoutMs) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            fail("no frame before the timeout");
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) fail("the program ended before showing a window");
        xcb_generic_event_t* event = xcb_poll_for_event(c);
        if (!event) {
            if (xcb_connection_has_error(c)) fail("lost the X server");
            poll(&pfd, 1, 10);
            continue;
        }
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* e = reinterpret_cast<xcb_create_notify_event_t*>(event);
            xcb_damage_create(c, xcb_generate_id(c), e->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(c);
        } else if (type == XCB_MAP_NOTIFY) {
            const auto* e = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (mapped.empty()) mapMs = nowMs() - start;
            mapped.insert(e->window);
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            const auto* e = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            if (mapped.count(e->drawable)) {
                frameMs = nowMs() - start;
                cpu = cpuMs(pid);
            }
        }
        free(event);
    }

    // Work the program does just after its first frame still counts.
    usleep(settleMs * 1000);
    const long hwm = statusKib(pid, "VmHWM");
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(c);
    std::printf("frame_ms=%.1f map_ms=%.1f cpu_ms=%.1f hwm_kib=%ld\n", frameMs, mapMs, cpu, hwm);
    return 0;
}
