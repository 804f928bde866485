#pragma once

#include "host/world/MultistoreyMainLayer.h"
#include "packs/market_liner/game_init.h"

namespace daytrip::liner {

class Bg;
class ObservationDeckBg;
class S_aquarium;
class S_birdStop;
class S_bridge;
class S_button;
class S_console_desk_left;
class S_console_desk_right;
class S_dj_unit;
class S_drink_button;
class S_drink_machine;
class S_lamp_wall;
class S_land;
class S_liner;
class S_microphonePlace;
class S_pool;
class S_rudder;
class S_screen;
class S_security_area;
class S_security_inspection;
class S_sound;
class S_spotlights;
class S_spray;
class S_switch;
class S_terrace;

/// The tracks of `_musicTable`, counted from 1. The first five are the voices.
enum Track { kNoTrack = 0, kLinerTrack = 6, kFirstDjTrack = 7, kLastDjTrack = 9 };

/// One floor of the cruise liner: the quay with the lower decks (1), or the pool deck with the
/// cabin (2).
class Main final : public MultistoreyMainLayer {
public:
    /// A node that slides away with the quay.
    struct QuayNode {
        Ref<Node> node;
        Point _position;  ///< Where it rests.
        ActionHandle _moveAct;
    };

    explicit Main(int floor);

    void onRender() override;
    void onEnterTransitionFinish() override;
    void onExitTransitionStart() override;

    // Floors

    const Polygon& getFloorEdgePos(const Node* node = nullptr) override;
    Node& getFloorNode(const Node* node = nullptr) override;
    bool getInLiner(const Node* node) const;
    bool isForbidMoveY() const override;
    /// From now on lifts the world as the view nears the quay, whose ground lies lower.
    void updateBgNodePos();
    double liftAt(double rootX) const override;
    /// Shows pictures of the other floor, for the view to scroll to.
    void loadFalseFloor(bool isAll);
    void enterNextFloor(int index, bool arriveFloor, bool isMulChange);

    // The voyage

    bool getLinerIsMove() const;
    void setLinerIsMove(bool result);
    void setBgMoveLimitX(std::optional<bool> isMove = {});
    /// Makes the node slide with the quay; it rests where it is now.
    void addToLandTb(Node& node);
    /// Slides the quay away, or with `direct` puts it there at once.
    void startLinerMove(bool direct = false);
    /// Slides the quay back; the voyage ends when it arrives.
    void stopLinerMove();
    /// How long the quay takes to leave (true), or to come back from where it is (false).
    double getMoveTime(bool isMove) const;

    // Sky, lights and music

    /// The sea and the sky of this floor.
    Bg& background() const;
    void toNight() override;
    void toDay() override;
    void sendMessageTimeVariation(TimeType type);
    void sendMessageWeatherVariation(WeatherType type);
    void openLight();
    void openSprays();
    void loadTelescopePopup();
    /// Fades to one track, by default the next; a number that is no track gives silence.
    void changeMultipleBgm(std::optional<int> targetIndex = {});
    /// The handle of a track, counted from 1; empty for any other number.
    SoundHandle track(int number) const;

    // Depths in the world root

    const double _landShowZor = LINER_ZORTB[0];
    const double _linerShowZor = LINER_ZORTB[1];
    const double _landPlaceZor = LINER_ZORTB[2];
    const double _linerPlaceZor = LINER_ZORTB[3];
    const double _landMaskZor = _linerPlaceZor - 2;

    // The registry

    Ref<S_land> _land;
    Ref<S_liner> _liner;
    /// The background on floor 1, its holder on floor 2.
    Ref<Item> _linerBg;
    Ref<ObservationDeckBg> _observationDeckBg;
    Ref<S_switch> _switch;
    Ref<S_rudder> _rudder;
    Ref<S_bridge> _bridge;
    Ref<S_security_area> _securitArea;
    Ref<S_aquarium> _aquarium;
    Ref<S_drink_machine> _drinkMachine;
    Ref<S_console_desk_left> _consoleDeskL;
    Ref<S_console_desk_right> _consoleDeskR;
    Ref<S_birdStop> _birdStop;
    Ref<S_sound> _radio;
    Ref<S_dj_unit> _diUnit;
    Ref<S_lamp_wall> _lampWall;
    Ref<S_microphonePlace> _microphonePlace;
    Ref<S_pool> _pool;
    std::vector<Ref<Item>> _breadTb;
    std::vector<Ref<S_security_inspection>> _securityTb;
    std::vector<Ref<S_drink_button>> _drinkButtons;
    std::vector<Ref<S_screen>> _screenTb;
    std::vector<Ref<S_button>> _btnTb;
    std::vector<Ref<S_terrace>> _terrace;
    std::vector<Ref<S_spotlights>> _spotlights;
    std::vector<Ref<S_spray>> _sprays;
    std::vector<QuayNode> _landTb;
    const Point _landMoveOffset{-1500, 0};
    Polygon _kickPoly;  ///< The putting green, in the hull's space.
    int _nowMusicIndex = kLinerTrack;

private:
    std::unique_ptr<Floor> makeFloor(int number) override;
    void loadBgNode();
    void setFloorEdgePos();
    void loadMultipleMusic();
    void playBgmSound();
    void probeRecording();
    void stopRecording();
    void finishVoyage();
    void sendMessageTimeVariation2(TimeType type);

    Ref<Node> _soundEmptyNode;
    ActionHandle _landMoveAct;
    ActionHandle _recordAct;
    bool _isRecording = false;
};

/// The main layer of the floor that is shown.
Main& mainLayer();

}  // namespace daytrip::liner
