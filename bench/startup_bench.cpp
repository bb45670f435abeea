// Times the program's start-up against a bare Qt 6 window with as many
// controls (transport-bare-window), on the X server in DISPLAY, which should
// have a window manager: from the process's start to its window mapped, and
// the memory it then holds (its peak resident set and its proportional set
// half a second after the window appeared). The two programs run in turns,
// in alternating order, after one run of each that warms the file cache.
// Prints the median of each figure and the program's ratios to the bare
// window's.
// Usage: transport-startup-bench [--runs N] <program> <bare window>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Figures {
    double ms;      // process start to window mapped
    long maxRssKb;  // VmHWM
    long pssKb;     // Pss, after the window has settled
};

[[noreturn]] void Fail(const std::string& message)
{
    std::fprintf(stderr, "transport-startup-bench: %s\n", message.c_str());
    std::exit(1);
}

// The first number on the line of /proc/<pid>/<file> that starts with `key`.
long ProcField(pid_t pid, const char* file, const std::string& key)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, key.size(), key) == 0) return std::atol(line.c_str() + key.size());
    Fail("no " + key + " in /proc/" + std::to_string(pid) + "/" + file);
}

// Told of every window mapped on the root, that is every top-level window
// or, under a window manager, its frame.
class RootWatch {
public:
    RootWatch() : connection_(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(connection_)) Fail("cannot open the display");
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    ~RootWatch() { xcb_disconnect(connection_); }

    // Handles events until a window other than an override-redirect one
    // (a menu, a tooltip) is mapped, or until `until`; true if one was.
    bool WaitForMap(Clock::time_point until)
    {
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
                if ((event->response_type & ~0x80) != XCB_MAP_NOTIFY) continue;
                if (!reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect) return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0) return false;
            pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&descriptor, 1, int(left));
            if (xcb_connection_has_error(connection_)) Fail("the display closed");
        }
    }

private:
    xcb_connection_t* const connection_;
};

Figures RunOnce(RootWatch& watch, const char* program)
{
    using namespace std::chrono_literals;
    watch.WaitForMap(Clock::now());  // drops what earlier runs left
    char* argv[] = {const_cast<char*>(program), nullptr};
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) Fail(std::string("cannot start ") + program);
    const bool mapped = watch.WaitForMap(start + 20s);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    Figures figures{ms, 0, 0};
    if (mapped) {
        watch.WaitForMap(Clock::now() + 500ms);
        figures.maxRssKb = ProcField(pid, "status", "VmHWM:");
        figures.pssKb = ProcField(pid, "smaps_rollup", "Pss:");
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    if (!mapped) Fail(std::string(program) + " showed no window within 20 s");
    watch.WaitForMap(Clock::now() + 200ms);  // lets the window manager drop the frame
    return figures;
}

template <typename Field>
double Median(const std::vector<Figures>& runs, Field field)
{
    std::vector<double> values;
    for (const Figures& run : runs) values.push_back(double(run.*field));
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[])
{
    int runs = 20;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--runs") == 0) {
        runs = std::atoi(argv[2]);
        first = 3;
    }
    if (argc - first != 2 || runs < 1) {
        std::fprintf(stderr, "usage: transport-startup-bench [--runs N] <program> <bare window>\n");
        return 2;
    }
    const char* program = argv[first];
    const char* bare = argv[first + 1];

    RootWatch watch;
    RunOnce(watch, program);
    RunOnce(watch, bare);
    std::vector<Figures> programRuns, bareRuns;
    for (int run = 0; run < runs; ++run) {
        const bool programFirst = run % 2 == 0;
        if (programFirst) programRuns.push_back(RunOnce(watch, program));
        bareRuns.push_back(RunOnce(watch, bare));
        if (!programFirst) programRuns.push_back(RunOnce(watch, program));
    }

    const double ms[] = {Median(programRuns, &Figures::ms), Median(bareRuns, &Figures::ms)};
    const double rss[] = {Median(programRuns, &Figures::maxRssKb), Median(bareRuns, &Figures::maxRssKb)};
    const double pss[] = {Median(programRuns, &Figures::pssKb), Median(bareRuns, &Figures::pssKb)};
    std::printf("runs: %d\n", runs);
    std::printf("program_ms: %.1f\nbare_ms: %.1f\ntime_ratio: %.2f\n", ms[0], ms[1], ms[0] / ms[1]);
    std::printf("program_max_rss_kb: %.0f\nbare_max_rss_kb: %.0f\nmax_rss_ratio: %.2f\n", rss[0], rss[1],
                rss[0] / rss[1]);
    std::printf("program_pss_kb: %.0f\nbare_pss_kb: %.0f\npss_ratio: %.2f\n", pss[0], pss[1], pss[0] / pss[1]);
    return 0;
}
