#pragma once
// The pirate boss, view "CorsairBossView" of folder "corsair" (system 1620, opened from
// the pirate hub's boss button and back from a boss battle): the own honour, damage and
// guild places, the weekly schedule and, while the event is open, the boss with its
// level and life and the footer of challenges left and the recovery countdown. The data
// comes from "getPirateBossData" as the view opens and, while open, every 8 ticks and when
// the recovery countdown runs down to 0 (a reply that already brings 0 does not ask again
// at once). Tapping the live boss refreshes first and then runs the challenge.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Json.h"
#include "platform/core/Registration.h"
#include "platform/scene/Node.h"
#include "platform/ui/ScopedNode.h"

class CorsairBossView : public platform::ScopedNode<platform::Node> {
public:
    static constexpr const char* FOLDER = "corsair";
    static constexpr const char* VIEW = "CorsairBossView";
    static constexpr const char* kLayout = "ccs/corsair/CorsairBossView.json";
    static constexpr const char* kBackground = "ui/corsair/Pirates_bg_001.jpg";
    static constexpr int kTextHonorCap = 122082, kTextDamageCap = 122083, kTextGuildCap = 122084,
                         kTextBossCap = 122085, kTextMonday = 122086, kTextEvery = 122093, kTextSchedule = 122094,
                         kTextChallenges = 122095, kTextUnranked = 122102, kTextDead = 122028,
                         kTextBought = 122096, kTextTitle = 122050, kTextCountdown = 122100;
    // A revive countdown from this up draws the live boss of the current level.
    static constexpr int64_t kLiveReviveCD = 20;
    static constexpr int kRefreshTicks = 8;
    static constexpr int kBattleType = 13;
    static constexpr int kStations = 15;
    static constexpr const char* kBuyTip = "BuyBossChallengeTip";
    static constexpr const char* kCampTip = "CorsairCampTip";

    static std::shared_ptr<CorsairBossView> create();
    CorsairBossView();
    ~CorsairBossView() override;
    const char* kind() const override { return "CorsairBossView"; }
    void onExit() override;
    // Keeps `showRewardLayer` of the city's data.
    void receive(const platform::Json& data);

    // Everything again from the manager; then the challenge the boss tap asked for.
    void onDataRsp();
    // The three place lines.
    void updateRand();
    // The reward button's red point follows the hub's boss reward flag.
    void updateRedPoint();
    // "getPirateBossData"; `masked` for the opening and the challenge, not the timed ones.
    // A failed refresh drops the challenge asked for.
    void refresh(bool masked);
    // The boss tap: a refresh, then the challenge.
    void onBossTapped();
    // The challenge: dead, no challenge, no camp, else the boss battle.
    void onFight();
    // "boosBuyChallengeNum" with `buyNum`; on success a floating text and a redraw.
    void buyChallengeNum(int64_t count);

    // 122093 + day name for each day of a weekday control, joined by "、".
    static std::string weekdayLine(std::string_view control);
    // The schedule label from the controls.
    static std::string scheduleText();
    // The monster ids of stations 1 to 15 of the boss row, 0 where a station is empty.
    static platform::Json stationMonsters();
    // A place from 1 to 20 as its number, else the unranked text.
    static std::string placeText(int64_t place);

    std::shared_ptr<platform::Node> part(const char* name) const;
    int ticks() const { return _ticks; }
    int64_t countdown() const { return _countdown; }
    bool challengeAsked() const { return _challengeAsked; }
    bool isOpen() const { return _open; }

private:
    void init();
    void tick();
    void startTicks();
    // Open by the manager's flag, or by the schedule on the server's clock.
    bool isOpenNow() const;
    bool isBossDead();

    std::shared_ptr<platform::Node> _root;
    platform::Registration _timer;
    int _ticks = 0;
    int64_t _countdown = 0;
    int64_t _refreshTime = 0;
    bool _ranDown = false;
    bool _open = false;
    bool _challengeAsked = false;
    bool _showRewardLayer = false;
};
