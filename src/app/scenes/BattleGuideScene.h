#pragma once
// A scene of the same shape as the battle scene whose content is a battle's tutorial layer
// alone. No scene change of the game names it; it is registered with the scene manager
// under its name like the other scenes, and its enter and exit do nothing of their own.
#include <memory>

#include "app/scenes/SceneWithData.h"

class BattleGuideLayer;

class BattleGuideScene : public SceneWithData {
public:
    static constexpr const char* NAME = "BattleGuideScene";

    static std::shared_ptr<BattleGuideScene> create(const platform::Json& data);
    explicit BattleGuideScene(const platform::Json& data);
    ~BattleGuideScene() override;

    const std::shared_ptr<BattleGuideLayer>& getCurLayer() const { return _curLayer; }

private:
    std::shared_ptr<BattleGuideLayer> _curLayer;
};
