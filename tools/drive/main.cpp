/*
 * Builds the game driver from the command line, then answers each line of standard input with one
 * dumped result until the input ends.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/Commands.h"
#include "drive/Driver.h"
#include "engine/base/Error.h"

int main(int argc, char** argv) try {
    daytrip::Driver::Options options;
    std::vector<int> screen{1280, 720};
    CLI::App app("Plays Daytrip without a window, by commands from standard input.");
    app.add_option("--store", options.store, "The save folder")->required();
    app.add_option("--seed", options.seed, "Of all chance in the game");
    // Splits 1024x768 into two numbers, each checked against the range; without the option the
    // vector keeps its defaults, so both indexes below exist.
    app.add_option("--screen", screen, "The window's size, as WxH")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(64, 8192));
    app.add_flag("--low-device", options.lowDevice, "Leave out decoration, as on a weak device");
    CLI11_PARSE(app, argc, argv);
    options.screen = {screen[0], screen[1]};

    daytrip::Driver driver(options);
    for (std::string line; std::getline(std::cin, line);) {
        // The flush of endl lets a program on the other end of a pipe read this answer before it
        // sends the next command.
        std::cout << daytrip::runCommand(driver, line).dump() << std::endl;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    daytrip::logLine(error.what());
    return EXIT_FAILURE;
}
