#pragma once
// The root of what is on screen. A scene has the name the game compares ("LoginScene",
// "CityScene", "BattleScene"), covers the window, and has a switch that turns touches
// off for everything while it runs.
#include <memory>
#include <string>

#include "platform/scene/Node.h"

namespace platform {

class Scene : public Node {
public:
    static std::shared_ptr<Scene> create(const std::string& name = "");
    Scene();
    const char* kind() const override { return "Scene"; }

    // With touches off, no listener receives touches while this scene runs.
    void setTouchEnabled(bool enabled) { _touchEnabled = enabled; }
    bool isTouchEnabled() const { return _touchEnabled; }

private:
    bool _touchEnabled = true;
};

}  // namespace platform
