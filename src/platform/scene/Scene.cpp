/*
 * Builds a named root node that takes the Director's window size once, at construction, and
 * ignores its anchor when positioned.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/Director.h"

namespace platform {

std::shared_ptr<Scene> Scene::create(const std::string& name) {
    auto scene = std::make_shared<Scene>();
    scene->setName(name);
    return scene;
}

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance().getWinSize());
}

}  // namespace platform
