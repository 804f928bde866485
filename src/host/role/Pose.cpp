/*
 * Turns a motion and a time into joint values and a face. poseOf() and faceOf() keep no state, so
 * the same input gives the same result; approach() is what changes an existing pose, moving it
 * part of the way towards a target. Joints that a motion does not mention keep the defaults of
 * Pose.
 */
#include "host/role/Pose.h"

#include <cmath>

#include "engine/base/Geometry.h"

namespace daytrip {

// A share of 0 changes nothing and 1 lands on the target. With 0.25, an arm at 0 and a target of
// 40, the first call gives 10 and the second 17.5.
void Pose::approach(const Pose& target, double share) {
    // A joint missing from this list would never move towards its target.
    for (double Pose::*joint : {&Pose::lift, &Pose::shift, &Pose::lean, &Pose::headTilt,
                                &Pose::leftArm, &Pose::rightArm, &Pose::leftLeg, &Pose::rightLeg}) {
        this->*joint = std::lerp(this->*joint, target.*joint, share);
    }
}

Pose poseOf(Motion motion, double seconds) {
    // Swings between -1 and 1, and hops between 0 and 1, once a period.
    const auto swing = [seconds](double period) { return std::sin(2 * kPi * seconds / period); };
    // Taking the absolute value halves the period, so the swing beneath is given twice the period.
    // hop(0.5) is 0 at 0 s, 1 at 0.25 s and 0 again at 0.5 s.
    const auto hop = [&swing](double period) { return std::abs(swing(2 * period)); };

    switch (motion) {
        case Motion::Idle:
            return {.headTilt = 2 * swing(7)};
        case Motion::Dangle:
            // The limbs swing twice for each nod of the head, left against right.
            return {.headTilt = 4 * swing(1.2),
                    .leftArm = 70 + 14 * swing(0.6),
                    .rightArm = 70 - 14 * swing(0.6),
                    .leftLeg = 10 + 16 * swing(0.6),
                    .rightLeg = 10 - 16 * swing(0.6)};
        case Motion::Walk:
            // There are two hops to one swing of the legs. At 0.125 s the legs are farthest apart,
            // at 30 and -14, and the lift is at its peak of 5; it is back to 0 when they pass each
            // other.
            return {.lift = 5 * hop(0.25),
                    .lean = 2 * swing(0.5),
                    .leftArm = 30 - 20 * swing(0.5),
                    .rightArm = 30 + 20 * swing(0.5),
                    .leftLeg = 8 + 22 * swing(0.5),
                    .rightLeg = 8 - 22 * swing(0.5)};
        case Motion::Sleep:
            return {.headTilt = 9 + 2 * swing(4), .leftArm = 10, .rightArm = 10};
        case Motion::Cheer:
            return {.headTilt = 6 * swing(0.7),
                    .leftArm = 118 + 16 * swing(0.7),
                    .rightArm = 118 - 16 * swing(0.7),
                    .leftLeg = 10 * swing(0.35),
                    .rightLeg = -10 * swing(0.35)};
        case Motion::Surf:
            // The head tilts against the lean by the same amount.
            return {.lift = -3,
                    .lean = 7 * swing(1.6),
                    .headTilt = -7 * swing(1.6),
                    .leftArm = 88 - 16 * swing(1.6),
                    .rightArm = 88 + 16 * swing(1.6),
                    .leftLeg = 22,
                    .rightLeg = 22};
        case Motion::Disco:
            // At 0.25 s the figure is 8 to one side and 9 up, with the left arm at 24 and the
            // right at 132; half a second later the sides are exchanged.
            return {.lift = 9 * hop(0.5),
                    .shift = 8 * swing(1),
                    .lean = 5 * swing(1),
                    .headTilt = 8 * swing(1),
                    .leftArm = 78 - 54 * swing(1),
                    .rightArm = 78 + 54 * swing(1),
                    .leftLeg = 14 + 14 * swing(1),
                    .rightLeg = 14 - 14 * swing(1)};
        case Motion::Wave:
            // The right arm waves three times, between 90 and 134, during one sway of the body.
            return {.lean = -3 + 2 * swing(1.2),
                    .headTilt = -8,
                    .leftArm = 30,
                    .rightArm = 112 + 22 * swing(0.4)};
        case Motion::Clap:
            // Both arms follow the same hop and so meet in time, from -26 to 44 and back. The head
            // takes two claps for its full swing, tilting to the other side with each.
            return {.lift = 4 * hop(0.45),
                    .headTilt = 7 * swing(0.9),
                    .leftArm = -26 + 70 * hop(0.45),
                    .rightArm = -26 + 70 * hop(0.45)};
        case Motion::StarJump:
            // One shared hop keeps the jump together: at 0.35 s the lift is 22, the arms are at
            // 130 and the legs at 32, and at 0.7 s the figure is down again.
            return {.lift = 22 * hop(0.7),
                    .leftArm = 20 + 110 * hop(0.7),
                    .rightArm = 20 + 110 * hop(0.7),
                    .leftLeg = 32 * hop(0.7),
                    .rightLeg = 32 * hop(0.7)};
        case Motion::Sway:
            return {.shift = -6 * swing(1.4),
                    .lean = 10 * swing(1.4),
                    .headTilt = 6 * swing(1.4),
                    .leftArm = 90 + 32 * swing(0.7),
                    .rightArm = 90 + 32 * swing(0.7),
                    .leftLeg = 8,
                    .rightLeg = 8};
        case Motion::BalanceOnLeft:
            // The lean stays on one side, between -6 and -2; the pose for the other leg keeps it
            // between 2 and 6.
            return {.lean = -4 + 2 * swing(1.3), .leftArm = 74, .rightArm = 96, .rightLeg = 62};
        case Motion::BalanceOnRight:
            return {.lean = 4 + 2 * swing(1.3), .leftArm = 96, .rightArm = 74, .leftLeg = 62};
        case Motion::Happy:
            return {.lift = 7 * hop(0.35),
                    .headTilt = 5 * swing(0.7),
                    .leftArm = 105 + 16 * hop(0.35),
                    .rightArm = 105 + 16 * hop(0.35)};
        case Motion::Smile:
            return {.headTilt = 8};
        case Motion::Amazed:
            return {.lift = 3, .headTilt = -4, .leftArm = 62, .rightArm = 62};
        case Motion::Shiver:
            // The two short periods fall into step again only after 1.87 s, which makes the
            // trembling look irregular.
            return {.shift = 4 * swing(0.11),
                    .headTilt = 3 * swing(0.17),
                    .leftArm = -34,
                    .rightArm = -34,
                    .leftLeg = -5,
                    .rightLeg = -5};
        case Motion::Yummy:
            return {.headTilt = 7 * swing(0.6), .leftArm = -28 + 14 * swing(0.3), .rightArm = 40};
    }
    // Reached just for a value that is none of the cases above; it gives the default pose.
    return {};
}

Face faceOf(Motion motion) {
    switch (motion) {
        case Motion::Idle:
        case Motion::Walk:
            return {};
        case Motion::Dangle:
        case Motion::Surf:
        case Motion::BalanceOnLeft:
        case Motion::BalanceOnRight:
            // Naming the field leaves the one before it at its default. In the unnamed lists
            // below, the second entry is the mouth and the third the mood.
            return {.mouth = "grin"};
        case Motion::Sleep:
            return {"shut", "small", "dream"};
        case Motion::Cheer:
            return {"squeezed", "grin"};
        case Motion::Disco:
        case Motion::Clap:
            return {"happy", "grin", "note"};
        case Motion::Wave:
            return {.mouth = "grin", .mood = "heart"};
        case Motion::StarJump:
            return {"squeezed", "grin", "star"};
        case Motion::Sway:
            return {"shut", "round", "note"};
        case Motion::Happy:
            return {"happy", "grin", "heart"};
        case Motion::Smile:
            return {"happy", "smile"};
        case Motion::Amazed:
            return {"wide", "round", "star"};
        case Motion::Shiver:
            return {"squeezed", "chatter", "frost"};
        case Motion::Yummy:
            return {"happy", "lick", "heart"};
    }
    return {};
}

}  // namespace daytrip
