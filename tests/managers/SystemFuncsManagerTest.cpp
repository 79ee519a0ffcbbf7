// Feature unlocks and red points: the open check by level, control value and activity
// rule, the system records and tab states, the red-point rules, the city's entry lists,
// and the city's switch by system id that asks the unlock check first.
#include "managers/SystemFuncsManager.h"

#include <functional>
#include <map>
#include <optional>

#include "config/ConfigFixture.h"
#include "data/Pet.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "managers/ViewInfo.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Label.h"

namespace {

using platform::Json;

// Each test calls load first, because the level, the answers and the control values all go through
// managers made there.
class SystemFuncsManagerTest : public ConfigFixture {
protected:
    // The shipped tables, with the named control values replaced (null removes one).
    void load(const std::map<std::string, Json>& controls = {}) {
        useTempFolder();
        // The shipped table is read from the source tree and the edited copy is written to the
        // temporary folder, so the original stays as it is.
        std::ifstream shipped((_root / "res/config/Control.json").string());
        Json rows = Json::parse(shipped);
        Json kept = Json::array();
        // A row that is not named is kept as it is, a row named with null is dropped, and any
        // other has its value replaced.
        for (Json row : rows) {
            auto it = controls.find(row.value("name", std::string()));
            if (it == controls.end()) {
                kept.push_back(row);
            } else if (!it->second.is_null()) {
                // The value is stored as text, so a control of 0 becomes "0".
                row["value"] = it->second.dump();
                kept.push_back(row);
            }
        }
        // The edited table has to be in place before the store is made and loaded, or the shipped
        // values would be read.
        writeTable("Control.json", kept);
        makeStore();
        g_clientDB->loadConfig(1);
        g_clientDB->loadConfig(2);
        _singletons->create({&g_gameContext, &g_selfModel, &g_systemModelManager, &g_petManager});
    }
    // Writes straight into the role record, so the next check sees the new level with no further
    // call.
    void setLevel(int64_t level) { g_selfModel->getRoleVo()["level"] = level; }
    // Feature answers: a name and a constant answer.
    void answer(const std::map<std::string, Json>& answers) {
        // The answer is copied into the query and ignores its argument. It stays in force until
        // the same name is set again or cleared with nullptr.
        for (auto& [name, value] : answers)
            g_systemModelManager->setFeatureQuery(name, [value](const Json&) { return value; });
    }
    // Reads through the result without a check, so the key must be one the control table has.
    int64_t control(const char* key) { return *g_clientDB->getCtrlWhole(key); }
};

}  // namespace

TEST_F(SystemFuncsManagerTest, TheOpenCheckFollowsLevelsActivitiesAndFixedAnswers) {
    struct Case {
        int64_t id;
        int64_t level;
        std::map<std::string, Json> answers;
        // No value stands for a system the table does not know, which differs from one that is
        // closed.
        std::optional<bool> open;
    };
    // Most pairs sit on either side of a bound. System 1700 is open on day 9 and closed on day 10.
    // System 3600 is open from day 7 to day 16, and on day 10 it is still closed when its
    // sevenData8 is missing. System 1803 closes again once every prize is drawn, 2600 needs a list
    // that is not empty, and 602 opens at level 50.
    const Case cases[] = {
        {1200, 9, {}, false},  // the control value 10 goes before the table's 7
        {1200, 10, {}, true},
        {2400, 1, {}, true},
        {2500, 99, {}, false},
        {2700, 99, {}, false},
        {5000, 99, {}, false},
        {5600, 99, {}, std::nullopt},
        {1700, 1, {{"activityManager.getSevenActivityDay", 9}}, true},
        {1700, 1, {{"activityManager.getSevenActivityDay", 10}}, false},
        {3600, 1, {{"activityManager.getHalfMonthActivityDay", 6}, {"activityManager.sevenData8", Json::object()}}, false},
        {3600, 1, {{"activityManager.getHalfMonthActivityDay", 7}, {"activityManager.sevenData8", Json::object()}}, true},
        {3600, 1, {{"activityManager.getHalfMonthActivityDay", 16}, {"activityManager.sevenData8", Json::object()}}, true},
        {3600, 1, {{"activityManager.getHalfMonthActivityDay", 17}, {"activityManager.sevenData8", Json::object()}}, false},
        {3600, 1, {{"activityManager.getHalfMonthActivityDay", 10}}, false},
        {1804, 1, {{"activityManager.isActivity107Open", true}}, true},
        {1803, 1, {{"activityManager.isActivity105PrizeDraw", true}}, true},
        {1803, 1, {{"activityManager.isActivity105PrizeDraw", true},
                   {"activityManager.isActivity102FundRebatePrizeAllDraw", true}}, false},
        {1803, 1, {}, false},
        {2600, 1, {{"selfModel.awardCenterDB", Json::array()}}, false},
        {2600, 1, {{"selfModel.awardCenterDB", Json::array({1})}}, true},
        {1830, 1, {}, false},
        {602, 49, {}, false},
        {602, 50, {}, true},
    };
    load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        SCOPED_TRACE(c.level);
        setLevel(c.level);
        answer(c.answers);
        EXPECT_EQ(g_systemModelManager->isSystemOpen(c.id), c.open);
        // Clearing the answers keeps the cases apart: 1803 without answers follows two cases that
        // set them and would otherwise be judged by theirs.
        for (auto& [name, value] : c.answers) g_systemModelManager->setFeatureQuery(name, nullptr);
    }
    // The rich view asks its feature with the activity's argument.
    Json asked;
    // Without an answer 1830 was closed in the cases above. Here the query also keeps its
    // argument, to show which activity is asked about.
    g_systemModelManager->setFeatureQuery("activityManager.isActivityOpen", [&](const Json& arg) {
        asked = arg;
        return Json(true);
    });
    EXPECT_EQ(g_systemModelManager->isSystemOpen(1830), true);
    EXPECT_EQ(asked, 109);
}

TEST_F(SystemFuncsManagerTest, WithoutTheControlValueTheTablesOwnLevelCounts) {
    // With the control row gone, system 1200 opens at the table's 7 instead of the control's 10,
    // so 6 and 7 are the levels on either side.
    load({{"arena_open_level", nullptr}});
    setLevel(6);
    EXPECT_EQ(g_systemModelManager->isSystemOpen(1200), false);
    setLevel(7);
    EXPECT_EQ(g_systemModelManager->isSystemOpen(1200), true);
}

TEST_F(SystemFuncsManagerTest, RecordsTakeTheEntryAndTheMatchingSubEntry) {
    load();
    // The last digits of the id choose the sub-entry: 1102 is sub-entry 2 of system 1100. The
    // whole record is compared, so an extra field would fail as well.
    auto recycle = g_systemModelManager->getSystemByID(1102);
    ASSERT_TRUE(recycle);
    EXPECT_EQ(*recycle, (Json{{"id", 1102}, {"mainIcon", "ui/main/huishou.png"}, {"teamLv", 0},
                              {"level", 0}, {"quality", 0}, {"params", 0}}));
    // No sub-entry 3 in the bag: the entry's values, without the sub-entry's fields.
    auto bag = g_systemModelManager->getSystemByID(803);
    ASSERT_TRUE(bag);
    EXPECT_EQ(*bag, (Json{{"id", 803}, {"teamLv", 0}}));
    auto daily = g_systemModelManager->getSystemByID(603);
    ASSERT_TRUE(daily);
    // The table names a system by a text id, and the record carries the text itself.
    EXPECT_EQ((*daily)["name"], g_clientDB->getTextByID(117016));
    EXPECT_EQ((*daily)["icon"], "ui/indiana/indiana_111.png");
    EXPECT_EQ((*daily)["cellBg"], "ui/indiana/indiana_111.png");
    // The opening level comes from a control value, so it is compared with that value and not with
    // a fixed number.
    EXPECT_EQ((*daily)["teamLv"], control("daily_map_level"));
    // A sub-entry's own opening level replaces the entry's.
    EXPECT_EQ((*g_systemModelManager->getSystemByID(412))["teamLv"], control("holy_refine_level"));
    EXPECT_EQ((*g_systemModelManager->getSystemByID(1841))["params"], (Json{{"tp", 201}}));
    EXPECT_EQ((*g_systemModelManager->getSystemByID(2400))["open"], true);
    // An unknown id and an unknown key both give no record.
    EXPECT_FALSE(g_systemModelManager->getSystemByID(5600));
    EXPECT_FALSE(g_systemModelManager->getSystemFuncs("noSuchSystem"));
    // The id of a sub-entry and the key of its system lead to the same table entry.
    EXPECT_EQ(g_systemModelManager->getSystemFuncsByID(1847), g_systemModelManager->getSystemFuncs("RankActivity"));

    auto recycleNames = g_systemModelManager->getSystemFuncsNames("recycle");
    ASSERT_TRUE(recycleNames);
    std::vector<std::string> texts;
    // The names are expected as texts, in the order of the tabs.
    for (int64_t id : {110004, 110062, 110005, 110006, 110007, 110008}) texts.push_back(g_clientDB->getTextByID(id));
    EXPECT_EQ(*recycleNames, texts);
}

TEST_F(SystemFuncsManagerTest, TabStatesFollowTheObjectsKindQualityAndLevel) {
    load();
    setLevel(99);
    // Collects whether each tab can be used, in tab order. The state is read without a check, so
    // the key must be a known system.
    auto states = [](std::string_view key, std::optional<SystemObject> object) {
        std::vector<bool> can;
        const Json state = *g_systemModelManager->getSystemState(key, object);
        for (const Json& entry : state["entries"])
            can.push_back(entry["can"].get<bool>());
        return can;
    };
    // This pet shares quality 7 with the next one but is refused every tab, so being an experience
    // item counts before the quality does.
    const Json expPet = {{"expItem", 1}, {"quality", 7}};
    // Quality 7 stands outside the scale: it passes every tab, while among the others 2 passes the
    // awakening tab and 3 does not.
    const Json best = {{"quality", 7}};
    const Json common = {{"quality", 3}};
    const Json rare = {{"quality", 2}};  // a lower number is the better quality
    struct Case {
        const char* name;
        std::string key;
        std::optional<SystemObject> object;
        std::vector<bool> can;
    };
    // The five values are the tabs in order, and the awakening tab is the last. The quality alone
    // changes between the middle three cases. The last case asks about a shop without giving an
    // object, and all three of its tabs are refused.
    const Case cases[] = {
        {"an experience pet has no tabs", "genius", SystemObject{&expPet, 50}, {false, false, false, false, false}},
        {"the best quality is never refused", "genius", SystemObject{&best, 50}, {true, true, true, true, true}},
        {"a common pet cannot awaken", "genius", SystemObject{&common, 50}, {true, true, true, true, false}},
        {"a better pet can", "genius", SystemObject{&rare, 50}, {true, true, true, true, true}},
        {"tabs without a quality bound need an object", "newShop", std::nullopt, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(states(c.key, c.object), c.can);
    }
    // The awakening tab: the pet's own level, then the player's.
    auto awaken = [&](int64_t petLevel) -> Json {
        // The pet's quality passes the awakening tab, so what is left to decide is the level.
        return (*g_systemModelManager->getSystemState("genius", SystemObject{&rare, petLevel}))["entries"][4];
    };
    // The bound is read from the control table: one level below it the tab is closed, and at it
    // the tab opens while the player is at level 99.
    const int64_t petLevel = control("wake_need_pet_level");
    EXPECT_FALSE(awaken(petLevel - 1)["open"]);
    EXPECT_EQ(awaken(petLevel - 1)["message"], g_clientDB->getTextByID(200162, petLevel));
    EXPECT_TRUE(awaken(petLevel)["open"]);
    // Now the pet's level is met and the player's is one short. The tab closes again, and its
    // message names the player's level instead of the pet's.
    setLevel(control("wake_need_level") - 1);
    EXPECT_FALSE(awaken(petLevel)["open"]);
    EXPECT_EQ(awaken(petLevel)["message"], g_clientDB->getTextByID(200162, control("wake_need_level")));

    // The refusal for an experience pet is put together from two texts, joined with nothing
    // between them.
    Json exp = (*g_systemModelManager->getSystemState("genius", SystemObject{&expPet, 50}))["entries"][0];
    EXPECT_EQ(exp["message"], g_clientDB->getTextByID(200161) + g_clientDB->getTextByID(101310));
    Json shop = (*g_systemModelManager->getSystemState("newShop", std::nullopt))["entries"];
    // The first tab has no opening level and reads 0; the other two take theirs from control
    // values.
    EXPECT_EQ(shop[0]["level"], 0);
    EXPECT_EQ(shop[1]["level"], control("animal_level"));
    EXPECT_EQ(shop[2]["level"], control("wake_need_pet_level"));
    EXPECT_FALSE(g_systemModelManager->getSystemState("noSuchSystem"));
}

TEST_F(SystemFuncsManagerTest, RedPointsFollowTheFeatureManagersAnswers) {
    struct Case {
        const char* name;
        // Holds a number or a key as text, and the loop picks the matching form of the question by
        // its type.
        Json idOrKey;
        int64_t level;
        std::map<std::string, Json> answers;
        bool red;
    };
    // Several cases set an answer that would light the point if it were asked, and expect it dark.
    // A guild id of 0 is no guild even at level 99, while "12" as text is one. One true among the
    // buildings is enough, and the guild's level is 20, so 19 stays dark. Friends count by the
    // number waiting, so 0 shows nothing.
    const Case cases[] = {
        {"an unknown key", "noSuchSystem", 1, {}, false},
        {"a key stands for its id", "team", 1, {{"petManager.isPetCanUpgrade", true}}, true},
        {"the award centre always", 2600, 1, {}, true},
        {"the handbook never", 2100, 1, {{"petManager.isEnoughSpirite", true}}, false},
        {"the second sign-in tab never", 1802, 1, {}, false},
        {"more systems: the pet shop's", 2200, 1, {{"shopManager.isPetShopShow", true}}, true},
        {"more systems: nothing", 2200, 1, {}, false},
        {"no guild", 2900, 99, {{"guildManager.getBaseInfo", {{"alliance_id", 0}}},
                                {"guildManager.isBuildRedOrAward", Json::array({true})}}, false},
        {"a guild member with a building to see", 2900, 20, {{"guildManager.getBaseInfo", {{"alliance_id", "12"}}},
                                                            {"guildManager.isBuildRedOrAward",
                                                             Json::array({false, false, true, false, false})}},
         true},
        {"a guild member below the guild's level", 2900, 19, {{"guildManager.getBaseInfo", {{"alliance_id", 12}}},
                                                             {"guildManager.isBuildRedOrAward", Json::array({true})}},
         false},
        {"friends asking", 1500, 1, {{"riskManager.data", {{"friendAskNum", 2}}}}, true},
        {"friends with nothing", 1500, 1, {{"riskManager.data", {{"friendMpNum", 0}}}}, false},
        {"praise before the ranking opens", 2800, 1, {{"rankManager.getPraiseCount", 3}}, false},
        {"praise once it opens", 2800, 99, {{"rankManager.getPraiseCount", 3}}, true},
        {"stars before the constellation opens", 1000, 1, {{"selfModel.isEnoughStar", true}}, false},
        {"the shop's vip gift", 700, 1, {{"mallManager.hasVipGift", true}}, true},
        {"the awakening shop below its level", 1420, 1, {{"shopManager.isPetShopShow", true}}, false},
        {"the awakening shop at its level", 1420, 99, {{"shopManager.isPetShopShow", true}}, true},
    };
    load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setLevel(c.level);
        answer(c.answers);
        bool red = c.idOrKey.is_string() ? g_systemModelManager->isRedPoint(c.idOrKey.get<std::string>())
                                         : g_systemModelManager->isRedPoint(c.idOrKey.get<int64_t>());
        EXPECT_EQ(red, c.red);
        // The same names come back in later cases with other expectations, so no answer may be
        // left behind.
        for (auto& [name, value] : c.answers) g_systemModelManager->setFeatureQuery(name, nullptr);
    }
}

TEST_F(SystemFuncsManagerTest, SomeRedPointsAskEveryCheckAndOthersStopAtTheFirst) {
    load();
    std::vector<std::string> asked;
    // Installs an answer that also notes its name when asked, which makes the number and the order
    // of the checks visible.
    auto record = [&](const std::string& name, bool value) {
        g_systemModelManager->setFeatureQuery(name, [&asked, name, value](const Json&) {
            asked.push_back(name);
            return Json(value);
        });
    };
    // The first check already says yes, so the second is found in the list only if the answer does
    // not cut the work short.
    record("petManager.isDecomposeRedPointAvaliable", true);
    record("equipManager.isDecomposeRedPointAvaliable", false);
    EXPECT_TRUE(g_systemModelManager->isRedPoint(1100));
    EXPECT_EQ(asked.size(), 2u);  // both recycle checks refresh their state

    // Drops the two names noted above, so the next comparison holds the second system's checks
    // alone.
    asked.clear();
    // The first check says no and the second yes. The third must not be asked, although it would
    // say yes as well.
    record("riskManager.isPirateFeatAward", false);
    record("riskManager.isArenaShopReward", true);
    record("riskManager.isExpeditionRedPointAvaliable", true);
    EXPECT_TRUE(g_systemModelManager->isRedPoint(900));
    EXPECT_EQ(asked, (std::vector<std::string>{"riskManager.isPirateFeatAward", "riskManager.isArenaShopReward"}));
}

TEST_F(SystemFuncsManagerTest, TheTeamPointComparesFreeBattlePetsWithTheWornOnes) {
    load();
    setLevel(99);  // battle pets open
    // Four pets of the same kind with their own ids fill team positions 1 to 4.
    for (int64_t pos : {1, 2, 3, 4}) {
        auto pet = std::make_shared<Pet>(10001);
        pet->setID(pos);
        pet->setTeamPos(pos);
        g_petManager->addPet(pet);
    }
    // The team list is built from the positions just set, so it is refreshed after the pets are
    // added and checked before anything relies on it.
    g_petManager->updateTeamPets();
    ASSERT_EQ(g_petManager->getTeamPetList().size(), 4u);
    // The pets' own growth answers are not what this test is about.
    answer({{"petManager.isPetCanIntoTeam", false}, {"petManager.isPetCanUpgrade", false},
            {"petManager.isPetCanAwake", false}});
    // All four battle-pet places are taken, so an empty place cannot light the point and the
    // comparison of power has to decide.
    answer({{"battlePetManager.hasPetFree", true},
            {"battlePetManager.getMaxAllyPetNum", 4},
            {"battlePetManager.getAllyPetNum", 4}});
    // The weakest worn pet has power 300. A free pet must beat that one, not the strongest or the
    // average.
    const std::map<int64_t, int> worn = {{1, 500}, {2, 300}, {3, 800}, {4, 900}};
    // Answers by position, with null for a position that has no battle pet.
    g_systemModelManager->setFeatureQuery("battlePetManager.getPetByTeamPos", [&](const Json& pos) {
        auto it = worn.find(pos.get<int64_t>());
        return it == worn.end() ? Json() : Json{{"power", it->second}};
    });
    // 301 is above the weakest 300, so the point is lit.
    answer({{"battlePetManager.getFreePetList", Json::array({Json{{"power", 200}}, Json{{"power", 301}}})}});
    EXPECT_TRUE(g_systemModelManager->isRedPoint(500));
    // 300 only equals the weakest, and an equal pet is no improvement.
    answer({{"battlePetManager.getFreePetList", Json::array({Json{{"power", 200}}, Json{{"power", 300}}})}});
    EXPECT_FALSE(g_systemModelManager->isRedPoint(500));
    // With battle pets still locked nothing of theirs counts.
    answer({{"battlePetManager.getFreePetList", Json::array({Json{{"power", 5000}}})}});
    // Power 5000 would beat all four worn pets, so the dark point here comes from the level alone.
    setLevel(1);
    EXPECT_FALSE(g_systemModelManager->isRedPoint(500));
}

TEST_F(SystemFuncsManagerTest, TheAdventureAndDevelopmentListsDropSwitchedOffSystems) {
    // One switch is off and one on, so the expected lists show what the first removes. Both being
    // on, in the next test, brings 5200 back to the development list.
    load({{"is_open_animal_system", 0}, {"is_open_fierce_system", 1}});
    EXPECT_EQ(g_systemModelManager->getRiskSystemList(),
              (std::vector<int64_t>{1200, 420, 1300, 603, 604, 4000, 1620, 3700, 5400}));
    EXPECT_EQ(g_systemModelManager->getMainViewDevelopBtnInfo(), (std::vector<int64_t>{200, 300, 400}));
    // The more-systems panel edits its list in place, and the red point follows.
    answer({{"shopManager.isPetShopShow", true}});
    // Taken by reference, so the erasing below changes the manager's own list and not a copy.
    auto& more = g_systemModelManager->MoreSystemList;
    std::erase(more, 1410);
    std::erase(more, 1420);
    // The pet shop's answer is still true, but the two shops it would light are no longer in the
    // list.
    EXPECT_FALSE(g_systemModelManager->isRedPoint(2200));
}

TEST_F(SystemFuncsManagerTest, BothSwitchesOnKeepTheFullLists) {
    load({{"is_open_animal_system", 1}, {"is_open_fierce_system", 1}});
    // With nothing switched off, the filtered list equals the full one the manager holds.
    EXPECT_EQ(g_systemModelManager->getRiskSystemList(), g_systemModelManager->RiskSystemList);
    EXPECT_EQ(g_systemModelManager->getMainViewDevelopBtnInfo(), (std::vector<int64_t>{200, 300, 400, 5200}));
}

namespace {

// Every text shown under a node.
void collectTexts(const platform::Node& node, std::vector<std::string>& out) {
    // A label is noted before the nodes below it, and the walk goes on through its children too.
    if (auto* text = dynamic_cast<const platform::Label*>(&node)) out.push_back(text->getString());
    for (const auto& child : node.getChildren()) collectTexts(*child, out);
}

}  // namespace

TEST_F(SystemFuncsManagerTest, TheSwitchBySystemIdRefusesALockedSystemAndOpensAnOpenOne) {
    load();
    // The switch needs the scene and view managers, and the tip manager for the refusal it shows.
    _singletons->create({&g_sceneManager, &g_viewInfo, &g_tipManager});
    std::vector<Json> events;
    g_sceneManager->registerScene("CityScene", [] { return platform::Scene::create("CityScene"); });
    // The handler notes the view changes instead of opening views, so the number of events tells
    // whether a switch went through.
    g_sceneManager->setChangeViewHandler([&](const Json& event) { events.push_back(event); });
    g_sceneManager->changeScene("CityScene");
    harness().step();

    // Level 49 is one short of the 50 that system 602 asks. The switch must stop before any event
    // and show the refusal instead.
    setLevel(49);
    g_sceneManager->changeViewBySysID(602);
    EXPECT_TRUE(events.empty());
    std::vector<std::string> shown;
    collectTexts(*g_sceneManager->getTipsLayer(), shown);
    const std::string refusal = g_clientDB->getTextByID(200173, 50, g_clientDB->getTextByID(117079));
    // If the level were not put into the text, the shown and the expected refusal could still
    // match each other, so the number is looked for on its own.
    EXPECT_NE(refusal.find("50"), std::string::npos);
    EXPECT_NE(std::find(shown.begin(), shown.end(), refusal), shown.end());

    setLevel(50);
    // The caller's own data is joined with the view index and params of the system's record, as
    // the event below shows.
    g_sceneManager->changeViewBySysID(602, {{"from", "hub"}});
    // Asserted, because the lines after it read the first event.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["folder"], "level");
    EXPECT_EQ(events[0]["view"], "LevelMainView");
    EXPECT_EQ(events[0]["data"], (Json{{"selViewIndex", 2}, {"params", 0}, {"from", "hub"}}));

    // A system the table lacks is no refusal: the switch goes on to the view lookup.
    g_sceneManager->changeViewBySysID(5600);
    // The count rises from 1 to 2, so the unknown system did reach the handler.
    EXPECT_EQ(events.size(), 2u);
    // A locked system without an opening level flies the plain locked text.
    g_sceneManager->changeViewBySysID(5000);
    // Still 2: the locked system sent no event.
    EXPECT_EQ(events.size(), 2u);
    // The earlier refusal was collected here too, so the list is emptied before the tips are read
    // again.
    shown.clear();
    collectTexts(*g_sceneManager->getTipsLayer(), shown);
    EXPECT_NE(std::find(shown.begin(), shown.end(), g_clientDB->getTextByID(200174)), shown.end());
}

// A system's name is shown where it is locked, in the obtain ways and in the header: every
// name the table gives reads as words.
TEST_F(SystemFuncsManagerTest, EverySystemAndSubSystemNameReadsAsWords) {
    load();
    std::vector<int64_t> blank;
    // Systems are numbered in tens, and their sub-entries are reached through the entry below, so
    // a step of 10 is enough.
    for (int64_t id = 100; id < 10000; id += 10) {
        const Json* entry = g_systemModelManager->getSystemFuncsByID(id);
        // A lookup may lead to an entry with another id. Only an entry whose own id is the one
        // asked for is checked, so none is judged under a number that is not its own.
        if (!entry || entry->value("id", Json()) != Json(id)) continue;
        // Looks at a name only when it is a whole number, that is a text id, and notes the id when
        // its text is empty.
        auto check = [&](const Json& from) {
            if (from.contains("name") && from["name"].is_number_integer() &&
                g_clientDB->getTextByID(from["name"].get<int64_t>()).empty())
                blank.push_back(from["name"].get<int64_t>());
        };
        check(*entry);
        for (const Json& sub : entry->value("subs", Json::array())) check(sub);
    }
    // The blank names are gathered first and reported together, so one run shows them all.
    EXPECT_TRUE(blank.empty()) << "names without text: " << Json(blank).dump();
}
