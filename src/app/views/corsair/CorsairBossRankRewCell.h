#pragma once
// One row of the boss rank rewards (layout
// layer/l_Corsair/CorsairBossRankRewCell.json): the place it rewards and its
// objects with their counts, side by side; tapping an object shows its
// information. The same strip of objects serves the player's own reward.
#include <cstdint>
#include <memory>

#include "platform/core/Json.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

namespace platform::ui {
class ListView;
}  // namespace platform::ui

class CorsairBossRankRewCell : public platform::ui::Screen<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/layer/l_Corsair/CorsairBossRankRewCell.json";
    static constexpr int kTextPlace = 122010;
    static constexpr float kIconSize = 84, kIconGap = 8;

    // A `pirateBossRankReward` row.
    explicit CorsairBossRankRewCell(const platform::Json& row);
    ~CorsairBossRankRewCell() override;
    const char* kind() const override { return "CorsairBossRankRewCell"; }

    // The row's objects (`objID` with the counts of `objNum`) as icons in a
    // horizontal list of `holder`'s size, added to it; the list.
    static std::shared_ptr<platform::ui::ListView> objectStrip(platform::Node& holder, const platform::Json& row);

    const std::shared_ptr<platform::ui::ListView>& strip() const { return _strip; }

private:
    void init() override;

    std::unique_ptr<platform::Json> _row;
    std::shared_ptr<platform::ui::ListView> _strip;
};
