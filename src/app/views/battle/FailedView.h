#pragma once
// "s_Battle.FailedView": the failure view of the battle scene. A defeat title, the breaking
// stars of a campaign or elite level, the reward panel without title and the growth panel,
// then the continue marker; the continue passes through the level-up screen when the
// battle brought a level, else it leaves the battle.
#include <memory>
#include <string>

#include "app/common/c_Base.h"
#include "platform/core/Json.h"

class FailedView : public c_Base {
public:
    static constexpr const char* NAME = "s_Battle.FailedView";
    // Above this round count the battle ran out of rounds.
    static constexpr int kRoundLimit = 20;

    FailedView();
    ~FailedView() override;

    void init() override;
    // Starts the whole sequence, once. A view opened by name and given no record takes
    // the battle's own on its first frame on the stage.
    void setData(const platform::Json& record);
    // Closes the view and leaves the battle; acts once.
    void onGoon();
    bool canContinue() const { return _canContinue; }
    // The local key that a defeat on map 8 sets for the tutorial: "isInsertCfg6_" + role id.
    static std::string insertCfg6Key();

    void onNodeEnter(platform::Node& node) override;
    void onNodeExit(platform::Node& node) override;

private:
    void showLoseEffect();
    void showContent();

    std::unique_ptr<platform::Json> _data;
    std::shared_ptr<platform::Node> _nodeTop;
    std::shared_ptr<platform::Node> _imgGo;
    std::shared_ptr<platform::Node> _nodePrize;
    std::shared_ptr<platform::Node> _nodeUpFight;
    float _curNodePosY = 0;
    float _lift = 0;
    bool _canContinue = false;
    bool _continued = false;
    bool _started = false;
    bool _onMap8 = false;
};
