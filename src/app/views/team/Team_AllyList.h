#pragma once
// The ally row of an earlier team screen, mixed into a host view: the eight ally cards of
// "Panel_YuanFen" fly into their places, "Button_look" shakes until the player looks at
// the allies' information, and the fates a pet's joining or leaving changes fly past as
// banners.
#include <memory>

#include "app/views/team/TeamListHost.h"

class Pet;

namespace platform {
class Node;
}

class Team_AllyList : public virtual TeamListHost {
public:
    static constexpr int kAllySlots = 8;
    static constexpr float kFlySeconds = 0.3f, kFlyDistance = 100;
    static constexpr float kShakeDistance = 6, kShakeStepSeconds = 0.1f, kShakePauseSeconds = 2;
    static constexpr int kShakeCount = 4;
    static constexpr float kBannerSpacingSeconds = 1.5f;
    static constexpr float kBannerWidth = 500, kBannerHeight = 30;
    static constexpr int kTextFateLine = 104032, kTextFulfilled = 104030, kTextLost = 104029;
    static constexpr const char* kCloseButton = "btnClose";

    void initAllyList(std::shared_ptr<platform::Node> baseNode);
    // One banner per fate of the team and standby pets that the pet's joining fulfils,
    // 1.5 s apart; `joining` false says the fate is lost.
    void setPetOnOffMsg(const std::shared_ptr<Pet>& pet, bool joining);
    // "Button_look": the ally information in place of the team and ally panels.
    void onLookClick();

protected:
    std::shared_ptr<platform::Node> allyListBaseNode() const { return _allyBaseNode.lock(); }

private:
    std::weak_ptr<platform::Node> _allyBaseNode;
    std::weak_ptr<platform::Node> _allyPanel;
    std::weak_ptr<platform::Node> _teamPanel;
};
