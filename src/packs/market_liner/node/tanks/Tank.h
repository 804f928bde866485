#pragma once

#include <map>

#include "engine/audio/SoundHandle.h"
#include "engine/scene/Particles.h"
#include "host/item/Partners.h"
#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// Water behind glass. Most fish float in it, drifting and blowing bubbles, and those of the school
/// kind follow the child's finger in formation.
class Tank : public StaticNode, public FishSchoolWater {
public:
    /// The school's leader is kept inside `fingerArea`, in the tank's space.
    Tank(const Params& params, Rect fingerArea);

    void loadOther() override;
    void initData() override;
    void nodeTouchBegan(Movable& node) override;

    void playerMoveAction() override;
    void limitFingerPoint(double x, double y) override;
    void playerMoveStop() override;
    /// Ends the swimming and leaves trails and sound as they are.
    void stopPlayerMoveAction();

protected:
    /// Despite its name: true for a fish that floats.
    static bool isSinkFish(const Movable& node);
    static bool isFishSchool(const Movable& node);
    /// Whether a held node drifts and blows bubbles.
    virtual bool isAfloat(const Movable& node) const = 0;
    virtual void onDriftEnded(Movable& /*node*/) {}
    /// Gives a school fish the last place; anything else is left alone.
    void addToFishSchool(Movable& node);
    /// Does nothing for a node that has bubbles already.
    void loadFishTankFallBubble(Movable& node, Point pos, double size);
    void removeFishTankFallBubble(Movable& node);
    /// Lets a node sink by these steps, in place of a fall that is still running.
    void startFall(Movable& node, Steps steps);
    void stopFallDowAct(Movable& node);

private:
    /// What the water adds to a node.
    struct Swimmer {
        Ref<Node> _leader;  ///< Empty for a fish that has no place in the school.
        Point _offset;
        ActionHandle _moveAct;
        ActionHandle _fallAct;
        Ref<Particles> _bubbles;
        Ref<Particles> _tuoweiParticle;
    };

    void loadFishSchool();
    /// Gives every school fish the leader and the offset of its place.
    void updateFishInfo();
    void leaveEvnet(Movable& node);
    void nodeFloating();
    void nodeFloatingAct(Movable& node);
    void stopFloatingAct(Movable& node);
    void playVariableMove2();
    void loadTrail(Movable& fish);
    void stopTrail(Movable& fish);

    Rect _fingerArea;
    Ref<Sprite> _fingerPoint;
    std::vector<Ref<Movable>> _fishSchool;
    std::map<std::uint64_t, Swimmer> _swimmers;  ///< By node id.
    ActionHandle _playerMoveAct;
    SoundHandle _schoolFishSound;
};

}  // namespace daytrip::liner
