#pragma once

#include "packs/common/FairLayer.h"

namespace daytrip::parkadven {

class S_cable_car;
class S_base_ctr;
class S_flysaucer;
class S_game_machine;
class S_popcorn_drawer;
class S_popcorn_machine;
class S_restroom_door;
class S_restroom_toilet;
class S_roller_coaster;
class S_rotating_planet;
class S_sound;
class S_vending_machine_door;

/// The adventure park: a promenade behind a sea wall, with ride music while a ride runs in view.
class Main final : public FairLayer {
public:
    Main();

    void onRender() override;

    Ref<S_cable_car> _cableCar;
    Ref<S_sound> _sound;
    Ref<S_roller_coaster> _rollerCoaster;
    Ref<S_base_ctr> _rollerCoasterCtr;
    Ref<S_roller_coaster> _rollerCoasterGame;  ///< The miniature on the arcade's screen.
    Ref<S_game_machine> _gameMachine;
    Ref<S_rotating_planet> _rotetingPlanet;
    Ref<S_base_ctr> _rotetingPlanetCtr;
    Ref<S_flysaucer> _flysaucer;
    Ref<S_base_ctr> _flysaucerCtr;
    Ref<S_popcorn_machine> _popcornMachine;
    Ref<S_popcorn_drawer> _popcornDrawer;
    Ref<S_restroom_toilet> _restroomToilet;
    Ref<S_restroom_door> _restroomDoor;
    Ref<S_vending_machine_door> _vendingDoor;

private:
    void loadBgNode();
    void setFloorEdgePos();
    void loadBgModule();
    void loadGround();
    void loadSea();
    void loadSprayTab();
    void loadWall();
    void loadDec();
    void loadFloor();
    void loadShdow();
    void loadCloud();
    void loadTree();
    void loadIsland();
    Sprite& scenery(std::string_view name, double z, Point position);

    Ref<Node> _sea;
    std::vector<Ref<Sprite>> _sprayTab;
};

/// The running adventure park's main layer.
Main& mainLayer();

}  // namespace daytrip::parkadven
