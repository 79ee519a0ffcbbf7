// The guild from the city's guild building: the hall, the list without a guild, the copy and
// an attack on it, the territory and the war map, the members, the shop, the donation and
// the ranking.
#include "RoadFixture.h"

#include <ctime>

#include "app/battleflow/BattleManager.h"
#include "app/common/c_Base.h"
#include "app/components/SourceListView.h"
#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "app/views/ArenaShopCell.h"
#include "app/views/ArenaShopTop.h"
#include "app/views/guild/GuildApplyCell.h"
#include "app/views/guild/GuildApplyView.h"
#include "app/views/guild/GuildBattleInfoView.h"
#include "app/views/guild/GuildBuild.h"
#include "app/views/guild/GuildCheckBox.h"
#include "app/views/guild/GuildCopy.h"
#include "app/views/guild/GuildCopyBtn.h"
#include "app/views/guild/GuildCopyCell.h"
#include "app/views/guild/GuildCopyTop.h"
#include "app/views/guild/GuildCopyType.h"
#include "app/views/guild/GuildDonate.h"
#include "app/views/guild/GuildInfoView.h"
#include "app/views/guild/GuildMainView.h"
#include "app/views/guild/GuildMemberCell.h"
#include "app/views/guild/GuildRank.h"
#include "app/views/guild/GuildShopView.h"
#include "app/views/guild/GuildTerritoryInfoView.h"
#include "app/views/guild/GuildTip.h"
#include "app/views/main/MainView.h"
#include "config/GlobalConstants.h"
#include "managers/GuildManager.h"
#include "managers/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;

// The guild "Tide" (level 2, where the copy opens) as the role's own: the role's record as a
// member, the guild's signals and no city held.
Json tide(Json member, Json signal = Json::object()) {
    return {{"allianceDB", {{"alliance_id", "7"}, {"level", 2}, {"exp", 2500}, {"alliance_name", "Tide"}}},
            {"memberDB", std::move(member)},
            {"applyNum", 0},
            {"signal", std::move(signal)},
            {"cityDB", Json::object()}};
}

// The city's guild building tapped from the city's home: the hall for a member, the guild
// list for a role in no guild.
void tapGuildBuilding(RoadFixture& r) {
    r.toCity();
    auto view = r.home();
    ASSERT_TRUE(view) << "not on the city's home";
    r.tapNode(view->btn(2900), 3);
}

std::shared_ptr<GuildMainView> toGuildHall(RoadFixture& r) {
    tapGuildBuilding(r);
    return r.content<GuildMainView>();
}

// The guild hall as a member finds it: a role of team level 30 in guild "Tide" taps the
// city's guild building, the hall asks the world for the guild and shows it, and the top
// panel's return goes back to the city's home.
TEST_F(Road, TheGuildHallFromTheCity) {
    auto steps = pastTheTutorial();
    steps.push_back({"i76b-guild-raised-role", [](RoadFixture& r) {
                         r.raiseTheRole(30, [](Json& role) {
                             role["guildDB"] = tide({{"rank", 1}, {"honor", 40}}, {{"charge_times", 1}});
                         });
                     }, false, RoadFixture::kBattleTab});
    steps.push_back({"i76b-guild-hall", [](RoadFixture& r) {
                         auto hall = toGuildHall(r);
                         ASSERT_TRUE(hall) << "the guild building did not open the hall";
                         auto name = std::dynamic_pointer_cast<platform::ui::Text>(hall->part("lblName"));
                         EXPECT_EQ(name ? name->getString() : "", "Tide");
                     }});
    steps.push_back({"i76b-guild-hall-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 1.5);
                         EXPECT_TRUE(r.atHome()) << "the hall's return did not go to the city's home";
                     }, false});
    walk(steps);
}

// A member of guild "Tide" (level 2, where the copy opens) goes from the city's guild
// building through the hall's copy building to the chapter list, which the world fills
// with its three maps; the list's return goes back to the hall and the hall's to the city.
TEST_F(Road, TheGuildCopyFromTheGuildHall) {
    auto steps = pastTheTutorial();
    steps.push_back({"i78-guild-copy-role", [](RoadFixture& r) {
                         r.raiseTheRole(30, [](Json& role) {
                             role["guildDB"] = tide({{"rank", 2}, {"honor", 40}});
                         });
                     }, false});
    steps.push_back({"i78-guild-copy-chapters", [](RoadFixture& r) {
                         auto hall = toGuildHall(r);
                         ASSERT_TRUE(hall) << "the guild building did not open the hall";
                         r.tapNode(hall->building(GuildMainView::kCopy), 3);
                         auto copy = r.content<GuildCopy>();
                         ASSERT_TRUE(copy) << "the hall's copy building did not open the chapter list";
                         ASSERT_EQ(copy->list()->numberOfRows(), 5) << "the first five maps while map 1 is fought";
                         EXPECT_EQ(copy->cells().back()->mapID(), 1);
                     }, false});
    steps.push_back({"i78-guild-copy-back", [](RoadFixture& r) {
                         auto copy = r.content<GuildCopy>();
                         ASSERT_TRUE(copy && copy->top());
                         r.tapNode(copy->top()->part("btnReturn"), 1.5);
                         auto hall = r.content<GuildMainView>();
                         ASSERT_TRUE(hall) << "the chapter list's return did not go to the hall";
                         // The hall recorded itself when it was left for the list; its return
                         // still goes home at the first tap.
                         r.tapNode(hall->part("btnReturn"), 1.5);
                         EXPECT_TRUE(r.atHome()) << "the hall's return did not go to the city's home";
                     }, false});
    walk(steps);
}

// The guild list as a player in no guild finds it: a role of team level 30 taps the city's
// guild building, which finds no guild and opens the list of the world's guilds; the
// list's return goes back to the city's home.
TEST_F(Road, TheGuildListFromTheCityWithoutAGuild) {
    auto steps = pastTheTutorial();
    steps.push_back({"i80-guild-list-raised-role", [](RoadFixture& r) { r.raiseTheRole(30); }, false,
                     RoadFixture::kBattleTab});
    steps.push_back({"i80-guild-list", [](RoadFixture& r) {
                         tapGuildBuilding(r);
                         auto list = r.content<GuildApplyView>();
                         ASSERT_TRUE(list) << "the guild building without a guild did not open the guild list";
                         r.until([&] { return r.content<GuildApplyView>()->cells().size() == 3; }, "the world's guilds", 10);
                         r.wait(1);  // the rows have flown in
                     }});
    steps.push_back({"i80-guild-list-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 1.5);
                         EXPECT_TRUE(r.atHome()) << "the list's return did not go to the city's home";
                     }, false});
    walk(steps);
}

// The guild's territory and its war as a member finds them: from the city's guild building
// the hall's sixth building opens the territory with the guild's three cities, its back
// button returns to the hall, whose war building opens the war map in the fight against
// "Ebb"; the map's camp button scouts the opponent's cities, and the back button returns
// to the hall.
TEST_F(Road, TheGuildTerritoryAndWarMapFromTheHall) {
    auto steps = pastTheTutorial();
    steps.push_back({"i79-guild-raised-role", [](RoadFixture& r) {
                         r.raiseTheRole(30, [](Json& role) {
                             Json own = Json::object(), enemy = Json::object();
                             for (int k = 1; k <= 3; ++k) {
                                 own[std::to_string(k)] = {{"cityID", k}, {"state", k < 3 ? 1 : 0}, {"level", k},
                                                           {"exp", 500 * k}, {"sid", 11}, {"hp", 300},
                                                           {"map", {{"monsterTotalHP", 300 - 100 * (k - 1)}}},
                                                           {"role_id1", k == 1 ? 10001 : 0}, {"dFlag", {{"1", 1}}}};
                                 enemy[std::to_string(k)] = {{"cityID", k}, {"state", 1}, {"level", 1}, {"sid", 22},
                                                             {"hp", 300}, {"map", {{"monsterTotalHP", 150 * (k - 1)}}}};
                             }
                             role["guildDB"] = {
                                 {"allianceDB", {{"alliance_id", "7"}, {"level", 2}, {"exp", 2500}, {"alliance_name", "Tide"},
                                                 {"sid", 11}, {"battle_score", 12}}},
                                 {"memberDB", {{"rank", 0}, {"honor", 40}, {"total_honor", 90}}},
                                 {"applyNum", 0},
                                 {"signal", {{"alliance_battle_state", 5}}},
                                 {"cityDB", own},
                                 {"war", {{"battleTime", 5400}, {"battleNum", 3}, {"role_score", 7}, {"battle_score", 40},
                                          {"enemy", {{"alliance_id", 8}, {"alliance_name", "Ebb"}, {"battle_score", 30},
                                                     {"sid", 22}, {"frame", 2}, {"symbol", 2}, {"cityDB", enemy}}}}}};
                         });
                     }, false, RoadFixture::kBattleTab});
    steps.push_back({"i79-guild-territory", [](RoadFixture& r) {
                         auto hall = toGuildHall(r);
                         ASSERT_TRUE(hall) << "the guild building did not open the hall";
                         r.tapNode(platform::ui::LayoutReader::find(hall->building(GuildMainView::kTerritory), "imgBuild"), 3);
                         auto territory = r.content<GuildTerritoryInfoView>();
                         ASSERT_TRUE(territory) << "the hall's sixth building did not open the territory";
                         EXPECT_EQ(territory->buildings().size(), 3u);
                     }});
    steps.push_back({"i79-guild-war-map", [](RoadFixture& r) {
                         r.tap("btnBack", 2);
                         auto hall = r.content<GuildMainView>();
                         ASSERT_TRUE(hall) << "the territory's back button did not return to the hall";
                         r.tapNode(platform::ui::LayoutReader::find(hall->building(GuildMainView::kWar), "imgBuild"), 3);
                         auto map = r.content<GuildBattleInfoView>();
                         ASSERT_TRUE(map) << "the hall's war building did not open the war map";
                         EXPECT_TRUE(map->part("versusPanel")->isVisible());
                     }});
    steps.push_back({"i79-guild-war-enemy", [](RoadFixture& r) {
                         auto map = r.content<GuildBattleInfoView>();
                         ASSERT_TRUE(map);
                         r.tap("btnCamp", 2);
                         r.until([&] { return map->camp() == GuildBattleInfoView::cEnemy; }, "the scouted camp");
                     }});
    steps.push_back({"i79-guild-war-back", [](RoadFixture& r) {
                         r.tap("btnBack", 2);
                         EXPECT_TRUE(r.content<GuildMainView>()) << "the war map's back button did not return to the hall";
                     }, false});
    walk(steps);
}

// The world's requests of an act, as the params they carried.
std::vector<Json> requestsOf(RoadFixture& r, const std::string& act) {
    std::vector<Json> out;
    for (const auto& request : r.world.server().requests())
        if (request.act == act) {
            Json params = Json::parse(request.paramsText, nullptr, false);
            if (params.is_object() && params.contains("params") && params["params"].is_object()) params = params["params"];
            out.push_back(params);
        }
    return out;
}

// A member of guild "Tide" at noon on the server's clock (UTC+8) enters map 1 from the
// chapter list, taps its first group and fights it from the attack dialog. The copy
// battle plays to its end, reports the damage of each of its twenty stations, shows the
// win view whatever the outcome, and the city comes back on the map's stage screen with
// the group's life lowered by that damage. The stage's return leads to the chapter list,
// the list's to the hall, and one tap of the hall's return to the city.
TEST_F(Road, AnAttackOnTheGuildCopyPlaysItsBattleAndComesBackToTheStage) {
    auto steps = pastTheTutorial();
    steps.push_back({"i78c-copy-attack-role", [](RoadFixture& r) {
                         const int64_t now = static_cast<int64_t>(std::time(nullptr));
                         const int64_t day = (now + 8 * 3600) / 86400 * 86400 - 8 * 3600;
                         r.world.server().setServerTime(day + 12 * 3600);
                         r.raiseTheRole(30, [](Json& role) {
                             role["guildDB"] = tide({{"rank", 0}, {"honor", 40}});
                         });
                     }, false});
    steps.push_back({"i78c-copy-stage", [](RoadFixture& r) {
                         auto hall = toGuildHall(r);
                         ASSERT_TRUE(hall) << "the guild building did not open the hall";
                         r.tapNode(hall->building(GuildMainView::kCopy), 3);
                         auto copy = r.content<GuildCopy>();
                         ASSERT_TRUE(copy && !copy->cells().empty()) << "the hall's copy building did not open the chapter list";
                         auto first = copy->cells().back();
                         ASSERT_EQ(first->mapID(), 1);
                         r.tapNode(first->part("frame"), 3);
                         auto stage = r.content<GuildCopyType>();
                         ASSERT_TRUE(stage) << "the map's row did not open its stage screen";
                         EXPECT_FALSE(stage->group(1)->killed());
                     }, false});
    steps.push_back({"i78c-copy-fight", [](RoadFixture& r) {
                         auto stage = r.content<GuildCopyType>();
                         ASSERT_TRUE(stage);
                         r.tapNode(stage->group(1)->part("imgBoss"), 1);
                         std::shared_ptr<GuildTip> tip;
                         for (const auto& child : r.tips()->getChildren())
                             if (auto found = std::dynamic_pointer_cast<GuildTip>(child)) tip = found;
                         ASSERT_TRUE(tip) << "the group did not open its attack dialog";
                         EXPECT_EQ(tip->group(), 1);
                         r.tapNode(tip->part("btnFight"), 0.5);
                         r.until([&] { return r.running() == "BattleScene"; }, "the copy battle", 10);
                         EXPECT_EQ(g_battleManager->getBattleType(), G_BATTLE_TYPE_TAB::BattleGuild);
                         EXPECT_EQ(g_guildManager->getFightData(), (Json{{"fightId", 1}, {"fighttype", 1}}));
                     }, false});
    steps.push_back({"i78c-copy-battle-end", [](RoadFixture& r) {
                         bool won = false;
                         r.fightToItsEnd("the city after the copy battle", 240, [&] {
                             won = won || g_battleManager->getResultViewName() == "s_Battle.WinView";
                         });
                         EXPECT_TRUE(won) << "the copy battle ends on the win view, won or lost";
                         r.until([&] { return r.content<GuildCopyType>() != nullptr; }, "the stage screen after the battle", 10);
                         r.wait(1);
                         const auto fights = requestsOf(r, "guildCopyFight");
                         ASSERT_EQ(fights.size(), 1u);
                         const Json& fight = fights[0];
                         EXPECT_EQ(fight.value("mapID", Json()), 1);
                         EXPECT_EQ(fight.value("sceneID", Json()), 1);
                         ASSERT_TRUE(fight.contains("atkValue") && fight["atkValue"].is_array());
                         ASSERT_EQ(fight["atkValue"].size(), 20u);
                         int64_t damage = 0;
                         for (const Json& v : fight["atkValue"]) {
                             EXPECT_GE(v.get<int64_t>(), 0);
                             damage += v.get<int64_t>();
                         }
                         EXPECT_GT(damage, 0) << "a team of level 30 hurts the group";
                         EXPECT_GE(requestsOf(r, "guideCopyGetMapInfo").size(), 2u) << "the city asks for the map again";
                         auto stage = r.content<GuildCopyType>();
                         ASSERT_TRUE(stage);
                         EXPECT_EQ(stage->mapID(), 1);
                         // The group's life when the attack began, less the damage, is what the
                         // stage reads now.
                         int64_t start = 0;
                         for (const auto& [station, hp] : g_guildManager->getSvrMonsterHp().items()) start += hp.get<int64_t>();
                         EXPECT_EQ(static_cast<int64_t>(g_guildManager->getSvrMonsterHpvalue(1, 1)), start - damage);
                         if (damage < start) {
                             EXPECT_LT(stage->group(1)->part("imgBar")->getContentSize().width, GuildCopyBtn::kBarWidth);
                         } else {
                             // The attack felled the group: the stage names the role as its killer.
                             EXPECT_TRUE(stage->group(1)->killed());
                             EXPECT_TRUE(r.shows(RoadFixture::kRoleName));
                         }
                     }, false});
    steps.push_back({"i78c-copy-back-to-the-city", [](RoadFixture& r) {
                         auto stage = r.content<GuildCopyType>();
                         ASSERT_TRUE(stage && stage->top());
                         r.tapNode(stage->top()->part("btnReturn"), 2);
                         auto copy = r.content<GuildCopy>();
                         ASSERT_TRUE(copy) << "the stage's return did not go to the chapter list";
                         r.tapNode(copy->top()->part("btnReturn"), 1.5);
                         auto hall = r.content<GuildMainView>();
                         ASSERT_TRUE(hall) << "the chapter list's return did not go to the hall";
                         r.tapNode(hall->part("btnReturn"), 1.5);
                         EXPECT_TRUE(r.atHome()) << "one tap of the hall's return goes home";
                     }, false});
    walk(steps);
}

// The members screen as a vice leader of "Tide" finds it: the hall's third building opens
// it on the guild's information, the members tab shows the world's rows (the leader first),
// and its return goes back to the hall.
TEST_F(Road, TheGuildMembersFromTheGuildHall) {
    auto steps = pastTheTutorial();
    steps.push_back({"h80m-guild-raised-role", [](RoadFixture& r) {
                         r.raiseTheRole(30, [](Json& role) {
                             role["guildDB"] = {
                                 {"allianceDB", {{"alliance_id", "7"}, {"level", 2}, {"exp", 2500}, {"alliance_name", "Tide"},
                                                 {"member_num", 2}, {"leader_name", "Oren"}}},
                                 {"memberDB", {{"rank", 1}, {"honor", 40}}},
                                 {"membersDB", {{{"roleID", 9}, {"name", "Oren"}, {"rank", 2}, {"lvl", 40}, {"heartbeat", 0}}}},
                                 {"applyNum", 0},
                                 {"signal", Json::object()},
                                 {"cityDB", Json::object()}};
                         });
                     }, false, RoadFixture::kBattleTab});
    steps.push_back({"h80m-guild-members-info", [](RoadFixture& r) {
                         auto hall = toGuildHall(r);
                         ASSERT_TRUE(hall) << "the guild building did not open the hall";
                         r.tapNode(platform::ui::LayoutReader::find(hall->building(GuildMainView::kMembers), "imgBuild"), 3);
                         auto members = r.content<GuildInfoView>();
                         ASSERT_TRUE(members) << "the hall's third building did not open the members screen";
                         auto name = std::dynamic_pointer_cast<platform::ui::Text>(members->part("lblName"));
                         EXPECT_EQ(name ? name->getString() : "", "Tide");
                     }});
    steps.push_back({"h80m-guild-members-list", [](RoadFixture& r) {
                         auto members = r.content<GuildInfoView>();
                         ASSERT_TRUE(members);
                         ASSERT_TRUE(members->getGroup());
                         r.tapNode(members->getGroup()->getButtonByIndex(2), 3);
                         r.until([&] { return r.content<GuildInfoView>()->memberCells().size() == 2; }, "the world's members",
                                 10);
                         EXPECT_EQ(r.content<GuildInfoView>()->memberCells().front()->roleID(), 9) << "the leader first";
                     }});
    steps.push_back({"h80m-guild-members-back", [](RoadFixture& r) {
                         r.tapNode(r.content<GuildInfoView>()->returnButton(), 2);
                         EXPECT_TRUE(r.content<GuildMainView>()) << "the members screen's return did not go to the hall";
                     }, false});
    walk(steps);
}

// The guild shop as a member with honour finds it: from the city's guild building the
// hall's fifth building opens the shop on its first tab with the world's goods, and the
// header's return goes back to the hall, whose own return leads home.
TEST_F(Road, TheGuildShopFromTheGuildHall) {
    auto steps = pastTheTutorial();
    steps.push_back({"i80s-guild-shop-role", [](RoadFixture& r) {
                         r.raiseTheRole(30, [](Json& role) {
                             role["guildDB"] = tide({{"rank", 0}, {"honor", 500}});
                         });
                     }, false});
    steps.push_back({"i80s-guild-shop", [](RoadFixture& r) {
                         auto hall = toGuildHall(r);
                         ASSERT_TRUE(hall) << "the guild building did not open the hall";
                         r.tapNode(platform::ui::LayoutReader::find(hall->building(GuildMainView::kShop), "imgBuild"), 3);
                         auto shop = r.content<GuildShopView>();
                         ASSERT_TRUE(shop) << "the hall's fifth building did not open the shop";
                         r.until([&] { return r.content<GuildShopView>()->cells().size() == 2; }, "the shop's goods", 10);
                         EXPECT_EQ(shop->getCurrentCheckBox(), 1);
                     }, false});
    steps.push_back({"i80s-guild-shop-back", [](RoadFixture& r) {
                         auto shop = r.content<GuildShopView>();
                         ASSERT_TRUE(shop && shop->top());
                         r.tapNode(shop->top()->part("btnReturn"), 1.5);
                         EXPECT_TRUE(r.content<GuildMainView>()) << "the shop's return did not go to the hall";
                         for (int tap = 0; tap < 2 && !r.atHome(); ++tap)
                             if (auto shown = r.content<GuildMainView>()) r.tapNode(shown->part("btnReturn"), 1.5);
                         EXPECT_TRUE(r.atHome()) << "the hall's return did not go to the city's home";
                     }, false});
    walk(steps);
}

// A member of guild "Tide" goes from the city's guild building through the hall's donation
// building to the donation screen, donates at the gold level with a tap on its cell, and
// the screen's return goes back to the hall.
TEST_F(Road, TheGuildDonationFromTheHall) {
    auto steps = pastTheTutorial();
    steps.push_back({"i80d-guild-donate-role", [](RoadFixture& r) {
                         r.raiseTheRole(30, [](Json& role) {
                             role["roleDB"]["gold"] = 5000;
                             role["guildDB"] = tide({{"rank", 0}, {"honor", 40}}, {{"charge_times", 1}});
                         });
                     }, false});
    steps.push_back({"i80d-guild-donate", [](RoadFixture& r) {
                         auto hall = toGuildHall(r);
                         ASSERT_TRUE(hall) << "the guild building did not open the hall";
                         r.tapNode(platform::ui::LayoutReader::find(hall->building(GuildMainView::kDonate), "imgBuild"),
                                   3);
                         auto donate = r.content<GuildDonate>();
                         ASSERT_TRUE(donate) << "the hall's donation building did not open the donation screen";
                         ASSERT_TRUE(donate->cell(1));
                         r.tapNode(donate->cell(1)->node(), 3);
                         r.until([&] { return donate->hasCharge(); }, "the gold donation");
                         EXPECT_EQ(donate->cell(1)->state(), GuildCheckBox::kDonated);
                     }, false});
    steps.push_back({"i80d-guild-donate-back", [](RoadFixture& r) {
                         auto donate = r.content<GuildDonate>();
                         ASSERT_TRUE(donate);
                         r.tapNode(donate->part("btnReturn"), 2);
                         EXPECT_TRUE(r.content<GuildMainView>())
                             << "the donation screen's return did not go to the hall";
                     }, false});
    walk(steps);
}

// The guild ranking as a member finds it: the city's guild building opens the hall, whose
// ranking sign opens the ranking on its level tab with the world's guilds; the ranking's
// close button closes it over the hall, and the hall's return button brings the player back
// to the city.
TEST_F(Road, TheGuildRankingFromTheHallAndBack) {
    auto steps = pastTheTutorial();
    steps.push_back({"i80a-guild-raised-role", [](RoadFixture& r) {
                         r.raiseTheRole(30, [](Json& role) {
                             role["guildDB"] = {
                                 {"allianceDB", {{"alliance_id", "7"}, {"level", 2}, {"exp", 2500},
                                                 {"alliance_name", "Tide"}, {"member_num", 12}}},
                                 {"memberDB", {{"rank", 0}, {"honor", 40}}},
                                 {"applyNum", 0},
                                 {"signal", Json::object()}};
                         });
                     }, false, RoadFixture::kBattleTab});
    steps.push_back({"i80a-guild-ranking", [](RoadFixture& r) {
                         ASSERT_TRUE(toGuildHall(r)) << "the guild building did not open the hall";
                         r.openAndClose("RANK", "", "btnBottom");
                         auto layer = g_sceneManager->getTipsLayer();
                         for (const auto& child : layer ? layer->getChildren() : std::vector<platform::NodePtr>{})
                             EXPECT_FALSE(c_Base::viewOf<GuildRank>(child.get())) << "the ranking is still open";
                         ASSERT_TRUE(r.content<GuildMainView>()) << "closing the ranking left the hall";
                     }, false});
    steps.push_back({"i80a-guild-back-to-city", [](RoadFixture& r) {
                         r.tap("btnReturn", 1);
                         EXPECT_TRUE(r.atHome()) << "the hall's return did not reach the city";
                     }, false});
    walk(steps);
}

}  // namespace
