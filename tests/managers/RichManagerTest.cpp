// Which lucky draw the city's entrance opens on: the turntable while it has reward rows,
// else the magic clock while it has, else the turntable's slot.
#include "managers/RichManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "managers/ActivityManager.h"
#include "support/SingletonScope.h"

using platform::Json;

namespace {

TEST(RichManagerEntrance, TheEntranceSlotFollowsTheOpenDraw) {
    platform::test::SingletonScope singletons{&g_activityManager, &g_richManager};
    struct Case {
        const char* name;
        Json control;  // the activity control entries
        Json cases;    // the reward rows by activity id
        bool turntable;
        bool clock;
        int index;
    };
    const Json row = Json::array({{{"id", 1}}});
    const std::vector<Case> cases = {
        {"nothing open", Json::array(), Json::object(), false, false, 1},
        {"default clock id", Json::array(), {{"9100", row}}, false, true, 5},
        {"default turntable id", Json::array(), {{"9200", row}, {"9100", row}}, true, true, 1},
        {"ids from the lucky-draw entries",
         Json::array({{{"tp", 110}, {"activity", 7001}, {"activitystyle", 2}},
                      {{"tp", 111}, {"activity", 7002}, {"activitystyle", 2}}}),
         {{"7002", row}, {"9200", row}}, false, true, 5},
        {"a hub entry of the same kind is no draw",
         Json::array({{{"tp", 110}, {"activity", 7001}}}), {{"9200", row}}, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_activityManager->setData({{"activityControlConfig", c.control}, {"activityCaseConfig", c.cases}});
        EXPECT_EQ(g_richManager->isTurnTableOpen(), c.turntable);
        EXPECT_EQ(g_richManager->isClockOpen(), c.clock);
        EXPECT_EQ(g_richManager->getRichIndex(), c.index);
    }
}

}  // namespace
