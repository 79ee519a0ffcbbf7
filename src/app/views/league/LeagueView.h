#pragma once
// The league's main view, "LeagueView" of folder "league" (system 3700, opened from the
// adventure hub while the league is open): the phase's entry with its countdown and the
// medals held. Phase 0 leaves the entry disabled under its flag; phase 1 counts down to
// the race's end with the entry's effect and leads into the point race, through the camp
// choice while no camp is chosen; phase 2 leads to the race's results. The league data is
// drawn from the manager when it holds some, else fetched first; a one-second timer
// counts the phase down and fetches again when it ends or when the award centre asks.
#include <cstdint>
#include <memory>

#include "platform/core/Json.h"
#include "app/views/league/LeagueScreen.h"

class LeagueView : public LeagueScreen {
public:
    static constexpr const char* VIEW = "LeagueView";
    static constexpr const char* kLayout = "ccs/league/LeagueView.json";
    static constexpr int64_t kPointRaceID = 3720;
    static constexpr int kTextEntry = 123044, kTextCountdown = 123027, kTextSoon = 123043, kTextTitle = 123045,
                         kTextMedals = 123030, kTextEnter = 123046, kTextResults = 123047;
    static constexpr const char* kClosedFlag = "ui/league/Leagues_bg_004.png";
    static constexpr const char* kOverFlag = "ui/league/Leagues_bg_005.png";
    static constexpr const char* kEffect = "eft_ui_42";
    static constexpr float kEffectScale = 0.8f;
    static constexpr const char* kEffectName = "entryEffect";

    LeagueView();
    ~LeagueView() override;
    const char* kind() const override { return VIEW; }

    void onDataRsp() override;
    // The entry: the camp choice in phase 1 without a camp, else the point race.
    void onEntry();
    void tick() override;


private:
    void init() override;

};
