// The replay of a fuzz target without libFuzzer: every file named, or found below a folder named,
// on the command line goes once through the target, in sorted order. The test build links each
// target with this main, so CTest replays the corpora and findings with the libraries it already
// built; a campaign still needs the clang build (scripts/fuzz).
//
// An input that runs longer than KP7_REPLAY_TIMEOUT seconds (default 30) ends the run as a
// failure naming it. Leaks are checked once after the last input, while the process is whole:
// at exit, the leak checker would race with the threads that Qt's static objects end.

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include <sanitizer/lsan_interface.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

char CurrentInput[4096];

void OnAlarm(int)
{
    static const char text[] = "replay: timeout on ";
    [[maybe_unused]] ssize_t w = write(STDERR_FILENO, text, sizeof text - 1);
    w = write(STDERR_FILENO, CurrentInput, strnlen(CurrentInput, sizeof CurrentInput));
    w = write(STDERR_FILENO, "\n", 1);
    _exit(3);
}

void Collect(const std::filesystem::path& arg, std::vector<std::filesystem::path>& files)
{
    std::error_code ec;
    if (std::filesystem::is_directory(arg, ec)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(arg, ec))
            if (entry.is_regular_file(ec))
                files.push_back(entry.path());
    } else if (std::filesystem::is_regular_file(arg, ec)) {
        files.push_back(arg);
    }
    // A folder that does not exist (a target without findings) holds no input.
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i)
        Collect(argv[i], files);
    std::sort(files.begin(), files.end());

    unsigned timeout = 30;
    if (const char* value = std::getenv("KP7_REPLAY_TIMEOUT"))
        timeout = static_cast<unsigned>(std::max(1, std::atoi(value)));
    std::signal(SIGALRM, OnAlarm);

    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);

    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "replay: cannot read %s\n", file.c_str());
            return 2;
        }
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
        std::snprintf(CurrentInput, sizeof CurrentInput, "%s", file.c_str());
        alarm(timeout);
        // An empty input still gets a valid address, as under libFuzzer.
        static const uint8_t none = 0;
        LLVMFuzzerTestOneInput(bytes.empty() ? &none : reinterpret_cast<const uint8_t*>(bytes.data()),
                               bytes.size());
        alarm(0);
    }
    __lsan_do_leak_check(); // ends the process with an error when something leaked
    std::printf("replay: %zu inputs passed\n", files.size());
    return 0;
}
