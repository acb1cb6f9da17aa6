// Start-up as a user meets it: Mavu's own binary against an empty Qt window of the
// same size, both started as they are, with the frame probe preloaded to end them
// after their first complete frame (see frameprobe.cpp). One warm-up start of each,
// then alternated starts half a second apart, since a start right after another pays
// for the other's teardown; medians, the spread and the ratio of the medians.
//
// usage: bench_startup [--runs N] [--title TEXT] PROBE MAVU EMPTY
// Each program's output goes to a log next to the probe; it is shown when a start fails.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr auto kGap = std::chrono::milliseconds(500); // between two starts
constexpr int kTimeoutMs = 60000;                     // for one start on a busy machine

struct Report {
    double frameMs = 0;
    double cpuMs = 0; // of all the program's threads up to the frame
    double hwmKb = 0;
    double rssKb = 0;
    double frames = 0;
    double paints = 0;
    double later = 0; // paint events of the window in the second after the frame
};

struct Program {
    std::string name;
    std::string path;
    std::string log;
    std::vector<Report> reports;
    int failures = 0;
};

long long monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

void showLog(const std::string& log) {
    std::ifstream in(log);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    const std::size_t from = lines.size() > 20 ? lines.size() - 20 : 0;
    for (std::size_t i = from; i < lines.size(); ++i)
        std::fprintf(stderr, "  | %s\n", lines[i].c_str());
}

std::optional<Report> startOnce(const Program& program, const std::string& probe) {
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return std::nullopt;
    const pid_t pid = fork();
    if (pid == 0) {
        const int log = open(program.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const int devNull = open("/dev/null", O_RDONLY | O_CLOEXEC);
        dup2(devNull, STDIN_FILENO);
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        if (report[1] == 3)
            fcntl(3, F_SETFD, 0);
        else
            dup2(report[1], 3);
        setenv("LD_PRELOAD", probe.c_str(), 1);
        setenv("FRAMEPROBE_FD", "3", 1);
        setenv("FRAMEPROBE_EXEC_NS", std::to_string(monotonicNs()).c_str(), 1);
        execl(program.path.c_str(), program.path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(report[1]);
    std::string line;
    const long long deadline = monotonicNs() + kTimeoutMs * 1000000LL;
    while (line.find('\n') == std::string::npos) {
        const long long left = (deadline - monotonicNs()) / 1000000LL;
        pollfd p{report[0], POLLIN, 0};
        if (left <= 0 || poll(&p, 1, int(left)) <= 0)
            break;
        char buffer[256];
        const ssize_t n = read(report[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        line.append(buffer, std::size_t(n));
    }
    close(report[0]);
    if (line.find('\n') == std::string::npos)
        kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);

    Report r;
    if (std::sscanf(line.c_str(),
                    "frame_ms=%lf cpu_ms=%lf hwm_kb=%lf rss_kb=%lf frames=%lf paints=%lf later=%lf",
                    &r.frameMs, &r.cpuMs, &r.hwmKb, &r.rssKb, &r.frames, &r.paints,
                    &r.later) != 7) {
        std::fprintf(stderr, "%s gave no report (%s); its output:\n", program.name.c_str(),
                     WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "ended");
        showLog(program.log);
        return std::nullopt;
    }
    return r;
}

void run(Program& program, const std::string& probe, bool keep) {
    const auto report = startOnce(program, probe);
    if (keep && report)
        program.reports.push_back(*report);
    if (!report)
        ++program.failures;
    std::this_thread::sleep_for(kGap);
}

struct Spread {
    double median, min, max;
};

Spread spread(const std::vector<Report>& reports, double Report::*field) {
    std::vector<double> v;
    for (const Report& r : reports)
        v.push_back(r.*field);
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {median, v.front(), v.back()};
}

// A row of the table: the medians with their spread, and where given the ratio of the
// medians with its target.
void row(const char* label, const Program& a, const Program& b, double Report::*field, double scale,
         int decimals, const char* ratioNote) {
    const Spread x = spread(a.reports, field);
    const Spread y = spread(b.reports, field);
    char left[64], right[64], ratio[16] = "";
    std::snprintf(left, sizeof left, "%.*f (%.*f-%.*f)", decimals, x.median / scale, decimals,
                  x.min / scale, decimals, x.max / scale);
    std::snprintf(right, sizeof right, "%.*f (%.*f-%.*f)", decimals, y.median / scale, decimals,
                  y.min / scale, decimals, y.max / scale);
    if (ratioNote && y.median > 0)
        std::snprintf(ratio, sizeof ratio, "%5.2f", x.median / y.median);
    char text[256];
    std::snprintf(text, sizeof text, "  %-36s %-24s %-24s %s%s", label, left, right, ratio,
                  ratioNote && *ratio ? ratioNote : "");
    std::string line = text;
    line.erase(line.find_last_not_of(' ') + 1);
    std::puts(line.c_str());
}

} // namespace

int main(int argc, char* argv[]) {
    int runs = 15;
    std::string title = "start-up";
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (arg == "--title" && i + 1 < argc)
            title = argv[++i];
        else
            paths.push_back(arg);
    }
    if (paths.size() != 3 || runs < 1) {
        std::fprintf(stderr, "usage: bench_startup [--runs N] [--title TEXT] PROBE MAVU EMPTY\n");
        return 2;
    }
    char probe[PATH_MAX];
    if (!realpath(paths[0].c_str(), probe)) {
        std::fprintf(stderr, "bench_startup: no probe at %s\n", paths[0].c_str());
        return 2;
    }
    const std::string logs = std::string(probe).substr(0, std::string(probe).rfind('/') + 1);
    Program mavu{"Mavu", paths[1], logs + "startup-mavu.log", {}, 0};
    Program empty{"empty window", paths[2], logs + "startup-empty.log", {}, 0};

    run(mavu, probe, false); // warm-up: the files in the page cache, the fonts' caches
    run(empty, probe, false);
    for (int i = 0; i < runs; ++i) {
        run(mavu, probe, true);
        run(empty, probe, true);
    }
    if (mavu.reports.empty() || empty.reports.empty()) {
        std::fprintf(stderr, "bench_startup: no start of %s gave a report\n",
                     mavu.reports.empty() ? "Mavu" : "the empty window");
        return 1;
    }

    std::printf("%s: %d alternated starts of each, %.1f s apart, after one warm-up start\n",
                title.c_str(), runs, std::chrono::duration<double>(kGap).count());
    std::printf("  %-36s %-24s %-24s %s\n", "median (min-max)", "Mavu", "empty window",
                "ratio of the medians");
    const double kibPerMb = 1e6 / 1024.0; // the kernel counts in KiB
    const char* target = "  (target at most 1.5)";
    row("first complete frame, ms", mavu, empty, &Report::frameMs, 1, 1, target);
    // Less at the mercy of a busy machine than the time on the clock.
    row("processor time to the frame, ms", mavu, empty, &Report::cpuMs, 1, 1, "");
    row("peak memory at the frame, MB", mavu, empty, &Report::hwmKb, kibPerMb, 1, target);
    row("resident memory 1 s later, MB", mavu, empty, &Report::rssKb, kibPerMb, 1, "");
    row("repaints of the window to the frame", mavu, empty, &Report::frames, 1, 0, nullptr);
    row("widget paint events in them", mavu, empty, &Report::paints, 1, 0, nullptr);
    row("paint events in the second after", mavu, empty, &Report::later, 1, 0, nullptr);
    for (const Program* p : {&mavu, &empty})
        if (p->failures)
            std::printf("  %s: %d of %d starts gave no report\n", p->name.c_str(), p->failures,
                        runs + 1);
    return mavu.failures || empty.failures ? 1 : 0;
}
