#pragma once

#include <array>
#include <memory>

#include "engine/audio/SoundHandle.h"
#include "host/role/Pose.h"
#include "host/role/RolePart.h"
#include "host/world/Movable.h"

namespace daytrip {

class Puppet;
class Wearable;
struct Character;

/// A character: a jointed figure that breathes and blinks, dangles when lifted, takes things in its
/// hands and puts on what can be worn. `params` name its cast member under "cast".
///
/// Its category is "baby", "child", "adult", or for the animals "zx", "zxFather" or "zxMother".
/// Its `_status` is its posture, and is saved. Lifting it ends every pose, after its holder's
/// `roleTouchBegan` has run.
class Role : public Movable {
public:
    static constexpr std::string_view TAG = "RoleNode";
    /// How far a seated role's bottom is above its anchor.
    static constexpr double kSeatHeight = 40;

    enum Status { Standing = 1, Sitting, Lying, LeftLegRaised, RightLegRaised };
    /// The numbers of `part`.
    enum Part { Head = 1, Body, LeftArm, RightArm, LeftLeg, RightLeg };
    /// The numbers of `socket`; `OnBody` stands for the role itself.
    enum Socket { OnBody = 0, OnHead, LeftHand, RightHand };

    explicit Role(const Params& params);
    ~Role() override;

    void loadOther() override;
    void initData() override;
    bool isSolidAt(Point world) const override;
    bool staticJudgeNode(Movable& node) override;
    void nodeTouchBegan(Movable& node) override;
    void roleTouchBegan(Role& role) override;

    // Who it is

    /// 1 a boy, 2 a girl, 3 a woman, 4 a man.
    int getRoleSex() const;
    /// Whether the player made it; nobody in the cast is.
    bool isDiyRole() const { return false; }
    bool isBaby() const { return isCategory("baby"); }
    bool isStanding() const { return _status == Standing; }
    RolePart& part(int number) const { return *_parts.at(number - 1); }
    RolePart& socket(int number) const { return *_partNode.at(number - 1); }
    RolePart& getLeftLeg() const { return part(LeftLeg); }
    RolePart& getRightLeg() const { return part(RightLeg); }
    /// Anchored on the middle of the mouth: use its `worldpoint`.
    Node* getMouth() const;
    /// What it is seen doing now.
    Motion motion() const;
    /// One that lands in the middle of a short reaction, as a happy hop with its arms up, takes
    /// its pose once that is over.
    double settlingSeconds() const override;
    Node* face() override { return _parts[Head - 1].get(); }

    // Postures

    /// Takes the seated pose and answers how far the seat lies above the role's anchor.
    double sitAction();
    /// Lies on its back, seen from the foot of the bed: upright on the screen, its arms drawn in.
    void lieAction();
    /// Balances with part 5 or 6 in the air; `init` restores the pose without a sound.
    void legRaiseAction(int leg, bool init = false);
    /// Sets `_status` to standing and puts the legs back.
    void standUp();
    /// Stands up, ends whatever it was doing and unlocks its face.
    void recovery();

    // What goes on until it is stopped

    void walkAction();
    void stopwalkAction();
    void play_sleep();
    void play_dance(bool fast);
    /// Also starts the dance of a role that is not dancing yet.
    void changeRhythm(bool fast) { play_dance(fast); }
    void stopDanceAction();
    /// 1 waves, 2 claps, 4 does star jumps and giggles, 5 sways and sings.
    void play_FlowerCar_Dance(int id);
    void stopFlowerCar_Dance();
    void parkHappyAction();
    void stopParkHappyAction();
    void surfAction();
    void stopSurfAction();

    // Short reactions

    void play_happy();
    void play_amazed();
    void play_cold();
    void happyEyeAction();
    void eatFeedback();
    /// Ends the present reaction, and until `recovery` shows only those that it is asked for.
    void stopAndLockEmoji();
    /// A role that has landed in front of a mirror waves at itself.
    void detectMivoMirror(Point pos);

    // Holding and wearing

    /// Puts a thing, or a baby, into a hand; what was there falls.
    void hold(Movable& node, RolePart& hand);
    /// Puts a thing on where it belongs; what was there falls beside the role.
    void wear(Wearable& item, bool quiet = false);
    /// What it carries in its hands falls to the floor.
    void roleNodeFall();
    /// Sets `_ignoreDetect` on the role, its sockets and all they hold.
    void setIgnoreDetect(bool ignore = false);
    /// The outfit it wears, or null. That item is hidden; the role draws it on its joints.
    Movable* getClothesNode() const { return _clothesNode.get(); }
    /// Shows an outfit that has been placed in the role. The old one is the caller's to put down.
    void setClothesNode(Movable* clothes);
    /// The sparkle of a change of clothes.
    void loadChangeParticle();
    /// Tucks buns and ears under a hat, or shows them when there is none.
    void roleInitHair();
    void showHair() { roleInitHair(); }

    std::array<Ref<RolePart>, 6> _parts;     ///< In the order of `Part`, from 0.
    std::array<Ref<RolePart>, 3> _partNode;  ///< The head and the two hands.
    Ref<RolePart> _backHead;
    Ref<Movable> _clothesNode;
    ActionHandle _breathAct;  ///< May be stopped; `recovery` starts it again.
    SoundHandle _play_FlowerCar_Dance4Snd;
    Point _danceInitPos;          ///< Where a stage has put it; dancing moves only its joints.
    int _soundIndex = 1;          ///< Its voice: 1 boy, 2 girl, 3 animal, 4 man, 5 woman.
    bool _isSpecialRole = false;  ///< An animal, which keeps its fur on.

protected:
    void onLifted() override { recovery(); }
    void onTapped() override;
    void onLanded(Point) override { standUp(); }

private:
    /// A motion and how long it has been going.
    struct Playing {
        Motion motion = Motion::Idle;
        double seconds = 0;
        double pace = 1;
    };

    void animate(double seconds);
    Pose bodyPose() const;
    void setPosture(Status posture);
    void begin(Motion activity, double pace = 1);
    void end(Motion activity);
    void react(Motion reaction, double seconds);

    bool canHold(Movable& node) const;
    RolePart* freeHandNear(Point local) const;
    void attach(Movable& node, int socketNumber);
    void putAside(Movable& node);
    void refreshSockets();
    void carryBodyWear();

    const Character& _character;
    std::unique_ptr<Puppet> _puppet;
    Playing _activity;
    Playing _reaction;
    double _reactionLeft = 0;
    double _age = 0;
    int _savedStatus = Standing;
    bool _emojiLocked = false;
    bool _wearsRing = false;
};

}  // namespace daytrip
