#pragma once
// The plunder contest, view "EnergyView" of folder "energy" (system 3800, reached by its
// system id and reopened after a plunder battle): the contest clock, the player's rank,
// energy and what a robber would take, four offered opponents, the challenges with their
// regain clock, the leaders and the doors to the reward, rank and own-energy dialogs. It
// asks for the contest record when built; the first reply starts the one-second tick. The
// open phase ends once, when its time left reaches 0 or less (a late tick or a jumping
// server clock included): the view tells the dialogs (`END_TIME`), asks for the record again
// and shows the final result, whose clock then counts the reward phase down to 0 or below.
// Opened in the reward phase it shows the final result at once.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/core/Registration.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class c_Opponent;

class EnergyView : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* FOLDER = "energy";
    static constexpr const char* VIEW = "EnergyView";
    static constexpr const char* kLayout = "ccs/energy/EnergyView.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr const char* kBackground = "ui/energy/Energy_bg_001.png";
    static constexpr int kTextTitle = 118019, kTextRankTitle = 118070, kTextEnergyTitle = 118082,
                         kTextRobTitle = 118083, kTextRobUnit = 118084, kTextChallengeTitle = 118085,
                         kTextChallengeRegain = 118086, kTextLeaderScore = 118079, kTextNoChallenge = 118094,
                         kTextRefreshWait = 118091, kTextRefreshIn = 118092, kTextNoPurchase = 118007,
                         kTextBuyAsk = 118093, kTextBought = 118009, kTextRewardClock = 118095;
    static constexpr int kHelpTitles[3] = {118087, 118084, 118065}, kHelpContents[3] = {118088, 118089, 118090};
    // The clock's title while open and the captions of the buttons.
    static constexpr int kTextOpenClock = 199050, kTextReward = 199051, kTextRank = 199052, kTextOwned = 199053,
                         kTextLeaders = 199054, kTextCheck = 199055, kTextChange = 199056;
    static constexpr int kSlots = 4, kLeaderRows = 4;
    static constexpr float kPopSize = 20, kPopIn = 0.1f, kPopHold = 2, kPopOut = 0.1f;
    static constexpr const char* kPopName = "regainPop";

    static std::shared_ptr<EnergyView> create();
    EnergyView();
    ~EnergyView() override;
    const char* kind() const override { return "EnergyView"; }
    void onEnter() override;
    void onExit() override;
    // The city opens it without data: it asks for the record itself.
    void receive(const platform::Json&) {}

    // "EnergyGetOpponentData"; the first reply draws and starts the tick.
    void askForData();
    void onFirstReply();
    // Everything from the record.
    void draw();
    void tick();
    void onOpponent(const platform::Json& opponent);
    void onRefresh();
    void onBuy();
    void onLeaders();
    // The final result: the open parts hidden, help, rank and owned disabled, the result dialog.
    void showResult(const platform::Json& reply);
    void updateRedPoint();

    const std::array<std::shared_ptr<c_Opponent>, kSlots>& opponents() const { return _opponents; }
    int64_t challengeNumCd() const { return _challengeNumCd; }
    int64_t energyCd() const { return _energyCd; }
    int64_t refreshCd() const { return _refreshCd; }
    bool hasReply() const { return _replied; }
    bool resultShown() const { return _resultShown; }
    bool ticking() const { return _timer.isRegistered(); }

private:
    void init() override;
    void drawOpponents();
    void startBattle(platform::Json reply);
    void pop(const char* beside, const std::string& text);
    void endOpenPhase();

    std::array<std::shared_ptr<c_Opponent>, kSlots> _opponents;
    platform::Registration _timer;
    int64_t _challengeNumCd = 0, _energyCd = 0, _refreshCd = 0;
    double _challengePeriod = 0, _fixedPeriod = 0, _fixedCount = 0;
    bool _replied = false;
    bool _openEnded = false;
    bool _resultShown = false;
    bool _leadersShown = false;
};
