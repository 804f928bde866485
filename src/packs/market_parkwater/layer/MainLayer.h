#pragma once

#include <span>

#include "packs/common/ParkLayer.h"

namespace daytrip::parkwater {

class FishingPopup;
class S_fishing_machine;
class S_fittingroom;
class S_showerroom;
class S_swimmingpool;
class S_wavespool;
class S_wavespool_ctr;

/// The water park: a paved deck under swaying palms. The view rises to the wave pool at the right
/// end, and of the water that runs only the nearest is heard.
class Main final : public ParkLayer {
public:
    Main();

    void onRender() override;
    void onEnterTransitionFinish() override;
    std::span<const Point> getEdgeLimitMinPos() const override;
    double liftAt(double rootX) const override;

    /// Opens the fishing game, unless it is open.
    void loadFishingPopup();

    std::string _preScene;
    /// Sprinklers enter their sound while their water runs.
    std::vector<SoundHandle> _waterSounds;
    /// The tower and the glass screen in front of the wave pool.
    Ref<Sprite> _wavespoolFront;
    Ref<FishingPopup> _popup;
    Ref<S_fishing_machine> _fishingMachine;
    Ref<S_fittingroom> _fittingRoom;
    Ref<S_showerroom> _showerroom;
    Ref<S_swimmingpool> _swimmingpool;
    Ref<S_wavespool> _wavespool;
    Ref<S_wavespool_ctr> _wavespoolCtr;

private:
    void loadBackground();
    Sprite& scenery(std::string_view name, double z, Point position);
    void loadRow(std::string_view folder, double z, std::span<const Point> positions);
    void followView();
    void updateMultipleWaterSound();
};

/// The running water park's main layer.
Main& mainLayer();

}  // namespace daytrip::parkwater
