#pragma once
// One icon of the adventure hub's tip strip: a tip's picture (its system's icon when it has
// none of its own), its corner tag and its name. A tap opens the tip's system when it is
// open for the player, with the data some tips need; a closed one says so.
#include <cstdint>
#include <functional>
#include <memory>

#include "managers/RiskManager.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"

class l_PrizeIcon : public platform::ui::Screen<platform::ui::Layout> {
public:
    static constexpr const char* kLayout = "ccs/risk/l_PrizeIcon.json";
    static constexpr float kPressedScale = 1.1f, kMoveLimit = 6, kLetterSpacing = -2.5f;
    static constexpr int kTextClosed = 200045;

    explicit l_PrizeIcon(RiskManager::TipIcon tip);
    const char* kind() const override { return "l_PrizeIcon"; }

    void setClick(std::function<void()> click) { _click = std::move(click); }
    void onClick();
    const RiskManager::TipIcon& tip() const { return _tip; }

private:
    void init() override;

    RiskManager::TipIcon _tip;
    std::function<void()> _click;
};
