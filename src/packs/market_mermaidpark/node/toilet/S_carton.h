#pragma once

#include <deque>

#include "host/item/Partners.h"
#include "host/world/StaticNode.h"

namespace daytrip::mermaidpark {

/// The tissue box beside the toilet. Pulling out its tissue brings the next one.
class S_carton final : public StaticNode, public PaperDispenser {
public:
    static constexpr std::string_view TAG = "S_carton";

    explicit S_carton(const Params& params);

    void loadOther() override;
    void initData() override;
    void drawPaper(DynamicNode& paper) override;

    /// The waiting tissue jiggles, to invite a pull.
    void paperGuide();

private:
    void loadNewPaper();
    void updatePaperNum();

    std::deque<Ref<Movable>> _papers;  ///< Those pulled during this visit, oldest first.
};

}  // namespace daytrip::mermaidpark
