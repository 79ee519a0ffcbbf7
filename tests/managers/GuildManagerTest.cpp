// The guild store's rules over the shipped tables: the hall's marks, the shop's refresh
// slots on the server's clock, the copy's maps, awards and life, the contribution of an
// attack, the territory's progress, the garrison rule, the damage of a copy battle and the
// city's guild red point asked through the two registered questions.
#include "managers/GuildManager.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "config/ConfigFixture.h"
#include "config/GlobalConstants.h"

namespace {

using platform::Json;

// Fixture for the guild store's tests. It loads the tables into a store and creates the managers
// the tests reach through globals; the helpers then rewrite map rows or build server replies. Each
// test feeds the guild manager server-shaped data through its setters and checks what its getters
// derive from it.
class GuildManagerTest : public ConfigFixture {
protected:
    // The tables are loaded before the managers are created, so a manager that reads rows while it
    // is being built finds them.
    void SetUp() override {
        ConfigFixture::SetUp();
        makeStore();
        g_clientDB->loadAll();
        _singletons->create({&g_gameContext, &g_selfModel, &g_svrManager, &g_systemModelManager, &g_monsterManager,
                             &g_guildManager});
    }
    // Replaces the copy's maps by `count` rows and makes the store afresh over them.
    void useMaps(int count) {
        // Only station 3 of group 1 gets a monster, 401. Groups 2 and 3 stay without a configured
        // station, which the life share test relies on.
        ConfigTable* maps = g_clientDB->findTable("guildMapData");
        for (int id = 1; id <= count; ++id)
            maps->put(ConfigKey(id), Json{{"id", id},
                                          {"group1station3", 401},
                                          {"attRewardContriMin", 5},
                                          {"attRewardContriMax", 20},
                                          {"attRewardContriHp", 100},
                                          {"killRewardContri", 10}});
        // The new manager starts without the state of the old one, so a test must call useMaps
        // before it feeds any server data.
        g_guildManager = std::make_unique<GuildManager>();
    }
    // Server copy state whose maps below `current` are passed.
    static Json copyState(int current, int total, int maxMap) {
        // With current 4 and total 20, maps 1 to 3 get win 1 and maps 4 to 20 get win 0. A current
        // of total + 1 passes every map. The keys are text, as JSON object keys must be.
        Json maps = Json::object();
        for (int id = 1; id <= total; ++id) maps[std::to_string(id)] = Json{{"win", id < current ? 1 : 0}};
        return Json{{"mapData", maps}, {"maxMap", maxMap}};
    }
    // Reads the global pointer on each call, because useMaps and the shop test replace the
    // manager; a reference kept across that would dangle.
    GuildManager& g() { return *g_guildManager; }
};

// The five marks are, by index: the red point, the award mark, and one mark each for the sign-up
// phase, phase "3" and the battle phase.
TEST_F(GuildManagerTest, TheMembersMarkIsAnOfficersAndTheWarMarkFollowsThePhase) {
    g().setAllianceApplyNum(3);
    g().setSelfInfo({{"rank", 0}});
    EXPECT_EQ(g().getAllianceApplyNum(), 0);
    EXPECT_EQ(g().isBuildRedOrAward(3), (std::vector<bool>{false, false, false, false, false}));
    // The rank comes as text here and as a number above. The count of 3 set before the rank
    // appears now, so a low rank hides the stored number without dropping it.
    g().setSelfInfo({{"rank", "1"}});
    EXPECT_EQ(g().getAllianceApplyNum(), 3);
    EXPECT_EQ(g().isBuildRedOrAward(3), (std::vector<bool>{true, false, false, false, false}));

    struct Phase {
        Json state;
        std::vector<bool> marks;
    };
    // The red point is lit together with a phase's own mark; the wait and open phases light
    // nothing.
    const Phase phases[] = {
        {GUILD_BATTLE_STATUS::kCanSign, {true, false, true, false, false}},
        {"3", {true, false, false, true, false}},
        {GUILD_BATTLE_STATUS::kBattle, {true, false, false, false, true}},
        {GUILD_BATTLE_STATUS::kWait, {false, false, false, false, false}},
        {GUILD_BATTLE_STATUS::kOpen, {false, false, false, false, false}},
    };
    for (const Phase& p : phases) {
        g().setAllianceSignal({{"alliance_battle_state", p.state}});
        EXPECT_EQ(g().isBuildRedOrAward(4), p.marks) << p.state;
    }
    // The copy: challenges left are red; an award or a box is the award mark.
    g().setAllianceSignal({{"challenge_num", 1}, {"chapter_box", "1"}, {"charge_times", 2}});
    // The single challenge left lights index 0 and the chapter box, sent as text, lights index 1.
    EXPECT_EQ(g().isBuildRedOrAward(2), (std::vector<bool>{true, true, false, false, false}));
    // Building 1 looks at charge_times, where 2 leaves it dark; the city's red point test below
    // lights it with 1.
    EXPECT_EQ(g().isBuildRedOrAward(1), (std::vector<bool>{false, false, false, false, false}));  // 2 is not on
    g().setTotalChallegeNum(0);
    EXPECT_EQ(g().isBuildRedOrAward(2)[0], false);
    // A building number without marks of its own still gives five false values, so callers may
    // index the result without checking its size.
    EXPECT_EQ(g().isBuildRedOrAward(6), (std::vector<bool>{false, false, false, false, false}));
}

// Hours 9, 12, 18 and 21 of the server's day, with the device in another zone.
TEST_F(GuildManagerTest, TheShopRefreshSlotsReadTheServersHour) {
    // The pointer is used later only to tell an unset TZ from a set one. The text is copied at
    // once, since setenv may change the memory that getenv returned.
    const char* tzBefore = std::getenv("TZ");
    const std::string savedTz = tzBefore ? tzBefore : "";
    ::setenv("TZ", "America/Los_Angeles", 1);
    ::tzset();
    const int64_t midnightUtc = 1780272000;  // 2026-06-01 00:00:00 UTC
    // One offset east and one west of UTC, both unlike the device's zone, so reading the hour in
    // device time or in plain UTC would fail.
    for (const char* offset : {"8", "-5"}) {
        SCOPED_TRACE(offset);
        ::setenv("PETCLIENT_SERVER_UTC_OFFSET", offset, 1);
        g_guildManager = std::make_unique<GuildManager>();  // every slot unseen after a restart
        // Local midnight as a UTC time: offset 8 gives 16:00 UTC of the day before, offset -5
        // gives 05:00 UTC of the same day.
        const int64_t midnight = midnightUtc - std::stoll(offset) * 3600;
        auto at = [&](int hour, int minute) { g_svrManager->setServerTime(midnight + hour * 3600 + minute * 60); };
        // Before the first slot at 9 the current one is still yesterday's last, part 4 of hour 21.
        at(8, 30);
        EXPECT_EQ(g().getCurHourPart(), (std::pair<int, int>{4, 21}));
        EXPECT_TRUE(g().isShopRefleshSignal());
        // A slot includes its first minute: 12:00 sharp is already part 2.
        at(12, 0);
        EXPECT_EQ(g().getCurHourPart(), (std::pair<int, int>{2, 12}));
        EXPECT_TRUE(g().isShopRefleshSignal());
        // Marks the current slot as seen, which also puts out the shop's mark on building 5.
        g().updateShopRefleshSignal();
        EXPECT_FALSE(g().isShopRefleshSignal());
        EXPECT_FALSE(g().isBuildRedOrAward(5)[0]);
        // 17:59 still belongs to the slot seen at 12:00, so nothing is new; one minute later the
        // 18 o'clock slot opens unseen.
        at(17, 59);
        EXPECT_FALSE(g().isShopRefleshSignal());
        at(18, 0);
        EXPECT_TRUE(g().isShopRefleshSignal());
        EXPECT_TRUE(g().lastShopRefleshSignal());
        at(23, 0);
        EXPECT_EQ(g().getCurHourPart(), (std::pair<int, int>{4, 21}));
    }
    ::unsetenv("PETCLIENT_SERVER_UTC_OFFSET");
    // An unset TZ must be removed again and not set to an empty text, which means another thing to
    // the C library. The tzset below makes the library read the restored value.
    if (tzBefore)
        ::setenv("TZ", savedTz.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
    // The part that is no number is dropped, and the second list has one entry for each hour kept,
    // so the two stay the same length.
    auto [hours, seen] = GuildManager::stringToTable("9;12;x;21", ';');
    EXPECT_EQ(hours, (std::vector<int64_t>{9, 12, 21}));
    EXPECT_EQ(seen.size(), 3u);
}

// The count shown is the larger of 5 and current + 1, cut at the number of maps: 4 gives 5, 7
// gives 8, and 20 would give 21 but stops at 20.
TEST_F(GuildManagerTest, TheChapterListShowsFiveMapsOrTheCurrentOnePlusOne) {
    useMaps(20);
    const std::pair<int, size_t> cases[] = {{1, 5}, {2, 5}, {3, 5}, {4, 5}, {7, 8}, {20, 20}};
    for (auto [current, shown] : cases) {
        g().setSvrGuildCopyData(copyState(current, 20, current));
        EXPECT_EQ(g().getMaxMap(), current);
        const auto rows = g().getShowMapDataList();
        ASSERT_EQ(rows.size(), shown) << current;
        EXPECT_EQ(rows.front()["id"], 1);
        EXPECT_EQ(rows.back()["id"], static_cast<int>(shown));
    }
    g().setSvrGuildCopyData(copyState(21, 20, 20));  // every map passed
    // With no unpassed map left the answer falls back to 1, although the reply's maxMap is 20: the
    // current map is not simply that field.
    EXPECT_EQ(g().getMaxMap(), 1);
}

// State 1 is takable, 2 is taken and 3 is not reached. The order wanted is 1, 3, 2, so sorting by
// the state number would be wrong.
TEST_F(GuildManagerTest, TheAwardListPutsTakableFirstUnreachedNextAndTakenLast) {
    useMaps(20);
    g().setSvrGuildCopyData(copyState(4, 20, 4));
    // Maps 1 to 3 are passed and map 2 is already taken, given as text, which leaves 1 and 3 to
    // take.
    g().setAwardMapArray(Json::array({"2"}));
    auto [ids, states] = g().getAwardListingData();
    std::vector<int64_t> wantIds{1, 3};
    std::vector<int> wantStates{1, 1};
    // Ids and states are parallel lists, so both grow in the same step.
    for (int id = 4; id <= 20; ++id) wantIds.push_back(id), wantStates.push_back(3);
    wantIds.push_back(2), wantStates.push_back(2);
    EXPECT_EQ(ids, wantIds);
    EXPECT_EQ(states, wantStates);

    // The signal is raised by hand so that the test can see it fall once the last takable award is
    // gone.
    g().updateAllianceSignal("chapter_award", 1);
    g().updateAwardData(1);
    EXPECT_EQ(g().getAllianceSignal()["chapter_award"], 1);  // map 3 is still to take
    g().updateAwardData(3);
    EXPECT_EQ(g().getAllianceSignal()["chapter_award"], 0);
    // Taking map 3 twice adds it once; the list keeps the order in which awards were taken, after
    // the 2 that the server sent.
    g().updateAwardData(3);
    EXPECT_EQ(g().getAwardData(), (std::vector<int64_t>{2, 1, 3}));
}

// The contribution is the minimum 5 plus one for each 100 damage: 450 gives 9. For 5000 the sum 55
// is capped at 20, and the kill bonus of 10 comes after the cap, making 30.
TEST_F(GuildManagerTest, AnAttackEarnsItsContributionCappedThenTheKillBonus) {
    useMaps(3);
    g().saveFightInfo({{"fightId", "2"}, {"fighttype", 1}});
    EXPECT_EQ(g().getGuideContribute(450, false), 9);
    EXPECT_EQ(g().getGuideContribute(5000, false), 20);
    EXPECT_EQ(g().getGuideContribute(5000, true), 30);
    // Map 99 has no row, so even a kill earns 0.
    g().saveFightInfo({{"fightId", 99}});
    EXPECT_EQ(g().getGuideContribute(5000, true), 0);
}

TEST_F(GuildManagerTest, CopyLifeSharesNeverDivideByNothing) {
    useMaps(3);
    // The life comes from the monster's own row. The assertion stops the test early if it is 0,
    // since half of it would then prove nothing.
    const double configured = static_cast<double>(g_monsterManager->getMonsterHp(401));
    ASSERT_GT(configured, 0);
    // Map 2 has half the life left at station 3 of group 1, and the other two groups report no
    // monsters at all.
    Json maps = {{"2", {{"win", 0},
                        {"1", {{"monster", {{"3", configured / 2}}}}},
                        {"2", {{"monster", Json::object()}}},
                        {"3", {{"monster", Json::object()}}}}}};
    g().setSvrGuildCopyData({{"mapData", maps}});
    EXPECT_DOUBLE_EQ(g().getProgressByIdAndType(2, 1), 0.5);
    // The map's share equals that of group 1. Groups without configured life do not count in it;
    // averaged in as full, they would raise it to about 0.83.
    EXPECT_DOUBLE_EQ(g().getMapIdProgress(2), 0.5);
    // Groups 2 and 3 have no configured stations: untouched, not a division by zero.
    EXPECT_DOUBLE_EQ(g().getProgressByIdAndType(2, 2), 1);
    // An unknown map gives 0, unlike an unconfigured group of a known map, which gives 1.
    EXPECT_DOUBLE_EQ(g().getMapIdProgress(99), 0);
}

// The reply answers the map it was asked for, whichever fight was saved before.
TEST_F(GuildManagerTest, AMapInfoReplyRewritesTheMapItAnswers) {
    useMaps(3);
    g().setSvrGuildCopyData(copyState(1, 3, 3));
    g().saveFightInfo({{"fightId", 2}, {"fighttype", 1}});
    // The second argument names the map that is answered, 3, while the saved fight still points at
    // map 2.
    g().setClickCellMapData({{"maxMap", 3}, {"resetTime", 40}, {"mapSceneData", {{"win", 1}, {"time", 7}}}}, 3);
    EXPECT_EQ(g().getSvrMapDataById(3)->value("time", 0), 7);
    // The whole record is compared, so a field written to map 2 by mistake would show.
    EXPECT_EQ(*g().getSvrMapDataById(2), (Json{{"win", 0}}));
    EXPECT_EQ(g().getResetTime(), 40);
    EXPECT_EQ(g().getHistoryMaxMap(), 3);
}

TEST_F(GuildManagerTest, ABuildingsShareOfItsNextLevel) {
    struct Case {
        const char* name;
        Json city;
        int64_t nextLevelExp;  // of the row 1002; -1 leaves the shipped row
        int64_t percent;
    };
    // The share is exp over the next level's need: 250 of 1000 is 25, and 1500 of 1000 is cut to
    // 100. A need of 0 counts as full instead of dividing by it.
    const Case cases[] = {
        {"a quarter", {{"cityID", 1}, {"level", 1}, {"exp", 250}}, 1000, 25},
        {"above the need", {{"cityID", 1}, {"level", 1}, {"exp", 1500}}, 1000, 100},
        {"a next level that asks nothing", {{"cityID", 1}, {"level", 1}, {"exp", 0}}, 0, 100},
        {"the top level", {{"cityID", 1}, {"level", 10}, {"exp", 10}}, -1, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row is changed in the loaded table and stays changed for the cases after it. The top
        // level case has no next level to read, so the 0 left behind does not matter.
        if (c.nextLevelExp >= 0) (*g_clientDB->findTable("guildbuildlv")->findById(ConfigKey(1002)))["nextLevelExp"] = c.nextLevelExp;
        g().setCityInfo({{"1", c.city}});
        EXPECT_EQ(g().getBuildExpPercent(1), c.percent);
    }
    EXPECT_EQ(g().getBuildExpPercent(7), 0);  // no such city
    EXPECT_EQ(g().getBuildMaxLevel({{"cityID", 1}}), 10);
    EXPECT_TRUE(g().isBuildMax({{"cityID", 1}, {"level", 10}}));
}

TEST_F(GuildManagerTest, APlayerGuardsOnePositionOfACity) {
    g_selfModel->getRoleVo()["roleID"] = 77;
    // The player's id is a number in the role data and text in the garrison; the two must still
    // match.
    const Json garrison = {{"3", {{"roleInfo", {{"roleID", "77"}}}}}, {"4", {{"roleInfo", {{"roleID", 5}}}}}};
    // The player already holds position 3, so position 5 is refused, while their own position and
    // an empty garrison are allowed.
    EXPECT_FALSE(g().isCanDefend(garrison, 5));
    EXPECT_TRUE(g().isCanDefend(garrison, 3));
    EXPECT_TRUE(g().isCanDefend(Json::object(), 1));
}

TEST_F(GuildManagerTest, TheDamageOfACopyBattleCountsFromTheLastLayout) {
    double enemyLife = 900;
    // The reader captures the variable by reference, so each change below is what the manager
    // reads next. Side -1 is the enemy.
    g().setTotalHpReader([&enemyLife](int side) { return side == -1 ? enemyLife : 0; });
    // Before the first layout there is no starting life to compare with, so the damage is 0 and
    // not 900.
    EXPECT_EQ(g().getFightHurt(), 0);
    g().initFight();
    enemyLife = 650.5;
    // 900 - 650.5 is 249.5, and the fraction is dropped.
    EXPECT_EQ(g().getFightHurt(), 249);
    g().initFight();  // a new wave lays the fighters out again
    enemyLife = 600;
    // The second layout took 650.5 as its start, so 50.5 becomes 50; damage of the earlier wave is
    // not carried over.
    EXPECT_EQ(g().getFightHurt(), 50);
    g().clearTotalHp();
    EXPECT_EQ(g().getFightHurt(), 0);
}

TEST_F(GuildManagerTest, TheCitysGuildPointAsksTheStore) {
    g_selfModel->getRoleVo()["level"] = 99;
    g().updateShopRefleshSignal();  // the shop's slot seen: only the donation speaks
    g().setAllianceSignal({{"charge_times", 1}});
    EXPECT_FALSE(g_systemModelManager->isRedPoint(2900));  // no guild
    g().setBaseInfo({{"alliance_id", "12"}, {"level", 1}});
    EXPECT_TRUE(g_systemModelManager->isRedPoint(2900));
    // With the donation signal gone the point goes out, which shows that nothing else was lighting
    // it.
    g().setAllianceSignal(Json::object());
    EXPECT_FALSE(g_systemModelManager->isRedPoint(2900));
}

TEST_F(GuildManagerTest, GuildRecordsAndTheirLevelRows) {
    // A level without alliance_id is not a guild, so no level row is looked up.
    g().setBaseInfo({{"level", 2}});
    EXPECT_EQ(g().getMaxMemberNum(), 0);  // no guild id
    g().setBaseInfo({{"alliance_id", 4}, {"level", "2"}, {"exp", 100}, {"member_num", 8}});
    EXPECT_EQ(g().getMaxMemberNum(), 30);
    EXPECT_EQ(g().getNeedExp(2), 10000);
    EXPECT_EQ(g().getNeedExp(5), 0);  // the top level
    // Each item goes to its own record: guild exp adds to the guild's 100, the donation item to
    // the player's honor, which starts from nothing, and 43001 changes neither checked value.
    g().updateBaseInfo(ITEM_GUILD_EXP, 30);
    g().updateBaseInfo(ITEM_DONATE, 50);
    g().updateBaseInfo(43001, 99);
    EXPECT_EQ(g().getBaseInfo()["exp"], 130);
    EXPECT_EQ(g().getSelfInfo()["honor"], 50);
    g().lowerMemberNum();
    EXPECT_EQ(g().getBaseInfo()["member_num"], 7);
    EXPECT_EQ(g().getChargeInfoDB(3)["chargeNeedProgress4"], 1200);
    // An unknown id gives an empty object, so callers test it with empty().
    EXPECT_TRUE(g().getChargeInfoDB(9).empty());
    // The pets' ids are the values of petDB, not its keys, and text and numbers end up in one set
    // of integers.
    g().setAllianceFight({{"status", 5}, {"petDB", {{"a", 31}, {"b", "32"}}}});
    EXPECT_EQ(g().getBattleStatus(), 5);
    EXPECT_EQ(g().getDefendPetIDList(), (std::set<int64_t>{31, 32}));
}

// A new guild's name: ASCII letters and digits and three-byte characters, two to six of
// them, read as strict UTF-8; blanks, punctuation and invisible characters of three bytes
// are refused with the other bad characters.
TEST(GuildNameTest, ANameIsLettersDigitsAndThreeByteCharactersTwoToSixOfThem) {
    // A text of 0 means the name is accepted; otherwise it is the id of the text that tells the
    // reason.
    struct Case {
        const char* why;
        std::string name;
        int text;
    };
    const std::string han = "\xe5\xb8\xae";  // a three-byte letter
    // The six characters take 18 bytes and must pass, so the length is counted in characters and
    // not in bytes.
    std::string six, seven = "abcdefg";
    for (int i = 0; i < 6; ++i) six += han;
    // The broken UTF-8 cases start with a valid "ab", so only the bytes after it can cause the
    // refusal. The NUL case passes its length, 4, because a plain literal would end at the NUL and
    // leave the valid name "ab".
    const Case cases[] = {
        {"two letters", "ab", 0},
        {"a letter and a digit", "a1", 0},
        {"six three-byte letters", six, 0},
        {"letters mixed with three-byte ones", "Ab" + han, 0},
        {"one letter", "a", GuildManager::kTextNameShort},
        {"nothing", "", GuildManager::kTextNameShort},
        {"seven letters", seven, GuildManager::kTextNameLong},
        {"seven three-byte letters", six + han, GuildManager::kTextNameLong},
        {"a space", "a b", GuildManager::kTextNameInvalid},
        {"an underscore", "a_b", GuildManager::kTextNameInvalid},
        {"a two-byte letter", "a\xc3\xa9", GuildManager::kTextNameInvalid},
        {"an emoji", "ab\xf0\x9f\x98\x80", GuildManager::kTextNameInvalid},
        {"a stray continuation byte", "ab\x80", GuildManager::kTextNameInvalid},
        {"an overlong form of '/'", "ab\xe0\x80\xaf", GuildManager::kTextNameInvalid},
        {"a three-byte lead cut short", "ab\xe5\xb8", GuildManager::kTextNameInvalid},
        {"a surrogate", "ab\xed\xa0\x80", GuildManager::kTextNameInvalid},
        {"the ideographic blank U+3000", "ab\xe3\x80\x80", GuildManager::kTextNameInvalid},
        {"the ideographic full stop U+3002", "ab\xe3\x80\x82", GuildManager::kTextNameInvalid},
        {"a zero-width blank U+200B", "ab\xe2\x80\x8b", GuildManager::kTextNameInvalid},
        {"the byte-order mark U+FEFF", "ab\xef\xbb\xbf", GuildManager::kTextNameInvalid},
        {"a full-width comma U+FF0C", "ab\xef\xbc\x8c", GuildManager::kTextNameInvalid},
        {"a NUL byte", std::string("ab\0c", 4), GuildManager::kTextNameInvalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(GuildManager::checkGuildName(c.name), c.text);
        // This check looks at the characters alone: names that are too short or too long, even the
        // empty one, still pass it.
        EXPECT_EQ(GuildManager::isStringAvaliable(c.name), c.text != GuildManager::kTextNameInvalid);
    }
}

}  // namespace
