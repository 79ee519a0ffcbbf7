// The daily copies against a copy of the sample world whose role stands at level 40 (maps 1
// and 2, of which the world opens one or both on its day): a difficulty asks the world to
// begin and then starts the daily battle with its row; the win's reply marks the map won
// today, after which its difficulties float 108036 and send nothing; the hub then reopens on
// the page fought without its entrance, its strip where it was, the map's red point off and
// its fight button disabled. A difficulty of a map the world keeps closed today is refused
// and nothing starts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/battleflow/BattleCity.h"
#include "app/battleflow/BattleManager.h"
#include "app/battleflow/BattleTypes.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/dailycopy/DailyEasyCell.h"
#include "app/views/dailycopy/DailyEasyLayer.h"
#include "app/views/dailycopy/dailyBtn.h"
#include "app/views/level/LevelMainView.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "managers/DailyCopyManager.h"
#include "managers/TipManager.h"
#include "platform/ui/ListView.h"
#include "platform/ui/PageView.h"

namespace {

using platform::Json;

// The city a daily battle comes back to: the level hub it was started from, heard.
class HeardHubCity : public BattleCity {
public:
    const std::string& folder() const override { return _folder; }
    const std::string& view() const override { return _view; }
    const Json& returnData() const override { return _data; }
    void openView(const std::string& folder, const std::string& view, const Json& data) override {
        opened.push_back(Json{{"folder", folder}, {"view", view}, {"data", data}});
    }
    void changeView(const Json& request) override { opened.push_back(request); }
    Opener laterOpener() override {
        return [this](const std::string& f, const std::string& v, const Json& d) { openView(f, v, d); };
    }
    std::vector<Json> opened;

private:
    std::string _folder = "level", _view = "LevelMainView";
    Json _data = Json{{"selViewIndex", "daily"}};
};

class DailyCopyWorldTest : public ViewWorldFixture {
protected:
    DailyCopyWorldTest() : ViewWorldFixture([](Json& data) { data["roleDB"]["level"] = 40; }, {&g_dailyCopyManager}) {}

    // Which map the world opens today: it refuses map 1's difficulty when map 1 is closed,
    // and map 2 is open on every day map 1 is not. The client's record is given that day.
    int64_t openMapOfTheWorld() {
        Heard probe;
        send("DailyCopyFBeginChallenge", probe, {{"mapID", 11}});
        EXPECT_TRUE(world.settle());
        const int64_t open = probe.replies == 1 ? 1 : 2;
        g_dailyCopyManager->setSvrDailyMapData({{"dc_time", open == 1 ? 1 : 2}, {"dc_record", Json::array()}});
        return open;
    }
    std::shared_ptr<DailyEasyLayer> openDifficulties(int64_t page) {
        if (auto old = tipOf<DailyEasyLayer>()) old->removeFromParent();
        g_tipManager->showTipLayerWithParams(DailyEasyLayer::NAME, Json::array({page}));
        harness().advance(0.5);
        return tipOf<DailyEasyLayer>();
    }
};

TEST_F(DailyCopyWorldTest, ADifficultyBeginsThenFightsAndTheWonMapIsRefusedForTheDay) {
    const int64_t map = openMapOfTheWorld();
    const int64_t page = g_dailyCopyManager->getPosInPageView(map);
    ASSERT_EQ(page, 1) << "the open map comes first";
    auto layer = openDifficulties(page);
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->mapID(), map);
    ASSERT_EQ(layer->rows().size(), 2u);
    auto row = layer->rows().front();
    EXPECT_EQ(row->difficultyID(), map * 10 + 1);
    const size_t begun = received("dailyCopyFBeginChallenge");
    EXPECT_EQ(row->onFight(), DailyEasyCell::Fight::Asked);
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(received("dailyCopyFBeginChallenge"), begun + 1);
    Json sent;
    for (const auto& request : world.server().requests())
        if (request.act == "dailyCopyFBeginChallenge") sent = Json::parse(request.paramsText);
    EXPECT_EQ(sent.value("mapID", 0), map * 10 + 1);
    EXPECT_EQ(g_battleManager->getBattleType(), G_BATTLE_TYPE_TAB::BattleDailyCopy);
    EXPECT_EQ(g_dailyCopyManager->getFightInfo().value("id", 0), map * 10 + 1);

    g_battleManager->onWin();
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(received("dailyCopyChallenge"), 1u);
    EXPECT_TRUE(g_dailyCopyManager->isMapPass(map)) << "the reply's record marks the map won today";

    // A second fight of the day floats its refusal and asks nothing.
    layer = openDifficulties(page);
    ASSERT_TRUE(layer);
    const size_t asked = received("dailyCopyFBeginChallenge");
    EXPECT_EQ(layer->rows().back()->onFight(), DailyEasyCell::Fight::Passed);
    harness().advance(0.1);
    EXPECT_TRUE(showsText(texts::get(DailyEasyCell::kTextPassed)));
    world.settle();
    EXPECT_EQ(received("dailyCopyFBeginChallenge"), asked);

    // Back from the battle: the hub on the page fought, without its entrance, the strip
    // where it was left, the map's red point off and its fight button disabled.
    g_dailyCopyManager->saveDataBeforeExitMainView(-40);
    HeardHubCity city;
    BattleTypes::of(G_BATTLE_TYPE_TAB::BattleDailyCopy).cityReturn.open(city);
    ASSERT_EQ(city.opened.size(), 1u);
    const Json data = city.opened[0]["data"];
    EXPECT_EQ(data["index"], page);
    EXPECT_EQ(data["flag"], false);
    auto hub = openView<LevelMainView>(data);
    harness().advance(0.5);
    ASSERT_EQ(hub->currentTab().value_or(""), "daily");
    EXPECT_EQ(hub->dailyPage(), page);
    ASSERT_TRUE(hub->dailyStrip());
    EXPECT_FLOAT_EQ(hub->dailyStrip()->getInnerContainerPosition().x, -40);
    ASSERT_TRUE(hub->dailyPages());
    EXPECT_EQ(hub->dailyPages()->getCurrentPageIndex() + 1, page);
    auto button = std::dynamic_pointer_cast<dailyBtn>(hub->dailyStrip()->getItem(static_cast<int>(page - 1))->getChildren().front());
    ASSERT_TRUE(button);
    EXPECT_EQ(button->mapID(), map);
    EXPECT_FALSE(button->hasRedPoint());
    EXPECT_FALSE(std::dynamic_pointer_cast<platform::ui::Widget>(hub->part("fightbtn"))->isEnabled());
}

TEST_F(DailyCopyWorldTest, AMapTheWorldKeepsClosedIsRefusedAndNothingStarts) {
    // Map 1 opens on days 1, 3, 5, 7 and map 2 on 2, 4, 6, 7: one is closed but on Sundays.
    int64_t closed = 0;
    for (int64_t map : {1, 2}) {
        Heard probe;
        send("DailyCopyFBeginChallenge", probe, {{"mapID", map * 10 + 1}});
        ASSERT_TRUE(world.settle());
        if (probe.replies == 0) closed = map;
    }
    if (closed == 0) GTEST_SKIP() << "the world opens both maps on Sundays";
    // The client believes the closed map open; the world does not.
    g_dailyCopyManager->setSvrDailyMapData({{"dc_time", closed}, {"dc_record", Json::array()}});
    auto layer = openDifficulties(g_dailyCopyManager->getPosInPageView(closed));
    ASSERT_TRUE(layer && !layer->rows().empty());
    EXPECT_EQ(layer->rows().front()->onFight(), DailyEasyCell::Fight::Asked);
    ASSERT_TRUE(world.settle());
    EXPECT_NE(g_battleManager->getBattleType(), G_BATTLE_TYPE_TAB::BattleDailyCopy);
    EXPECT_EQ(g_dailyCopyManager->getFightInfo().value("id", 0), 0);
}

}  // namespace
