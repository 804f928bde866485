#pragma once

#include "host/world/BaseMainLayer.h"

namespace daytrip {

/// One storey of a place: what it needs before its layout is built, and where things can stand.
class Floor {
public:
    virtual ~Floor() = default;
    virtual void loadNodes() = 0;
    virtual const Polygon& getFloorEdgePos() = 0;
};

/// The main layer of a place with several floors. A scene shows the one named by `_nowIndex`; each
/// floor has its own layout table ("Config1", "Config2") and its own records.
class MultistoreyMainLayer : public BaseMainLayer {
public:
    MultistoreyMainLayer();

    /// Makes the objects of all floors, then loads the current one and the interlayer.
    void loadFloor();
    /// What lies between two floors.
    virtual void loadInterlayer() {}

    int _minFloorNum = 1;
    int _maxFloorNum = 1;
    bool _isFloorMove = false;
    std::map<int, std::unique_ptr<Floor>> _floors;

protected:
    virtual std::unique_ptr<Floor> makeFloor(int number) = 0;
    std::string layoutName() const override;
};

}  // namespace daytrip
