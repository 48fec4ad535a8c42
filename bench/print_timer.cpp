// wexcli print timer: the whole command, process start to exit, on the report of a full
// configuration (500 transmitters, 8 pages). Times the wexcli built beside it and, when given,
// another build (an earlier version, say) in alternate runs of one session, and prints the median
// of each and their ratio.
//
//   print_timer [RUNS [OTHER_WEXCLI]]     (default 21 runs of each)
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "files/Wexfile.h"
#include "tests/support/FullReportImage.h"

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds from the start of `program print input --pdf output` to its exit; negative when it fails.
double TimedPrint(const std::string& program, const std::string& input, const std::string& output) {
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(program.c_str(), program.c_str(), "print", input.c_str(), "--pdf", output.c_str(), nullptr);
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 21;
    std::vector<std::string> programs{WEXCLI_PATH};
    if (argc > 2) programs.emplace_back(argv[2]);
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("print_timer-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string input = (dir / "full.wex").string(), output = (dir / "full.pdf").string();
    {
        wex::ProgramSettings settings;
        wex::Configuration config;
        wex::ConfigFiles files(config, settings);
        config.image = wex::test::FullReportImage();
        if (!files.SaveConfigFileAs(input).Ok()) return 1;
    }
    std::vector<std::vector<double>> times(programs.size());
    for (int run = 0; run < runs; ++run)
        for (std::size_t p = 0; p < programs.size(); ++p) {
            const double ms = TimedPrint(programs[p], input, output);
            if (ms < 0) {
                std::fprintf(stderr, "print_timer: %s print failed\n", programs[p].c_str());
                return 1;
            }
            times[p].push_back(ms);
        }
    std::filesystem::remove_all(dir);
    for (std::size_t p = 0; p < programs.size(); ++p)
        std::printf("%-60s median %8.2f ms of %d runs\n", programs[p].c_str(), Median(times[p]), runs);
    if (programs.size() == 2) std::printf("ratio (this / other): %.3f\n", Median(times[0]) / Median(times[1]));
    return 0;
}
