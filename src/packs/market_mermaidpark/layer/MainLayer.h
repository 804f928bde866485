#pragma once

#include <optional>

#include "host/world/BaseMainLayer.h"
#include "host/world/StaticNode.h"

namespace daytrip::mermaidpark {

class DrawPopup;
class S_carton;
class S_chair;
class S_chair_area;
class S_closestool;
class S_drawBorad;
class S_platform;
class S_radio;
class S_stage;
class S_stoneDoor;
class S_toilet_door;

/// An item that has a look of its own at night.
class NightItem {
public:
    virtual ~NightItem() = default;
    virtual void night() = 0;
    virtual void daytime() = 0;
};

/// The door out of which the guide of a first visit steps.
class GuideDoor : public StaticNode {
public:
    using StaticNode::StaticNode;
    virtual void openDoor() = 0;
};

/// The mermaid park: lawns, hedges and falling leaves under a sky that is painted three times, for
/// day, dusk and night. Its scenery and the time of day are in Scenery.cpp and TimeOfDay.cpp.
class Main final : public BaseMainLayer {
public:
    Main();

    void onRender() override;
    void onEnterTransitionFinish() override;
    void toNight() override;
    void toDay() override;

    /// Starts a song in the role's voice, `status` 1 or 2, in place of the radio's music.
    void playSing(const Role& role, int status = 1);
    void stopSing();
    /// The puff of a change of costume; `node2` swells once after it.
    void loadChangeParticle(Node& node, std::optional<Point> pos = {});
    void loadChangeParticleB(Node& node1, Node* node2 = nullptr);
    /// Opens the drawing board on a stored picture, or on a blank one.
    void loadDrawPopup(std::optional<int> index = {});
    /// The first of `_guideRole` steps out of `_door` and walks through the park.
    void enterGuide();

    Ref<S_radio> _radio;
    Ref<S_stage> _stage;
    Ref<S_platform> _platform;
    Ref<S_stoneDoor> _stoneDoor;
    Ref<S_toilet_door> _toiletDoor;
    Ref<S_closestool> _closestool;
    Ref<S_carton> _carton;
    Ref<S_chair_area> _washArea;
    Ref<S_chair> _redChair;
    Ref<S_drawBorad> _easel;
    Ref<DrawPopup> _drawPopup;
    Ref<GuideDoor> _door;
    std::vector<Ref<Role>> _guideRole;
    std::vector<Ref<Item>> _night_S_node;  ///< Each is a `NightItem`.

private:
    using Set = std::vector<Ref<Node>>;
    struct Tints {
        Color day;
        Color dusk;
        Color night;
    };

    void loadBgNode();
    void setFloorEdgePos();
    void loadMultipleMusic();
    void loadOther();
    void guideWalk(Role& role);
    void walkRoute(Role& role, int starId);
    void letRadioPlay(bool isOpen);

    void loadSky();
    void loadCloud();
    void loadDistantView();
    void loadBgModule();
    void loadTree();
    void loadShrub();
    void loadLand();
    void loadGlass();
    void littleFlow();
    void flowAction(Node& node);
    Sprite& scenery(std::string_view name, Point position, double z);
    void loadTinted(const Tints& tints, const std::function<Sprite&()>& makeCopy);
    /// Answers the day picture and its night copy.
    std::array<Sprite*, 2> loadPlant(std::string_view kind, int number, Point position,
                                     Point anchor);

    void changeTime(int dayOrNight);
    void duskEffect();
    void nightEffect();
    void daytimeEffect();
    void tellNightItems(void (NightItem::*change)());

    Set _dayBgNode;
    Set _duskBgNode;
    Set _nightBgNode;
    Ref<Node> _duskMask;
    std::optional<SoundHandle> _singEff;
    std::optional<SoundHandle> _sfx26109065;  ///< The insects of the night.
};

/// The running park's main layer.
Main& mainLayer();

/// Fade an item's night picture in, and out again; there need not be one.
void showNightPicture(const Ref<Node>& picture, double opacity = 255);
void hideNightPicture(const Ref<Node>& picture);

}  // namespace daytrip::mermaidpark
