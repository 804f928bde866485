#pragma once

#include "host/world/StaticNode.h"

namespace daytrip {

/// The pulse of a loudspeaker that is playing, and the notes that fly from it.
class MusicShow {
public:
    /// `size` is the speaker's resting scale; the notes come from `notesAt` in its space.
    void start(Node& speaker, double size, Point notesAt);
    void stop(Node& speaker, double size);

private:
    void loadParticle(Node& speaker, Point notesAt);

    ActionHandle _soundAct;
    std::vector<Ref<class Particles>> _particles;
};

/// A loudspeaker that switches one track of the place's music, and is found as it was left.
/// A subclass gives it its picture and its tap, and shows the saved state when it is ready.
class Speaker : public StaticNode {
public:
    enum Status { Off = 1, On = 2 };

    /// `track` counts from 1 in the main layer's `_musicTable`.
    Speaker(const Params& params, int track);

    void playClickSound(int kind, double height = 0) override;
    void onExitTransitionStart() override;

    virtual void openSound();
    virtual void stopSound();
    /// Lets the track be heard only if `isOpen`, the speaker is on and nobody sings.
    void controlVoice(bool isOpen);
    void changeStatus(int status) { setNodeStatus(status); }

    bool _isSing = false;

protected:
    /// `openSound` or `stopSound`, as `_status` says.
    void showStatus();
    void toggle();

private:
    int _track;
    MusicShow _show;
};

}  // namespace daytrip
