// The battle pets in use and free, the kinds worn as allies, the ally slots that the team
// level opens, and the team's red point as the unlock rules ask the manager for it; the
// login map, fragments, decompose and reborn lists, the album bonus, skill texts and the
// cost of a level-up.
#include "managers/BattlePetManager.h"

#include <fstream>
#include <map>

#include "config/ClientDB.h"
#include "config/ConfigFixture.h"
#include "data/BattlePet.h"
#include "data/Pet.h"
#include "data/BattlePetFragment.h"
#include "data/Item.h"
#include "engine/ProtectedNumber.h"
#include "managers/ItemManager.h"
#include "managers/PetManager.h"
#include "managers/SystemFuncsManager.h"
#include "platform/core/JsonField.h"
#include "platform/fs/FileUtils.h"

namespace {

using platform::Json;

// Tests start from a store with two rewritten tables, the managers created over it and a player at
// level 35. They add battle pets by hand or send a server map, then read the result through the
// managers' own calls.
class BattlePetManagerTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        // The shipped tables, with three ally slots opening at 20, 35 and 50.
        useTempFolder();
        std::ifstream shipped((_root / "res/config/Control.json").string());
        // The whole shipped table is read and only three values are replaced, so the other control
        // rows stay as they are.
        Json rows = Json::parse(shipped);
        for (Json& row : rows) {
            if (row.value("name", std::string()) == "animal_wear_level") row["value"] = "20;35;50";
            if (row.value("name", std::string()) == "animal_upgrade_coin") row["value"] = "3000";
            if (row.value("name", std::string()) == "animal_level_obj_id") row["value"] = "45002;45001";
        }
        writeTable("Control.json", rows);
        // Two complete sets giving effect type 51, one with empty slots, one incomplete.
        writeTable("animalList.json",
                   Json{{{"id", 1}, {"order", 3}, {"need", {110001, 110002}}, {"effectType1", 51}, {"effectValue1", 500},
                         {"effectType2", 0}, {"effectValue2", 80}, {"effectType3", 52}, {"effectValue3", 0}},
                        {{"id", 2}, {"order", 1}, {"need", {110005}}, {"effectType1", 51}, {"effectValue1", 200},
                         {"effectType2", 3}, {"effectValue2", 30}},
                        {{"id", 3}, {"order", 2}, {"need", {110001, 110009}}, {"effectType1", 1}, {"effectValue1", 999}}});
        // Both tables have to be written before loadAll, or the store would read the shipped rows
        // instead of these.
        makeStore().loadAll();
        _singletons->create({&g_gameContext, &g_selfModel, &g_systemModelManager, &g_itemManager, &g_petManager,
                             &g_battlePetManager});
        setLevel(35);
    }
    // Writes straight into the role's record, so a test can move the team level between two checks
    // of the same managers.
    void setLevel(int64_t level) { g_selfModel->getRoleVo()["level"] = level; }
    // Creates the record through the manager, fills it and puts it in the roster. In these tests
    // formation 100 marks the deployed battle pet and an ally value above 0 a worn one; 0 in both
    // leaves it free.
    std::shared_ptr<BattlePet> add(int64_t id, int64_t kind, int64_t formation, int64_t ally, int64_t power = 0) {
        auto pet = g_battlePetManager->createBattlePet(kind);
        pet->setData({{"battle_pet_id", id}, {"base_id", kind}, {"formation", formation}, {"ally", ally}, {"power", power}});
        g_battlePetManager->addBattlePet(pet);
        return pet;
    }
    // Keeps the order of the list, so a comparison checks the order as well as the members.
    static std::vector<int64_t> ids(const std::vector<std::shared_ptr<BattlePet>>& pets) {
        std::vector<int64_t> out;
        for (const auto& pet : pets) out.push_back(pet->getID());
        return out;
    }
};

TEST_F(BattlePetManagerTest, AllySlotsOpenByTeamLevel) {
    struct Case {
        int64_t level, open;
        std::optional<int64_t> next;
    };
    // The slots open at 20, 35 and 50, and a level equal to the limit counts as reached: 34 has
    // passed only 20, so one slot is open and 35 is next, while 35 itself opens the second. From
    // 50 on there is no next level, which reads as nullopt.
    for (const Case& c : std::vector<Case>{{19, 0, 20}, {34, 1, 35}, {35, 2, 50}, {50, 3, std::nullopt}, {80, 3, std::nullopt}}) {
        setLevel(c.level);
        EXPECT_EQ(g_battlePetManager->getMaxAllyPetNum(), c.open) << c.level;
        EXPECT_EQ(g_battlePetManager->getNextAllyLevel(), c.next) << c.level;
    }
    // The player is still at 80 from the last case, where three slots are open, so the 1 can only
    // come from the argument.
    EXPECT_EQ(g_battlePetManager->getMaxAllyPetNum(34), 1) << "an explicit level, not the player's";
}

TEST_F(BattlePetManagerTest, OneDeployedTwoWornAndTheRestFree) {
    add(1, 110001, 0, 0);
    add(2, 110002, 100, 0);
    add(3, 110005, 0, 11);
    add(4, 110001, 0, 0);
    add(5, 110002, 0, 12);
    // Without an argument the call gives the deployed battle pet and the worn allies together: 2
    // is deployed, 3 and 5 are worn. getAllyPetNum leaves the deployed one out and so gives 2.
    EXPECT_EQ(ids(g_battlePetManager->getPetByTeamPos()), (std::vector<int64_t>{2, 3, 5}));
    EXPECT_EQ(g_battlePetManager->getAllyPetNum(), 2);
    EXPECT_EQ(ids(g_battlePetManager->getFreePetList()), (std::vector<int64_t>{1, 4}));
    EXPECT_TRUE(g_battlePetManager->hasPetFree());
    EXPECT_TRUE(g_battlePetManager->hasPetFree(true)) << "kind 110001 is worn by nobody";
}

TEST_F(BattlePetManagerTest, FreeBattlePetsOfAWornKindDoNotCountForANewAlly) {
    add(1, 110001, 0, 11);  // worn
    add(2, 110001, 0, 0);
    add(3, 110002, 100, 0);  // in the formation: its kind is not worn
    EXPECT_TRUE(g_battlePetManager->hasPetFree());
    // Battle pet 2 is the only free one and shares kind 110001 with the worn 1. The plain question
    // is therefore answered yes, and the one for a new ally no.
    EXPECT_FALSE(g_battlePetManager->hasPetFree(true));
    add(4, 110002, 0, 0);
    EXPECT_TRUE(g_battlePetManager->hasPetFree(true)) << "only the worn allies' kinds are passed over";

    // An empty map replaces the roster instead of being merged into it, so no battle pet is left
    // that could be free.
    g_battlePetManager->setBattlePetDB(Json::object());
    EXPECT_FALSE(g_battlePetManager->hasPetFree());
    EXPECT_FALSE(g_battlePetManager->hasPetFree(true));
}

TEST_F(BattlePetManagerTest, TheTeamRedPointAsksForAFreeBattlePetAndAFreeAllySlot) {
    auto pet = g_petManager->createPetByTypeID(10001);
    pet->setID(1);
    pet->setData({{"level", 10}, {"formation", 1}, {"formation_p", 3}});
    g_petManager->addPet(pet);
    g_petManager->updateInfo();
    setLevel(35);  // battle pets open at 30; two ally slots
    // Without this check the first expectation below could hold merely because battle pets are
    // still closed, and would say nothing about the roster.
    ASSERT_TRUE(g_systemModelManager->isSystemOpen(5200).value_or(false));

    EXPECT_FALSE(g_systemModelManager->isRedPoint(500)) << "no battle pet at all";
    add(1, 110001, 0, 0);
    EXPECT_TRUE(g_systemModelManager->isRedPoint(500)) << "a free one and two free slots";
    // Ally values 1 and 2 fill the two slots just as 11 and 12 do in the tests above.
    add(2, 110002, 0, 1);
    add(3, 110005, 0, 2);
    EXPECT_FALSE(g_systemModelManager->isRedPoint(500)) << "both slots worn";
    // Only the level changes here: two allies are worn, battle pet 1 is still free, and the slot
    // that opens at 50 is enough to bring the red point back.
    setLevel(50);
    EXPECT_TRUE(g_systemModelManager->isRedPoint(500)) << "the third slot opens";
}

TEST_F(BattlePetManagerTest, ALoginFillsTheRosterAndTheAlbumIsTheServersList) {
    // The server's map is keyed by the battle pet's id as text, and base_id may be a number or a
    // text. The kinds of the accepted records also enter the album, which is why it holds 110001
    // and 110002 before any album list has arrived.
    g_battlePetManager->setBattlePetDB({{"401", {{"base_id", 110001}, {"level", 10}, {"formation", 100}}},
                                        {"402", {{"base_id", "110002"}, {"level", 5}}},
                                        {"403", {{"base_id", 119999}}}});
    EXPECT_EQ(ids(g_battlePetManager->getPetList()), (std::vector<int64_t>{401, 402})) << "119999 has no row";
    EXPECT_EQ(g_battlePetManager->getPetByTeamPos(100)->getID(), 401);
    EXPECT_EQ(g_battlePetManager->getAlbumDB(), (std::vector<int64_t>{110001, 110002}));
    // This list replaces the album derived from the login, keeps its own order and may hold ids as
    // text. Kind 110002 drops out although battle pet 402 is still owned.
    g_battlePetManager->setBattlePetAlbumDB(Json::array({110005, "110001"}));
    EXPECT_EQ(g_battlePetManager->getAlbumDB(), (std::vector<int64_t>{110005, 110001})) << "exactly the server's list";
    g_battlePetManager->deleteBattlePet(401);
    EXPECT_EQ(g_battlePetManager->getAlbumDB().size(), 2u) << "the album keeps a kind no longer owned";
}

TEST_F(BattlePetManagerTest, FragmentCountsNeverGoBelowZero) {
    struct Case {
        int64_t fragment, delta;
        std::optional<int64_t> countAfter;  // nothing: not in the list
    };
    // The rows run in order on one manager, so each starts from the count the row before it left:
    // 40 from nothing, 30 after the loss of 10, then 0 and not -20 after the loss of 50, and 5
    // after the last gain.
    const std::vector<Case> cases = {
        {120001, -3, std::nullopt},  // a loss of a kind not held creates nothing
        {120001, 0, std::nullopt},
        {120001, 40, 40},            // a new one with the delta
        {120001, -10, 30},
        {120001, -50, 0},            // a loss beyond the stock empties it; the record stays
        {120001, 5, 5},
    };
    for (const Case& c : cases) {
        g_battlePetManager->updateFragment(c.fragment, c.delta);
        const auto& list = g_battlePetManager->getFragmentList();
        auto held = std::find_if(list.begin(), list.end(), [&](const auto& f) { return f->getID() == c.fragment; });
        // A missing record reads as nullopt and an emptied one as 0, so the two outcomes of a loss
        // stay apart.
        EXPECT_EQ(held == list.end() ? std::nullopt : std::optional<int64_t>((*held)->getCount()), c.countAfter)
            << c.delta;
    }
    // A kind that is not held still gives a record that can be read, with a count of 0.
    EXPECT_EQ(g_battlePetManager->getBattlePetFragment(120002)->getCount(), 0);
    EXPECT_EQ(g_battlePetManager->getFragmentList().size(), 1u) << "the lookup stores nothing";
}

TEST_F(BattlePetManagerTest, ComposableFragmentsRaiseTheBattlePetRedPoint) {
    EXPECT_FALSE(g_systemModelManager->isRedPoint(5200));
    // The counts are keyed by the fragment's id as text and may themselves be numbers or texts. A
    // battle pet of kind 110001 costs 30 fragments, so the single one added below tips both the
    // manager's answer and the red point.
    g_battlePetManager->setBattlePetfragmentDB({{"120001", 29}, {"120002", "3"}});
    EXPECT_FALSE(g_battlePetManager->isComposeAvaliable()) << "29 of 30";
    g_battlePetManager->updateFragment(120001, 1);
    EXPECT_TRUE(g_battlePetManager->isComposeAvaliable());
    EXPECT_TRUE(g_systemModelManager->isRedPoint(5200));
    EXPECT_FALSE(g_battlePetManager->isFragmentFormation(120002));
    // Fragment 120002 belongs to kind 110002. Deploying a battle pet of that kind changes the
    // answer for the fragment, though its own count stays at 3.
    add(1, 110002, 100, 0);
    EXPECT_TRUE(g_battlePetManager->isFragmentFormation(120002));
    EXPECT_EQ(BattlePetManager::getBattlePetCfgID(120002), 110002);
}

// The compose dialog's bound and the red point share one rule; a kind without a fragment
// price (0 or no fragmentNum) is never composable, however many fragments are held.
TEST_F(BattlePetManagerTest, AKindWithoutAFragmentPriceIsNeverComposable) {
    Json animals = Json::parse(std::ifstream((_root / "res/config/animal.json").string()));
    animals.push_back({{"ID", 110008}, {"name", "x"}, {"quality", 3}, {"fragmentNum", 0}});
    animals.push_back({{"ID", 110009}, {"name", "y"}, {"quality", 3}});
    animals.push_back({{"ID", 110010}, {"name", "z"}, {"quality", 3}, {"fragmentNum", 10}});
    writeTable("animal.json", animals);
    // The shipped table was found before this one was written.
    platform::FileUtils::getInstance().purgeCachedEntries();
    // Loads only this table again, so the kinds added above are known to the running store without
    // a second SetUp.
    g_clientDB->loadTable("animal", "animal.json", std::nullopt);
    // A fragment's id is its kind's id plus 10000, so 120008 stands for row 110008. The bound is
    // the count divided by the price and rounded down: 9 of 10 gives 0, 35 of 10 gives 3, 90 of 30
    // gives 3. Where no price can be found it is 0, however many are held.
    const struct {
        int64_t fragment, count, max;
    } cases[] = {
        {120008, 500, 0},  // fragmentNum 0
        {120009, 500, 0},  // no fragmentNum
        {129999, 500, 0},  // no row
        {120010, 9, 0},
        {120010, 10, 1},
        {120010, 35, 3},
        {120001, 90, 3},   // 30 each
    };
    for (const auto& c : cases) {
        // Each map replaces the list of the case before, so front() is the one fragment under
        // test.
        g_battlePetManager->setBattlePetfragmentDB({{std::to_string(c.fragment), c.count}});
        const auto& fragment = *g_battlePetManager->getFragmentList().front();
        EXPECT_EQ(BattlePetManager::getComposeMax(fragment), c.max) << c.fragment << " x" << c.count;
        EXPECT_EQ(BattlePetManager::isComposable(fragment), c.max > 0) << c.fragment << " x" << c.count;
        EXPECT_EQ(g_battlePetManager->isComposeAvaliable(), c.max > 0) << c.fragment << " x" << c.count;
    }
}

TEST_F(BattlePetManagerTest, DecomposeAndRebornListsTakeFreeBattlePetsWorstQualityFirst) {
    // add leaves the battle pet free, then the keys of the given state are laid over a copy of its
    // data, so a case can override any field, as the last one does with ally. The record is
    // already in the roster, so the lists see the change.
    auto grown = [&](int64_t id, int64_t kind, const Json& state) {
        auto pet = add(id, kind, 0, 0);
        Json data = pet->getData();
        for (auto& [key, value] : state.items()) data[key] = value;
        pet->setData(data);
    };
    grown(1, 110005, {{"level", 1}});                             // quality 2
    grown(2, 110002, {{"level", 7}});                             // quality 3
    grown(3, 110001, {{"level", 7}});                             // quality 3, lower kind
    grown(4, 110001, {{"level", 1}, {"star", 1}});
    grown(5, 110002, {{"level", 1}, {"refine", {{"level", 0}, {"exp", 5}}}});
    grown(6, 110001, {{"level", 9}, {"ally", 11}});               // worn: never offered
    // The higher quality number comes first, which puts battle pet 1 with quality 2 last. Equal
    // qualities go by level, 1 before 7, and equal levels by kind, 110001 before 110002, so 3
    // stands before 2 despite its higher id.
    EXPECT_EQ(ids(g_battlePetManager->getDecomposePetList()), (std::vector<int64_t>{4, 5, 3, 2, 1}));
    // Only a battle pet that has been grown is offered for reborn, and any one kind of growth is
    // enough: 4 has a star at level 1, 5 has 5 refine exp at refine level 0. Battle pet 1 has none
    // and drops out.
    EXPECT_EQ(ids(g_battlePetManager->getRebornPetList()), (std::vector<int64_t>{4, 5, 3, 2}));
}

TEST_F(BattlePetManagerTest, TheAlbumBonusSumsCompleteSets) {
    EXPECT_EQ(g_battlePetManager->getAlbumAddAttr(), Json::array());
    auto list = g_battlePetManager->getAlbumList();
    // Three sets from the table and one placeholder. Set 2 leads because its order is 1, not
    // because of its id.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0]["id"], 2) << "by order";
    EXPECT_EQ(list[3], (Json{{"ID", -1}})) << "the placeholder card last";

    g_battlePetManager->setBattlePetAlbumDB(Json::array({110001, 110002, 110005}));
    // Sets 1 and 2 are complete; set 3 lacks 110009, so its 999 is left out. Effect 51 sums to 500
    // + 200 = 700. The slots of set 1 with type 0 or value 0 add no entry, and the result runs by
    // effect type.
    EXPECT_EQ(g_battlePetManager->getAlbumAddAttr(),
              (Json{{{"effectType", 3}, {"effectValue", 30}}, {{"effectType", 51}, {"effectValue", 700}}}));
}

TEST_F(BattlePetManagerTest, SkillTextsAndLevelUpCosts) {
    struct Case {
        Json force;
        const char* shown;
    };
    // The first number is a share shown in percent, the second a flat amount; a part that is 0 is
    // dropped, and two zeros still show one 0. In a double 0.29 * 100 lies just below 29, so plain
    // cutting would show 28, while the flat 10.9 is cut to 10.
    for (const Case& c : std::vector<Case>{{{0.15, 200}, "(15%+200)"},
                                           {{0.15, 0}, "15%"},
                                           {{0, 200}, "200"},
                                           {{0, 0}, "0"},
                                           {{0.29, 10.9}, "(29%+10)"}}) {
        // The row has no field for the Potential tag, so that tag has to vanish from the text
        // instead of staying in it raw.
        const Json row = {{"descr", "Hits <descEnemy1Force><descEnemy1ForcePotential>, heals <descAlly2Force>."},
                          {"enemy1Force", c.force},
                          {"ally2Force", c.force}};
        EXPECT_EQ(BattlePetManager::getSkillDesc(row),
                  std::string("Hits ") + c.shown + ", heals " + c.shown + ".")
            << c.force.dump();
        EXPECT_EQ(g_battlePetManager->createBattlePet(110001)->getSkillDesc(row), BattlePetManager::getSkillDesc(row))
            << "the record forwards to the manager";
    }
    // The store masks the fraction of every row it reads: the masked form reads as its number.
    const Json masked = {{"descr", "Hits <descEnemy1Force>."}, {"enemy1Force", {SN(0.15).toJson(), 200}}};
    EXPECT_EQ(BattlePetManager::getSkillDesc(masked), "Hits (15%+200).");
    const Json* shipped = g_clientDB->table("animalactiveskill").findById(2001);
    ASSERT_TRUE(shipped);
    // If the store held a plain number here, the text below would come out right without proving
    // that the masked form is read.
    ASSERT_TRUE(ProtectedNumber::isProtected((*shipped)["enemy1Force"][0])) << "read as the store holds it";
    EXPECT_EQ(BattlePetManager::getSkillDesc(*shipped), "Deals 80% damage.");
    // The control value counts in ten-thousandths: 3000 is 0.3 gold per exp, and 25 * 0.3 = 7.5,
    // not rounded to whole gold.
    EXPECT_DOUBLE_EQ(g_battlePetManager->getAddExpCostGold(25), 7.5);
    // An unknown table gives a top level of 0 rather than an error.
    EXPECT_EQ(BattlePetManager::getMaxLevel("nosuchtable", "level"), 0);

    // One entry per unit held, by the items' quality (45002 is quality 2, 45001 quality 3).
    g_itemManager->addItemByID(45001, 2);
    g_itemManager->addItemByID(45002, 1);
    std::vector<int64_t> units;
    for (const auto& item : g_battlePetManager->getLevelUpMaterial())
        units.push_back(platform::JsonField::wholeOr(item->getBase(), "ID", 0));
    // The two units of 45001 make two entries, and 45002 comes first although it was added last.
    EXPECT_EQ(units, (std::vector<int64_t>{45002, 45001, 45001}));
}

}  // namespace
