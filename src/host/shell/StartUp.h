#pragma once

#include <functional>
#include <string>
#include <vector>

namespace daytrip {

class Host;

/// One of the things that start-up loads, in order.
struct StartUpModule {
    std::string name;
    std::function<void(Host&)> load;
};

/// "config", the engine's two modules, "kvframework.init", "game", and the call that starts it.
std::vector<StartUpModule> gameModules();

/// Prepares the file search, loads the archives, installs the error handler and runs the modules
/// under it. Throws an Error when an archive is missing or damaged; answers false when a module
/// has failed, which ends start-up there.
bool startUp(Host& host, const std::vector<StartUpModule>& modules = gameModules());

}  // namespace daytrip
