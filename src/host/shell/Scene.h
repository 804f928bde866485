#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "engine/scene/Node.h"

namespace daytrip {

class ButtonLayer;

/// What a scene is entered with.
struct SceneParams {
    Point nowBgPoint;  ///< Where the world root starts.
    bool isReset = false;
    Value fromCableRoleTb = false;  ///< The record ids of the roles that arrive by cable car.
    int nowIndex = 1;               ///< The floor.
    bool arriveFloor = false;       ///< A role arrives by the stairs.
    bool isFadeWhite = false;
    bool isFloorMove = false;
    bool isMulChange = false;

    static SceneParams from(const Value& json);
};

/// Something to load before a scene shows.
struct Resource {
    enum Kind { Image, Sound };

    Kind kind;
    std::string path;  ///< With or without its ending.
};

/// Adds, for each number from 1 to `count`, the image of each pattern; "{}" stands for the number.
void addImages(std::vector<Resource>& list, int count,
               const std::vector<std::string_view>& patterns);

/// One screen of the game. The host builds its layers into it.
class Scene : public Node {
public:
    explicit Scene(std::string className) : name(std::move(className)) {}

    virtual std::vector<std::string> getLayerNames() const { return {}; }
    /// Constructs the layer of that name; the host attaches and renders it.
    virtual Node& makeLayer(std::string_view layerName);
    virtual std::vector<std::string> getResourceNames() const { return {}; }
    virtual std::vector<Resource> getResourcesInfos() const { return {}; }
    virtual void onKeypadBackHandler() {}
    /// Whether the advert may stay while something is dragged.
    virtual bool isIgnoreAdForDrag() const { return false; }
    /// Null in a scene without one.
    ButtonLayer* getButtonLayer() const { return _buttonLayer.get(); }

    const std::string name;
    std::string _preScene;  ///< The name of the scene before this one.
    Point _nowBgPoint;
    bool _isReset = false;
    Value _fromCableRoleTb = false;
    int _nowIndex = 1;
    bool _arriveFloor = false;
    bool _isFloorMove = false;

protected:
    /// Throws for parameters that no place could be entered with.
    static void assertParameters(const SceneParams& params);

    Ref<ButtonLayer> _buttonLayer;
};

class BaseMainLayer;

/// The scene of a place: the layers "main" and "button", and the back key.
class PlaceScene : public Scene {
public:
    PlaceScene(std::string className, const SceneParams& params);

    std::vector<std::string> getLayerNames() const override { return {"main", "button"}; }
    Node& makeLayer(std::string_view layerName) override;
    void onKeypadBackHandler() override;

protected:
    virtual BaseMainLayer& makeMainLayer() = 0;
};

}  // namespace daytrip
