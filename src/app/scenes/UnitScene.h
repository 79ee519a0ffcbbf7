#pragma once
// The developers' ten-summon scene: it shows the ten-summon information panel alone, made
// without data, so that only the panel's background shows. It keeps no scene data. The
// panel's class comes from the summoning views, which register it with the view binder;
// until they do, the scene stays empty.
#include <memory>

#include "managers/SceneDataSource.h"
#include "platform/scene/Scene.h"

class UnitScene : public platform::Scene, public SceneDataSource {
public:
    static constexpr const char* NAME = "UnitScene";
    static constexpr const char* PANEL = "DrawTenInfo";

    static std::shared_ptr<UnitScene> create(const platform::Json& data);
    UnitScene();
    platform::Json getSceneData() const override;  // null: nothing to pass on

    // The panel, or null when its class is not registered.
    const std::shared_ptr<platform::Node>& panel() const { return _panel; }

private:
    void build();

    std::shared_ptr<platform::Node> _panel;
};
