// The expedition as the player sees it in the city, in the middle of a run: the first
// camp passed with 3 stars and the second with 2 as tombstones, the third camp's defender
// to tap, the group's pass condition, the chest, the star totals and titan, the first two
// of three owned buffs with the mark that there are more, and the free reset's line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/ScreenFixture.h"
#include "app/layer/LayerFixture.h"
#include "app/scenes/CityScene.h"
#include "app/views/expedition/ExpeditionView.h"
#include "managers/ExpeditionManager.h"
#include "managers/RiskManager.h"
#include "managers/VipManager.h"
#include "platform/scene/SpriteFrameCache.h"

namespace {

using platform::Json;

class ExpeditionScreens : public LayerFixtureOn<ScreenFixture> {
protected:
    void SetUp() override {
        LayerFixtureOn<ScreenFixture>::SetUp();
        for (const char* sheet : {"icon/icon.plist", "icon/icon1.plist", "icon/icon2.plist"})
            platform::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
        _singletons->create({&g_expeditionManager, &g_riskManager, &g_vipManager});
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 40}, {"exp", 50}, {"roleID", 77},
                                        {"gold", 1234},       {"mp", 30},    {"hp", 40},  {"diamond", 560},
                                        {"titan", 86}};
        _city = CityScene::create(Json::object());
        harness().runScene(_city);
        g_sceneManager->addTopLayers(*_city);
        harness().advance(0.6);
    }
    void TearDown() override {
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
        LayerFixtureOn<ScreenFixture>::TearDown();
    }
    std::shared_ptr<ExpeditionView> open(const Json& record) {
        for (const auto& [key, value] : record.items()) g_expeditionManager->setValue(key, value);
        _city->onChangeView(Json{{"folder", "expedition"}, {"view", "ExpeditionView"}});
        harness().advance(0.6);
        auto view = std::dynamic_pointer_cast<ExpeditionView>(_city->getContentLayer()->getChildByName("ExpeditionView"));
        if (view) view->onData();  // the record is held; no server answers here
        harness().advance(1);
        return view;
    }
    std::shared_ptr<CityScene> _city;
};

TEST_F(ExpeditionScreens, ARunUnderWay) {
    auto view = open(Json{{"barrier", {{"101", 3}, {"102", 2}}},
                          {"starFull", {{"101", 3}, {"102", 2}}},
                          {"buff", {1, 2, 3}},
                          {"starCurr", 5},
                          {"starMax", 12},
                          {"starUse", 3},
                          {"completed", 0},
                          {"freeResetNum", 0}});
    ASSERT_TRUE(view);
    EXPECT_EQ(view->placeShows(1), ExpeditionView::Place::Tombstone);
    EXPECT_EQ(view->placeShows(2), ExpeditionView::Place::Tombstone);
    EXPECT_EQ(view->placeShows(3), ExpeditionView::Place::Defender);
    EXPECT_EQ(view->litStars(1), 3);
    EXPECT_EQ(view->litStars(2), 2);
    EXPECT_TRUE(looksLike("expedition_run_under_way"));
}

}  // namespace
