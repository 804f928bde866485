#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// The bookshelf at the stern, with a shelf and a railed top.
class S_bookshelf_bar final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_bookshelf_bar";

    explicit S_bookshelf_bar(const Params& params);

    void loadOther() override;
    bool staticJudgeNode(Movable& node) override;
    Rect dropArea() const override;

private:
    enum Shelf { Lower = 1, Upper = 2 };

    /// Things on top stand before the rail; the lower shelf has no z of its own.
    static std::optional<double> getZorByIndex(Shelf index, Point pos);
};

}  // namespace daytrip::liner
