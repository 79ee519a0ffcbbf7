#pragma once
// Today's feat rewards (layout l_Corsair/CorsairRew.json, on the tips layer): the rows of
// the player's daily level (35 at least), unclaimed first, then by the feats they need.
// A take sends "CorsairTakeAward" and rebuilds the list; so does the server's 23:59:59,
// once per day even when a tick comes late or the server clock jumps past it.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/tips/TipBase.h"
#include "managers/PirateManager.h"

class CorsairRedCell;

namespace platform::ui {
class ListView;
}  // namespace platform::ui

class CorsairRew : public TipBase {
public:
    static constexpr const char* NAME = "CorsairRew";
    static constexpr const char* kLayout = "ccs/l_Corsair/CorsairRew.json";
    static constexpr int kTextTitle = 122003, kTextInfo = 122138;

    CorsairRew();
    ~CorsairRew() override;
    const char* kind() const override { return "CorsairRew"; }

    // Runs after each claim (the hub's red point).
    void setClaimListener(std::function<void()> fn) { _claimed = std::move(fn); }
    void rebuild();
    void take(int64_t awardID);
    // The one-second tick: the list again at the server's day end.
    void onTick();

    const std::vector<std::shared_ptr<CorsairRedCell>>& cells() const { return _cells; }
    int rebuilds() const { return _rebuilds; }

private:
    std::shared_ptr<platform::ui::ListView> _list;
    std::vector<std::shared_ptr<CorsairRedCell>> _cells;
    std::function<void()> _claimed;
    PirateManager::DayEndLatch _dayEnd;
    int _rebuilds = 0;
};
