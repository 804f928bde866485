#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace daytrip {

/// `daytrip-drive` as a real process, which is killed outright when this object goes.
class DriveProcess {
public:
    DriveProcess(const std::string& store, int seed);
    ~DriveProcess();
    DriveProcess(const DriveProcess&) = delete;
    DriveProcess& operator=(const DriveProcess&) = delete;

    /// Sends a command without waiting for it to end.
    void tell(const std::string& line);
    Value ask(const std::string& line);

private:
    pid_t _pid = -1;
    std::FILE* _input = nullptr;
    std::FILE* _output = nullptr;
};

}  // namespace daytrip
