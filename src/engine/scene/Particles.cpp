/*
 * Emits particles from an effect's layers and draws them from formulas of their age instead of
 * moving them step by step. Each update runs advance(), which emits, moves the clock on and drops
 * the expired; draw() then works out place and colour from what newParticle() stored. Each layer
 * has a swarm with its own picture and particles, while all swarms share one clock. The update
 * callback ends itself once emission is over and no particle is left, and resetSystem() registers
 * it again.
 */
#include "engine/scene/Particles.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/Pictures.h"
#include "engine/scene/ParticleEffect.h"
#include "engine/scene/Stage.h"

namespace daytrip {

namespace {
using Layer = ParticleEffect::Layer;

constexpr double kSwayRadiansPerSecond = 3.5;
// Bounds only the memory reserved ahead; a swarm may still grow past it.
constexpr double kMostReserved = 2000;
const std::string kNoPath;

/// How a particle started. The rest follows from its age, so one out of view costs next to nothing.
struct Particle {
    double born = 0;
    double life = 0;
    // Stays at the origin for particles that follow the emitter.
    Point emitterAt;  ///< In the free space.
    Point start;
    Point velocity;
    double size = 0;
    double tilt = 0;
    double spin = 0;
    double swayPhase = 0;
    Color color;
};

Particle newParticle(const Layer& layer, double now, Point emitterAt) {
    Random& random = Stage::current().cosmeticRandom();
    const auto pick = [&](ParticleEffect::Range range) {
        return random.real(range.low, range.high);
    };
    const double angle = radians(pick(layer.angle));
    return {.born = now,
            .life = pick(layer.life),
            .emitterAt = emitterAt,
            .start = layer.offset + Point{layer.area.width * random.real(-0.5, 0.5),
                                          layer.area.height * random.real(-0.5, 0.5)},
            .velocity = Point{std::cos(angle), std::sin(angle)} * pick(layer.speed),
            .size = pick(layer.size),
            .tilt = radians(pick(layer.tilt)),
            .spin = radians(pick(layer.spin)),
            .swayPhase = random.real(0, 2 * kPi),
            .color = layer.colors[random.next() % layer.colors.size()]};
}

/// From the picture's space to the emitter's.
Affine placeOf(const Particle& particle, const Layer& layer, Size picture, double age) {
    // Drag shrinks the speed exponentially, and the distance is the integral of that: with drag 2
    // at age 1, 0.135 of the speed is left and 0.432 seconds' worth has been flown. Zero drag
    // needs its own case, as the formula would divide by it. Gravity is not slowed.
    const double speedLeft = layer.drag > 0 ? std::exp(-layer.drag * age) : 1;
    const double flown = layer.drag > 0 ? (1 - speedLeft) / layer.drag : age;
    Point at = particle.start + particle.velocity * flown + layer.gravity * (age * age / 2);
    // Subtracting the sine at birth makes the swing start from zero, whatever the phase.
    if (layer.sway != 0) {
        at.x += layer.sway * (std::sin(particle.swayPhase + age * kSwayRadiansPerSecond) -
                              std::sin(particle.swayPhase));
    }
    double angle = particle.tilt + particle.spin * age;
    if (layer.align) {
        const Point velocity = particle.velocity * speedLeft + layer.gravity * age;
        angle += std::atan2(velocity.y, velocity.x);
    }
    // Size 20 with grow 3 is 40 wide at half its life, so a picture 64 wide is scaled by 0.625.
    // The width can't be zero here if empty pictures are skipped, as draw() does.
    const double scale =
        particle.size * std::lerp(1.0, layer.grow, age / particle.life) / picture.width;
    const double cosine = std::cos(angle) * scale;
    const double sine = std::sin(angle) * scale;
    // The right-hand factor applies first and centres the picture, so it turns and grows about its
    // middle.
    return Affine{cosine, sine, -sine, cosine, at.x, at.y} *
           Affine{.tx = -picture.width / 2, .ty = -picture.height / 2};
}

Pixel colorOf(const Particle& particle, const Layer& layer, double age, Color tint, double alpha) {
    const double lived = age / particle.life;
    // The lowest of the two ramps and 1 wins: with fadeIn 0.1 and fadeOut 0.4, a lived share of
    // 0.05 or of 0.8 gives 0.5. A share of zero never reaches its division, because the comparison
    // fails first.
    const double fade = std::min({1.0, lived < layer.fadeIn ? lived / layer.fadeIn : 1,
                                  1 - lived < layer.fadeOut ? (1 - lived) / layer.fadeOut : 1});
    const auto mixed = [](int one, int other) {
        return static_cast<std::uint8_t>(one * other / 255);
    };
    const Color own = particle.color;
    Pixel pixel = Pixel::of({mixed(own.r, tint.r), mixed(own.g, tint.g), mixed(own.b, tint.b)},
                            alpha * layer.opacity * fade);
    // Only alpha drops, after the colour is worked out, so a glow of 1 leaves the colour with
    // alpha 0.
    pixel.a = static_cast<std::uint8_t>(pixel.a * (1 - layer.glow));
    return pixel;
}

/// How far from the emitter a particle of the layer can be seen at most.
double reachOf(const Layer& layer) {
    const double life = std::max(layer.life.low, layer.life.high);
    // With drag, the flown time approaches 1 / drag but never passes it: drag 2 and life 3 give
    // 0.5.
    const double flown = layer.drag > 0 ? std::min(life, 1 / layer.drag) : life;
    return layer.offset.length() + std::max(layer.area.width, layer.area.height) +
           std::max(layer.speed.low, layer.speed.high) * flown +
           layer.gravity.length() * life * life / 2 + 2 * layer.sway +
           2 * layer.size.high * std::max(1.0, layer.grow);
}
}  // namespace

/// The living particles of one layer.
struct Particles::Swarm {
    // Points into the effect held by the cache, not into a copy.
    const Layer* layer;
    std::shared_ptr<Picture> picture;
    double reach = 0;
    double owed = 0;  ///< The fraction of a particle that is due.
    std::vector<Particle> particles;
};

Particles::Particles(std::string_view name)
    : _name(name),
      _effect(Stage::current().particleEffects().get(name)),
      _positionType(_effect.trail ? PositionType::Free : PositionType::Follow) {
    for (const Layer& layer : _effect.layers) {
        _swarms.push_back({&layer, Stage::current().pictures().get(layer.texture), reachOf(layer)});
    }
    resetSystem();
}

// Defined here because destroying the swarms needs the full Swarm type, which the header only
// declares.
Particles::~Particles() = default;

// The update callback stays registered, so living particles still age and expire. The flag keeps
// advance() from removing the node afterwards.
Particles& Particles::stopSystem() {
    _active = false;
    _stoppedByHand = true;
    return *this;
}

Particles& Particles::resetSystem() {
    _active = true;
    _stoppedByHand = false;
    // Zero makes emit() treat the next step as the first, with a new burst. The clock and the
    // living particles carry on untouched.
    _emittedFor = 0;
    onUpdate([this](double seconds) { advance(seconds); });
    return *this;
}

int Particles::particleCount() const {
    std::size_t count = 0;
    for (const Swarm& swarm : _swarms) {
        count += swarm.particles.size();
    }
    return static_cast<int>(count);
}

Particles& Particles::setTexture(std::string_view path) {
    if (!_swarms.empty()) {
        _swarms.front().picture = Stage::current().pictures().get(path);
    }
    forgetExtent();
    return *this;
}

const std::string& Particles::texturePath() const {
    return _swarms.empty() ? kNoPath : _swarms.front().picture->path();
}

Particles& Particles::setPositionType(PositionType type) {
    _positionType = type;
    forgetExtent();
    return *this;
}

Particles& Particles::setFreeSpace(Node& space) {
    _freeSpace = space;
    forgetExtent();
    return *this;
}

Particles& Particles::setAutoRemove(bool removes) {
    _autoRemove = removes;
    return *this;
}

Affine Particles::freeSpaceToScreen() const {
    return _freeSpace ? _freeSpace->toWorld() : Affine{};
}

void Particles::advance(double seconds) {
    // Particles move every step.
    forgetExtent();
    if (_active) {
        emit(seconds);
    }
    _clock += seconds;
    for (Swarm& swarm : _swarms) {
        // Expired particles go before any drawing, so the lived share stays below 1 and a life of
        // zero is never divided by.
        std::erase_if(swarm.particles, [this](const Particle& particle) {
            return _clock - particle.born >= particle.life;
        });
    }
    if (_active || particleCount() > 0) {
        return;
    }
    stopUpdate();
    if (_autoRemove && !_stoppedByHand) {
        remove();
    }
}

void Particles::emit(double seconds) {
    // Stored in free-space coordinates, so that draw() can map it back through wherever that space
    // has moved since.
    const Point emitterAt = _positionType == PositionType::Free
                                ? freeSpaceToScreen().inverse().apply(convertToWorldSpace({}))
                                : Point{};
    for (Swarm& swarm : _swarms) {
        const Layer& layer = *swarm.layer;
        if (_emittedFor == 0) {
            const double most = layer.burst + 2 + layer.rate * layer.life.high;
            swarm.particles.reserve(static_cast<std::size_t>(std::clamp(most, 0.0, kMostReserved)));
            // A steady stream answers at once, and emitters started together soon fall out of step.
            swarm.owed = layer.burst + (layer.rate > 0 ? 1 : 0) +
                         Stage::current().cosmeticRandom().real(0, 0.6);
        }
        // The fraction left over carries to the next step: rate 30 at 1/60 second adds 0.5, hence
        // one particle every second step.
        for (swarm.owed += layer.rate * seconds; swarm.owed >= 1; swarm.owed -= 1) {
            swarm.particles.push_back(newParticle(layer, _clock, emitterAt));
        }
    }
    _emittedFor += seconds;
    // Checked after emitting, so an effect of zero duration still gives its burst.
    _active = _effect.lasting || _emittedFor < _effect.duration;
}

void Particles::draw(DrawList& list, const Affine& toScreen, double alpha) {
    const bool free = _positionType == PositionType::Free;
    const Affine space = free ? freeSpaceToScreen() : Affine{};
    for (const Swarm& swarm : _swarms) {
        const Rect reach{-swarm.reach, -swarm.reach, 2 * swarm.reach, 2 * swarm.reach};
        // Free particles may be far from the emitter, so its reach can't rule them out.
        if (swarm.picture->empty() || (!free && !list.sees(toScreen, reach))) {
            continue;
        }
        for (const Particle& particle : swarm.particles) {
            Affine emitter = toScreen;
            if (free) {
                // Free particles take only their origin from where they were emitted; turning and
                // scale still come from the node as it is now.
                const Point origin = space.apply(particle.emitterAt);
                emitter.tx = origin.x;
                emitter.ty = origin.y;
            }
            const double age = _clock - particle.born;
            list.picture(*swarm.picture,
                         emitter * placeOf(particle, *swarm.layer, swarm.picture->size(), age),
                         colorOf(particle, *swarm.layer, age, color(), alpha));
        }
    }
}

}  // namespace daytrip
