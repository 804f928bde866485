#pragma once

namespace daytrip {

/// Mutes the console while it lives: sound drivers fill it with complaints as they are tried.
class QuietConsole {
public:
    QuietConsole();
    ~QuietConsole();
    QuietConsole(const QuietConsole&) = delete;
    QuietConsole& operator=(const QuietConsole&) = delete;

private:
    int _console;
};

}  // namespace daytrip
