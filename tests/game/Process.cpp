#include "game/Process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/base/Error.h"
#include "engine/files/Files.h"
#include "support/AddressSanitizer.h"

namespace daytrip {
namespace {

#ifdef DAYTRIP_ADDRESS_SANITIZER
/// The sanitizer reserves more address space than any limit would allow, and has limits of its
/// own, on each allocation and on the memory held in all, for the life of the process.
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
constexpr std::string_view kSanitizerOptions = "ASAN_OPTIONS=";

/// The environment of this process, with the sanitizer told of the ceiling.
std::vector<std::string> environmentWith(std::size_t ceiling) {
    std::vector<std::string> lines;
    std::string options;
    for (char** line = environ; *line; ++line) {
        if (std::string_view(*line).starts_with(kSanitizerOptions)) {
            options = *line + kSanitizerOptions.size();
        } else {
            lines.emplace_back(*line);
        }
    }
    if (kSanitized && ceiling > 0) {
        options += fmt::format(":max_allocation_size_mb={0}:hard_rss_limit_mb={0}", ceiling >> 20);
    }
    if (!options.empty()) {
        lines.push_back(fmt::format("{}{}", kSanitizerOptions, options));
    }
    return lines;
}

std::vector<char*> pointersTo(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) {
        pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

/// A line of /proc/PID/status, such as "VmHWM:", without its name.
std::string statusOf(pid_t process, std::string_view name) {
    std::ifstream file(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(name)) {
            return line.substr(name.size());
        }
    }
    throw Error(fmt::format("no {} for process {}", name, process));
}

}  // namespace

DriveProcess::DriveProcess(const std::string& store, int seed, std::size_t ceiling,
                           const std::string& log) {
    const int logFile =
        log.empty() ? -1 : ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (!log.empty() && logFile < 0) {
        throw Error("cannot write " + log);
    }
    int in[2];
    int out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
        throw Error("no pipe");
    }
    std::vector<std::string> words{Files::executableFolder() + "/daytrip-drive", "--store", store,
                                   "--seed", std::to_string(seed)};
    std::vector<std::string> environment = environmentWith(ceiling);
    const std::vector<char*> arguments = pointersTo(words);
    const std::vector<char*> variables = pointersTo(environment);
    // The ceiling holds from the start, as the save is read before the first command.
    const bool limited = !kSanitized && ceiling > 0;
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = std::min<rlim_t>(ceiling, limit.rlim_max);
    // A process that has failed is told nothing more, rather than ending this one.
    std::signal(SIGPIPE, SIG_IGN);
    _pid = fork();
    if (_pid == 0) {
        // Only calls that are safe between a fork and an exec.
        if (dup2(in[0], STDIN_FILENO) >= 0 && dup2(out[1], STDOUT_FILENO) >= 0 &&
            (logFile < 0 || dup2(logFile, STDERR_FILENO) >= 0) &&
            (!limited || setrlimit(RLIMIT_AS, &limit) == 0)) {
            execve(arguments[0], arguments.data(), variables.data());
        }
        _exit(EXIT_FAILURE);
    }
    close(in[0]);
    close(out[1]);
    if (logFile >= 0) {
        close(logFile);
    }
    if (_pid < 0) {
        throw Error("cannot start " + words[0]);
    }
    _input = fdopen(in[1], "w");
    _output = fdopen(out[0], "r");
}

void DriveProcess::liftCeiling() {
    if (!kSanitized) {
        setAddressSpace(RLIM_INFINITY);
    }
}

void DriveProcess::setAddressSpace(rlim_t bytes) {
    rlimit limit{};
    if (prlimit(_pid, RLIMIT_AS, nullptr, &limit) != 0) {
        throw Error("cannot limit the memory of the game");
    }
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    if (prlimit(_pid, RLIMIT_AS, &limit, nullptr) != 0) {
        throw Error("cannot limit the memory of the game");
    }
}

DriveProcess::~DriveProcess() {
    kill(_pid, SIGKILL);
    waitpid(_pid, nullptr, 0);
    std::fclose(_input);
    std::fclose(_output);
}

void DriveProcess::tell(const std::string& line) {
    std::fprintf(_input, "%s\n", line.c_str());
    std::fflush(_input);
}

Value DriveProcess::ask(const std::string& line) {
    tell(line);
    std::string answer;
    int letter = 0;
    while ((letter = std::fgetc(_output)) != EOF && letter != '\n') {
        answer += static_cast<char>(letter);
    }
    if (letter == EOF) {
        throw Error(fmt::format("the game ended before it answered {}", line));
    }
    return Value::parse(answer);
}

std::size_t DriveProcess::peakMemory() const {
    return std::stoull(statusOf(_pid, "VmHWM:")) << 10;
}

double DriveProcess::processorSeconds() const {
    std::ifstream file(fmt::format("/proc/{}/stat", _pid));
    const std::string line{std::istreambuf_iterator<char>(file), {}};
    // After the name come the state and ten other fields, then the user and the system time.
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    std::string skipped;
    for (int field = 0; field < 11; ++field) {
        fields >> skipped;
    }
    double user = 0;
    double system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace daytrip
