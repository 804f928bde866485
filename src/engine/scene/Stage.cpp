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
    _nodes.push_back(std::move(node));
}

void Stage::collect() {
    for (; _settledNodes < _nodes.size(); ++_settledNodes) {
        if (Node& node = *_nodes[_settledNodes]; !node.getParent()) {
            node.remove();
        }
    }
    _scheduler.collect();
    if (std::exchange(_hasRemovals, false)) {
        std::erase_if(_nodes, [](const auto& node) { return !node->isAlive(); });
        _settledNodes = _nodes.size();
    }
}

}  // namespace daytrip
