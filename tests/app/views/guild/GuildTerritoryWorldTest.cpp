// The guild's territory against a copy of the sample world whose role (team level 30) is a
// member of guild 7 "Tide" with four cities: city 1 built at level 1 with 1750 experience,
// city 2 built at level 0, city 3 at level 10 at its ceiling, city 4 not built, and holds
// 12 oak timbers (100 experience each) and 2 iron beams (500). The map lays the cities out,
// the information dialog tells each level's bonuses, the donation dialog holds its count to
// the items held and needed, and a donation through the world lowers the bag, raises the
// city on the map and adds its honour to the contribution line.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/views/ViewWorldFixture.h"
#include "app/views/guild/GuildBuild.h"
#include "app/views/guild/GuildDonateTip.h"
#include "app/views/guild/GuildInfo.h"
#include "app/views/guild/GuildInfoCell.h"
#include "app/views/guild/GuildPopCell.h"
#include "app/views/guild/GuildRegister.h"
#include "app/views/guild/GuildTerritoryInfoView.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/GuildManager.h"
#include "managers/ItemManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "platform/scene/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/ScrollView.h"

namespace {

using platform::Json;

// Numeric forms of the itemDB keys "45201" and "45203" seeded below.
constexpr int64_t kTimber = 45201, kBeam = 45203;

// The guild's cities keyed by their number as text, with state 1 for built and 0 for not built. It
// seeds the world and also puts the client's store back in the donation test. City 1 has 1750 of
// the 2000 experience that level 2 takes.
Json cities() {
    return {{"1", {{"cityID", 1}, {"state", 1}, {"level", 1}, {"exp", 1750}}},
            {"2", {{"cityID", 2}, {"state", 1}, {"level", 0}, {"exp", 0}}},
            {"3", {{"cityID", 3}, {"state", 1}, {"level", 10}, {"exp", 10000}}},
            {"4", {{"cityID", 4}, {"state", 0}, {"level", 0}, {"exp", 0}}}};
}

// Seeds the territory and offers ways to look at it: open() loads and shows the map, building()
// finds a city on it, tipsShow() and tipOf() read what a tap put on the tips layer. setLevelRow()
// edits the client's tables for cases the seeded cities do not cover.
class GuildTerritoryWorldTest : public ViewWorldFixture {
protected:
    GuildTerritoryWorldTest()
        : ViewWorldFixture([](Json& data) {
              data["roleDB"]["level"] = 30;
              // Twelve timbers are more than city 1 can take and two beams just what city 2 needs,
              // so the donation test can meet the limit by need and the limit by stock.
              data["itemDB"] = {{"45201", 12}, {"45203", 2}};
              data["guildDB"] = {{"allianceDB", {{"alliance_id", "7"}, {"level", 2}, {"alliance_name", "Tide"},
                                                 {"battle_score", 321}}},
                                 {"memberDB", {{"rank", 0}, {"honor", 40}, {"total_honor", 100}, {"role_score", 12}}},
                                 {"applyNum", 0},
                                 {"signal", Json::object()},
                                 {"cityDB", cities()},
                                 {"war",
                                  {{"guildRank",
                                    {{"rank", 2},
                                     {"list", Json::array({{{"rank", 2}, {"alliance_name", "Tide"}, {"level", 2},
                                                            {"battleScore", 321}},
                                                           {{"rank", 1}, {"alliance_name", "Ebb"}, {"level", 3},
                                                            {"battleScore", 400}}})}}}}}};
          }) {}

    // The hall's way in: the guild, then the cities, then the screen.
    std::shared_ptr<GuildTerritoryInfoView> open() {
        // One request at a time: the cities are asked for after the guild's reply has come, and
        // the screen opens when both are in the store.
        for (const char* key : {"AllianceInfo", "AllianceCity"}) {
            Heard heard;
            send(key, heard);
            EXPECT_TRUE(world.pumpUntil([&] { return heard.replies == 1; })) << key;
        }
        return openView<GuildTerritoryInfoView>();
    }
    // True when a label on the tips layer has exactly this text. Without a scene manager or a
    // layer there is nothing shown, so it gives false and does not fail.
    bool tipsShow(const std::string& text) const {
        auto layer = g_sceneManager ? g_sceneManager->getTipsLayer() : nullptr;
        if (!layer) return false;
        const auto all = platform::test::Harness::labelTexts(*layer, true);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // Finds a city by its own index and not by its place in the vector, so the tests do not depend
    // on the order in which the map makes its buildings. Null when there is none.
    static std::shared_ptr<GuildBuild> building(const GuildTerritoryInfoView& view, int64_t k) {
        for (const auto& b : view.buildings())
            if (b->index() == k) return b;
        return nullptr;
    }
    // A stand-alone item record with just the fields a GuildDonateTip is built from in these
    // tests; the name is a filler.
    static Json item(int64_t id) { return {{"itemName", "x"}, {"itemInstruction", ""}, {"itemID", id}}; }
    // Overwrites the named fields of one guildbuildlv row in place and leaves its others alone.
    // The id is the city times 1000 plus the level, so 2005 is city 2 at level 5. The ASSERT ends
    // this helper only, not the test that calls it.
    static void setLevelRow(int64_t id, const Json& fields) {
        Json* row = g_clientDB->findTable("guildbuildlv")->findById(ConfigKey(id));
        ASSERT_TRUE(row) << id;
        for (auto it = fields.begin(); it != fields.end(); ++it) (*row)[it.key()] = it.value();
    }
};

TEST_F(GuildTerritoryWorldTest, TheMapLaysTheCitiesOutAndTheTopPanelReadsTheGuild) {
    auto view = open();
    EXPECT_EQ(textOf(view->part("lblGuildName")), "Tide");
    EXPECT_EQ(textOf(view->part("lblBattleScore")), texts::get(GuildTerritoryInfoView::kTextBattleScore, 321));
    EXPECT_EQ(textOf(view->part("lblHonour")), texts::get(GuildTerritoryInfoView::kTextHonour, 100));
    EXPECT_EQ(textOf(view->part("lblRoleScore")), texts::get(GuildTerritoryInfoView::kTextRoleScore, 12));

    const float screen = platform::Director::getInstance().getVisibleSize().height;
    // The expected height comes from the same function the map uses; its actual numbers are
    // checked in the test on tiles below.
    const float height = GuildBuild::mapHeight(4, screen);
    EXPECT_FLOAT_EQ(view->map()->getInnerContainerSize().height, height);
    ASSERT_EQ(view->buildings().size(), 4u);
    // Three columns, 200, 350 and 500, after which city 4 starts again at the left.
    const float xs[] = {200, 350, 500, 200};
    for (int64_t k = 1; k <= 4; ++k) {
        auto b = building(*view, k);
        ASSERT_TRUE(b) << k;
        EXPECT_FLOAT_EQ(b->getPosition().x, xs[k - 1]) << k;
        // Positions count from the bottom, so each city stands 200 lower than the one before: city
        // 1 is 400 below the map's top and city 4 is 1000 below it.
        EXPECT_FLOAT_EQ(b->getPosition().y, height - 200 * static_cast<float>(k) - 200) << k;
        EXPECT_FALSE(b->flag(1)->isVisible()) << "no defender flags on the territory";
    }
    // Built: the level line and the share of the next level; unbuilt: neither.
    EXPECT_EQ(textOf(building(*view, 1)->part("lblValue")), "LV.1/10");
    // 1750 of 2000 is 87.5 per cent; the bar takes the whole part, 87.
    EXPECT_FLOAT_EQ(std::dynamic_pointer_cast<platform::ui::LoadingBar>(building(*view, 1)->part("barValue"))->getPercent(),
                    87);
    EXPECT_EQ(std::dynamic_pointer_cast<platform::ui::ImageView>(building(*view, 4)->part("imgBuild"))->getRenderFile(),
              GuildBuild::kUnbuiltImage);
    EXPECT_FALSE(building(*view, 4)->part("lblValue")->isVisible());
}

TEST_F(GuildTerritoryWorldTest, TheMapIsOneScreenOrTallerWithATilePer1136) {
    const float screen = platform::Director::getInstance().getVisibleSize().height;
    struct Case {
        size_t cities;
        float height;
        int tiles;
    };
    // Seven cities need 430 + 7 * 200 = 1830, which takes two tiles of 1136. With no city the
    // height is 430 or the screen's, whichever is more, and one tile is expected.
    const Case cases[] = {{0, std::max(screen, 430.0f), 1}, {7, 1830, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cities);
        Json list = Json::object();
        for (size_t k = 1; k <= c.cities; ++k)
            list[std::to_string(k)] = {{"cityID", 1}, {"state", 1}, {"level", 1}};
        // The map is filled without a view or a guild in the store: fillMap needs just the scroll
        // view and the list.
        auto map = platform::ui::ScrollView::create();
        const auto made = GuildBuild::fillMap(*map, list, GuildBuild::kTerritory, false);
        EXPECT_EQ(made.size(), c.cities);
        EXPECT_FLOAT_EQ(map->getInnerContainerSize().height, c.height);
        int tiles = 0;
        for (const auto& child : map->getInnerContainer()->getChildren()) {
            auto tile = std::dynamic_pointer_cast<platform::ui::ImageView>(child);
            // The buildings are children of the same container, so tiles are told by type and by a
            // name that begins with imgTile; rfind with position 0 tests the beginning alone.
            if (!tile || child->getName().rfind("imgTile", 0) != 0) continue;
            ++tiles;
            EXPECT_EQ(tile->getRenderFile(), tiles == 1 ? GuildBuild::kFirstTile : GuildBuild::kOtherTile);
            // Tiles are laid from the top down: the first at the full height, the second one tile
            // height below it.
            EXPECT_FLOAT_EQ(tile->getPosition().y, c.height - GuildBuild::kTileHeight * static_cast<float>(tiles - 1));
        }
        EXPECT_EQ(tiles, c.tiles);
        for (const auto& b : made) EXPECT_FLOAT_EQ(b->getPosition().x, GuildBuild::cityX(b->index()));
    }
    // Index 4 wraps round to the first column and 6 ends the second row at 500.
    EXPECT_FLOAT_EQ(GuildBuild::cityX(4), 200);
    EXPECT_FLOAT_EQ(GuildBuild::cityX(5), 350);
    EXPECT_FLOAT_EQ(GuildBuild::cityX(6), 500);
}

TEST_F(GuildTerritoryWorldTest, AnUnbuiltCityTellsItsPrerequisitesByItsNumber) {
    struct Case {
        int64_t index;
        std::string text;
    };
    const Case cases[] = {
        {2, texts::get(GuildBuild::kTextNeedOne, 1, 2)},
        {3, texts::get(GuildBuild::kTextNeedTwo, 1, 2, 3, 2)},
        {4, texts::get(GuildBuild::kTextNeedThree, 1, 2, 3, 4, 3, 2)},
        {1, ""},  // no prerequisites: nothing to say
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // prerequisiteText gives an optional; an empty one, as for city 1, is compared as an empty
        // text.
        EXPECT_EQ(GuildBuild::prerequisiteText(c.index).value_or(""), c.text);
    }
    auto view = open();
    building(*view, 4)->onTap();
    EXPECT_TRUE(tipsShow(texts::get(GuildBuild::kTextNeedThree, 1, 2, 3, 4, 3, 2)));
    // Checked before city 1 is tapped, since that tap opens the very dialog that must be absent
    // here.
    EXPECT_FALSE(tipOf<GuildInfo>()) << "an unbuilt city opens nothing";
    building(*view, 1)->onTap();
    auto info = tipOf<GuildInfo>();
    ASSERT_TRUE(info) << "a built one opens its information";
    EXPECT_EQ(textOf(info->part("lblCityID")), "1");
    EXPECT_EQ(textOf(info->part("lblLevel")), "LV.1/10");
    EXPECT_EQ(info->cells().size(), 3u) << "one cell per building item";
    // The second cell sits one step up from the origin, which fixes the spacing of the cells.
    EXPECT_FLOAT_EQ(info->cells()[1]->getPosition().y, GuildInfo::kCellStep);
    EXPECT_FALSE(info->part("imgDestroy")->isVisible());
}

TEST_F(GuildTerritoryWorldTest, TheEffectLinesFollowTheLevelAndTheRowsEffects) {
    // City 1 gives a flat attribute (id 2); city 3 a per-cent one (id 51), 150 per level.
    setLevelRow(2005, {{"buildEffectID1", 1}, {"buildEffectNum1", 50}, {"buildEffectID2", 2}, {"buildEffectNum2", 250}});
    // Level 6 of the same city gives the second case its next line: 60 and 300 where level 5 has
    // 50 and 250.
    setLevelRow(2006, {{"buildEffectID1", 1}, {"buildEffectNum1", 60}, {"buildEffectID2", 2}, {"buildEffectNum2", 300}});
    // Takes the first effect away from city 1 at level 1, so that a city at level 0 has nothing to
    // announce for its next level.
    setLevelRow(1001, {{"buildEffectID1", 0}});
    // Looks an effect's name up in the client's table, so the expected lines follow the configured
    // texts. An unknown id gives an empty name.
    auto nameOf = [](int64_t effect) {
        const auto row = g_clientDB->getBaseVoById("effecttype", Json(effect));
        return row ? texts::name((*row)["descTxt"]) : std::string();
    };
    const std::string atk = nameOf(2), hp = nameOf(1), pct = nameOf(51);
    ASSERT_FALSE(atk.empty());
    struct Case {
        const char* name;
        Json city;
        std::string current, next;
        bool showNext;
    };
    // Per-cent values are divided by 100: at level 2 city 3 has 2 * 150 = 300, shown as 3, and 450
    // at level 3, shown as 4.5. Flat ones stay as they are: city 1 gives 100 per level, so 200 at
    // level 2 and 1000 at level 10, where there is no next line.
    const Case cases[] = {
        {"level 0 with no first effect", {{"cityID", 1}, {"level", 0}}, texts::get(GuildInfo::kTextNoneNow),
         texts::get(GuildInfo::kTextNoneNext), true},
        {"level 0 shows what level 1 brings", {{"cityID", 3}, {"level", 0}}, texts::get(GuildInfo::kTextNoneNow),
         texts::get(GuildInfo::kTextPercentNext, pct, 1.5), true},
        {"two effects", {{"cityID", 2}, {"level", 5}}, texts::get(GuildInfo::kTextTwoNow, hp, 50, atk, 250),
         texts::get(GuildInfo::kTextTwoNext, hp, 60, atk, 300), true},
        {"one effect above 50, per cent", {{"cityID", 3}, {"level", 2}},
         texts::get(GuildInfo::kTextPercentNow, pct, 3), texts::get(GuildInfo::kTextPercentNext, pct, 4.5), true},
        {"one effect of 50 or less", {{"cityID", 1}, {"level", 2}}, texts::get(GuildInfo::kTextOneNow, atk, 200),
         texts::get(GuildInfo::kTextOneNext, atk, 300), true},
        {"the top level hides the next line", {{"cityID", 1}, {"level", 10}},
         texts::get(GuildInfo::kTextOneNow, atk, 1000), "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // effectLines works from the city record and the tables alone, so this test opens no
        // screen and needs no reply from the world.
        const GuildInfo::Lines lines = GuildInfo::effectLines(c.city);
        EXPECT_EQ(lines.current, c.current);
        EXPECT_EQ(lines.next, c.next);
        EXPECT_EQ(lines.showNext, c.showNext);
    }
    // Passing the number or its text must give the same line, so 1.5 is written without trailing
    // zeros.
    EXPECT_EQ(texts::get(GuildInfo::kTextPercentNext, pct, 1.5), texts::get(GuildInfo::kTextPercentNext, pct, "1.5"))
        << "150 per cent-thousandths pass as 1.5";
}

TEST_F(GuildTerritoryWorldTest, TheDonationCountIsHeldToTheItemsHeldAndNeeded) {
    auto view = open();
    // City 1 at level 1 with 1750: 250 missing at 100 per timber: three, whatever is held.
    {
        // The dialog is built directly, not through the tip manager, so each block has its own
        // count starting at 1 and leaves no dialog open for the next.
        GuildDonateTip tip(*g_guildManager->getBuildInfo(1), item(kTimber));
        EXPECT_EQ(tip.count(), 1);
        // 250 missing over 100 per timber is 2.5, rounded up to 3, so the last timber may
        // overshoot the level.
        EXPECT_EQ(tip.neededCount(), 3);
        tip.change(10);
        // 1 + 10 would be 11; the count stops at the need of 3, below the 12 held, and the dialog
        // says that this is enough.
        EXPECT_EQ(tip.count(), 3);
        EXPECT_TRUE(tipsShow(texts::get(GuildDonateTip::kTextEnough)));
        tip.change(-10);
        EXPECT_EQ(tip.count(), 1) << "never below 1";
    }
    // Two beams held, four needed at level 0 of city 2 (1000 to go at 500... two): +10 gives 2.
    {
        // Gives the client's store a city 2 with no experience, so the need is 1000 / 500 = 2, the
        // same as the number of beams held.
        g_guildManager->setCityInfo({{"2", {{"cityID", 2}, {"state", 1}, {"level", 0}, {"exp", 0}}}});
        GuildDonateTip tip(*g_guildManager->getBuildInfo(2), item(kBeam));
        EXPECT_EQ(tip.neededCount(), 2);
        tip.change(10);
        EXPECT_EQ(tip.count(), 2);
        tip.change(1);
        EXPECT_EQ(tip.count(), 2);
    }
    // An item that gives no experience is held to the items held only.
    {
        (*g_clientDB->findTable("item")->findById(ConfigKey(kTimber)))["effect"] = 0;
        // Puts all four cities back, since the block above stored city 2 alone and city 1 is
        // looked up next.
        g_guildManager->setCityInfo(cities());
        GuildDonateTip tip(*g_guildManager->getBuildInfo(1), item(kTimber));
        // Without experience per item there is no need to work out, so neededCount is empty, which
        // is not the same as a need of 0.
        EXPECT_FALSE(tip.neededCount());
        tip.change(10);
        // The first step reaches 11, still under the 12 held; a second one is needed to run into
        // that limit, where 21 is cut to 12.
        tip.change(10);
        EXPECT_EQ(tip.count(), 12);
    }
    // At the ceiling of the top level the donation is refused and nothing is sent.
    {
        GuildDonateTip tip(*g_guildManager->getBuildInfo(3), item(kBeam));
        // Compared with the count before and not with 0, so the check is about this confirm alone.
        const size_t before = received("allianceBuildCity");
        tip.confirm();
        EXPECT_TRUE(tipsShow(texts::get(GuildDonateTip::kTextCeiling)));
        // Half a second in which a request, had one been sent, would reach the world.
        world.pumpFor(0.5);
        EXPECT_EQ(received("allianceBuildCity"), before);
    }
}

TEST_F(GuildTerritoryWorldTest, DonationsLowerTheBagRaiseTheCityAndBothCountInTheContribution) {
    auto view = open();
    building(*view, 1)->onTap();
    auto info = tipOf<GuildInfo>();
    ASSERT_TRUE(info);
    harness().advance(0.5);
    auto timber = info->cells()[0];
    ASSERT_EQ(timber->itemID(), kTimber);
    // Opens the donation dialog for this cell's item and for the city whose information is shown.
    timber->onDonate();
    auto tip = tipOf<GuildDonateTip>();
    ASSERT_TRUE(tip);
    // Raises the count from 1 to 2, so the city gets 200 experience: 1750 becomes 1950.
    tip->change(1);  // two timbers: 1950 of 2000
    tip->confirm();
    // Waits for two things: the request has arrived, and the dialog has closed. The request alone
    // would be too early, because the bag and the city are changed by the reply.
    ASSERT_TRUE(world.pumpUntil([&] { return received("allianceBuildCity") == 1 && !tipOf<GuildDonateTip>(); }));
    harness().advance(0.3);
    EXPECT_EQ(GuildInfoCell::heldCount(kTimber), 10);
    // The contribution starts at 100 and two timbers add 20, so a timber is worth 10 honour.
    EXPECT_EQ(textOf(view->part("lblHonour")), texts::get(GuildTerritoryInfoView::kTextHonour, 120));
    // 1950 of 2000 is 97.5 per cent, cut to 97 as on the untouched map.
    EXPECT_FLOAT_EQ(std::dynamic_pointer_cast<platform::ui::LoadingBar>(building(*view, 1)->part("barValue"))->getPercent(),
                    97);

    // A second donation lifts the city to level 2 on the map and in the dialog.
    harness().advance(0.5);
    // The same cell serves again: the information dialog stayed open under the first donation.
    timber->onDonate();
    tip = tipOf<GuildDonateTip>();
    ASSERT_TRUE(tip);
    // One timber this time, the count a new dialog starts with: 1950 + 100 = 2050 passes the 2000
    // of level 2.
    tip->confirm();
    ASSERT_TRUE(world.pumpUntil([&] { return received("allianceBuildCity") == 2 && !tipOf<GuildDonateTip>(); }));
    harness().advance(0.3);
    EXPECT_EQ(GuildInfoCell::heldCount(kTimber), 9);
    EXPECT_EQ(textOf(view->part("lblHonour")), texts::get(GuildTerritoryInfoView::kTextHonour, 130));
    EXPECT_EQ(textOf(building(*view, 1)->part("lblValue")), "LV.2/10");
    // The information dialog was opened at level 1 and not reopened, so this shows that it follows
    // the donation as the map does.
    EXPECT_EQ(textOf(info->part("lblLevel")), "LV.2/10");
}

TEST_F(GuildTerritoryWorldTest, AnItemNotHeldAndTheTopLevelRefuseTheDonation) {
    auto view = open();
    building(*view, 1)->onTap();
    auto info = tipOf<GuildInfo>();
    ASSERT_TRUE(info);
    info->cells()[1]->onDonate();  // cut stone: none held
    EXPECT_TRUE(tipsShow(texts::get(GuildInfoCell::kTextNoItem)));
    // The refusal comes from the cell itself, before any donation dialog is made.
    EXPECT_FALSE(tipOf<GuildDonateTip>());
    // The dialog of city 1 is closed and given time to go, so that tipOf finds the one of city 3
    // next and not this one.
    info->hide();
    harness().advance(0.5);

    building(*view, 3)->onTap();
    info = tipOf<GuildInfo>();
    ASSERT_TRUE(info);
    // At level 10 no item can be given, so each cell shows the top-level caption in place of its
    // button, and the line for the next level is hidden as well.
    for (const auto& cell : info->cells()) {
        EXPECT_EQ(textOf(cell->part("lblCaption")), texts::get(GuildInfoCell::kTextTop));
        EXPECT_FALSE(cell->part("btnDonate")->isVisible());
    }
    EXPECT_FALSE(info->part("lblNext")->isVisible());
}

// The ranking button opens the guild ranking, filled from the world in its order; its close
// button asks for the territory again, which takes every tip away.
TEST_F(GuildTerritoryWorldTest, TheRankingButtonOpensTheGuildRankingWhoseCloseLeavesTheTerritoryBare) {
    auto view = open();
    auto rank = view->part("btnRank");
    ASSERT_TRUE(rank && harness().tap(*rank));
    // The dialog may be there before its rows are, so the wait asks for the dialog, its list and
    // both rows together.
    ASSERT_TRUE(world.pumpUntil([] {
        auto reg = tipOf<GuildRegister>();
        return reg && reg->list() && reg->list()->getItemCount() == 2;
    }));
    EXPECT_EQ(received("allianceRankScore"), 1u);
    auto reg = tipOf<GuildRegister>();
    // The world is seeded with Tide, at rank 2, ahead of Ebb at rank 1; finding Tide first shows
    // that the rows are not sorted again on the client.
    auto first = std::dynamic_pointer_cast<GuildPopCell>(reg->list()->getItem(0));
    ASSERT_TRUE(first);
    EXPECT_EQ(textOf(first->part("lblName")), "Tide") << "the world's order, not the places'";
    EXPECT_EQ(textOf(first->part("lblScore")), "321");
    harness().advance(0.5);

    auto close = reg->contentNode()->findByName("btnClose");
    ASSERT_TRUE(close && harness().tap(*close));
    harness().advance(0.5);
    // Counts the whole layer and not just the ranking, so a tip of another kind left behind would
    // fail here too.
    EXPECT_EQ(g_sceneManager->getTipsLayer()->getChildrenCount(), 0u);
    ASSERT_FALSE(views.empty());
    // The last view asked for is the territory again.
    EXPECT_EQ(views.back().value("view", ""), GuildTerritoryInfoView::VIEW);
}

}  // namespace
