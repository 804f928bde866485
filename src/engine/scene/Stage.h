#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/action/Scheduler.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"

namespace daytrip {

class Files;
class ParticleEffects;
class Pictures;

/// Everything that nodes share: their memory, the clock, the scheduler and the random sources.
/// One stage exists at a time.
class Stage {
public:
    using ErrorSink = std::function<void(std::exception_ptr)>;

    explicit Stage(Files& files, std::uint64_t seed = 1);
    ~Stage();
    static Stage& current();

    /// Advances the game by one fixed step: actions, per-frame callbacks, freeing removed nodes.
    void step();
    /// Frees the nodes that were removed or never attached. No node's code may be running.
    void collect();

    /// The screen's space; scenes are its children.
    Node& root() { return *_root; }
    Files& files() { return _files; }
    Pictures& pictures() { return *_pictures; }
    ParticleEffects& particleEffects() { return *_particleEffects; }
    Scheduler& scheduler() { return _scheduler; }
    Random& random() { return _random; }
    /// For what is only seen, so that the game plays the same whatever is drawn.
    Random& cosmeticRandom() { return _cosmeticRandom; }
    std::uint64_t frame() const { return _frame; }
    /// Seconds of game time.
    double time() const { return static_cast<double>(_frame) * kStepSeconds; }
    std::size_t nodeCount() const { return _nodes.size() - _freed; }

    /// Without a sink, errors in callbacks leave `step` as exceptions.
    void setErrorSink(ErrorSink sink) { _errorSink = std::move(sink); }
    /// Runs a callback; an error goes to the sink and makes the answer false.
    template <class Callback>
    bool guarded(Callback&& callback) {
        try {
            callback();
            return true;
        } catch (...) {
            if (!_errorSink) {
                throw;
            }
            _errorSink(std::current_exception());
            return false;
        }
    }

private:
    friend class Node;
    friend void adoptNode(std::unique_ptr<Node> node);

    std::uint64_t nextNumber() { return ++_lastNumber; }
    void adopt(std::unique_ptr<Node> node);
    void noteRemoval(std::size_t slot) { _removed.push_back(slot); }
    /// Closes the gaps that freed nodes left in `_nodes`.
    void compact();

    Files& _files;
    std::unique_ptr<Pictures> _pictures;
    std::unique_ptr<ParticleEffects> _particleEffects;
    Random _random;
    Random _cosmeticRandom;
    ErrorSink _errorSink;
    Scheduler _scheduler;
    /// Empty where a node has been freed.
    std::vector<std::unique_ptr<Node>> _nodes;
    std::size_t _settledNodes = 0;  ///< How many of `_nodes` are known to have a parent.
    std::size_t _freed = 0;         ///< The empty places in `_nodes`.
    /// Where the nodes removed since the last `collect` are in `_nodes`.
    std::vector<std::size_t> _removed;
    std::unique_ptr<Node> _root;
    std::uint64_t _frame = 0;
    std::uint64_t _lastNumber = 0;
};

}  // namespace daytrip
