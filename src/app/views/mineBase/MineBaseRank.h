#pragma once
// The mine boards (layout ccs/mineBase/MineBaseRank.json, on the tips layer), three tabs:
// the rank rewards (drawn at once), the weekly board and the total board (each asks
// "MineGetRank" every time it is chosen and draws on the reply). A board shows the
// player's place, or "not ranked" with the points it needs, the player's own figures, the
// players by rank, or its empty note. It opens on the rewards.
#include <memory>
#include <vector>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

namespace platform::ui {
class ListView;
}  // namespace platform::ui

class MineBaseRank : public TipBase {
public:
    static constexpr const char* NAME = "MineBaseRank";
    static constexpr const char* kLayout = "ccs/mineBase/MineBaseRank.json";
    static constexpr int kTextTitle = 121003, kTextClose = 121048, kTextTab1 = 121057, kTextTab2 = 121058,
                         kTextTab3 = 121013, kTextUnranked = 121059, kTextNeed = 121014, kTextEmptyWeek = 121015,
                         kTextEmptyTotal = 121018, kTextAll = 121016, kTextOpen = 121010, kTextFree = 121017;
    static constexpr int kFixedTexts[] = {121052, 121053, 121054, 121055, 121056};
    static constexpr int kRewards = 1, kWeekly = 2, kTotal = 3;

    MineBaseRank();
    ~MineBaseRank() override;
    const char* kind() const override { return "MineBaseRank"; }

    void selectTab(int tab);
    // The reply of a board's request.
    void onBoard(int tab, const platform::Json& data);
    int tab() const { return _tab; }
    size_t rows() const;

private:
    void drawRewards();
    void clearList();

    std::shared_ptr<platform::ui::ListView> _list;
    int _tab = 0;
};
