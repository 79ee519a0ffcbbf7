// The battles of the shipped sample world: the tables under res/config hold what the battle
// flow reads, barriers keyed as the campaign numbers them (chapter x 100 + number), their
// enemies and backgrounds, and the guild cities' guards.
#include <filesystem>

#include "app/battleflow/BattleFlowFixture.h"
#include "config/GlobalConstants.h"
#include "engine/ConfigTable.h"
#include "platform/core/JsonField.h"

namespace {

namespace BT = G_BATTLE_TYPE_TAB;
using Json = platform::Json;

class SampleBattleFlowTables : public BattleFlowFixture {
protected:
    void SetUp() override {
        BattleFlowFixture::SetUp();
        // Only the shipped content: every table the store knows that res/config holds.
        const auto res = _root / "res";
        searchPaths({res.string() + "/"});
        for (int group = 1; group <= ClientDB::GROUP_COUNT; ++group) {
            for (const auto& table : ClientDB::group(group)) {
                if (!std::filesystem::exists(res / "config" / table.file)) continue;
                g_clientDB->loadTable(table.field, table.file,
                                      table.key ? std::optional<std::string>(table.key) : std::nullopt);
            }
        }
    }

    static std::vector<std::string> codes(int waves) {
        std::vector<std::string> out;
        for (int wave = 1; wave <= waves; ++wave)
            out.push_back(platform::JsonField::textOr(g_battleManager->getBattleBGData(wave), "code", ""));
        return out;
    }
};

TEST_F(SampleBattleFlowTables, BarriersAreKeyedByChapterAndNumber) {
    for (const char* name : {"mapdata", "mapelitedata"}) {
        int64_t running = 0;
        g_clientDB->table(name).forEachRow([&](const Json& row) {
            const int64_t id = platform::JsonField::wholeOr(row, "id", 0);
            EXPECT_EQ(id, platform::JsonField::wholeOr(row, "mapNum", 0) * 100 +
                              platform::JsonField::wholeOr(row, "sceneNum", 0))
                << name;
            // The barrier's number shown to the player runs on over the whole campaign.
            EXPECT_EQ(platform::JsonField::wholeOr(row, "mapdataID", 0), ++running) << name << " " << id;
            EXPECT_TRUE(row.contains("background")) << name << " " << id;
        });
        EXPECT_GT(running, 0) << name;
    }
    // Dialogues name their barrier the same way; the chapter's closing one is found by it.
    g_clientDB->table("dialog").forEachRow([](const Json& row) {
        EXPECT_TRUE(g_clientDB->getBaseVoById("mapdata", row["mapDataID"])) << row.dump();
    });
    ASSERT_TRUE(g_clientDB->getPassChapterDialog(1));
    EXPECT_EQ((*g_clientDB->getPassChapterDialog(1))["mapDataID"], 105);
}

TEST_F(SampleBattleFlowTables, CampaignEliteAndIdleBattlesMeetEnemiesOnTheirOwnMaps) {
    g_levelManager->setLevelDataBeforeFight({{"mapid", 1}, {"levelid", 2}});
    g_battleManager->battleStart(BT::BattleLevel, *g_clientDB->getBaseVoById("mapdata", 102));
    EXPECT_FALSE(g_battleManager->getFightList(-1, 1).empty());
    EXPECT_EQ(codes(3), (std::vector<std::string>{"battle_map_001", "battle_map_002", "battle_map_003"}));

    g_eliteManager->setLevelDataBeforeFight({{"mapid", 1}, {"levelid", 2}});
    g_battleManager->battleStart(BT::BattleElite, *g_clientDB->getBaseVoById("mapelitedata", 102));
    EXPECT_FALSE(g_battleManager->getFightList(-1, 1).empty());
    EXPECT_EQ(codes(3), (std::vector<std::string>{"battle_map_002", "battle_map_003", "battle_map_002"}));

    // The idle battle before any barrier is passed fights on the campaign's first barrier.
    g_battleManager->battleStart(BT::BattleAuto, g_handUpManager->getMapData());
    EXPECT_FALSE(g_battleManager->getFightList(-1, 1).empty());
    EXPECT_EQ(codes(2), (std::vector<std::string>{"battle_map_002", "battle_map_002"}));
}

TEST_F(SampleBattleFlowTables, EveryGuildCityHasAGuardForTheWarsLastPosition) {
    int cities = 0;
    g_clientDB->table("guildbuildlv").forEachRow([&cities](const Json& row) {
        ++cities;
        g_guildManager->setBuildFightData({{"cityID", platform::JsonField::wholeOr(row, "buildID", 0)},
                                           {"level", platform::JsonField::wholeOr(row, "level", 0)}});
        int guards = 0;
        for (const Json& id : g_guildManager->getBuildFightData()) guards += id.get<int64_t>() != 0;
        EXPECT_GT(guards, 0) << row.dump();
    });
    EXPECT_GT(cities, 0);

    // The war's reply for the guard's position, as its handler keeps it.
    const Json reply{{"position", 4},
                     {"cityID", 1},
                     {"roleInfo", {{"name", "Keep"}}},
                     {"enemyDB", {{"monster", {{"3", 900}, {"8", 0}, {"13", 40}}}}}};
    g_guildManager->setBuildFightData({{"cityID", 1}, {"level", 2}});
    g_guildManager->setGuildMonsterHp(reply);
    g_battleManager->battleStart(BT::BattleGuildFight, reply);
    const Json list = g_battleManager->getFightList(-1, 1);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].value("otherAttr", Json::object()).value("_curhp", -1), 900);
    EXPECT_EQ(list[2].value("otherAttr", Json::object()).value("_curhp", -1), 40);
}

}  // namespace
