/*
 * Checks how one reward line, given to g_clientDB->updateItem as a type id, a count and sometimes
 * an object id, reaches the manager that owns that kind of thing. The type id selects the owner;
 * the count is then either an amount to add or, for pets, relics, equipment and battle pets, a
 * sign that says create or remove. The tests send lines through the store and read the result back
 * from the managers, from getDataByID and from the events the fixture collects. The routing works
 * only while ModelBinding is installed, which the last test takes away and puts back.
 */
#include "managers/ItemRouter.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "config/ConfigFixture.h"
#include "config/GlobalConstants.h"
#include "data/AwakeItem.h"
#include "data/BattlePet.h"
#include "data/BattlePetFragment.h"
#include "data/Equip.h"
#include "data/EquipFragment.h"
#include "data/Holy.h"
#include "data/HolyFragment.h"
#include "data/Item.h"
#include "data/Pet.h"
#include "data/PetSpirit.h"
#include "serviceModel/EventNames.h"

namespace {

// The reward routing against the real managers, over a small set of tables.
class ItemRouterTest : public ConfigFixture {
protected:
    // The tables are written first, then loaded into the store, then the managers are made, and
    // only then is the player filled in and the listeners added. Events raised during the setup
    // are therefore not in the lists.
    void SetUp() override {
        ConfigFixture::SetUp();
        useTempFolder();
        writeTable("pet.json", Json::parse(R"([{"ID": 10005, "name": "Stonewing", "soulNum": 30}])"));
        writeTable("equip.json", Json::parse(R"([{"ID": 30012, "name": "Crown", "fragmentNum": 10}])"));
        writeTable("item.json", Json::parse(R"([{"ID": 43001, "name": "Gold"}, {"ID": 40531, "name": "Herb"},
            {"ID": 43558, "name": "Sacred score"}, {"ID": 45001, "name": "Ticket"}])"));
        writeTable("holy.json", Json::parse(R"([{"ID": 60001, "name": "Idol"}])"));
        writeTable("holyFragment.json", Json::parse(R"([{"ID": 70011, "holyId": 60001}])"));
        writeTable("wakeItem.json", Json::parse(R"([{"ID": 80001, "name": "Shard"}])"));
        writeTable("mecha.json", Json::parse(R"([{"ID": 100001, "name": "Walker"}])"));
        writeTable("animal.json", Json::parse(R"([{"ID": 110005, "name": "Hoof"}])"));
        // The level limits are stored as text, as in "40", and are compared with the player's
        // numeric level in the red point tests below.
        writeTable("Control.json", Json::parse(R"([{"id": 1, "name": "wake_need_pet_level", "value": "40"},
            {"id": 2, "name": "wake_need_level", "value": "35"}, {"id": 3, "name": "animal_level", "value": "30"}])"));
        ClientDB& db = makeStore();
        const std::pair<const char*, const char*> tables[] = {
            {"pet", "pet.json"},   {"equip", "equip.json"},          {"item", "item.json"},
            {"holy", "holy.json"}, {"holyfragment", "holyFragment.json"}, {"wakeitem", "wakeItem.json"},
            {"mecha", "mecha.json"}, {"animal", "animal.json"},      {"control", "Control.json"}};
        for (auto [field, file] : tables) db.loadTable(field, file);
        makeManagers();
        // The starting balances are the base of the sums below: 300 gold and 10 diamonds. Level 20
        // is under all three limits in the control table, so tests of a level limit set their own
        // level first.
        g_selfModel->getRoleVo() = {{"level", 20}, {"gold", 300}, {"diamond", 10}};
        listening.push_back(
            g_gameContext->addEvt(CITY_MSG::RED_POINT, [this](Json& e) { redPoints.push_back(e["sysID"]); }));
        listening.push_back(g_gameContext->addEvt(MODIFY_MSG::STONE, [this](Json& e) { stoneEvents.push_back(e); }));
        listening.push_back(
            g_gameContext->addEvt(MODIFY_MSG::FRAGMENT, [this](Json& e) { fragmentEvents.push_back(e); }));
        listening.push_back(g_gameContext->addEvt(MODIFY_MSG::MODIFY_MSG_, [this](Json&) { ++modifyEvents; }));
    }
    // Looks through everything collected since SetUp, not only the last action, so a test that
    // expects false must ask before anything lights that point.
    bool sawRedPoint(const Json& sysID) const {
        return std::find(redPoints.begin(), redPoints.end(), sysID) != redPoints.end();
    }

    std::vector<Json> redPoints, stoneEvents, fragmentEvents;
    int modifyEvents = 0;
    // Declared last, so the registrations are destroyed before the lists and the counter their
    // callbacks write to.
    std::vector<platform::Registration> listening;
};

TEST_F(ItemRouterTest, APetLineCreatesExactlyOnePetWhateverItsCount) {
    // The count of 3 still makes one pet, because the line carries a single object id, 77, which
    // becomes the pet's own id.
    g_clientDB->updateItem(10005, 3, 77, "201004");
    ASSERT_EQ(g_petManager->getPetList().size(), 1u);
    EXPECT_EQ(g_petManager->getPetList()[0]->getID(), 77);
    EXPECT_EQ((*g_petManager->getPetList()[0]->getBase())["name"], "Stonewing");
    // addPet asks for the team's red point, and so does the rebuild of the team lists.
    EXPECT_EQ(std::count(redPoints.begin(), redPoints.end(), Json(500)), 2);
    g_clientDB->updateItem(10005, nullptr, 78);  // a line that creates one object may leave out the count
    EXPECT_EQ(g_petManager->getPetList().size(), 2u);

    // A negative count removes the pet with the given object id. Both pets share type 10005, so
    // the type alone could not say which one goes: 77 leaves and 78 stays.
    g_clientDB->updateItem(10005, -1, 77);
    ASSERT_EQ(g_petManager->getPetList().size(), 1u);
    EXPECT_EQ(g_petManager->getPetList()[0]->getID(), 78);
    g_clientDB->updateItem(10005, -1, 12345);  // no such pet: nothing removed
    EXPECT_EQ(g_petManager->getPetList().size(), 1u);
}

TEST_F(ItemRouterTest, CurrenciesGoToThePlayerModelAndNeverBelowZero) {
    // 300 - 500 would be -200, so the balance stops at 0 and one modify event is raised.
    g_clientDB->updateItem(43001, -500, nullptr, "201010");
    EXPECT_EQ(g_selfModel->getGold(), 0);
    EXPECT_EQ(modifyEvents, 1);
    // The type id and the count may both arrive as text. The gold starts from the floor of 0, not
    // from the missing 200, so it ends at 250.
    g_clientDB->updateItem("43001", "250");
    EXPECT_EQ(g_selfModel->getGold(), 250);
    EXPECT_EQ(g_clientDB->getDataByID(43001)->getCount(), 250);  // the record carries the balance

    g_clientDB->updateItem(ITEM_DIAMOND, 5);
    g_clientDB->updateItem(ITEM_WARFEATS, -7);  // war feats have no floor
    g_clientDB->updateItem(ITEM_BTTALEPETCOIN, 9);
    EXPECT_EQ(g_selfModel->getDiamond(), 15);
    EXPECT_EQ(g_selfModel->getPrestige(), -7);
    EXPECT_EQ(g_clientDB->getDataByID(ITEM_BTTALEPETCOIN)->getCount(), 9);

    g_clientDB->updateItem(ITEM_DONATE, 40);  // the guild contribution, absent counting 0
    g_clientDB->updateItem(ITEM_DONATE, 2);
    EXPECT_EQ(g_guildManager->getSelfInfo()["honor"], 42);
    EXPECT_EQ(g_clientDB->getDataByID(ITEM_DONATE)->getCount(), 42);

    g_clientDB->updateItem(ITEM_EXP, 1000);  // experience drops change nothing by themselves
    // The bag is still empty after all the lines above, so none of these currencies left a record
    // there besides its balance.
    EXPECT_TRUE(g_itemManager->getItemList().empty());
}

TEST_F(ItemRouterTest, NumbersBeyondWhatARewardCanHoldAreRefused) {
    // Each would wrap, overflow or saturate into a different amount: nothing changes.
    const std::vector<Json> counts = {Json(std::numeric_limits<uint64_t>::max()),
                                      Json(std::numeric_limits<int64_t>::max()),
                                      Json(std::numeric_limits<int64_t>::min()), Json(1e30), Json("1e30"),
                                      Json(-1e30)};
    // The gold and the bag go through different owners, so each count is tried on both. The gold
    // must stay at its starting 300 and the item at 0.
    for (const Json& count : counts) {
        g_clientDB->updateItem(43001, count, nullptr, "201010");
        EXPECT_EQ(g_selfModel->getGold(), 300) << count.dump();
        g_clientDB->updateItem(40531, count);
        EXPECT_EQ(g_itemManager->getItem(40531)->getCount(), 0) << count.dump();
    }
    g_clientDB->updateItem(10005, 1, 77);
    // Read as a signed 64-bit number, this count would become -1, which is the very line that
    // removes pet 77.
    g_clientDB->updateItem(10005, Json(std::numeric_limits<uint64_t>::max()), 77);  // not a removal
    EXPECT_EQ(g_petManager->getPetList().size(), 1u);
    g_clientDB->updateItem(Json(1e30), 1);  // a type id of no kind
    EXPECT_EQ(g_selfModel->getGold(), 300);

    // The largest exact amount still counts; the total stops there, so that it reads back.
    g_clientDB->updateItem(43001, Json(int64_t(1) << 53));
    // 2^53 is the limit up to which a double holds every whole number exactly. 300 + 2^53 would
    // pass it, so the total is held at 2^53 and the 300 does not show.
    EXPECT_EQ(g_selfModel->getGold(), int64_t(1) << 53);
}

// Every holder of a count must stop at the same limit of 2^53, whichever manager keeps it. The
// Holder table pairs a way to add with a way to read back, so one loop can put them all through
// the same sums.
TEST_F(ItemRouterTest, CountsAddedPastTheLargestAmountStopThere) {
    static constexpr int64_t kTop = int64_t(1) << 53;
    static constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    struct Holder {
        const char* name;
        std::function<void(int64_t)> add;
        std::function<int64_t()> count;
    };
    // The first six call their managers directly, so amounts above the limit really reach the
    // addition. The last two go through updateItem, which refuses such amounts outright; std::min
    // lowers them to the limit so that the addition is tested and not the refusal.
    const std::vector<Holder> holders = {
        {"bag", [](int64_t n) { g_itemManager->addItemByID(40531, n); },
         [] { return g_itemManager->getItem(40531)->getCount(); }},
        {"soul stones", [](int64_t n) { g_petManager->updateSpirite(20005, n); },
         [] { return g_petManager->getPetSpirite(20005)->getCount(); }},
        {"equipment fragments", [](int64_t n) { g_equipManager->updateFragment(50012, n); },
         [] { return g_equipManager->getEquipFragmentByID(50012)->getCount(); }},
        {"relic fragments", [](int64_t n) { g_holyManager->updHolyFragment(70011, n); },
         [] { return g_holyManager->getHolyFragmentByID(70011)->getCount(); }},
        {"awake items", [](int64_t n) { g_awakeItemManager->updateItem(80001, n); },
         [] { return g_awakeItemManager->getItem(80001)->getCount(); }},
        {"battle-pet fragments", [](int64_t n) { g_battlePetManager->updateFragment(120005, n); },
         [] { return g_battlePetManager->getBattlePetFragment(120005)->getCount(); }},
        // Through the routing: the largest amount a reply may carry, twice.
        {"guild contribution", [](int64_t n) { g_clientDB->updateItem(ITEM_DONATE, std::min(n, kTop)); },
         [] { return g_clientDB->getDataByID(ITEM_DONATE)->getCount(); }},
        {"gold", [](int64_t n) { g_clientDB->updateItem(ITEM_GOLD, std::min(n, kTop)); },
         [] { return g_selfModel->getGold(); }},
    };
    // The first amount alone is past the range for the records; the two together are past
    // the 64-bit range too.
    for (int64_t amount : {int64_t(9'000'000'000'000'000'000), kMax, kTop}) {
        // Nothing is reset between amounts. From the second amount on, each holder already stands
        // at the limit, so those rounds also check that a full count stays where it is.
        for (const auto& holder : holders) {
            SCOPED_TRACE(std::string(holder.name) + " + " + std::to_string(amount));
            holder.add(amount);
            // With 9e18 the plain sum would be 1.8e19, beyond the 64-bit maximum of about 9.22e18,
            // so the limit has to be applied without first forming that sum in a signed 64-bit
            // number.
            holder.add(amount);
            EXPECT_EQ(holder.count(), kTop);
        }
    }
}

TEST_F(ItemRouterTest, ItemsGoToTheBag) {
    g_clientDB->updateItem(40531, 2);
    g_clientDB->updateItem(40531, 3);
    EXPECT_EQ(g_itemManager->getItem(40531)->getCount(), 5);
    EXPECT_EQ(g_clientDB->getDataByID(40531)->getCount(), 5);
    EXPECT_EQ(g_clientDB->getDataByID(40531)->getBase()->value("name", ""), "Herb");
    g_clientDB->updateItem(ITEM_JUNIOR_CALL, 1);  // summoning tickets light the mall's red point
    EXPECT_TRUE(sawRedPoint(700));

    // The sacred score is kept in the bag, but its record shows the sacred manager's score
    // without changing the bag's count.
    g_clientDB->updateItem(43558, 4);
    // The two numbers differ on purpose: the bag holds 4 and the sacred manager 120, so the checks
    // show which of them each lookup reads.
    g_sacredManager->setValue("wonderDB", {{"score", 120}});
    EXPECT_EQ(g_clientDB->getDataByID(43558)->getCount(), 120);
    EXPECT_EQ(g_itemManager->getItem(43558)->getCount(), 4);
}

TEST_F(ItemRouterTest, SoulStonesAndFragmentsChangeByTheCount) {
    g_clientDB->updateItem(20005, 5);
    EXPECT_EQ(g_petManager->getPetSpirite(20005)->getCount(), 5);
    EXPECT_TRUE(stoneEvents.empty());  // a kind not held is added without the event
    // The event still comes when the stones run out. Its addcount is the change, -5, and not the
    // remaining 0, and its petID is the pet the stones belong to: 10005 for stone 20005.
    g_clientDB->updateItem(20005, -5);
    ASSERT_EQ(stoneEvents.size(), 1u);
    EXPECT_EQ(stoneEvents[0]["petID"], 10005);
    EXPECT_EQ(stoneEvents[0]["addcount"], -5);
    EXPECT_TRUE(g_petManager->getSpiriteList().empty());  // at 0 the stones leave
    EXPECT_TRUE(sawRedPoint(200));                          // "petList"

    g_clientDB->updateItem(50012, 4);
    // Only this second line raises a fragment event, since the first one adds a kind not yet held.
    // The count goes 4 - 1 = 3, and the event names the equipment, 30012, in its fragmentID, not
    // the fragment's own 50012.
    g_clientDB->updateItem(50012, -1);
    EXPECT_EQ(g_equipManager->getEquipFragmentByID(50012)->getCount(), 3);
    ASSERT_EQ(fragmentEvents.size(), 1u);
    EXPECT_EQ(fragmentEvents[0]["fragmentID"], 30012);
    EXPECT_TRUE(sawRedPoint(300));  // "equipList"

    g_clientDB->updateItem(120005, 6);
    g_clientDB->updateItem(120005, 1);
    EXPECT_EQ(g_battlePetManager->getBattlePetFragment(120005)->getCount(), 7);

    // The stones left the list above, yet the store still gives a record for the type. Asking for
    // a record does not depend on holding one.
    auto record = g_clientDB->getDataByID(20005);
    EXPECT_TRUE(record->isFragment());
    EXPECT_EQ(std::dynamic_pointer_cast<PetSpirit>(record)->getID(), 20005);
}

TEST_F(ItemRouterTest, RelicFragmentsThatAreNotHeldCannotGoNegative) {
    // A cost of a fragment not held makes no record. Otherwise the gain of 1 at the end would
    // start from -1 and read 0 instead of 1.
    g_clientDB->updateItem(70011, -1);
    EXPECT_TRUE(g_holyManager->getFragmentList().empty());
    g_clientDB->updateItem(70011, 2);
    g_clientDB->updateItem(70011, -2);
    EXPECT_TRUE(g_holyManager->getFragmentList().empty());
    g_clientDB->updateItem(70011, 1);
    EXPECT_EQ(g_holyManager->getHolyFragmentByID(70011)->getCount(), 1);
    // The fragment finds its relic through the holyId in its own row: 70011 points to 60001, whose
    // row has the name "Idol".
    EXPECT_EQ(std::dynamic_pointer_cast<HolyFragment>(g_clientDB->getDataByID(70011))->getHolyItem()->value("name", ""),
              "Idol");
}

TEST_F(ItemRouterTest, RelicsEquipmentAndBattlePetsComeAndGoOneByOne) {
    g_clientDB->updateItem(60001, 1, 9);
    // The count is 2 but only one object is made: the single removal of id 10 further down leaves
    // the equipment list empty.
    g_clientDB->updateItem(30012, 2, 10);
    g_clientDB->updateItem(110005, 1, 11);
    ASSERT_TRUE(g_holyManager->getHoly(9));
    ASSERT_TRUE(g_equipManager->getEquipBySvrID(10));
    ASSERT_TRUE(g_battlePetManager->getPet(11));
    // The album lists the type id, 110005, not the object id, 11.
    EXPECT_EQ(g_battlePetManager->getAlbumDB(), std::vector<int64_t>{110005});
    g_clientDB->updateItem(60001, -1, 9);
    g_clientDB->updateItem(30012, -1, 10);
    g_clientDB->updateItem(110005, -1, 11);
    EXPECT_TRUE(g_holyManager->getHolyList().empty());
    EXPECT_TRUE(g_equipManager->getEquipList().empty());
    EXPECT_TRUE(g_battlePetManager->getPetList().empty());
}

TEST_F(ItemRouterTest, BattlePetsLightTheTeamOnlyOnceTheyAreOpen) {
    g_selfModel->getRoleVo()["level"] = 29;  // below "animal_level"
    g_clientDB->updateItem(110005, 1, 11);
    EXPECT_FALSE(sawRedPoint(500));
    // The limit itself counts as open: 29 is too low and 30 is enough. The second pet has another
    // object id, so it is a new arrival and not a repeat of pet 11.
    g_selfModel->getRoleVo()["level"] = 30;
    g_clientDB->updateItem(110005, 1, 12);
    EXPECT_TRUE(sawRedPoint(500));
}

TEST_F(ItemRouterTest, AwakeItemsLightTheTeamFromTheAwakeningLevel) {
    // Level 39 is already past "wake_need_level", which is 35, so a point lit here would mean that
    // the wrong limit was read.
    g_selfModel->getRoleVo()["level"] = 39;  // below "wake_need_pet_level"
    g_clientDB->updateItem(80001, 2);
    EXPECT_FALSE(sawRedPoint(500));
    g_selfModel->getRoleVo()["level"] = 40;
    g_clientDB->updateItem(80001, 1);
    EXPECT_TRUE(sawRedPoint(500));
    // The level decides only about the red point. The 2 items that came at level 39 were kept all
    // the same, so the total is 2 + 1 = 3.
    EXPECT_EQ(g_awakeItemManager->getItem(80001)->getCount(), 3);
}

TEST_F(ItemRouterTest, AnOutfitIsOwnedWhateverTheCount) {
    // Before the outfit is owned its record shows the bare table row. The level and state seen
    // below appear only with ownership.
    EXPECT_FALSE(g_clientDB->getDataByID(100001)->getBase()->contains("level"));
    // Even a count of 0 grants the outfit, because the line itself means ownership. The single
    // modify event shows that the second line, with a count of 5, changed nothing.
    g_clientDB->updateItem(100001, 0);
    EXPECT_EQ(modifyEvents, 1);
    g_clientDB->updateItem(100001, 5);  // already owned: nothing more
    EXPECT_EQ(modifyEvents, 1);
    // The record is kept in a variable because getBase returns a plain pointer. Taking the pointer
    // from a temporary would not keep the record alive while the row is read.
    auto record = g_clientDB->getDataByID(100001);
    const Json* row = record->getBase();
    EXPECT_EQ((*row)["name"], "Walker");
    EXPECT_EQ((*row)["level"], 1);
    EXPECT_EQ((*row)["state"], 1);
}

TEST_F(ItemRouterTest, TheServersOutfitListSkipsRecordsWithoutAUsableId) {
    // The bad records come first, so the good ones after them also show that skipping a record
    // does not end the list. A whole number written as 100001.0 and a number written as text are
    // both usable ids.
    EXPECT_NO_THROW(g_mechaManager->setMechaDB(Json::parse(R"([{"mechaID": null}, {"mechaID": [1]},
        {"mechaID": true}, {"mechaID": 1e30}, {"mechaID": 100001.0, "level": 4}, {"mechaID": "100002"}])")));
    EXPECT_TRUE(g_mechaManager->hasGetMecha(100001));
    // This outfit has no row in the table, which holds only 100001, and it still counts as owned.
    EXPECT_TRUE(g_mechaManager->hasGetMecha(100002));
    // The level comes from the server's record, 4, and not from the 1 that a newly granted outfit
    // starts with.
    EXPECT_EQ((*g_clientDB->getDataByID(100001)->getBase())["level"], 4);
}

TEST_F(ItemRouterTest, RecordsOfEveryKindAndNoneOutsideTheRouting) {
    // Nothing is held in this test, so these are blank records of the right class: a pet and a
    // piece of equipment at level 1, a relic with id 0 and a battle pet with id -1. A record of
    // the wrong class would make the cast null.
    EXPECT_EQ(std::dynamic_pointer_cast<Pet>(g_clientDB->getDataByID(10005))->getLevel(), 1);
    EXPECT_EQ(std::dynamic_pointer_cast<Equip>(g_clientDB->getDataByID(30012))->getEnhance(), 1);
    EXPECT_EQ(std::dynamic_pointer_cast<Holy>(g_clientDB->getDataByID(60001))->getID(), 0);
    EXPECT_EQ(std::dynamic_pointer_cast<BattlePet>(g_clientDB->getDataByID(110005))->getID(), -1);
    EXPECT_EQ(std::dynamic_pointer_cast<EquipFragment>(g_clientDB->getDataByID(50012))->getID(), 50012);
    EXPECT_TRUE(std::dynamic_pointer_cast<AwakeItem>(g_clientDB->getDataByID(80001)));
    // These two ids belong to no kind the store routes, so the answer is a null record and not a
    // blank one. Callers have to check for it.
    EXPECT_FALSE(g_clientDB->getDataByID(90001));
    EXPECT_FALSE(g_clientDB->getDataByID(160001));
    g_clientDB->updateItem(160001, 1);  // title items are routed nowhere
    g_clientDB->updateItem(90001, 1);
    EXPECT_TRUE(g_itemManager->getItemList().empty());
}

TEST_F(ItemRouterTest, ACountedLineWithoutACountChangesNothing) {
    platform::LogCapture log;
    // The missing count is refused here, while a line that creates a single pet may leave it out.
    // For a counted kind there is no amount to assume.
    g_clientDB->updateItem(40531);
    g_clientDB->updateItem(20005);
    g_clientDB->updateItem(43001, "lots");
    g_clientDB->updateItem("not a number", 1);
    EXPECT_TRUE(g_itemManager->getItemList().empty());
    EXPECT_TRUE(g_petManager->getSpiriteList().empty());
    EXPECT_EQ(g_selfModel->getGold(), 300);
    // Each of the four lines leaves exactly one log entry with this text, so none of them is
    // dropped silently.
    EXPECT_EQ(log.count("updateItem"), 4u);
}

TEST_F(ItemRouterTest, WithoutTheModelInstalledTheStoreRoutesNothing) {
    ModelBinding::uninstall();
    platform::LogCapture log;
    g_clientDB->updateItem(43001, 50);
    EXPECT_EQ(g_selfModel->getGold(), 300);
    EXPECT_TRUE(log.contains("updateItem 43001: no owner of the player's objects is installed"));
    // Type 10005 has a row in the pet table, so the null comes from the missing owner and not from
    // an unknown id.
    EXPECT_EQ(g_clientDB->getDataByID(10005), nullptr);

    ModelBinding::install();
    g_clientDB->updateItem(43001, 50);
    // 300 + 50 = 350, so the line refused earlier was dropped and not kept for later; otherwise
    // the gold would be 400.
    EXPECT_EQ(g_selfModel->getGold(), 350);
}

}  // namespace
