#pragma once
// A scene that keeps the table it was made with (the caller's scene parameters, with
// `from` and `to` filled in by the scene manager; an empty table for anything but an
// object) and gives it back as the last scene data when it is left.
#include <memory>

#include "managers/SceneDataSource.h"
#include "platform/scene/Scene.h"

class SceneWithData : public platform::Scene, public SceneDataSource {
public:
    SceneWithData(const char* name, const platform::Json& data);
    ~SceneWithData() override;
    platform::Json getSceneData() const override;

private:
    std::unique_ptr<platform::Json> _sceneData;
};
