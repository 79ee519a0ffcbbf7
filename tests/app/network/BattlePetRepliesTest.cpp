// The battle-pet replies of the server link, each answered with a recorded reply in the
// sample world: records found by id whether it comes as text or number, costs booked even
// for a battle pet not held, the fighting slot handed over before anyone hears of it,
// previews that change nothing, summoning that fills the album once, and allies that change
// their wearer's attributes. The recorded login holds battle pets 401 (110001, fighting)
// and 402 (110002), team pets 101 to 103, 5000 gold and 200 diamonds.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <vector>

#include "app/network/PetRosterFixture.h"
#include "data/BattlePet.h"
#include "data/BattlePetFragment.h"
#include "data/Item.h"
#include "data/Pet.h"
#include "engine/Context.h"
#include "managers/AwakeItemManager.h"
#include "managers/BattlePetManager.h"
#include "managers/BattleReportManager.h"
#include "managers/EquipManager.h"
#include "managers/GuildManager.h"
#include "managers/HolyManager.h"
#include "managers/ItemManager.h"
#include "managers/LevelManager.h"
#include "managers/MechaManager.h"
#include "managers/ModelBinding.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TitleManager.h"
#include "managers/UIHelper.h"
#include "platform/core/Registration.h"
#include "serviceModel/EventNames.h"

namespace {

// Replies name this item as a number under objectID but as text where it is a key of extends or
// item, so the tests derive both spellings from this one constant.
constexpr int64_t kExpItem = 45071;

// Gives the tests a known start: 20 of the watched item, and an events list that records what the
// bus announces in order of arrival. Tests send through answer() when the outcome after the reply
// is enough, and use s_httpRequest directly when they must look at state inside the callback.
class BattlePetRepliesTest : public PetRosterFixture {
protected:
    BattlePetRepliesTest() {
        for (const char* name : {"l_TeamLayer_update", "BattlePetjoinFormation", "BattlePetleaveFormation",
                                 "BattlePetsummon", MODIFY_MSG::MODIFY_MSG_, BATTLE_MSG::UPDATE_AUTO_NEXT_ROUND_EVT,
                                 BATTLE_MSG::INSERT_REPORT_EVT})
            listening.push_back(g_gameContext->addEvt(name, [this](Json& event) { events.push_back(event); }));
        // updateItem takes a difference, not a total, so the amount missing to 20 is passed. With
        // 17 held it adds 3, with 26 held it takes 6 away, and the count assertions can all reckon
        // from 20.
        g_clientDB->updateItem(Json(kExpItem), Json(20 - held(kExpItem)), Json(), "test");
        // Filling up the item may itself raise events. They are dropped so that events[0] is the
        // first one caused by the test.
        events.clear();
    }
    // The listeners write into events, which is declared after listening and so would be destroyed
    // before it. Letting go of the registrations here keeps a late event from reaching a dead
    // vector.
    ~BattlePetRepliesTest() override {
        listening.clear();
    }

    // Scripts a success reply for one act and sends the matching request. The key names the
    // client's request, act is the name the server sees, params is what goes out and data is what
    // comes back.
    Heard answer(const std::string& key, const std::string& act, const Json& params, const Json& data) {
        return answered(key, act, Reply::success(data), params);
    }
    // An item without a record counts as 0, so the top-up to 20 works the same whether the item
    // was used up or not there at all.
    static int64_t held(int64_t item) {
        auto it = g_itemManager->getItem(item);
        return it ? it->getCount() : 0;
    }
    // Returns the whole sequence, so that a comparison fails on a missing, extra or reordered
    // event alike.
    std::vector<std::string> eventNames() const {
        std::vector<std::string> names;
        // The bus files every name in capitals.
        for (const auto& event : events) names.push_back(upper(event["name"].get<std::string>()));
        return names;
    }

    static std::string upper(std::string name) {
        // toupper is defined only for unsigned char values and EOF, so a char that may be negative
        // goes through unsigned char first.
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return name;
    }
    static std::vector<std::string> upper(std::initializer_list<const char*> list) {
        std::vector<std::string> names(list.begin(), list.end());
        for (auto& name : names) name = upper(name);
        return names;
    }

    std::vector<platform::Registration> listening;
    std::vector<Json> events;
};

// Level-up, star-up and refine: the named record takes the reply's, keeping its id and
// kind; costs go whether or not the battle pet is held.
TEST_F(BattlePetRepliesTest, GrowthRepliesSetTheNamedRecordAndAlwaysBookTheirCosts) {
    const Json grown = {{"level", 12}, {"star", 2}, {"formation", 100}, {"refine", {{"level", 3}, {"exp", 5}}}};
    // The last three numbers are the state expected afterwards: the level of battle pet 401
    // whatever the target was, the gold left of 5000 and the items left of 20. For the first row
    // that is 5000 - 700 = 4300 and 20 - 3 = 17.
    struct Case {
        const char* key;
        const char* act;
        Json target;
        Json costs;  // the reply's cost fields
        int64_t level, gold, items;
    };
    // Upgrade replies list their costs as objects under others, with gold in goldExpend, while
    // star and refine replies use a map from item id to count under extends. Targets come as
    // number and as text, because both must find the same record.
    const std::vector<Case> cases = {
        {"BattlePetupgrade", "battlePetupgrade", 401,
         {{"others", {{{"objectID", kExpItem}, {"objectCount", 3}}}}, {"goldExpend", 700}}, 12, 4300, 17},
        {"BattlePetupgrade", "battlePetupgrade", "401",
         {{"others", Json::array()}, {"goldExpend", 100}}, 12, 4900, 20},
        {"BattlePetstar", "battlePetstar", "401", {{"extends", {{std::to_string(kExpItem), 4}}}}, 12, 5000, 16},
        {"BattlePetrefine", "battlePetrefine", 401, {{"extends", {{std::to_string(kExpItem), 2}}}}, 12, 5000, 18},
        // not held: nothing changes but the costs
        {"BattlePetupgrade", "battlePetupgrade", 999,
         {{"others", {{{"objectID", kExpItem}, {"objectCount", 1}}}}, {"goldExpend", 50}}, 10, 4950, 19},
        {"BattlePetstar", "battlePetstar", "999", {{"extends", {{std::to_string(kExpItem), 5}}}}, 10, 5000, 15},
    };
    const Json original = g_battlePetManager->getPet(401)->getData();
    for (const Case& c : cases) {
        // Rows must not build on each other, so the record, the gold and the item count go back to
        // their start. Without this a later row could show level 12 left over from an earlier one.
        g_battlePetManager->getPet(401)->setData(original);
        g_selfModel->getRoleVo()["gold"] = 5000;
        g_clientDB->updateItem(Json(kExpItem), Json(20 - held(kExpItem)), Json(), "test");
        Json data = {{"targetID", c.target}, {"targetData", grown}};
        // The cost fields sit at the top level of the reply, beside targetID and targetData.
        data.update(c.costs);
        Heard heard = answer(c.key, c.act, {{"targetID", c.target}}, data);
        ASSERT_EQ(heard.replies, 1) << c.key << " " << c.target;
        EXPECT_EQ(heard.result, data);
        auto pet = g_battlePetManager->getPet(401);
        ASSERT_TRUE(pet);
        EXPECT_EQ(pet->getLevel(), c.level) << c.key << " " << c.target;
        // The reply's targetData names neither id nor kind, so a plain overwrite of the record
        // would lose both.
        EXPECT_EQ(pet->getID(), 401) << "the record keeps its id";
        EXPECT_EQ(pet->getBaseID(), 110001) << "and its kind";
        EXPECT_EQ(g_selfModel->getGold(), c.gold) << c.key << " " << c.target;
        EXPECT_EQ(held(kExpItem), c.items) << c.key << " " << c.target;
    }
    // Replies for 999, which is not held, must not create a record, so the two battle pets of the
    // login are still the whole list.
    EXPECT_EQ(g_battlePetManager->getPetList().size(), 2u);
}

TEST_F(BattlePetRepliesTest, JoiningTheSlotSetsBothRecordsBeforeAnyoneHearsOfIt) {
    std::vector<std::pair<int64_t, int64_t>> seenAtCallback, seenAtUpdate;
    // Reads both formations at the moment of the call, 401 first. The pair {0, 100} means the
    // handover is complete, and {100, 100} would mean a listener saw two battle pets in the
    // fighting slot.
    auto slots = [] {
        return std::pair{g_battlePetManager->getPet(401)->getFormation(), g_battlePetManager->getPet(402)->getFormation()};
    };
    auto update = g_gameContext->addEvt("l_TeamLayer_update", [&](Json&) { seenAtUpdate.push_back(slots()); });
    const Json data = {{"battlePetID", "402"},
                       {"battlePetData", {{"level", 5}, {"formation", 100}}},
                       {"origID", 401},
                       {"origData", {{"level", 10}, {"star", 1}, {"formation", 0}}}};
    // The reply is scripted by hand instead of through answer(), because the slots have to be read
    // while the callback runs and not after it.
    world.server().onAct("battlePetjoinFormation", [data](const Json&, const devserver::Request&) {
        return Reply::success(data);
    });
    SvrManager::SendOptions options;
    g_svrManager->s_httpRequest(
        "BattlePetjoinFormation",
        [&](const Json& result, const std::string&) {
            seenAtCallback.push_back(slots());
            EXPECT_EQ(result, data);
            EXPECT_TRUE(events.empty()) << "the caller hears first";
        },
        Json{{"slot", 100}, {"battlepetID", 402}}, options);
    ASSERT_TRUE(world.pumpUntil([&] { return !seenAtCallback.empty(); }));
    // The wait ends with the callback, and one more pump lets the announcements behind it arrive.
    // A callback or update that came twice would show as a second entry in the lists compared
    // below.
    world.pump();
    const std::pair<int64_t, int64_t> swapped{0, 100};
    EXPECT_EQ(seenAtCallback, (std::vector{swapped}));
    EXPECT_EQ(seenAtUpdate, (std::vector{swapped}));
    EXPECT_EQ(g_battlePetManager->getPetByTeamPos(100)->getID(), 402);
    EXPECT_EQ(eventNames(), upper({"l_TeamLayer_update", "BattlePetjoinFormation", BATTLE_MSG::INSERT_REPORT_EVT,
                                   BATTLE_MSG::UPDATE_AUTO_NEXT_ROUND_EVT}));
    EXPECT_EQ(events[0]["index"], 7);
    EXPECT_EQ(events[0]["petType"], 4);
    EXPECT_EQ(events[1]["data"], data);
    // The report carries the text as it stands, colour tag included. The next check makes sure
    // that this text really holds such a tag.
    EXPECT_EQ(events[2]["msg"], text(199600));
    EXPECT_NE(text(199600).find("[fontColor=aaff00]"), std::string::npos);

    // Leaving: the record is freed and the screen is told.
    events.clear();
    Heard left = answer("BattlePetleaveFormation", "battlePetleaveFormation", {{"battlepetID", 402}},
                        {{"battlePetID", 402}, {"battlePetData", {{"level", 5}, {"formation", 0}}}});
    ASSERT_EQ(left.replies, 1);
    // The slot is empty because 401 had already been moved to formation 0 by the join, so freeing
    // 402 leaves nobody at 100.
    EXPECT_FALSE(g_battlePetManager->getPetByTeamPos(100));
    EXPECT_EQ(eventNames(), upper({"BattlePetleaveFormation"}));
}

// Decompose and reborn: a preview (type 0) changes nothing and passes the reply on; type 1
// takes the battle pet away, charges the diamonds and credits the items.
TEST_F(BattlePetRepliesTest, BreakingUpChangesStateOnlyForTypeOne) {
    // Both requests get this same reply, so the type in the request is the one thing that can
    // decide whether state changes.
    const Json data = {{"targetID", 402}, {"diamond", 50}, {"item", {{std::to_string(kExpItem), 6}}}};
    for (const auto& [key, act] : {std::pair{"BattlePetdecompose", "battlePetdecompose"},
                                   std::pair{"BattlePetreborn", "battlePetreborn"}}) {
        // The first round takes 402 away for good, so the second one makes it anew before it can
        // be broken up again.
        if (!g_battlePetManager->getPet(402))
            g_battlePetManager->addBattlePet(
                g_battlePetManager->createBattlePet(110002, Json{{"battle_pet_id", 402}, {"base_id", 110002}}));
        g_selfModel->getRoleVo()["diamond"] = 200;
        g_clientDB->updateItem(Json(kExpItem), Json(20 - held(kExpItem)), Json(), "test");

        Heard preview = answer(key, act, {{"type", 0}, {"targetID", 402}}, data);
        ASSERT_EQ(preview.replies, 1) << key;
        EXPECT_EQ(preview.result, data);
        EXPECT_TRUE(g_battlePetManager->getPet(402)) << key;
        EXPECT_EQ(g_selfModel->getDiamond(), 200) << key;
        EXPECT_EQ(held(kExpItem), 20) << key;

        Heard done = answer(key, act, {{"type", 1}, {"targetID", 402}}, data);
        ASSERT_EQ(done.replies, 1) << key;
        EXPECT_FALSE(g_battlePetManager->getPet(402)) << key;
        EXPECT_TRUE(g_battlePetManager->getPet(401)) << key;
        // The reply's diamond is a charge and its item a credit: 200 - 50 = 150 diamonds and 20 +
        // 6 = 26 items.
        EXPECT_EQ(g_selfModel->getDiamond(), 150) << key;
        EXPECT_EQ(held(kExpItem), 26) << key;
    }
}

TEST_F(BattlePetRepliesTest, SummoningANewKindTwiceAddsItToTheAlbumOnceAndReplacesTheFragments) {
    // The album starts with one other kind, so 110005 is new when the reply brings two battle pets
    // of it. It must then stand in the album once, behind 110001.
    g_battlePetManager->setBattlePetAlbumDB(Json::array({110001}));
    // Two kinds of fragment are held and the reply names one. A merge would leave two entries, but
    // the test expects a single one with 10, so the reply's table takes the place of the old one.
    g_battlePetManager->setBattlePetfragmentDB(Json{{"120005", 70}, {"120001", 3}});
    const Json made = Json::array({{{"battle_pet_id", 405}, {"base_id", 110005}, {"level", 1}},
                                   {{"battle_pet_id", 406}, {"animalID", 110005}, {"level", 1}},
                                   // no id: left out
                                   {{"base_id", 110005}}});
    const Json data = {{"newbattlePetDataArray", made}, {"battlePetfragmentDB", {{"120005", 10}}}};
    Heard heard = answer("BattlePetsummon", "battlePetsummon", {{"fragmentID", 120005}, {"num", 2}}, data);
    ASSERT_EQ(heard.replies, 1);
    EXPECT_EQ(heard.result, data);
    ASSERT_TRUE(g_battlePetManager->getPet(405));
    ASSERT_TRUE(g_battlePetManager->getPet(406));
    EXPECT_EQ(g_battlePetManager->getPet(406)->getBaseID(), 110005) << "a record naming its kind by animalID";
    EXPECT_EQ(BattlePetManager::kindOf(*g_battlePetManager->getPet(406)), 110005);
    EXPECT_EQ(g_battlePetManager->getPetList().size(), 4u);
    EXPECT_EQ(g_battlePetManager->getAlbumDB(), (std::vector<int64_t>{110001, 110005}));
    ASSERT_EQ(g_battlePetManager->getFragmentList().size(), 1u);
    EXPECT_EQ(g_battlePetManager->getFragmentList()[0]->getCount(), 10);
    ASSERT_EQ(eventNames(), upper({"BattlePetsummon", MODIFY_MSG::MODIFY_MSG_}));
    // The summon event carries the request's parameters, whereas the joining event above carries
    // the reply.
    EXPECT_EQ(events[0]["data"], (Json{{"fragmentID", 120005}, {"num", 2}}));
}

// Joining and leaving an ally: the wearer's attributes follow, and the caller gets the
// reply with the team pet that changed.
TEST_F(BattlePetRepliesTest, AlliesChangeTheirWearersAttributes) {
    auto pet = g_petManager->getTeamPetByPetID(101);
    ASSERT_TRUE(pet);
    // A free battle pet of a third kind, held from the start (its kind completes an album
    // set, which counts whether it is worn or not).
    g_battlePetManager->addBattlePet(
        g_battlePetManager->createBattlePet(110005, Json{{"battle_pet_id", 407}, {"base_id", 110005}}));
    // The baseline is taken after 407 was added, so that its album set is already counted in it.
    // Otherwise the later rise could come from the album and not from the ally.
    pet->updateAttInfo();
    const double bare = pet->getSumAttr()._atk;
    const Json joined = {{"battlePetID", 402}, {"battlePetData", {{"base_id", 110002}, {"level", 5}, {"ally", 101}}},
                         {"origID", 0}, {"origData", Json::object()}};
    Heard join = answer("BattlePetjoinAlly", "battlePetjoinAlly", {{"battlepetID", 402}, {"petID", 101}}, joined);
    ASSERT_EQ(join.replies, 1);
    // The caller gets a pair: the reply as it came, then the id of the team pet whose attributes
    // changed.
    EXPECT_EQ(join.result, (Json::array({joined, 101})));
    EXPECT_EQ(g_battlePetManager->getPetByPetID(101)->getID(), 402);
    EXPECT_GT(pet->getSumAttr()._atk, bare);

    // A replacement frees the one the pet wore first.
    const Json replaced = {{"battlePetID", "407"}, {"battlePetData", {{"level", 1}, {"ally", 101}}},
                           {"origID", "402"}, {"origData", {{"base_id", 110002}, {"level", 5}, {"ally", 0}}}};
    Heard swap = answer("BattlePetjoinAlly", "battlePetjoinAlly", {{"battlepetID", 407}, {"petID", 101}}, replaced);
    ASSERT_EQ(swap.replies, 1);
    EXPECT_EQ(g_battlePetManager->getPetByPetID(101)->getID(), 407);
    EXPECT_EQ(g_battlePetManager->getPet(402)->getToPetID(), 0);

    const Json left = {{"battlePetID", 407}, {"battlePetData", {{"level", 1}, {"ally", 0}}}};
    Heard leave = answer("BattlePetleaveAlly", "battlePetleaveAlly", {{"battlepetID", 407}}, left);
    ASSERT_EQ(leave.replies, 1);
    // The reply's ally is already 0, so the 101 has to come from what the record said before the
    // reply was applied to it.
    EXPECT_EQ(leave.result, (Json::array({left, 101})));
    EXPECT_FALSE(g_battlePetManager->getPetByPetID(101));
    // The comparison is exact, so the attack must return to the very number it had before the
    // first ally.
    EXPECT_EQ(pet->getSumAttr()._atk, bare);

    // Leaving for a battle pet not held tells of no pet.
    Heard stray = answer("BattlePetleaveAlly", "battlePetleaveAlly", {{"battlepetID", 999}},
                         {{"battlePetID", 999}, {"battlePetData", Json::object()}});
    EXPECT_EQ(stray.result, (Json::array({Json{{"battlePetID", 999}, {"battlePetData", Json::object()}}, nullptr})));
}

// Through the world itself: a second join of the fighting slot finds the first one there.
TEST_F(BattlePetRepliesTest, TheWorldHandsTheFightingSlotOverFromOneJoinToTheNext) {
    Heard join;
    send("BattlePetjoinFormation", join, {{"slot", 100}, {"battlepetID", 402}});
    // Waiting for a failure as well as a reply ends the wait as soon as the request is settled,
    // and the code check then tells which it was.
    ASSERT_TRUE(world.pumpUntil([&] { return join.replies + join.failures > 0; }));
    ASSERT_EQ(join.code, "success");
    EXPECT_EQ(join.result["origID"], 401);
    EXPECT_EQ(g_battlePetManager->getPetByTeamPos(100)->getID(), 402);
    Heard back;
    send("BattlePetjoinFormation", back, {{"slot", 100}, {"battlepetID", 401}});
    ASSERT_TRUE(world.pumpUntil([&] { return back.replies + back.failures > 0; }));
    EXPECT_EQ(back.result["origID"], 402);
    EXPECT_EQ(g_battlePetManager->getPetByTeamPos(100)->getID(), 401);
    EXPECT_EQ(g_battlePetManager->getPet(402)->getFormation(), 0);
}

}  // namespace
