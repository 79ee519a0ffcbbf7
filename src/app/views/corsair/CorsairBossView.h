#pragma once
// The pirate boss, view "CorsairBossView" of folder "corsair" (system 1620, opened from the
// pirate hub's boss button and back from a boss battle): the own honour, damage and guild
// places, the weekly schedule and, while the event is open, the boss widget with its life,
// the camp's honour list beside it, the flying damage lines of the other players and the
// footer of challenges left, the recovery countdown and the purchase. Closed, the boss
// stands aside without life beside the schedule and the camps' last results. The data comes
// from "getPirateBossData" as the view opens and, while open, every 8 ticks and when the
// recovery countdown runs down to 0 (a reply that already brings 0 does not ask again at
// once). Tapping the live boss refreshes first and then runs the widget's challenge.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Json.h"
#include "platform/core/Registration.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class CorsairBoss;

class CorsairBossView : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* FOLDER = "corsair";
    static constexpr const char* VIEW = "CorsairBossView";
    static constexpr const char* kLayout = "ccs/corsair/CorsairBossView.json";
    static constexpr const char* kBackground = "ui/corsair/Pirates_bg_001.jpg";
    static constexpr int kTextHonorCap = 122082, kTextDamageCap = 122083, kTextGuildCap = 122084, kTextBossCap = 122085,
                         kTextMonday = 122086, kTextEvery = 122093, kTextSchedule = 122094, kTextChallenges = 122095,
                         kTextUnranked = 122102, kTextRank = 122101, kTextBought = 122096, kTextTitle = 122050,
                         kTextCountdown = 122100, kTextNoName = 122099, kTextScore = 122004, kTextHelpTitle1 = 122097,
                         kTextHelpTitle2 = 122098;
    // The help's pages: texts from..to joined.
    static constexpr int kHelpPage1[2] = {122057, 122063}, kHelpPage2[2] = {122064, 122067};
    // The captions of the buttons.
    static constexpr int kTextShop = 199100, kTextTeam = 199101, kTextReport = 199102, kTextHonorRanks = 199103,
                         kTextDamageRanks = 199104, kTextRewards = 199105, kTextScheduleCap = 199106;
    static constexpr int kRefreshTicks = 8;
    static constexpr float kOpenBossX = 320, kClosedBossX = 130;
    static constexpr float kCampSlideSeconds = 0.3f;
    static constexpr int kCampRows = 4, kScheduleRows = 3;
    static constexpr const char* kCampPictures[3] = {"ui/corsair/Pirates_bt_008.png", "ui/corsair/Pirates_bt_009.png",
                                                     "ui/corsair/Pirates_bt_010.png"};
    // The damage lines: green, size 24, popping in, held, rising and gone.
    static constexpr float kDamageSize = 24, kDamagePop = 0.1f, kDamageHold = 2, kDamageRise = 120,
                           kDamageRiseSeconds = 0.5f, kDamageLineHeight = 30;
    static constexpr float kPressedScale = 1.1f;
    static constexpr const char* kBuyTip = "BuyBossChallengeTip";

    CorsairBossView();
    ~CorsairBossView() override;
    const char* kind() const override { return "CorsairBossView"; }
    void onExit() override;
    // Left for another screen (its shop), the boss screen is the way back.
    platform::Json wayBackRecord() const override;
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
    // The purchase dialog, whose confirmation buys.
    void openBuyDialog();
    // "boosBuyChallengeNum" with `buyNum`; on success a floating text and a redraw.
    void buyChallengeNum(int64_t count);
    // Slides the camp honour panel in or out; nothing while it moves.
    void onCampButton();

    // 122093 + day name for each day of a weekday control, joined as the language lists them.
    static std::string weekdayLine(std::string_view control);
    // The schedule label from the controls.
    static std::string scheduleText();
    // A place from 1 to 20 as text 122101 with it, else the unranked text.
    static std::string placeText(int64_t place);
    // An honour list entry's name and its score with the honour word.
    static std::string entryName(const platform::Json& entry);
    static std::string entryScore(const platform::Json& entry);

    const std::shared_ptr<CorsairBoss>& boss() const { return _boss; }
    int ticks() const { return _ticks; }
    int64_t countdown() const { return _countdown; }
    bool challengeAsked() const { return _challengeAsked; }
    bool isOpen() const { return _open; }
    bool isCampPanelIn() const { return _campIn; }
    bool isCampPanelMoving() const { return _campMoving; }
    // The damage lines on screen.
    int damageLines() const;

private:
    void init() override;
    void tick();
    void startTicks();
    // Open by the manager's flag, or by the schedule on the server's clock.
    bool isOpenNow() const;
    void drawState();
    void showDamageLines();

    std::shared_ptr<CorsairBoss> _boss;
    platform::Registration _timer;
    int _ticks = 0;
    int64_t _countdown = 0;
    int64_t _refreshTime = 0;
    float _campOutX = 0;
    bool _ranDown = false;
    bool _open = false;
    bool _challengeAsked = false;
    bool _showRewardLayer = false;
    bool _campIn = false;
    bool _campMoving = false;
};
