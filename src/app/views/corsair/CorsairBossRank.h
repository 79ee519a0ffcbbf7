#pragma once
// The boss leaderboards of one kind, honour (1) or damage (2) (layout
// layer/l_Corsair/CorsairBossRank.json, on the tips layer over the boss view):
// a tab per camp and a tab of the kind's rank rewards. The player's camp is
// chosen first, camp 1 without one. A camp tab asks for its board
// ("bossLeaderBoards" with the kind and the camp) the first time it is chosen;
// each answer is kept for the dialog's life, drawn when its tab is still the
// chosen one, and tells the boss view to redraw its places. The own line reads
// the manager's place of the kind, which counts only with a camp.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/tips/TipBase.h"
#include "app/views/corsair/CorsairBossDelegate.h"
#include "platform/core/Json.h"

class CorsairBossRankCell;
class CorsairBossRankRewCell;

namespace platform::ui {
class ListView;
}  // namespace platform::ui

class CorsairBossRank : public TipBase {
public:
    static constexpr const char* NAME = "CorsairBossRank";
    static constexpr const char* kLayout = "ccs/layer/l_Corsair/CorsairBossRank.json";
    static constexpr int kTextTitle = 106001, kTextClose = 122113, kTextEmpty = 122114, kTextOwnCap = 122115,
                         kTextFooter = 122116, kTextHonor = 122007, kTextDamage = 122008, kTextPlace = 122010,
                         kTextUnranked = 122011, kTextNote = 122012, kTextRewards = 122148;
    static constexpr int kTextCamps[] = {101001, 101002, 101003};
    static constexpr int kHonor = 1, kDamage = 2;
    static constexpr int kRewardsTab = 4;
    static constexpr int kCampBonus = 300;
    static constexpr float kChosenScale = 0.75f, kOtherScale = 0.6f;

    CorsairBossRank(CorsairBossDelegate delegate, int rankType);
    ~CorsairBossRank() override;
    const char* kind() const override { return "CorsairBossRank"; }

    // The kind of board: the score caption, then the player's camp tab (camp 1
    // without one).
    void setRankType(int type);
    void setDelegate(CorsairBossDelegate delegate) { _delegate = std::move(delegate); }
    // Camps 1 to 3, or the rewards (4).
    void selectTab(int tab);
    // The own place of this kind, 0 without a camp.
    int64_t ownRank() const;

    int rankType() const { return _type; }
    int selectedTab() const { return _tab; }
    bool isLoaded(int camp) const { return camp >= 1 && camp <= 3 && _replies[camp - 1] != nullptr; }
    const std::vector<std::shared_ptr<CorsairBossRankCell>>& rankCells() const { return _rankCells; }
    const std::vector<std::shared_ptr<CorsairBossRankRewCell>>& rewardCells() const { return _rewardCells; }
    std::string textOf(const std::string& name) const;

private:
    void draw();
    void drawOwnLine();
    void onBoardRsp(int camp, const platform::Json& reply);
    void clearList();

    CorsairBossDelegate _delegate;
    std::shared_ptr<platform::ui::ListView> _list;
    std::array<std::shared_ptr<const platform::Json>, 3> _replies;
    std::array<bool, 3> _asked{};
    std::vector<std::shared_ptr<CorsairBossRankCell>> _rankCells;
    std::vector<std::shared_ptr<CorsairBossRankRewCell>> _rewardCells;
    int _type = kHonor;
    int _tab = 0;
};
