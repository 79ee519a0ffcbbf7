// The energy tree in the city as a player sees it, in the hub's page area: inside the
// first slot with the take offered, and after the take.
#include <gtest/gtest.h>

#include "ActivityScreens.h"

#include <nlohmann/json.hpp>

#include "app/scenes/CityScene.h"
#include "app/views/activity/VenusTree.h"
#include "managers/ActivityManager.h"
#include "managers/SvrManager.h"
#include "platform/core/LocalTime.h"

namespace {

using platform::Json;

class VenusTreeScreens : public ActivityScreens {
protected:
    void beforeCity() override {
        if (!g_svrManager) _singletons->create({&g_svrManager});  // the slots read its clock
    }
    std::shared_ptr<VenusTree> page(int64_t hpTime) {
        g_svrManager->setServerTime(platform::LocalTime::toEpoch(2027, 1, 2, 13, 0, 0));
        g_activityManager->setValue("dailyDB", {{"hpTime", hpTime}});
        auto made = platform::ui::create<VenusTree>(Json{{"activity", 103}, {"tp", VenusTree::kType}});
        _city->getContentLayer()->addChild(made);
        made->updateView();
        harness().advance(0.5);
        return made;
    }
};

TEST_F(VenusTreeScreens, TheTakeOffered) {
    page(0);
    EXPECT_TRUE(looksLike("activity_energy_tree"));
}

TEST_F(VenusTreeScreens, TakenInThisSlot) {
    page(platform::LocalTime::toEpoch(2027, 1, 2, 12, 30, 0));
    EXPECT_TRUE(looksLike("activity_energy_tree_taken"));
}

}  // namespace
