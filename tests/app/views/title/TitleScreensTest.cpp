// The title screen in the city with the ranking tab open: one title worn for three days
// more, one owned for half a day; every cell's how-earned line stops short of its days.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/ScreenFixture.h"
#include "app/layer/LayerFixture.h"
#include "app/scenes/CityScene.h"
#include "app/views/title/TitleCell.h"
#include "app/views/title/TitleView.h"
#include "managers/SvrManager.h"
#include "managers/TitleManager.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"
#include "support/ScreenGeometry.h"

namespace {

using platform::Json;
using platform::test::ScreenGeometry;

// Opens the title screen through the city's own view change and checks it twice: as a whole
// picture, then by the geometry of its cells. The end times of the titles are written relative to
// this fixed server time, so the days left do not depend on the day the test runs. SetUp sets the
// clock and the role before the city starts, and the test fills g_titleManager before it opens the
// view.
constexpr int64_t kNow = 1780315200;

class TitleScreens : public LayerFixtureOn<ScreenFixture> {
protected:
    void SetUp() override {
        LayerFixtureOn<ScreenFixture>::SetUp();
        _singletons->create({&g_titleManager});
        if (!g_svrManager) _singletons->create({&g_svrManager});  // the days left read on its clock
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 40}, {"exp", 50}, {"roleID", 7},
                                        {"gold", 1234},       {"mp", 30},    {"hp", 40},  {"diamond", 560}};
        if (g_svrManager) g_svrManager->setServerTime(kNow);
        _city = CityScene::create(Json::object());
        harness().runScene(_city);
        g_sceneManager->addTopLayers(*_city);
        harness().advance(0.6);
    }
    // Asks the city for the view, lets 0.6 s pass and looks the view up by name in the content
    // layer. The result is null when no such child is there or it is not a T, so callers check it
    // first.
    template <class T>
    std::shared_ptr<T> show(const char* folder, const char* view, const Json& data = Json::object()) {
        _city->onChangeView(Json{{"folder", folder}, {"view", view}, {"data", data}});
        harness().advance(0.6);
        return std::dynamic_pointer_cast<T>(_city->getContentLayer()->getChildByName(view));
    }
    std::shared_ptr<CityScene> _city;
};

TEST_F(TitleScreens, TheTitleScreenWithTheRankingTabOpen) {
    // Title 1 ends 259200 s after kNow, three full days; title 2 ends 43200 s after it, less than
    // one.
    g_titleManager->setTitleData(Json::array(
        {{{"title_id", 1}, {"state", 1}, {"effect", 1}, {"activation_time", kNow + 3 * 86400}, {"type", 1}},
         {{"title_id", 2}, {"state", 2}, {"effect", 1}, {"activation_time", kNow + 86400 / 2}, {"type", 1}}}));
    auto view = show<TitleView>("title", "TitleView", {{"index", 1}});
    ASSERT_TRUE(view);
    ASSERT_EQ(view->openTab(), 1);
    EXPECT_TRUE(looksLike("title_screen_ranking_tab"));

    // Each how-earned line, written or shrunk, keeps clear of the days label and the cell.
    ASSERT_EQ(view->cells().size(), 2u);
    for (const auto& cell : view->cells()) {
        auto way = std::dynamic_pointer_cast<platform::ui::Text>(cell->part("lblWay"));
        auto time = std::dynamic_pointer_cast<platform::ui::Text>(cell->part("lblTime"));
        ASSERT_TRUE(way && time);
        // A hidden days label would make the overlap check below pass or fail without meaning.
        ASSERT_TRUE(time->isVisible());
        const auto wayBox = ScreenGeometry::worldRect(*way), timeBox = ScreenGeometry::worldRect(*time);
        EXPECT_FALSE(ScreenGeometry::overlaps(wayBox, timeBox))
            << cell->titleId() << ": " << ScreenGeometry::describe(wayBox) << " runs into "
            << ScreenGeometry::describe(timeBox);
        EXPECT_TRUE(ScreenGeometry::inside(wayBox, ScreenGeometry::worldRect(*cell))) << cell->titleId();
        // Shrinking is allowed as a way to fit, but a scale of exactly 0.7 already fails.
        EXPECT_GT(way->getScale(), 0.7f) << "still readable";
    }
}

}  // namespace
