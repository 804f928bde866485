#pragma once

#include <string_view>

namespace daytrip {

/// How a figure holds itself at one moment. Limb angles are degrees away from the body, 0 hanging
/// straight down; left and right are the screen's.
struct Pose {
    static constexpr double kRestingArm = 22;

    double lift = 0;  ///< How far the whole figure is raised.
    double shift = 0;
    double lean = 0;
    double headTilt = 0;
    double leftArm = kRestingArm;
    double rightArm = kRestingArm;
    double leftLeg = 0;
    double rightLeg = 0;

    /// Moves every joint a share (0 to 1) of the way to another pose.
    void approach(const Pose& target, double share);
};

/// Picture names below "roles/eyes/", "roles/mouth/" and "roles/mood/". Empty eyes are the
/// character's own, which blink; the mood is a small sign that floats up beside the head.
struct Face {
    std::string_view eyes = {};
    std::string_view mouth = "smile";
    std::string_view mood = {};
};

/// What a figure is doing, on top of standing, sitting or lying.
enum class Motion {
    Idle,
    Dangle,
    Walk,
    Sleep,
    Cheer,
    Surf,
    Disco,
    Wave,
    Clap,
    StarJump,
    Sway,
    BalanceOnLeft,
    BalanceOnRight,
    Happy,
    Smile,
    Amazed,
    Shiver,
    Yummy,
};

/// The pose a motion has `seconds` after its start.
Pose poseOf(Motion motion, double seconds);
Face faceOf(Motion motion);

}  // namespace daytrip
