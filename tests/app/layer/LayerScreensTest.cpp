// The information panels as a player sees them: a pet's detail page in the browser, and
// the ways of an item with one open and one closed way.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/views/CityScreens.h"
#include "app/layer/LayerFixture.h"
#include "app/layer/l_DetailedInfo.h"
#include "app/layer/l_ObtainWay.h"
#include "platform/core/Geometry.h"
#include "platform/scene/SpriteFrameCache.h"

namespace {

using platform::Json;

class LayerScreensTest : public CityScreens {};

TEST_F(LayerScreensTest, APetsDetailPage) {
    auto node = g_sceneManager->showCCSView("l_DetailedInfo", tips());
    ASSERT_TRUE(node);
    ASSERT_TRUE(c_Base::viewOf<l_DetailedInfo>(node.get())->initWithID(10001, 2));
    harness().advance(0.5);
    EXPECT_TRUE(looksLike("l_DetailedInfo_pet"));
}

TEST_F(LayerScreensTest, AnItemsWaysWithAnOpenAndAClosedWay) {
    g_selfModel->setLevel(29);
    auto& item = g_clientDB->findTable("item")->findById(ConfigKey(43001))->operator[]("wayNum");
    item = Json::array({1, 4});  // the campaign, and the arena that opens at 30
    auto node = g_sceneManager->showCCSView("l_ObtainWay", tips());
    ASSERT_TRUE(node);
    c_Base::viewOf<l_ObtainWay>(node.get())->setCellContent(43001);
    harness().advance(0.5);
    EXPECT_TRUE(looksLike("l_ObtainWay_open_and_closed"));
}

// A layer opened on the tips layer comes anchored by its corner; the handbook still
// stands by its middle at the screen's centre, whole.
TEST_F(LayerScreensTest, TheHandbookStandsWholeInTheMiddleOfTheScreen) {
    auto node = g_sceneManager->showCCSView("l_HandBookLayer", tips());
    ASSERT_TRUE(node);
    harness().advance(0.5);
    const platform::Rect box = node->getBoundingBox();
    EXPECT_FLOAT_EQ(box.getMidX(), 320);
    EXPECT_FLOAT_EQ(box.getMidY(), 480);
    EXPECT_TRUE(looksLike("l_HandBookLayer"));
}

}  // namespace
