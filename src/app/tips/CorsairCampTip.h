#pragma once
// "CorsairCampTip", the camp choice of the pirate boss and of the league: a title, an
// explanation, three camp pictures and a close button, on the summoning's camp layout. A
// picture grows while it is pressed and picks its camp on a release over it: the dialog
// goes and a confirmation asks the player to be sure, naming the camp and its damage bonus
// (300 for the boss, the control `league_fight_damage_camp` / 100 for the league). Its
// first button opens a new choice with the same continuation, so the player picks again;
// its second sends the camp ("bossSelectCamp" {campID}, or "LeagueChoiceCamp" {CampID} for
// the league) and, once the server accepts it, hands the reply to the continuation. Closing
// sends nothing; a refused choice calls nothing.
//
// Opened by name through the tip manager: `reply` is the continuation, the data argument
// `isLeague` the league flag.
#include <functional>
#include <memory>
#include <string>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class CorsairCampTip : public TipBase {
public:
    static constexpr const char* NAME = "CorsairCampTip";
    static constexpr const char* kLayout = "ccs/layer/l_campCycle.json";
    static constexpr int kTextExplain = 122025, kTextTitle = 122026, kTextMessage = 122027, kTextConfirmTitle = 108008,
                         kTextPickAgain = 108010, kTextSend = 108009;
    // Camp c is named by the text of this id + c.
    static constexpr int kCampNameBase = 101000;
    // The boss's bonus as the confirmation states it, whatever the battle reads.
    static constexpr int kBossBonus = 300;
    static constexpr const char* kBossPictures[3] = {"ui/corsair/Pirates_bt_013.png", "ui/corsair/Pirates_bt_014.png",
                                                     "ui/corsair/Pirates_bt_012.png"};
    static constexpr const char* kLeaguePictures[3] = {"ui/league/Leagues_bt_005.png", "ui/league/Leagues_bt_006.png",
                                                       "ui/league/Leagues_bt_004.png"};
    // The camp pictures of camps 1, 2 and 3, in that order.
    static constexpr const char* kPictureNodes[3] = {"Image_2", "Image_3", "Image_4"};
    static constexpr float kPressedScale = 1.1f;

    using Continuation = std::function<void(const platform::Json& reply)>;

    CorsairCampTip();
    ~CorsairCampTip() override;
    const char* kind() const override { return NAME; }
    static void installOpener();

    // Keeps both; the league's use shows the league's camp pictures.
    void setOnConfirmCallback(Continuation continuation, bool isLeague = false);
    // Camp 1 to 3 picked: the dialog goes and the confirmation opens.
    void onCamp(int camp);
    bool isLeague() const { return _isLeague; }

    // Text 101000 + camp.
    static std::string campName(int camp);
    // The number the confirmation states.
    static int bonus(bool isLeague);
    // Sends the choice; the continuation runs once the server accepted it.
    static void sendCamp(int camp, bool isLeague, const Continuation& continuation);
    // A new choice with the same continuation and flag.
    static std::shared_ptr<platform::Node> open(const Continuation& continuation, bool isLeague);

private:
    void showPictures();

    Continuation _continuation;
    bool _isLeague = false;
};
