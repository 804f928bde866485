#pragma once

#include "packs/common/FairLayer.h"

namespace daytrip::parkcomplex {

class S_bumper_car_area;
class S_fountain;
class S_fountain_column;
class S_rotatecup;
class S_rotatecup_ctr;
class S_ship;
class S_ship_ctr;
class S_ship_fence;

/// The park complex: an entrance with a shop and a fountain, then a row of rides along a sea wall,
/// under falling petals.
class Main final : public FairLayer {
public:
    Main();

    void onRender() override;
    /// Also starts the music.
    void gameStart() override;

    Ref<S_bumper_car_area> _bumperCarArea;
    Ref<S_ship> _ship;
    Ref<S_ship_ctr> _shipCtr;
    Ref<S_ship_fence> _shipFence;
    Ref<S_rotatecup> _rotatecup;
    Ref<S_rotatecup_ctr> _rotatecupCtr;
    Ref<S_fountain> _fountain;
    Ref<S_fountain_column> _fountainColumn;
    std::vector<Ref<Item>> _bumperCarTb;
    std::vector<Ref<Movable>> _coconuts;
    std::vector<Ref<Movable>> _tickets;
    std::vector<Ref<Item>> _ticketDetectorTab;

private:
    void loadBgNode();
    void setFloorEdgePos();
    void loadBgModule();
    void loadBg();
    void loadSea();
    void loadSprayTab();
    void loadFloor();
    void loadShopBg();
    Node& fill(Size size, Color color, double z, double y, double coveredUpTo);
    Sprite& scenery(std::string_view name, double z, Point position, Point anchor = {0.5, 0.5});

    Ref<Node> _sea;
    std::vector<Ref<Sprite>> _sprayTab;
};

/// The running park complex's main layer.
Main& mainLayer();

}  // namespace daytrip::parkcomplex
