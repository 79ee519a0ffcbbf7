#pragma once
// The arena screen's bottom part: the player's honour (refreshed on "ArenaMopup"), the
// top list button and the arena shop button with its red point. The plunder event's
// button of the layout stays hidden.
#include <memory>

#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class ArenaBtmInfo : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/arena/ArenaBtmInfo.json";
    static constexpr const char* kGuideShop = "views.arena.ArenaBtmInfo.btnShop";
    static constexpr const char* kMopupEvent = "ArenaMopup";
    static constexpr int kTextHonor = 118028, kTextRankButton = 199761, kTextShopButton = 118026;
    static constexpr int64_t kArenaShop = 1;
    static constexpr float kSlide = 640, kSlideSeconds = 0.2f, kTapGuard = 0.2f;

    ArenaBtmInfo();
    const char* kind() const override { return "ArenaBtmInfo"; }

    void onEnter() override;
    void onExit() override;

    void refreshHonor();
    void onRank();
    void onShop();

private:
    void init() override;

    bool _shopGuard = false;
};
