#pragma once

#include "packs/common/ParkLayer.h"

namespace daytrip::seaside {

class S_seaside;
class S_seaside1;
class S_sound;

/// The beach: sand, sky and a sea whose bands swell and draw back, with gulls and a sunbeam.
class Main final : public ParkLayer {
public:
    Main();

    void onRender() override;
    void enterGuide() {}

    Ref<S_seaside> _seaside;
    Ref<S_seaside1> _seaside1;
    Ref<S_sound> _radio;
    std::vector<Ref<Movable>> _iceBlock;
    /// The swimming rings in the place, as the sea last counted them before making one more.
    std::vector<Ref<Movable>> _swimmingring;
    std::vector<Ref<Movable>> _maps;
    std::vector<Ref<Movable>> _skewer;

private:
    void loadMultipleMusic();
    void loadBgNode();
    void setFloorEdgePos();
    void loadBgModule();
    void loadWall();
    void loadSilhouette();
    void loadProspect();
    void loadSeaNode();
    void loadSeaNode2();
    void loadSea();
    void loadSprayTab();
    void flashTrace();
    Node& loadWaveHolder(double z);
    Sprite& scenery(std::string_view name, double z, Point position, Point anchor = {0.5, 0.5});

    Ref<Node> _seaNode;
    Ref<Node> _seaNode1;
    Ref<Node> _seaNode2;
    std::vector<Ref<Sprite>> _sprayTab;
};

/// The running seaside's main layer.
Main& mainLayer();

}  // namespace daytrip::seaside
