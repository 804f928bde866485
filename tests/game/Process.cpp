#include "game/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/base/Error.h"
#include "engine/files/Files.h"

namespace daytrip {

DriveProcess::DriveProcess(const std::string& store, int seed) {
    int in[2];
    int out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
        throw Error("no pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    std::vector<std::string> words{Files::executableFolder() + "/daytrip-drive", "--store", store,
                                   "--seed", std::to_string(seed)};
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    const int failure =
        posix_spawn(&_pid, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    if (failure != 0) {
        throw Error("cannot start " + words[0]);
    }
    _input = fdopen(in[1], "w");
    _output = fdopen(out[0], "r");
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
    for (int letter = 0; (letter = std::fgetc(_output)) != EOF && letter != '\n';) {
        answer += static_cast<char>(letter);
    }
    return Value::parse(answer);
}

}  // namespace daytrip
