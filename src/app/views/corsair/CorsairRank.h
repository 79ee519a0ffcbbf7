#pragma once
// The ranks (layout l_Corsair/CorsairRank.json, on the tips layer): three tabs, the feat
// rank, the damage rank and the rank-reward table, each page built on its first choice and
// kept. Opening asks for the ranks ("CorsairQueryRank"): the first answer chooses the feat
// tab, a later one refreshes the rank pages already built, and each calls the rank
// listener (the hub's places). The ranks are asked for again at the server's 23:59:59,
// once per day even when a tick comes late or the server clock jumps past it.
#include <array>
#include <functional>
#include <memory>

#include "app/tips/TipBase.h"
#include "managers/PirateManager.h"

class CorsairGnHRank;
class CorsairRewRank;

class CorsairRank : public TipBase {
public:
    static constexpr const char* NAME = "CorsairRank";
    static constexpr const char* kLayout = "ccs/l_Corsair/CorsairRank.json";
    static constexpr const char* kTabOn = "ui/corsair/corsair_tab_down.png";
    static constexpr const char* kTabOff = "ui/corsair/corsair_tab_up.png";
    static constexpr int kTextTitle = 116002, kTextTabs[] = {122036, 122037, 122148};
    static constexpr int kTabFeats = 1, kTabDamage = 2, kTabRewards = 3;

    CorsairRank();
    ~CorsairRank() override;
    const char* kind() const override { return "CorsairRank"; }

    // Runs after each rank answer.
    void setRankListener(std::function<void()> fn) { _ranked = std::move(fn); }
    void selectTab(int tab);
    void queryRank();
    void onRankRsp();
    // The one-second tick: the ranks again at the server's day end.
    void onTick();

    int selectedTab() const { return _tab; }
    int answers() const { return _answers; }
    const std::shared_ptr<CorsairGnHRank>& rankPage(int type) const { return type == kTabDamage ? _damage : _feats; }
    const std::shared_ptr<CorsairRewRank>& rewardPage() const { return _rewards; }

private:
    std::shared_ptr<CorsairGnHRank> _feats, _damage;
    std::shared_ptr<CorsairRewRank> _rewards;
    std::function<void()> _ranked;
    PirateManager::DayEndLatch _dayEnd;
    int _tab = 0;
    int _answers = 0;
};
