// The award centre as a player sees it: two awards, one from a source of the table and
// one with the server's own title and text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <nlohmann/json.hpp>

#include "app/layer/LayerFixture.h"
#include "app/layer/l_City/awardCenter.h"
#include "app/network/Http.h"
#include "managers/SvrManager.h"
#include "platform/scene/SpriteFrameCache.h"

namespace {

using platform::Json;

class AwardCenterScreen : public LayerFixtureOn<ScreenFixture> {
protected:
    void SetUp() override {
        LayerFixtureOn<ScreenFixture>::SetUp();
        _singletons->create({&g_http, &g_svrManager});
        for (const char* sheet : {"icon/icon.plist", "icon/icon1.plist", "icon/icon2.plist"})
            platform::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
    }
    void TearDown() override {
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
        LayerFixtureOn<ScreenFixture>::TearDown();
    }
};

TEST_F(AwardCenterScreen, TwoAwardsWaiting) {
    ::setenv("TZ", "UTC", 1);  // the times read in the player's zone
    ::tzset();
    const int64_t now = 1798733400;
    g_svrManager->setServerTime(now);
    g_selfModel->setAwardCenterDB(Json::array(
        {{{"awardID", 1}, {"awardFrom", 1}, {"awardTime", now - 3 * 3600}, {"objs", {{"43001", 5000}, {"43501", 50}}},
          {"params", {{"rank", "3"}}}},
         {{"awardID", 2}, {"awardFrom", 6}, {"awardTime", now - 120}, {"objs", {{"43001", 200}}},
          {"params", {{"awardTitle", "Season%20gift%20%5Bgold%5D"}, {"awardString", "For%20%3Cevery%3E%20player."}}}}}));
    auto node = g_sceneManager->showCCSView(awardCenter::NAME, tips());
    ASSERT_TRUE(node);
    harness().advance(0.5);
    EXPECT_TRUE(looksLike("award_center"));
}

}  // namespace
