#pragma once

#include "packs/common/ParkLayer.h"

namespace daytrip::parkadven {

class ParkRide;
class S_base_ctr;
class S_popcorn_drawer;
class S_popcorn_machine;
class S_restroom_door;
class S_restroom_toilet;
class S_rotating_planet;
class S_sound;
class S_vending_machine_door;

/// The adventure park: a promenade behind a sea wall, with ride music while a ride runs in view.
class Main final : public ParkLayer {
public:
    Main();

    void onRender() override;
    void onEnterTransitionFinish() override;
    void onExitTransitionStart() override;
    void gameStart() override;

    /// Has everything in `_saveDrawNodes` save its drawing, and empties the list.
    void saveDraw();

    /// The rides that bring the ride music.
    std::vector<Ref<ParkRide>> _judgeFacilityTb;
    std::vector<std::function<void()>> _saveDrawNodes;

    Ref<S_sound> _sound;
    Ref<S_rotating_planet> _rotetingPlanet;
    Ref<S_base_ctr> _rotetingPlanetCtr;
    Ref<ParkRide> _flysaucer;
    Ref<S_base_ctr> _flysaucerCtr;
    Ref<S_popcorn_machine> _popcornMachine;
    Ref<S_popcorn_drawer> _popcornDrawer;
    Ref<S_restroom_toilet> _restroomToilet;
    Ref<S_restroom_door> _restroomDoor;
    Ref<S_vending_machine_door> _vendingDoor;

private:
    enum RideMusic { NotStarted = 0, Lowered = 1, Raised = 2 };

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

    void loadMultipleMusic(RideMusic index = Lowered);
    void judgeInscreenFacilities();
    void fadeRideMusic();

    RideMusic _nowSoundIndex = NotStarted;
    Ref<Node> _sea;
    Ref<Node> _emptyForAct;
    std::vector<Ref<Sprite>> _sprayTab;
};

/// The running adventure park's main layer.
Main& mainLayer();

}  // namespace daytrip::parkadven
