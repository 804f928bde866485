#pragma once

#include "host/world/StaticNode.h"

namespace daytrip {

/// A bin: a loose item dropped over it jumps in, shrinking, and is gone.
class S_baseDustbin : public StaticNode {
public:
    explicit S_baseDustbin(const Params& params);

    /// Takes what `canSwallow` allows when its foot is within the bin's width. A book is shut
    /// first, even one that is then refused.
    bool staticJudgeNode(Movable& node) override;
    /// Throws a node in; a bin with another throw overrides this to call `swallow`.
    virtual void drop(Movable& node);
    /// The burst over the bin's mouth.
    virtual void createParticle();

    bool _dropping = false;

protected:
    /// The way into the bin, in its own space.
    struct Throw {
        Point mouth;
        double height = 80;
        double seconds = 0.3;
        double endScale = 0.3;  ///< A factor of the node's `_size`.
        double z = 1000;
        SoundId sound{26102061};
    };

    /// Whether the node may go into any bin: a loose item, not marked `_ignoreDustbin`, with no
    /// role in or on it.
    static bool mayBeBinned(const Movable& node);
    /// Whether it fits this one: half its width is less than the bin's.
    virtual bool canSwallow(const Movable& node) const;
    void swallow(Movable& node, const Throw& way);
    /// Runs as the node vanishes: `createParticle` and `feedback`.
    virtual void onSwallowed();
};

}  // namespace daytrip
