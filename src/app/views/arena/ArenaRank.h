#pragma once
// The arena's top list: the player's rank and the daily reward of his band, the next rank
// to reach and its reward, and the first places (one ArenaRankCell each). The list is
// asked of the server once per arena visit: opened again, the dialog shows the list the
// arena manager keeps. The first six rows show at once, the rest half a second later.
#include <memory>
#include <vector>

#include "app/tips/TipBase.h"

class ArenaRankCell;

namespace platform::ui {
class ScrollView;
}  // namespace platform::ui

class ArenaRank : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/arena/ArenaRank.json";
    static constexpr int kTextTitle = 118004, kTextDesc = 118035, kTextNextRank = 118036, kTextReward = 118037,
                         kTextMyRank = 118038;
    static constexpr size_t kFirstRows = 6;
    static constexpr float kRestDelay = 0.5f;

    ArenaRank();
    const char* kind() const override { return "ArenaRank"; }

    // Fills the list from the arena manager's top list.
    void fill();
    bool isFilled() const { return _filled; }
    const std::vector<std::shared_ptr<ArenaRankCell>>& cells() const { return _cells; }

private:
    void showRewards();
    void addRows(size_t from, size_t to);

    std::shared_ptr<platform::ui::ScrollView> _list;
    std::vector<std::shared_ptr<ArenaRankCell>> _cells;
    bool _filled = false;
};
