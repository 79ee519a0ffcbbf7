#pragma once
// "s_Battle.WinView": the win view of the battle scene. A title by the star count, the
// battle type's description panel, the reward panel and then the blinking continue marker;
// a tap once the marker shows, or in the automatic campaign mode the marker's own second,
// leaves the battle.
#include <memory>

#include "app/views/battle/BattleEndView.h"
#include "platform/core/Json.h"

class WinView : public BattleEndView {
public:
    static constexpr const char* NAME = "s_Battle.WinView";

    WinView();
    ~WinView() override;

    void init() override;
    void setData(const platform::Json& record) override;
    // Closes the view and leaves the battle; acts once.
    void onContinue();
    // The title armature chosen for the record and the battle type.
    static const char* titleEffect(const platform::Json& record, int battleType);

    void onNodeEnter(platform::Node& node) override;
    void onNodeExit(platform::Node& node) override;

private:
    void showWinEffect();
    void showRewards();
    void showContinue();
    float placePanel(const std::shared_ptr<platform::Node>& panel, float height);

    std::shared_ptr<platform::Node> _nodeWinDesc;
    bool _continued = false;
};
