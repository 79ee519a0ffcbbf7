#pragma once
// The boss rewards (layout layer/l_Guild/GuildRank.json, on the tips layer over
// the boss view): three tabs of CorsairBossRewCell rows. Honour rewards and
// server-kill rewards come from the tables and the player's boss record (the
// order and the reach rule are the manager's rewardRows); guild rank rewards
// ask for the guild board ("bossLeaderBoards", type 3, camp 1) each time their
// tab is chosen and show the guild at each rewarded place, with the player's
// own guild, its place and honour above them.
//
// The red points of the first two tabs mark a reward waiting. The dialog's
// finding is the truth the hub's boss reward flag follows: when they differ,
// the flag is set to it, the boss view's reward button is redrawn and the hub
// hears of it (red point of system 900).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/tips/TipBase.h"
#include "app/views/corsair/CorsairBossDelegate.h"
#include "platform/core/Json.h"

class CorsairBossRewCell;

namespace platform::ui {
class ListView;
}  // namespace platform::ui

class CorsairBossRewardView : public TipBase {
public:
    static constexpr const char* NAME = "CorsairBossRewardView";
    static constexpr const char* kLayout = "ccs/layer/l_Guild/GuildRank.json";
    static constexpr int kTextTitle = 116002, kTextBottom = 122113, kTextTabs[] = {122143, 122144, 122051},
                         kTextGuildCap = 122052, kTextRankCap = 122053, kTextScoreCap = 122054, kTextNoGuild = 122145,
                         kTextPlace = 122101, kTextUnranked = 122011, kTextGuildNote = 122056;
    static constexpr int kHonorTab = 1, kKillTab = 2, kGuildTab = 3;
    static constexpr int64_t kGuildSystem = 2900, kHubSystem = 900;
    static constexpr float kListHeight = 620, kGuildListHeight = 400;

    explicit CorsairBossRewardView(CorsairBossDelegate delegate);
    ~CorsairBossRewardView() override;
    const char* kind() const override { return "CorsairBossRewardView"; }

    void setDelegate(CorsairBossDelegate delegate) { _delegate = std::move(delegate); }
    void selectTab(int tab);
    // Redraws the chosen tab; on the guild tab from this guild board reply.
    void filterSoureDB(const platform::Json& reply);
    // The tabs' red points and the hub's boss reward flag.
    void updateRedPoint();
    // "bossTakeAward" of a row; on success the row is taken and the tab redrawn.
    void take(int tab, int64_t awardID);

    int selectedTab() const { return _tab; }
    const std::vector<std::shared_ptr<CorsairBossRewCell>>& cells() const { return _cells; }
    std::string textOf(const std::string& name) const;

private:
    void drawRewards();
    void drawGuild();

    CorsairBossDelegate _delegate;
    std::shared_ptr<platform::ui::ListView> _list;
    std::vector<std::shared_ptr<CorsairBossRewCell>> _cells;
    std::shared_ptr<const platform::Json> _guildBoard;
    int _tab = 0;
    bool _taking = false;
};
