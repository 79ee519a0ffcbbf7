#pragma once
// The dialog of one chapter star box: the box's picture and rewards, the stars it needs,
// and its take button, disabled while the chapter lacks the stars and gone once the box
// is taken. A take sends one request however fast the taps come (the touch guard); its
// reply shows the rewards, tells the chapter view to redraw its star row, and closes.
// The dialog grows out of its box's place at the bottom of the screen.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class TipBattleBoxReward : public TipBase {
public:
    static constexpr const char* NAME = "TipBattleBoxReward";
    static constexpr const char* kLayout = "ccs/BattleBoxReward.json";
    static constexpr const char* kGuideName = "tips.TipBattleBoxReward.btnDraw";
    static constexpr const char* kBoxPictures[3] = {"ui/mission/dungeon_038.png", "ui/mission/dungeon_032.png",
                                                    "ui/mission/dungeon_035.png"};
    static constexpr float kMoveSeconds = 0.25f, kCloseSeconds = 0.1f, kRaise = 240;
    static constexpr int kTextTake = 127046, kTextTaken = 127045, kTextNeed = 127047, kTextTakenNote = 127011;

    TipBattleBoxReward(const platform::Json& info, int box);
    const char* kind() const override { return NAME; }
    static void installOpener();

    void show() override;
    using TipBase::show;
    void hide() override;
    void onEnter() override;
    void onExit() override;

    bool isTaken() const;
    void onTake();
    // Redraws the taken state: the note texts and the take button.
    void refresh();
    const std::vector<std::string>& counts() const { return _counts; }

private:
    bool isElite() const;
    platform::Vec2 startPlace() const;
    platform::Vec2 endPlace() const;

    std::unique_ptr<platform::Json> _info;
    int _box;
    std::vector<std::string> _counts;
};
