#pragma once
// The splash scene: the maker's logo, optionally after the channel's, fades in and out on
// a white screen, then the login scene follows. Nothing in the game changes to it (the
// app starts at the login scene and the launcher shows its own splash); it is a complete
// start screen kept for builds that want one.
//
// Its view lives with the login views, above the scenes, so the scene makes it through
// the view binder by class name.
#include <memory>
#include <string>
#include <vector>

#include "managers/SceneDataSource.h"
#include "platform/core/Registration.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Screen.h"

class LogoScene : public platform::ui::Screen<platform::Scene>, public SceneDataSource {
public:
    static constexpr const char* NAME = "LogoScene";
    static constexpr const char* VIEW = "LogoView";

    static std::shared_ptr<LogoScene> create(const platform::Json& data);
    explicit LogoScene(const platform::Json& data);
    platform::Json getSceneData() const override;  // null: the scene sets none

    void onEnter() override;
    void onExit() override;
    void cmdEnter() {}
    // A new empty node at z `z`.
    std::shared_ptr<platform::Node> addLayer(int z = 1);

    const platform::Json& data() const { return *_data; }
    const std::shared_ptr<platform::Node>& loginView() const { return _loginView; }

private:
    std::unique_ptr<platform::Json> _data;
    std::shared_ptr<platform::Node> _loginView;
};
