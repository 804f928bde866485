/*
 * Runs the gate's scanners: their lights, the rays from the near one, and the drops on their feet.
 * The units share a list in the main layer, through which a tap on one switches them all and the
 * area between them sets green or plain light. Being on and showing green are separate, saved
 * states, so a change of colour while off takes effect at the next switching on. Rays run in
 * chains, where a ray creates its successor before it goes, until a check in createRay ends the
 * chain.
 */
#include "packs/market_liner/node/boarding/S_security_inspection.h"

#include "host/Kit.h"
#include "packs/market_liner/layer/MainLayer.h"

namespace daytrip::liner {
namespace {
constexpr SoundId kOffSound{26151001};
constexpr SoundId kOnSound{26151002};
constexpr Point kLightPos{326, 423};
constexpr double kFarZ = -4490;
constexpr double kNearZ = -3550;
constexpr double kRayAngle = 32;
constexpr double kChainX[] = {-12, -5, 5, 10};
constexpr double kFootHeight = 36;

Step pulse() {
    return A::line({fadeTo(1, 255), fadeTo(1, 150)});
}

// A light that does not pulse stays at 255; a pulsing one first fades up from where it is and then
// swings between 255 and 150.
Step fadeUp(bool thenPulse) {
    return thenPulse ? A::line({fadeTo(1, 255), A::cycle({pulse()})}) : fadeTo(1, 255);
}

/// A ray's flight to the far scanner.
Step crossOver(Sprite& ray, double seconds, double distance) {
    // The angle is the one createRay rotates the picture by, so a ray flies along its own length.
    // A distance of 90 gives a shift of about 48, 76.
    const Point direction{std::sin(radians(kRayAngle)), std::cos(radians(kRayAngle))};
    // The depth changes as the flight starts: until then the ray is just behind the near light,
    // afterwards at the far scanner's depth.
    return A::line({fn([&ray] { ray.z(kFarZ); }), moveBy(seconds, direction * distance)});
}

double randomRaySeconds() {
    return 0.6 + N::random(0, 40) / 100.0;
}
}  // namespace

S_security_inspection::S_security_inspection(const Params& params)
    : StaticNode(params),
      _isOpen(params["isOpen"].flag(true)),
      _greenShow(params["greenShow"].flag(true)) {
    _categoryName = "s_security_inspection";
    _tag = params["tag"].integerIn(Far, Near, Far);
    _imgName = fmt::format("liner/1/static/security/{}.png", _tag);
    mainLayer()._securityTb.emplace_back(this);
}

void S_security_inspection::loadOther() {
    if (_tag == Far) {
        // The large light must be loaded first, because createRay starts its rays from the front
        // of the list.
        loadLight(*getParent(), kLightPos, kFarZ, "_1", true);
        loadLight(*this, {33.3, 51.5}, 0, "", false);
    } else {
        loadLight(*getParent(), kLightPos, kNearZ, "_2", true);
    }
    // Comes after the lights, since the first rays already need one.
    loadChains();
}

void S_security_inspection::loadLight(Node& parent, Point pos, double depth,
                                      std::string_view suffix, bool pulses) {
    Sprite& plain = D::img(fmt::format("liner/1/static/security/light/1{}.png", suffix))
                        .to(parent, depth)
                        .p(pos);
    Sprite& green = D::img(fmt::format("liner/1/static/security/light/2{}.png", suffix))
                        .to(plain)
                        .anchor(0, 0)
                        .opacity(0)
                        .hide();
    if (pulses) {
        plain.cycle({pulse()});
    }
    _lights.push_back({plain, green, pulses});
}

void S_security_inspection::onExitTransitionStart() {
    saveState();
}

void S_security_inspection::saveState() {
    saveParam("isOpen", _isOpen);
    saveParam("greenShow", _greenShow);
}

// Switching

void S_security_inspection::onTouchBegan2(const Touch&) {
    if (_canTouch) {
        touchEvent();
    }
}

void S_security_inspection::touchEvent() {
    for (const Ref<S_security_inspection>& unit : mainLayer()._securityTb) {
        // The whole list is locked, not just the tapped unit, so a tap on the other one cannot
        // switch them back at once.
        unit->_canTouch = false;
        actionFn::slowAction(*unit, 0.1, 0.6, [unit] { unit->_canTouch = true; });
        // Chosen before the switch, while _isOpen still tells the old state: a unit that is on
        // plays the off sound.
        soundEffect::playEffectsfx(unit->_isOpen ? kOffSound : kOnSound);
        unit->_isOpen ? unit->closeEvent() : unit->openEvent();
    }
}

void S_security_inspection::openEvent() {
    _isOpen = true;
    saveState();
    // The show is needed for a green light that is still hidden, either from loading or from
    // hideGreenLight.
    for (const Light& light : _lights) {
        (_greenShow ? light._green : light.plain)->stopAllActions().show().line({pulse()});
    }
    loadChains();
}

void S_security_inspection::closeEvent() {
    // This also stops the rays: those in flight finish, but createRay refuses their successors.
    _isOpen = false;
    saveState();
    for (const Light& light : _lights) {
        light.plain->stopAllActions().line({fadeTo(1, 0)});
        light._green->stopAllActions().line({fadeTo(1, 0)});
    }
}

void S_security_inspection::showGreenLight() {
    // Noted even while off, so that openEvent later picks the right light.
    _greenShow = true;
    if (!_isOpen) {
        return;
    }
    for (const Light& light : _lights) {
        // The plain light is faded and not hidden, because the green one is its child.
        light.plain->stopAllActions().line({fadeTo(1, 0)});
        light._green->stopAllActions().opacity(0).show().line({fadeUp(light.pulses)});
    }
}

void S_security_inspection::hideGreenLight() {
    _greenShow = false;
    if (!_isOpen) {
        return;
    }
    for (const Light& light : _lights) {
        light.plain->stopAllActions().line({fadeUp(light.pulses)});
        // Hides only after the fade, which would otherwise not be seen.
        light._green->stopAllActions().line({fadeTo(1, 0), hideSelf()});
    }
}

// Beams and flares: each one sends off the next before it fades

void S_security_inspection::loadChains() {
    if (_tag != Near || IS_LOW_DEVICE()) {
        return;
    }
    // Retires the chains of an earlier switching on. If the gate goes off and on again within one
    // ray's life, rays numbered 1 find the count at 2 and send no more; without this, old and new
    // chains would run side by side.
    ++_generation;
    loadLine();
    loadFlare();
}

void S_security_inspection::loadLine() {
    for (const double x : kChainX) {
        createLine(x, _generation);
    }
}

void S_security_inspection::loadFlare() {
    for (const double x : kChainX) {
        creatFlare(x, _generation);
    }
}

Sprite* S_security_inspection::createRay(std::string_view path, double x, int generation) {
    // A null answer ends the chain for good, as the caller then has no ray left to send the next
    // one.
    if (!_isOpen || generation != _generation || mainLayer()._hasDoGameOver) {
        return nullptr;
    }
    const Sprite& light = *_lights.front().plain;
    const Point start = light.point() - light.center() + Point{x, 8.6};
    return &D::img(path)
                .to(*getParent(), kNearZ - 1)
                .anchor(kFoot)
                .p(start)
                .rotate(kRayAngle)
                .opacity(N::random(100, 200));
}

void S_security_inspection::createLine(double x, int generation) {
    if (Sprite* beam = createRay("liner/1/static/security/3.png", x, generation)) {
        lineEff(*beam, fn([unit = ref(this), x, generation] { unit->createLine(x, generation); }));
    }
}

void S_security_inspection::lineEff(Sprite& beam, const Step& sendNext) {
    const double size = N::random(8, 15) / 10.0;
    const double seconds = randomRaySeconds();
    // The beam starts with no length and grows before it flies. With 0.8 seconds drawn, the next
    // beam is sent after 1.2 and this one is gone after 2. The sending must stay ahead of
    // removeSelf, which ends the beam's own steps.
    beam.scale(size, 0).line({
        scaleTo(seconds, size),
        crossOver(beam, seconds / 2, 90),
        sendNext,
        together({scaleTo(seconds, size, 0), fadeTo(seconds, 0)}),
        removeSelf(),
    });
}

void S_security_inspection::creatFlare(double x, int generation) {
    if (Sprite* flare = createRay("liner/1/static/security/4.png", x, generation)) {
        flareEff(*flare,
                 fn([unit = ref(this), x, generation] { unit->creatFlare(x, generation); }));
    }
}

void S_security_inspection::flareEff(Sprite& flare, const Step& sendNext) {
    const double seconds = randomRaySeconds();
    flare.scale(N::random(10, 20) / 10.0)
        .line({
            delay(seconds),
            crossOver(flare, seconds / 2, 170),
            sendNext,
            fadeTo(seconds / 2, 0),
            removeSelf(),
        });
}

bool S_security_inspection::staticJudgeNode(Movable& node) {
    const Point pos = dropPoint(node.getBoundingBoxWorld());
    if (_tag == Far && node.isRole()) {
        if (pos.y <= 0 || pos.y >= kFootHeight || pos.x <= 50) {
            return false;
        }
        // Lifts the role to the upper edge of the foot strip: a foot at 10 goes up by 26, to 36.
        node.py(node.py() + kFootHeight - pos.y);
        node.placeFloor(mainLayer().getFloorNode(&node).convertToNodeSpace(node.worldpoint()));
        return true;
    }
    // The near unit takes drops across its whole width at any height above 0, and to the right of
    // it only those lower than 36.
    const bool inTheWay =
        _tag == Far ? pos.y < ch() && pos.x < 110 : pos.x < cw() || pos.y < kFootHeight;
    if (pos.x <= 0 || pos.y <= 0 || !inTheWay) {
        return false;
    }
    placeFloor(node);
    return true;
}

}  // namespace daytrip::liner
