#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace daytrip {

/// `daytrip-drive` as a real process, which is killed outright when this object goes.
class DriveProcess {
public:
    /// With a `ceiling`, in bytes, the process fails rather than hold more memory, so that a test
    /// of a greedy game cannot starve the machine. With a `log`, the lines that the game logs go
    /// to that file.
    DriveProcess(const std::string& store, int seed, std::size_t ceiling = 0,
                 const std::string& log = {});
    ~DriveProcess();
    DriveProcess(const DriveProcess&) = delete;
    DriveProcess& operator=(const DriveProcess&) = delete;

    /// Sends a command without waiting for it to end.
    void tell(const std::string& line);
    Value ask(const std::string& line);

    /// Lets the process take what drawing needs: its renderer reserves much address space.
    void liftCeiling();
    /// The most memory that the process has held at once, in bytes.
    std::size_t peakMemory() const;
    /// The processor time that it has taken so far.
    double processorSeconds() const;

private:
    void setAddressSpace(rlim_t bytes);

    pid_t _pid = -1;
    std::FILE* _input = nullptr;
    std::FILE* _output = nullptr;
};

}  // namespace daytrip
