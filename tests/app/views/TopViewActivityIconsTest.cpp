// The header's strip of timed features follows the activity store: the entrances the
// store opens get their icons on the next icon update and lose them when the store shuts
// them, the hub's icon lights with the store's red point, and the register-day icon opens
// the hub on the store's activity.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/layer/LayerFixture.h"
#include "app/views/TopView.h"
#include "engine/Context.h"
#include "managers/ActivityManager.h"
#include "managers/ChatManager.h"
#include "managers/SystemFuncsManager.h"
#include "platform/ui/Button.h"
#include "serviceModel/EventNames.h"

namespace {

using platform::Json;

class TopViewActivityIcons : public LayerFixture {
protected:
    void SetUp() override {
        LayerFixture::SetUp();
        _singletons->create({&g_activityManager, &g_chatManager});
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 60}};
    }
    std::shared_ptr<TopView> header() {
        auto top = platform::ui::create<TopView>();
        _scene->addChild(top);
        harness().advance(2);  // the header fills and its strip slides in
        return top;
    }
    static void updateIcons() { g_gameContext->dispatchEvt(Json{{"name", CITY_MSG::UPDATE_MAIN_ICON}}); }
    static bool shows(const TopView& top, int64_t id) {
        const auto ids = top.shownIcons();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    static Json entry(int64_t tp, int64_t activity, Json more = Json::object()) {
        Json e = {{"tp", tp}, {"activity", activity}, {"needLevel", 1}};
        for (const auto& [key, value] : more.items()) e[key] = value;
        return e;
    }
};

// The timed entrances the store alone opens.
constexpr int64_t kStoreEntrances[] = {1802, 1806, 1820, 4200, 1841, 1842, 1843};

TEST_F(TopViewActivityIcons, TheStripShowsTheEntrancesTheStoreOpens) {
    auto top = header();
    for (int64_t id : kStoreEntrances) EXPECT_FALSE(shows(*top, id)) << "empty store, system " << id;

    g_activityManager->setData({{"activityControlConfig",
                                 {{"a", entry(105, 10207)},
                                  {"b", entry(108, 1080)},
                                  {"c", entry(2, 60, {{"activitystyle", 1}})},
                                  {"d", entry(110, 7001, {{"activitystyle", 2}})},
                                  {"e", entry(200, 9000)},
                                  {"f", entry(201, 9001)},
                                  {"g", entry(202, 9002)},
                                  {"h", entry(2, 20)}}},
                                {"activityCaseConfig", {{"20", {{"1", {{"number_days", 1}}}}}}},
                                {"activityDB", {{"20", {{"day", 1}, {"take", Json::array()}}}}}});
    EXPECT_FALSE(shows(*top, 1806)) << "nothing until the icons are updated";
    updateIcons();
    for (int64_t id : kStoreEntrances) EXPECT_TRUE(shows(*top, id)) << "filled store, system " << id;
    ASSERT_TRUE(top->iconButton(1800));
    auto hubPoint = top->iconButton(1800)->getChildByName("redPoint");
    ASSERT_TRUE(hubPoint);
    EXPECT_TRUE(hubPoint->isVisible()) << "a login day to take";

    // The register-day icon opens the hub on the store's activity.
    // The icon stands past the screen's edge: the strip is dragged to bring it in.
    harness().advance(0.1);
    harness().drag(*top->widget("ListView_Main"), platform::Vec2(-700, 0));
    harness().advance(2);
    const platform::Vec2 at = top->iconButton(1806)->convertToWorldSpace(platform::Vec2(0, 0));
    ASSERT_LT(at.x, 600) << "the strip did not scroll";
    ASSERT_TRUE(harness().tap(*top->iconButton(1806)));
    ASSERT_FALSE(views.empty());
    EXPECT_EQ(views.back().value("data", Json::object()).value("activity", Json()), 1080);

    // A configuration without them shuts the entrances; the hub's point goes out.
    g_activityManager->setData({{"activityControlConfig", {{"h", entry(2, 20)}}},
                                {"activityDB", {{"20", {{"day", 1}, {"take", {1}}}}}}});
    updateIcons();
    for (int64_t id : kStoreEntrances) EXPECT_FALSE(shows(*top, id)) << "shut again, system " << id;
    EXPECT_FALSE(top->iconButton(1800)->getChildByName("redPoint")->isVisible());
}

}  // namespace
