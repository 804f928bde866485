#pragma once

#include "packs/common/ParkLayer.h"

namespace daytrip {

class Facility;

/// A node that keeps a picture which the child has made.
class DrawingKeeper {
public:
    virtual void saveDraw() = 0;

protected:
    ~DrawingKeeper() = default;
};

/// The main layer of a park with rides. It greets with birdsong, and a second track of music plays
/// over the park's own while a running ride is on the screen.
class FairLayer : public ParkLayer {
public:
    enum SoundIndex { NoMusic = 0, ParkMusic = 1, RideMusic = 2 };

    void onEnterTransitionFinish() override;
    /// Also starts the ride-music test.
    void gameStart() override;
    void onExitTransitionStart() override;

    /// Asks every `DrawingKeeper` in `_saveDrawNodes` to save, and empties the list.
    void saveDraw();

    std::vector<Ref<Facility>> _judgeFacilityTb;
    std::vector<Ref<Node>> _saveDrawNodes;
    SoundIndex _nowSoundIndex = NoMusic;

protected:
    /// Starts both tracks, silent.
    void loadMultipleMusic(std::string parkTrack, std::string rideTrack);

private:
    void judgeInscreenFacilities();
    void followRides();

    Ref<Node> _emptyForAct;
};

}  // namespace daytrip
