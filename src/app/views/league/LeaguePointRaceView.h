#pragma once
// The league's point race, "LeaguePointRaceView" of folder "league" (system 3720, opened
// from the league's main view and back from a league battle): the player's points, rank,
// medals and challenges and, while the race runs, the three offered opponents with the
// points a win over each brings, the refresh and the purchase of challenges; after the
// race the three leaders and the player's own place. New cards appear with an effect. A
// card's tap asks the opponent's detail and starts the league battle against it. The data
// is drawn from the manager when it holds some, else fetched first; a one-second timer
// counts the phase down, fetches again when it ends or when the award centre asks, and
// keeps the reward button's red point.
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/core/Json.h"
#include "app/views/league/LeagueScreen.h"

class LeaguePointRaceView : public LeagueScreen {
public:
    static constexpr const char* VIEW = "LeaguePointRaceView";
    static constexpr const char* kLayout = "ccs/league/LeaguePointRaceView.json";
    static constexpr int kTextTitle = 123004, kTextCountdown = 123027, kTextScore = 123028, kTextRank = 123029,
                         kTextMedals = 123030, kTextPoints = 123026, kTextPower = 123016, kTextChallenges = 123032,
                         kTextFreeRefresh = 123033, kTextRefresh = 123034, kTextPaidRefresh = 123035,
                         kTextNoChallenge = 123039, kTextNoPurchase = 123031, kTextLastRace = 123036,
                         kTextPlaced = 123037, kTextPlaceEnd = 123038;
    static constexpr int kCards = 3;
    static constexpr const char* kCardEffect = "eft_ui_29";
    static constexpr float kCardEffectScale = 0.7f, kCardEffectDrop = 200, kCardAppearSeconds = 0.3f;
    static constexpr float kPortraitScale = 0.5f;
    static constexpr const char* kBuyTip = "BuyLeagueChallengeTip";

    LeaguePointRaceView();
    ~LeaguePointRaceView() override;
    const char* kind() const override { return VIEW; }

    void onDataRsp() override;
    void drawCards();
    void drawCounts();
    void drawHistory();
    // The reward button's red point; a pending reward check redraws the data.
    void setRedPoint();
    void tick() override;

    // A card's tap: the opponent's detail, then the league battle.
    void onFight(int place);
    void onRefresh();
    void onBuy();
    // "LeagueBuychallengeNum" with `num`.
    void buy(int64_t num);

    std::shared_ptr<platform::Node> cardPart(const char* name, int place) const;
    // The effects playing over cards that are about to appear.
    int cardEffects() const;

private:
    void init() override;
    const platform::Json* opponent(int place) const;

};
