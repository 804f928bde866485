#pragma once

#include <map>
#include <vector>

#include "host/shell/Pack.h"

namespace daytrip {

/// Knows the packs, and loads each the first time it is needed.
class PackLoader {
public:
    explicit PackLoader(std::vector<const Pack*> packs) : _packs(std::move(packs)) {}

    const std::vector<const Pack*>& all() const { return _packs; }
    /// By its place or its module; throws when there is none.
    const Pack& find(std::string_view name) const;
    /// Runs the pack's `game_init` unless it has run.
    void load(const Pack& pack);
    kv::GameBase& game(std::string_view module) const;
    /// Empty unless a pack is being loaded.
    std::string_view loadingModule() const { return _loading; }

private:
    std::vector<const Pack*> _packs;
    std::map<std::string_view, std::unique_ptr<kv::GameBase>> _games;
    std::string_view _loading;
};

}  // namespace daytrip
