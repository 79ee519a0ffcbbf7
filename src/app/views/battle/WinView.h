#pragma once
// "s_Battle.WinView": the win view of the battle scene. A title by the star count, the
// battle type's description panel, the reward panel and then the blinking continue marker;
// a tap once the marker shows, or in the automatic campaign mode the marker's own second,
// leaves the battle.
#include <memory>

#include "app/common/c_Base.h"
#include "platform/core/Json.h"

class WinView : public c_Base {
public:
    static constexpr const char* NAME = "s_Battle.WinView";

    WinView();
    ~WinView() override;

    void init() override;
    // Starts the whole sequence, once. A view opened by name and given no record takes
    // the battle's own on its first frame on the stage.
    void setData(const platform::Json& record);
    // Closes the view and leaves the battle; acts once.
    void onContinue();
    bool canContinue() const { return _canContinue; }
    // The title armature chosen for the record and the battle type.
    static const char* titleEffect(const platform::Json& record, int battleType);

    void onNodeEnter(platform::Node& node) override;
    void onNodeExit(platform::Node& node) override;

private:
    void showWinEffect();
    void showRewards();
    void showContinue();
    float placePanel(const std::shared_ptr<platform::Node>& panel, float height);

    std::unique_ptr<platform::Json> _data;
    std::shared_ptr<platform::Node> _nodeTop;
    std::shared_ptr<platform::Node> _imgGo;
    std::shared_ptr<platform::Node> _nodeWinDesc;
    float _curNodePosY = 0;
    float _lift = 0;
    bool _canContinue = false;
    bool _continued = false;
    bool _started = false;
};
