#pragma once
// The scene of every battle but the idle one: one normal battle layer with its interface.
// It keeps the scene data it was made with (the caller's scene parameters, with `from` and
// `to` filled in by the scene manager), which the scene manager keeps as the last scene
// data once the battle is left; the city reads its `from` to know it returns from a battle.
#include <memory>

#include "app/scenes/SceneWithData.h"

class BattleNormalLayer;

class BattleScene : public SceneWithData {
public:
    static constexpr const char* NAME = "BattleScene";

    static std::shared_ptr<BattleScene> create(const platform::Json& data);
    explicit BattleScene(const platform::Json& data);
    ~BattleScene() override;

    // Makes the battle layer; one made before is removed first.
    void addBattleLayer();
    const std::shared_ptr<BattleNormalLayer>& getCurLayer() const { return _curLayer; }

    void onExit() override;

private:
    std::shared_ptr<BattleNormalLayer> _curLayer;
};
