// The star chart in the city: page 2 with its first two stars lit and the marker on the
// third, and the bonus tip over it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/ScreenFixture.h"
#include "app/layer/LayerFixture.h"
#include "app/scenes/CityScene.h"
#include "app/tips/constellationAttrAdd/AttrAdd.h"
#include "app/views/constellation/constellationView.h"
#include "managers/ItemManager.h"
#include "managers/SvrManager.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;

// SetUp gives this to the server clock, so the pictures do not depend on the day the test runs.
constexpr int64_t kNow = 1780315200;

class ConstellationScreens : public LayerFixtureOn<ScreenFixture> {
protected:
    // The role's fields go in before the city is created, so the scene and its top layers are
    // built from these values. The closing advance lets the city settle before a view is
    // requested.
    void SetUp() override {
        LayerFixtureOn<ScreenFixture>::SetUp();
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 40}, {"exp", 50}, {"roleID", 7},
                                        {"gold", 1234},       {"mp", 30},    {"hp", 40},  {"diamond", 560}};
        if (g_svrManager) g_svrManager->setServerTime(kNow);
        _city = CityScene::create(Json::object());
        harness().runScene(_city);
        g_sceneManager->addTopLayers(*_city);
        harness().advance(0.6);
    }
    template <class T>
    std::shared_ptr<T> show(const char* folder, const char* view, const Json& data = Json::object()) {
        _city->onChangeView(Json{{"folder", folder}, {"view", view}, {"data", data}});
        harness().advance(0.6);
        // The view is looked up by its own name among the content layer's children. A missing
        // child or another type gives null, so callers assert the result before using it.
        return std::dynamic_pointer_cast<T>(_city->getContentLayer()->getChildByName(view));
    }
    std::shared_ptr<CityScene> _city;
};

TEST_F(ConstellationScreens, APageOfTheChartAndItsBonusTip) {
    // A star value is the page times ten plus the last lit star on it: 22 lights 21 and 22, and
    // the next star is 23.
    g_selfModel->setRoleStar(22);
    if (g_itemManager) g_itemManager->setItemDB({{"45051", 4}});
    auto view = show<constellationView>("constellation", "constellationView");
    ASSERT_TRUE(view);
    harness().advance(0.3);  // past the opening's three slides
    // The picture is compared only once the opening has ended; a part still sliding would sit
    // elsewhere.
    ASSERT_TRUE(view->isOpened());
    ASSERT_EQ(view->currentPage(), 2);
    EXPECT_TRUE(looksLike("star_chart_page"));
    view->openAttr();
    harness().advance(0.6);
    EXPECT_TRUE(looksLike("star_chart_bonus_tip"));
}

}  // namespace
