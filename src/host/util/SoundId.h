#pragma once

namespace daytrip {

/// The number of a sound effect; its file is "effect/sfx" + number + ".mp3". 0 is no sound.
struct SoundId {
    int number = 0;
};

/// The host's own effects.
namespace sfx {
constexpr SoundId kLift{26100001};
constexpr SoundId kPutDown{26100002};
constexpr SoundId kButton{26100003};
constexpr SoundId kDoorOpen{26100004};
constexpr SoundId kDoorClose{26100005};
constexpr SoundId kLampSwitch{26100006};
constexpr SoundId kCoinIn{26100007};
constexpr SoundId kFlush{26100008};
constexpr SoundId kSparkle{26100009};
constexpr SoundId kDress{26100010};
constexpr SoundId kMunch{26100011};
constexpr SoundId kGiggle{26100012};
constexpr SoundId kWow{26100013};
constexpr SoundId kShiver{26100014};
constexpr SoundId kSnore{26100015};
constexpr SoundId kPour{26100016};
constexpr SoundId kBell{26100017};
constexpr SoundId kBoing{26100018};
constexpr SoundId kMotor{26100019};
constexpr SoundId kLanding{26101004};
constexpr SoundId kFalling{26101020};
constexpr SoundId kTap{26101027};
}  // namespace sfx

}  // namespace daytrip
