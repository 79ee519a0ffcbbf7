#pragma once
// "s_Battle.FailedView": the failure view of the battle scene. A defeat title, the breaking
// stars of a campaign or elite level, the reward panel without title and the growth panel,
// then the continue marker; the continue passes through the level-up screen when the
// battle brought a level, else it leaves the battle.
#include <memory>
#include <string>

#include "app/views/battle/BattleEndView.h"
#include "platform/core/Json.h"

class FailedView : public BattleEndView {
public:
    static constexpr const char* NAME = "s_Battle.FailedView";
    // Above this round count the battle ran out of rounds.
    static constexpr int kRoundLimit = 20;

    FailedView();
    ~FailedView() override;

    void init() override;
    void setData(const platform::Json& record) override;
    // Closes the view and leaves the battle; acts once.
    void onGoon();
    // The local key that a defeat on map 8 sets for the tutorial: "isInsertCfg6_" + role id.
    static std::string insertCfg6Key();

    void onNodeEnter(platform::Node& node) override;
    void onNodeExit(platform::Node& node) override;

private:
    void showLoseEffect();
    void showContent();

    std::shared_ptr<platform::Node> _nodePrize;
    std::shared_ptr<platform::Node> _nodeUpFight;
    bool _continued = false;
    bool _onMap8 = false;
};
