/*
 * Owns the nodes in numbered slots and frees the removed ones at the end of each step, after the
 * scheduler has run. A removal only notes its slot; `collect` later empties it, and `compact`
 * renumbers the rest once more than half are empty. A slot number is therefore good only until the
 * next `collect`.
 */
#include "engine/scene/Stage.h"

#include "engine/base/Error.h"
#include "engine/render/Pictures.h"
#include "engine/scene/ParticleEffect.h"

namespace daytrip {
namespace {
Stage* currentStage = nullptr;
}

Stage::Stage(Files& files, std::uint64_t seed)
    : _files(files),
      _pictures(std::make_unique<Pictures>(files)),
      _particleEffects(std::make_unique<ParticleEffects>(files)),
      _random(seed),
      _cosmeticRandom(~seed) {
    if (currentStage) {
        throw Error("only one stage can exist at a time");
    }
    currentStage = this;
    _root = std::make_unique<Node>();
}

Stage::~Stage() {
    // The root's tree is freed while this is still the current stage, since code run by a removal
    // may ask for it.
    _root->remove();
    collect();
    _root.reset();
    currentStage = nullptr;
}

Stage& Stage::current() {
    if (!currentStage) {
        throw Error("there is no stage");
    }
    return *currentStage;
}

void Stage::step() {
    ++_frame;
    _scheduler.step(*this);
    collect();
}

void Stage::adopt(std::unique_ptr<Node> node) {
    node->_slot = static_cast<std::uint32_t>(_nodes.size());
    _nodes.push_back(std::move(node));
}

void Stage::collect() {
    for (; _settledNodes < _nodes.size(); ++_settledNodes) {
        if (Node* node = _nodes[_settledNodes].get(); node && !node->getParent()) {
            node->remove();
        }
    }
    _scheduler.collect();
    // Each is freed where it is, so that a step costs what it removed, not all that there is. A
    // node that is freed may remove others.
    for (std::size_t i = 0; i < _removed.size(); ++i) {
        // The same slot may be noted twice; the second time it is already empty and is passed
        // over.
        const std::size_t slot = _removed[i];
        if (slot < _nodes.size() && _nodes[slot] && !_nodes[slot]->isAlive()) {
            _nodes[slot].reset();
            ++_freed;
        }
    }
    _removed.clear();
    if (_freed > _nodes.size() / 2) {
        compact();
    }
}

void Stage::compact() {
    std::size_t kept = 0;
    std::size_t settled = 0;
    for (std::size_t slot = 0; slot < _nodes.size(); ++slot) {
        if (slot == _settledNodes) {
            // The settled count shrinks by the gaps before it: with slots A, empty, B and a count
            // of 2, B moves to slot 1 and the count becomes 1.
            settled = kept;
        }
        if (_nodes[slot]) {
            _nodes[slot]->_slot = static_cast<std::uint32_t>(kept);
            _nodes[kept++] = std::move(_nodes[slot]);
        }
    }
    _settledNodes = _settledNodes >= _nodes.size() ? kept : settled;
    _nodes.resize(kept);
    _freed = 0;
}

}  // namespace daytrip
