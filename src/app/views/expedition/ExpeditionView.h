#pragma once
// The expedition, view "ExpeditionView" of folder "expedition" (system 1300): the current
// group's three barriers (passed ones as tombstones with their stars, the current one as
// a defender to tap, later ones grey), the group's pass condition and reward chest, the
// star totals, the titan, the owned buffs and the reset or sweep control. When the run is
// over the first place holds a message card and the second the run's treasure.
//
// Every opening asks the server for the record and draws from the reply. The first
// drawing after an expedition fight plays what the fight changed (stars falling on the
// barrier just passed, the chest flying off with the group's reward, the buff offer, the
// treasure offer); the reply then hands the battle type back to the plain one and the
// model forgets the fight, so a later opening plays none of it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class RichLabel;

class ExpeditionView : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* FOLDER = "expedition";
    static constexpr const char* VIEW = "ExpeditionView";
    static constexpr const char* kLayout = "ccs/expedition/ExpeditionView.json";
    static constexpr const char* kBackground = "bg/expedition_001.png";
    static constexpr const char* kGuideView = "views.expedition.ExpeditionView";
    static constexpr const char* kGuideShop = "views.expedition.ExpeditionView.btnShop";
    static constexpr const char* kGuideBoss = "views.expedition.ExpeditionView.boss1";
    static constexpr int64_t kSweepLevel = 52;
    static constexpr int kTreasureGlowTag = 1000;
    static constexpr int kTextTitle = 120053, kTextReset = 120054, kTextReward = 120055, kTextBestStars = 120056,
                         kTextStarsNow = 120057, kTextTitan = 120058, kTextCondition = 120059,
                         kTextSpendable = 120060, kTextResetPrice = 120061, kTextNoResetLeft = 120062,
                         kTextFreeReset = 120063, kTextSweepLevel = 120064, kTextResetsUsed = 120065,
                         kTextResetTitle = 120066, kTextResetAsk = 120067, kTextResetCost = 120068,
                         kTextRunUnderWay = 120069, kTextCannotSweep = 120070, kTextTreasureBought = 120071,
                         kTextSweep = 120002, kTextCleared = 120008, kTextPassed = 120009, kTextCancel = 120019,
                         kTextConfirm = 120020, kTextCamp = 120036, kTextNoBuff = 203517, kTextRank = 106001,
                         kTextBack = 115032, kTextShop = 199660;

    // What a place shows.
    enum class Place { Empty, Tombstone, Defender, Grey, Card, Treasure };

    ExpeditionView();
    ~ExpeditionView() override;
    const char* kind() const override { return "ExpeditionView"; }

    void onEnter() override;
    void onExit() override;
    // Where to come back to, unless the view left by its return button or for its fight.
    platform::Json wayBackRecord() const override;

    // The data reply: draws, offers the buffs unless a group was just finished, and hands
    // the battle type back so that the fight's effects play once.
    void onData();
    void draw();

    void onReturn();
    void onRank();
    void onShop();
    void onMore();
    void onReset();
    void onSweep();
    void onChest();
    void onDefender(int64_t barrierID);
    void onTreasure();

    bool isDrawn() const { return _drawn; }
    Place placeShows(int place) const { return place >= 1 && place <= 3 ? _places[place - 1] : Place::Empty; }
    // The stars shown in colour on a tombstone place so far.
    int litStars(int place) const;
    // The button of the current defender, or null.
    std::shared_ptr<platform::Node> defenderButton() const { return _defender; }
    std::shared_ptr<platform::Node> treasureButton() const { return _treasureButton; }
    std::string resetLine() const;
    // The lines handed to the attribute bonus dialog at the last tap on "more".
    const platform::Json& moreLines() const { return *_moreLines; }
    bool chestFlying() const { return _chestFlying; }
    // The message card's line when the run is over.
    const std::string& cardLine() const { return _cardLine; }

private:
    void init() override;
    void drawTop();
    void drawBottom();
    void drawBuffs();
    void drawResetLine();
    void summon();
    void offerBuff();
    void onBuffOrReset();
    void showTombstone(int place, int64_t stars, bool falling);
    void showDefender(int place, int64_t barrierID);
    void showCard(bool cleared);
    void showTreasure();
    void openTreasure();
    void flyChest(int64_t group);
    void clearPlace(int place);
    std::shared_ptr<platform::Node> placeNode(int place) const;

    bool _drawn = false, _chestFlying = false;
    std::shared_ptr<RichLabel> _spendable;
    std::shared_ptr<platform::Node> _defender, _treasureButton, _treasureGlow;
    Place _places[3] = {Place::Empty, Place::Empty, Place::Empty};
    std::vector<std::shared_ptr<platform::Node>> _stars[3];
    platform::Vec2 _chestHome;
    std::unique_ptr<platform::Json> _moreLines;
    std::string _cardLine;
};
