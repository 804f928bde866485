/*
 * Points standard error, for the whole process, at /dev/null and later back at a saved duplicate;
 * without a duplicate it stays untouched.
 */
#include "engine/audio/QuietConsole.h"

#include <fcntl.h>
#include <unistd.h>

namespace daytrip {

QuietConsole::QuietConsole() : _console(::dup(STDERR_FILENO)) {
    const int nowhere = _console < 0 ? -1 : ::open("/dev/null", O_WRONLY);
    if (nowhere >= 0) {
        ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
}

QuietConsole::~QuietConsole() {
    if (_console >= 0) {
        ::dup2(_console, STDERR_FILENO);
        ::close(_console);
    }
}

}  // namespace daytrip
