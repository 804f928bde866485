#pragma once

#include "host/ui/BaseScrollview.h"

namespace daytrip::mermaidpark {

/// A bar of crayons or pictures beside the sheet.
class DrawScrollview final : public BaseScrollview {
public:
    using BaseScrollview::BaseScrollview;

private:
    void loadDisplay() override;
    void loadClippingNode() override;
};

}  // namespace daytrip::mermaidpark
