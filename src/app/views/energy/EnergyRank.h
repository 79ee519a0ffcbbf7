#pragma once
// The plunder rank board (layout ccs/energy/EnergyRank.json), asked for as it opens
// ("EnergyLeaderBoards"): the leaders by score and the rank rewards by their first place,
// on two tabs; the own place with its bracket's first two rewards ("0" and "0" outside every
// bracket) and, above place 1 and outside the best bracket, the next better bracket. It
// closes when the open phase ends (`END_TIME`).
#include <cstdint>
#include <memory>
#include <vector>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

namespace platform::ui {
class ListView;
}  // namespace platform::ui

class EnergyRank : public TipBase {
public:
    static constexpr const char* NAME = "EnergyRank";
    static constexpr const char* kLayout = "ccs/energy/EnergyRank.json";
    static constexpr int kTextTitle = 116002, kTextClose = 118060, kTextLeaders = 118072, kTextRewards = 118073,
                         kTextReward = 118037, kTextOwnTitle = 118070, kTextNextTitle = 118071;
    static constexpr float kRowGap = 10, kChosenSize = 22, kOtherSize = 20;

    EnergyRank();
    ~EnergyRank() override;
    const char* kind() const override { return "EnergyRank"; }
    void onEnter() override;

    void onBoardRsp(const platform::Json& reply);
    // 1 the leaders, 2 the rank rewards; the chosen tab again changes nothing.
    void selectTab(int tab);

    int selectedTab() const { return _tab; }
    size_t rows() const;
    const std::vector<platform::Json>& leaders() const { return _leaders; }

private:
    void reload();

    std::shared_ptr<platform::ui::ListView> _list;
    std::vector<platform::Json> _leaders, _brackets;
    int _tab = 1;
};
