/*
 * Lays the packs out as cards in two centred rows, the first four above and the rest below.
 */
#include "host/ui/PickerScene.h"

#include "host/Kit.h"
#include "host/shell/Host.h"
#include "host/shell/PackLoader.h"
#include "host/ui/Button.h"

namespace daytrip {
namespace {
constexpr int kMusic = 26100001;
constexpr int kTopRow = 4;
constexpr double kWidestPitch = 300;
constexpr double kRowHeights[] = {480, 195};
}  // namespace

void PickerScene::onRender() {
    sound::playMusicBackground(kMusic);
    D::img("picker/background.png").to(*this).p(V::w_2(), V::h_2());
    const std::vector<const Pack*>& packs = Host::current().packs().all();
    const int count = static_cast<int>(packs.size());
    // A width of 1000 gives a pitch of 240, and the cards shrink with it to 0.8, so a full row
    // still fits.
    const double pitch = std::min(kWidestPitch, (V::w() - 40) / kTopRow);
    for (int i = 0; i < count; ++i) {
        const int row = i < kTopRow ? 0 : 1;
        const int inRow = row == 0 ? std::min(count, kTopRow) : count - kTopRow;
        // Counted in pitches from the middle: of six packs, the last has 5 - 4 - 0.5 = 0.5.
        const double column = i - row * kTopRow - (inRow - 1) / 2.0;
        // The action keeps only this view, so the text behind it must outlive the card.
        const std::string_view place = packs[i]->place;
        Sprite& card =
            make<Button>(packs[i]->picture, [place] { Tool::enterSceneWithLoading(place, {}); });
        card.to(*this).p(V::w_2() + column * pitch, kRowHeights[row]).scale(pitch / kWidestPitch);
        const double lean = i % 2 == 0 ? 2 : -2;
        // Each card sways a little slower than the one before, so they drift out of step.
        card.cycle({easing(Ease::SineInOut, rotateTo(1.5 + i * 0.1, lean)),
                    easing(Ease::SineInOut, rotateTo(1.5 + i * 0.1, -lean))});
    }
}

}  // namespace daytrip
