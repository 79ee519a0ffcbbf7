// The robbing screen as the player sees it in the city, under the city's header and over
// its footer: a relic of four fragments with one of them missing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/views/CityScreens.h"
#include "app/scenes/CityScene.h"
#include "app/views/holy/RobHolyView.h"
#include "managers/HolyManager.h"
#include "platform/core/Clock.h"
#include "platform/core/JsonField.h"
#include "platform/scene/SpriteFrameCache.h"

namespace {

using platform::Json;

class RobHolyScreens : public CityScreens {
protected:
    void SetUp() override {
        CityScreens::SetUp();
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 50}, {"exp", 50}, {"roleID", 77},
                                        {"gold", 91234},      {"mp", 30},    {"hp", 40},  {"diamond", 56}};
        // Three of the four fragments of 60042 are held; the relic data is fresh.
        g_holyManager->setHolyFragmentDB(Json{{"70421", 1}, {"70422", 2}, {"70424", 1}});
        g_holyManager->setGetHolyDBTimestamp(platform::SystemClock::current().epochSeconds());
        openCity();
    }
    std::shared_ptr<holy::RobHolyView> screen() const {
        return std::dynamic_pointer_cast<holy::RobHolyView>(_city->getContentLayer()->getChildByName(holy::RobHolyView::VIEW));
    }
};

TEST_F(RobHolyScreens, ARelicWithOneFragmentMissing) {
    g_holyManager->setRobHolySelectedID(60042);
    _city->onChangeView(Json{{"folder", "holy"}, {"view", "RobHolyView"}});
    harness().advance(0.8);
    auto view = screen();
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->isBuilt());
    ASSERT_NE(view->rowAt(view->currentPage()), nullptr);
    EXPECT_EQ(platform::JsonField::wholeOr(*view->rowAt(view->currentPage()), "ID", 0), 60042);
    EXPECT_EQ(view->fragmentIcons(view->currentPage()).size(), 4u);
    EXPECT_TRUE(looksLike("holy_rob_screen"));
}

}  // namespace
