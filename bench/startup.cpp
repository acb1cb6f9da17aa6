// Start-up to first paint and peak memory of Mavu against an empty Qt window of the
// same size: each program is started many times, alternately, and the medians compared.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Run {
    double ms;  // from the start of the process to its first paint
    long rssKb; // peak resident memory
};

Run runOnce(const std::string& program) {
    int out[2];
    if (pipe(out) != 0)
        return {0, 0};
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    char buffer[64];
    const ssize_t n = read(out[0], buffer, sizeof buffer); // "painted"
    const auto painted = std::chrono::steady_clock::now();
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (n <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "%s did not paint\n", program.c_str());
    return {std::chrono::duration<double, std::milli>(painted - start).count(), usage.ru_maxrss};
}

template <class T> T median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_startup MAVU_FIRSTPAINT EMPTYWINDOW [RUNS]\n");
        return 2;
    }
    const int runs = argc > 3 ? std::stoi(argv[3]) : 15;
    runOnce(argv[1]); // warm the caches for both
    runOnce(argv[2]);
    std::vector<double> mavuMs, emptyMs;
    std::vector<long> mavuKb, emptyKb;
    for (int i = 0; i < runs; ++i) {
        const Run m = runOnce(argv[1]);
        const Run e = runOnce(argv[2]);
        mavuMs.push_back(m.ms);
        mavuKb.push_back(m.rssKb);
        emptyMs.push_back(e.ms);
        emptyKb.push_back(e.rssKb);
    }
    const double tm = median(mavuMs), te = median(emptyMs);
    const long km = median(mavuKb), ke = median(emptyKb);
    std::printf("start-up to first paint: Mavu %.1f ms, empty window %.1f ms, ratio %.2f "
                "(target at most 1.5)\n",
                tm, te, tm / te);
    std::printf("peak memory:             Mavu %ld KiB, empty window %ld KiB, ratio %.2f "
                "(target at most 1.5)\n",
                km, ke, double(km) / double(ke));
    return 0;
}
