// The temple against a copy of the sample world, over fixture tables (the store never
// loads the temple's own), the motion sensor scripted: a swipe task completes with 250 px
// right, left and right in one touch, or three separate 250 px swipes right, but not with
// one straight 750 px stroke; a shake task completes on the third strong reading, a weak
// one not counting. Each completion sends one "SubmitMission" with the task and shows the
// award of the reply; the world refuses a task that is not the current one, and then no
// award shows.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/views/ViewWorldFixture.h"
#include "app/views/temple/TempleAction.h"
#include "app/views/temple/TempleActionMove.h"
#include "app/views/temple/TempleActionShake.h"
#include "app/views/temple/TempleAward.h"
#include "app/views/temple/TempleTaskInfo.h"
#include "app/views/temple/TempleView.h"
#include "engine/ConfigTable.h"
#include "managers/TempleManager.h"
#include "platform/device/ScriptedAccelerometer.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"

namespace {

using platform::Json;

class TempleScreensWorldTest : public ViewWorldFixture {
protected:
    TempleScreensWorldTest() : ViewWorldFixture(nullptr) {
        ConfigTable levels = ConfigTable::keyed("lv");
        const int64_t exp[] = {0, 100, 300};
        for (int64_t lv = 1; lv <= 3; ++lv)
            levels.put(lv, {{"lv", lv}, {"exp", exp[lv - 1]}, {"name", "Temple " + std::to_string(lv)},
                            {"rewardGold", 500}, {"rewardExp", 10}});
        ConfigTable tasks = ConfigTable::keyed("ID");
        for (int64_t id = 1; id <= 6; ++id)
            tasks.put(id, {{"ID", id}, {"taskType", id == 5 ? 1 : 2}, {"taskQuestion", "Which pet swims?"},
                           {"answer1", "Yours does."}, {"answer2", "Find one."}, {"cardID", 10001}});
        g_clientDB->setTable("templelv", levels);
        g_clientDB->setTable("templetask", tasks);
        temple = std::make_shared<TempleManager>();
        platform::Accelerometer::setCurrent(sensor);
    }
    ~TempleScreensWorldTest() override {
        if (_temple) _temple->removeFromParent();
        platform::Accelerometer::setCurrent(nullptr);
    }
    // The temple view on task `mission`, its action started.
    std::shared_ptr<TempleView> openOn(int64_t mission) {
        if (_temple) _temple->removeFromParent();
        temple->setTempleDB({{"believer", 20}, {"mission", mission}});
        _temple = platform::ui::create<TempleView>(temple);
        platform::Director::getInstance().getRunningScene()->addChild(_temple);
        harness().advance(0.2);
        _temple->openTaskInfo();
        harness().advance(0.2);
        auto panel = std::dynamic_pointer_cast<TempleTaskInfo>(_temple->getChildByName("TempleTaskInfo"));
        EXPECT_TRUE(panel);
        if (panel) panel->onHelp();
        harness().advance(0.2);
        EXPECT_FALSE(_temple->getChildByName("TempleTaskInfo")) << "the help button closes the panel";
        return _temple;
    }
    static platform::EventDispatcher& input() { return platform::Director::getInstance().getEventDispatcher(); }
    // One touch through the points, in steps of 50 px.
    void stroke(std::vector<float> xs) {
        const float y = 480;
        input().touchBegan({xs[0], y});
        harness().step();
        float at = xs[0];
        for (size_t i = 1; i < xs.size(); ++i)
            while (at != xs[i]) {
                at += xs[i] > at ? std::min(50.f, xs[i] - at) : std::max(-50.f, xs[i] - at);
                input().touchMoved({at, y});
                harness().step();
            }
        input().touchEnded({at, y});
        harness().step();
    }
    bool awardShown() const { return _temple && _temple->getChildByName("TempleAward"); }

    std::shared_ptr<TempleManager> temple;
    std::shared_ptr<platform::ScriptedAccelerometer> sensor = std::make_shared<platform::ScriptedAccelerometer>();
    std::shared_ptr<TempleView> _temple;
};

TEST_F(TempleScreensWorldTest, SwipesCompleteTheTaskAsTheyAlternateOverOneTouchOrSeveral) {
    struct Case {
        const char* what;
        std::vector<std::vector<float>> touches;
        bool completes;
    };
    const Case cases[] = {
        {"right, left, right in one touch", {{100, 350, 100, 350}}, true},
        {"one straight 750 px stroke", {{0, 750}}, false},
        {"three touches right", {{100, 350}, {100, 350}, {100, 350}}, true},
    };
    int64_t mission = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto view = openOn(mission);
        auto action = std::dynamic_pointer_cast<TempleAction>(view->getChildByName("TempleAction"));
        ASSERT_TRUE(action);
        ASSERT_EQ(action->taskType(), TempleAction::kSwipe);
        const size_t before = received("submitMission");
        for (const auto& touch : c.touches) stroke(touch);
        ASSERT_TRUE(world.settle());
        harness().advance(0.2);
        EXPECT_EQ(received("submitMission"), before + (c.completes ? 1 : 0));
        EXPECT_EQ(awardShown(), c.completes);
        EXPECT_EQ(static_cast<bool>(view->getChildByName("TempleAction")), !c.completes) << "the action leaves when done";
        if (c.completes) {
            auto award = std::dynamic_pointer_cast<TempleAward>(view->getChildByName("TempleAward"));
            EXPECT_EQ(textOf(award->part("goldLabel")), "500");
            EXPECT_EQ(textOf(award->part("peopleLabel")), "10");
            EXPECT_EQ(textOf(award->part("awardName")), "Gold");
            ++mission;
        }
    }
}

TEST_F(TempleScreensWorldTest, AShakeTaskCompletesOnTheThirdStrongReadingAndSendsOnce) {
    // Tasks 1 to 4 done first, so the world stands on task 5, the shake.
    for (int64_t m = 1; m <= 4; ++m) {
        Heard done;
        send("SubmitMission", done, {{"mission", m}});
        ASSERT_TRUE(world.pumpUntil([&] { return done.replies == 1; }));
    }
    auto view = openOn(5);
    auto action = std::dynamic_pointer_cast<TempleAction>(view->getChildByName("TempleAction"));
    ASSERT_TRUE(action && action->taskType() == TempleAction::kShake);
    EXPECT_TRUE(sensor->isEnabled());
    const size_t before = received("submitMission");
    for (const platform::Acceleration a : {platform::Acceleration{1.5, 0, 0}, platform::Acceleration{0.3, 0.9, 1},
                                           platform::Acceleration{0, -2, 0}}) {
        sensor->post(a);
        harness().step();
    }
    EXPECT_FALSE(awardShown()) << "a weak reading does not count";
    sensor->post({0, 0, 1.2});
    sensor->post({3, 3, 3});  // after the end: nothing more
    harness().step();
    ASSERT_TRUE(world.settle());
    harness().advance(0.2);
    EXPECT_EQ(received("submitMission"), before + 1);
    EXPECT_TRUE(awardShown());
    EXPECT_FALSE(sensor->isEnabled()) << "the sensor goes off with the action";
}

TEST_F(TempleScreensWorldTest, TheWorldRefusesATaskThatIsNotCurrentAndNoAwardShows) {
    auto view = openOn(3);  // the world stands on task 1
    stroke({100, 350, 100, 350});
    ASSERT_TRUE(world.settle());
    harness().advance(0.2);
    EXPECT_EQ(received("submitMission"), 1u);
    EXPECT_FALSE(awardShown());
    EXPECT_TRUE(showsText(text(199810)));
}

}  // namespace
