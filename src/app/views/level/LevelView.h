#pragma once
// The chapter view, view "LevelView" of folder "level" (610): the chapter map on the
// campaign model, with the big star award beside the title and the tutorial's names. A
// barrier opens its tip (from which the fight starts), a box takes itself or shows what it
// holds; a fight comes back here as "showAttackInfo": the box draw, then with the stamina
// for it the before-fight record and the battle.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/views/level/ChapterMapView.h"
#include "platform/core/Json.h"

class LevelView : public ChapterMapView {
public:
    static constexpr const char* FOLDER = "level";
    static constexpr const char* VIEW = "LevelView";
    static constexpr const char* kAwardReady = "ui/mission/dungeon_033.png";
    static constexpr const char* kAwardGlow = "eft_ui_203";
    static constexpr int kTextAwardEarly = 117063, kTextNoStamina = 117075, kTextChapterReward = 117074;

    LevelView();
    ~LevelView() override;
    const char* kind() const override { return "LevelView"; }

    void onEnter() override;
    void onExit() override;

    void updateAwardBox();
    // A star box's tap: its tip with the box's rewards.
    void onStarBox(int index) override;
    void onAward();
    void onReturn() override;
    // The fight path of "showAttackInfo" {data = the barrier's row}: the box draw first,
    // then, with the stamina for it, the before-fight record and the battle (a first fight
    // of barrier 105 or 206 is the tutorial battle 2 or 3).
    void onAttackInfo(const platform::Json& event);

protected:
    BarrierProgress* progress() const override;
    void fetchRecord() override;
    void afterStarRow() override { updateAwardBox(); }
    void afterMap() override;

private:
    void init() override;
    // The big star award's button.
    void initAward();
};
