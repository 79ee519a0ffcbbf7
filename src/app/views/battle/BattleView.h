#pragma once
// The city's battle tab, view "BattleView" of folder "battle": the idle battle's layer with
// its interface, and the countdown to the next campaign barrier's fight. The countdown
// runs on a 0.1 s global tick held from enter to exit, and only while the idle battle is
// the manager's battle, auto-next-barrier is on, the city shows this view and no dialog
// has paused the idle battle; paused, it keeps its remaining time. At 0 it starts over
// from the full time and the next barrier's fight starts. Every switch of
// auto-next-barrier starts it over from the full time.
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Registration.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class BattleNormalLayer;

class BattleView : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* FOLDER = "battle";
    static constexpr const char* VIEW = "BattleView";
    static constexpr const char* kGuideTarget = "views.battle.BattleView";
    static constexpr float kTick = 0.1f;

    BattleView();
    const char* kind() const override { return "BattleView"; }

    void onEnter() override;
    void onExit() override;

    void checkUpdate(float dt);
    void onChangeAutoBarrier();

    const std::shared_ptr<BattleNormalLayer>& getCurLayer() const { return _curLayer; }
    // {full, remaining} seconds.
    const std::pair<double, double>& getAutoNextBarrierTime() const { return _autoNextBarrierTime; }
    bool isTicking() const { return _checkScheduler.isRegistered(); }

private:
    void init() override;

    std::shared_ptr<BattleNormalLayer> _curLayer;
    std::pair<double, double> _autoNextBarrierTime{0, 0};
    // The countdown's tick, while the view stands on the stage (asked by isTicking).
    platform::Registration _checkScheduler;
};
