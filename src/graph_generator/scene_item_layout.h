#pragma once
// The shape shared by barriers and platforms: tiles built in a local frame, with the entry and
// exit points of that frame, and one body that serves both kinds.
#include "engine/math.h"
#include "graph_generator/scene_item.h"

namespace LevelGeneration {

class ISceneItemLayout {
public:
    virtual ~ISceneItemLayout() = default;

    // Moves every tile of this layout by shift, in place, and returns the layout's own list.
    virtual SceneItemList& GetShiftedSceneItems(Engine::Vec2 shift) = 0;
    virtual SceneItemList& SceneItems() = 0;
    virtual void SetSceneItems(SceneItemList items) = 0;
    // Entry point, local frame, world units.
    virtual Engine::Vec2 StartPoint() const = 0;
    // Exit point, local frame, world units.
    virtual Engine::Vec2 EndPoint() const = 0;

protected:
    ISceneItemLayout() = default;
};

template <class TInterface>
class SceneItemLayout : public TInterface {
public:
    SceneItemList& GetShiftedSceneItems(Engine::Vec2 shift) final {
        for (SceneItem& item : _sceneItems) item.Position += shift;
        return _sceneItems;
    }
    SceneItemList& SceneItems() final { return _sceneItems; }
    void SetSceneItems(SceneItemList items) final { _sceneItems = std::move(items); }
    Engine::Vec2 StartPoint() const final { return _startPoint; }
    Engine::Vec2 EndPoint() const final { return _endPoint; }

protected:
    void SetStartPoint(Engine::Vec2 point) { _startPoint = point; }
    void SetEndPoint(Engine::Vec2 point) { _endPoint = point; }

private:
    SceneItemList _sceneItems;
    Engine::Vec2 _startPoint;
    Engine::Vec2 _endPoint;
};

}  // namespace LevelGeneration
