/*
 * Turns parsed JSON into ParticleEffect values and keeps them by name. ParticleEffects::get()
 * looks in its map first; on a miss it reads and parses the file and passes the result to
 * ParticleEffect::from(), which builds the layers in file order. For many members, read() offers
 * the default set in Layer as the fallback.
 */
#include "engine/scene/ParticleEffect.h"

#include "engine/base/Value.h"
#include "engine/files/Files.h"

namespace daytrip {

namespace {
constexpr int kMostAtOnce = 1000;

void read(const Value& value, double& number) {
    number = value.number(number);
}

// A plain number fills both ends, since it is the fallback for each element: 5 gives {5, 5}, while
// [2, 8] gives {2, 8}.
void read(const Value& value, ParticleEffect::Range& range) {
    range = {value[0].number(value.number(range.low)), value[1].number(value.number(range.high))};
}

Color colorFrom(const Value& channels) {
    const auto channel = [&](std::size_t index) {
        return static_cast<std::uint8_t>(channels[index].integerIn(0, 255, 255));
    };
    return {channel(0), channel(1), channel(2)};
}

ParticleEffect::Layer layerFrom(const Value& data) {
    ParticleEffect::Layer layer{.texture = data["texture"].text(),
                                .burst = data["burst"].integerIn(0, kMostAtOnce, 0),
                                .rate = data["rate"].numberIn(0, kMostAtOnce, 0),
                                .offset = data["offset"].point(),
                                .area = data["area"].size(),
                                .gravity = data["gravity"].point(),
                                .align = data["align"].flag()};
    read(data["life"], layer.life);
    read(data["angle"], layer.angle);
    read(data["speed"], layer.speed);
    read(data["drag"], layer.drag);
    read(data["sway"], layer.sway);
    read(data["size"], layer.size);
    read(data["grow"], layer.grow);
    read(data["tilt"], layer.tilt);
    read(data["spin"], layer.spin);
    read(data["opacity"], layer.opacity);
    read(data["fadeIn"], layer.fadeIn);
    read(data["fadeOut"], layer.fadeOut);
    layer.glow = data["glow"].numberIn(0, 1, 0);
    // Without listed colours the default white stays, so colors is never empty; newParticle()
    // takes a remainder by its size.
    if (!data["colors"].list().empty()) {
        layer.colors.clear();
        for (const Value& color : data["colors"].list()) {
            layer.colors.push_back(colorFrom(color));
        }
    }
    return layer;
}
}  // namespace

ParticleEffect ParticleEffect::from(const Value& data) {
    ParticleEffect effect{.duration = data["duration"].number(),
                          .lasting = !data.has("duration"),
                          .trail = data["trail"].flag()};
    for (const Value& layer : data["layers"].list()) {
        effect.layers.push_back(layerFrom(layer));
    }
    return effect;
}

const ParticleEffect& ParticleEffects::get(std::string_view name) {
    if (const auto known = _byName.find(name); known != _byName.end()) {
        return known->second;
    }
    const std::optional<std::string> file = _files.read("particles/" + std::string(name) + ".json");
    // A missing file is stored too, as an effect without layers, and isn't looked for again.
    // Parsing comes before the insertion, so a throw leaves no entry. Map entries keep their
    // address, which Particles relies on for its reference to the effect.
    return _byName
        .emplace(name, file ? ParticleEffect::from(Value::parse(*file)) : ParticleEffect{})
        .first->second;
}

}  // namespace daytrip
