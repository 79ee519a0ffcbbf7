#pragma once
// The demo battle's change of stages, with its own maps and title.
// - Stage 1: the first map is laid with its ground animation paused, and the demo title
//   fades in over 1.5 s (the interlude counts as complete from then), stays 1.4 s, rises
//   while fading out in 0.6 s and goes; the completion runs at once.
// - Stage 2: the ground moves again; a black layer fades in after 2.3 s, the second map
//   replaces the first, and the layer fades out after 1 s. Every own soldier still alive
//   wobbles, rises, sinks and falls out of the screen; set one screen height above its
//   place it drops back onto it, the higher its key the sooner. The completion runs when
//   all have landed.
// - Stage 4: the own soldiers still alive run right off the screen in 2 s; when all have
//   gone the completion runs, the stage's map is laid and each runs back in from 350 to
//   the left of its place in 1.5 s.
// - Any other stage: nothing happens.
//
// The moves are actions of the soldiers and of the map, so a battle that leaves the stage
// takes them along.
#include <functional>
#include <map>
#include <memory>

namespace platform {
class Node;
class LayerColor;
class Sprite;
}  // namespace platform

class BattleBaseLayer;
class Soldier;

namespace demo {

class InterludeForDemo : public std::enable_shared_from_this<InterludeForDemo> {
public:
    static constexpr const char* MAP_1 = "bg/demo_scene1.jpg";
    static constexpr const char* MAP_2 = "bg/demo_scene2.jpg";
    static constexpr const char* TITLE = "ui/demo/demo_title.png";
    // The ground animation laid on the first map, paused until the second stage.
    static constexpr const char* GROUND_FOLDER = "demo";
    static constexpr const char* GROUND = "demo_ground";
    static constexpr float kScreenWidth = 640, kScreenHeight = 960;
    static constexpr float kGroundLeft = 22, kGroundHeight = 575;
    static constexpr float kTitleRise = 50, kTitleFadeIn = 1.5f, kTitleStay = 1.4f, kTitleFadeOut = 0.6f;
    static constexpr float kBlackAfter = 2.3f, kBlackFade = 0.5f, kBlackHold = 1;
    static constexpr float kWobbleAfter = 0.1f, kWobbleStep = 0.16f, kWobble = 8;
    static constexpr float kRise = 15, kRiseTime = 0.6f, kSink = 60, kSinkTime = 0.8f;
    static constexpr float kFallWait = 0.2f, kFallTime = 1, kDropWait = 1.7f, kDropTime = 0.6f, kDropStep = 0.1f;
    static constexpr float kRunOff = 2, kRunIn = 1.5f, kRunInFrom = 350;

    static std::shared_ptr<InterludeForDemo> create();

    void startMove(BattleBaseLayer& layer, const std::map<int, std::shared_ptr<Soldier>>& soldiers, int stage,
                   std::function<void()> complete);
    bool isInterludeComplete() const { return _isInterludeComplete; }
    // The own soldiers of the last table given that are still alive.
    int getFriendNumber() const;

    const std::shared_ptr<platform::Sprite>& map() const { return _map; }
    const std::shared_ptr<platform::Node>& ground() const { return _ground; }
    // The title while it shows; none once it has gone.
    std::shared_ptr<platform::Sprite> title() const { return _title.lock(); }

private:
    void stage1(BattleBaseLayer& layer);
    void stage2(BattleBaseLayer& layer);
    void stage4(BattleBaseLayer& layer);
    // The map of a stage: the first, the second, the second mirrored; none after.
    void createMap(BattleBaseLayer& layer, int stage);
    void landed();
    std::map<int, std::shared_ptr<Soldier>> livingOwn() const;

    std::map<int, std::shared_ptr<Soldier>> _soldiers;
    std::function<void()> _complete;
    bool _isInterludeComplete = true;
    int _moving = 0;
    int _stage = 0;
    std::shared_ptr<platform::Sprite> _map;
    std::shared_ptr<platform::Node> _ground;
    std::weak_ptr<platform::Sprite> _title;
};

}  // namespace demo
