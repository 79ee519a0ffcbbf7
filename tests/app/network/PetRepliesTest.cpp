// The pet replies of the server link against the sample world: the roster of its recorded
// login (team pets 101, 102, 103 on cells 3, 7 and 9, standby pet 104, ally 105, untouched
// copies 106 and 107, exp pet 108), then each request answered as the world scripts it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/network/PetRosterFixture.h"
#include "data/BattlePet.h"
#include "data/Equip.h"
#include "data/Holy.h"
#include "data/Item.h"
#include "data/Pet.h"
#include "data/PetSpirit.h"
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
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "serviceModel/EventNames.h"

namespace {

// Sends pet requests through the server manager and checks the roster, the costs and the order of
// events around the callback. Unless a test scripts an act, the sample world answers it. Events
// are gathered in seen, and request() copies their names and the roster's size at the moment the
// callback runs, so a test can tell what happened before it from what followed. Dialogs of the
// kind TipConfirm are caught in confirms instead of being opened.
class PetRepliesTest : public PetRosterFixture {
protected:
    // The base is told not to log in, so that the opener and the listeners are in place before the
    // login's replies arrive.
    PetRepliesTest() : PetRosterFixture(false) {
        TipManager::setOpener("TipConfirm", [this](const TipManager::TipArgs& args) {
            confirms.push_back(args);
            return platform::Node::create();
        });
        // One list takes the events of all these names, so their order across names can be
        // compared.
        for (const char* name : {"l_TeamLayer_update", BATTLE_MSG::UPDATE_AUTO_NEXT_ROUND_EVT,
                                 BATTLE_MSG::INSERT_REPORT_EVT, GENIUS::ADVANCED_UP, GENIUS::AWAKE_UP,
                                 GENIUS::LEVEL_UP, MODIFY_MSG::MODIFY_MSG_})
            listening.push_back(g_gameContext->addEvt(name, [this](Json& event) { seen.push_back(event); }));
        logIn();
    }
    // Both the listeners and the opener capture this test object. The opener is held by
    // TipManager, outside the fixture, and has to be reset here or it would outlive the object.
    ~PetRepliesTest() override {
        listening.clear();
        TipManager::setOpener("TipConfirm", nullptr);
    }

    // A void method of its own because gtest's ASSERT_ macros return from the function and cannot
    // stand in a constructor. Clearing seen last drops what the login itself sent, so a test
    // starts with no events.
    void logIn() {
        Heard login;
        send("RoleInfo", login, {{"device_id", "d"}});
        ASSERT_TRUE(world.pumpUntil([&] { return login.replies == 1; }));
        ASSERT_EQ(g_petManager->getPetList().size(), 8u);
        seen.clear();
    }

    // Sends the request; the callback's result lands in `heard` together with the names of
    // the events seen so far.
    void request(const std::string& key, Heard& heard, const Json& params = Json::object()) {
        SvrManager::SendOptions options;
        options.onFailure = [&heard] { ++heard.failures; };
        g_svrManager->s_httpRequest(
            key,
            [this, &heard](const Json& result, const std::string& code) {
                ++heard.replies;
                heard.result = result;
                heard.code = code;
                // Taken inside the callback: an event in this list came before it, and one found
                // only in names() afterwards followed it. The next request's callback overwrites
                // both snapshots.
                eventsAtCallback = names();
                petsAtCallback = g_petManager->getPetList().size();
            },
            params, options);
        // Waiting here also keeps the reference to heard valid while the callback may run. A
        // failed ASSERT_ leaves only this method; the calling test goes on.
        ASSERT_TRUE(world.pumpUntil([&] { return heard.replies + heard.failures > 0; }));
    }

    // The bus hands its events over under their upper-case names.
    static std::string up(const std::string& name) { return Context::upper(name); }

    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& event : seen) out.push_back(event.value("name", ""));
        return out;
    }

    // Null when the roster does not hold the id, as the advance test relies on for the pets it
    // spends.
    std::shared_ptr<Pet> pet(int64_t id) { return g_petManager->getPetByID(id); }

    std::vector<TipManager::TipArgs> confirms;
    std::vector<Json> seen;
    std::vector<std::string> eventsAtCallback;
    size_t petsAtCallback = 0;
    std::vector<platform::Registration> listening;
};

TEST_F(PetRepliesTest, TheRecordedLoginFillsTheRosterListsAndStones) {
    EXPECT_EQ(g_petManager->getTeamPetList().size(), 3u);
    EXPECT_EQ(g_petManager->getTeamPetByBattlePos(7)->getID(), 102);
    EXPECT_EQ(g_petManager->getStandbyPetList().front()->getID(), 104);
    EXPECT_EQ(g_petManager->getAllyPetList().front()->getID(), 105);
    // These 35 are the starting count for the summon further down, which uses 30 of them.
    EXPECT_EQ(g_petManager->getPetSpirite(20005)->getCount(), 35);
    EXPECT_TRUE(g_petManager->isEnoughSpirite());
    EXPECT_GT(g_petManager->getTeamFightPoint(true), 0);
}

TEST_F(PetRepliesTest, JoiningAnEmptySlotCallsBackWithTheEmptyFlagThenReports) {
    Heard heard;
    request("JoinFormation", heard, {{"petID", 106}, {"slot", 4}, {"formation_p", 12}});  // the world's answer
    ASSERT_EQ(heard.replies, 1);
    // The first entry tells which list changed: 1 the team here, 2 the allies and 3 the standby
    // pets in the tests below. The last is true because slot 4 was empty; a replacement gives
    // false.
    EXPECT_EQ(heard.result, (Json::array({1, nullptr, nullptr, true})));
    EXPECT_EQ(pet(106)->getTeamPos(), 4);
    EXPECT_EQ(g_petManager->getTeamPetList().size(), 4u);
    // No event may come before the callback; the report line and the next-round event follow it,
    // in this order.
    EXPECT_TRUE(eventsAtCallback.empty());
    EXPECT_EQ(names(), (std::vector<std::string>{up(BATTLE_MSG::INSERT_REPORT_EVT), up(BATTLE_MSG::UPDATE_AUTO_NEXT_ROUND_EVT)}));
    EXPECT_EQ(seen[0]["msg"], text(104044));
}

TEST_F(PetRepliesTest, AReplacementMovesTheGearAndBattlePetToTheNewcomer) {
    auto sword = g_equipManager->getEquipBySvrID(201);  // the world's gear and relic of pet 101
    ASSERT_EQ(sword->getOwner(), 101);
    auto relic = g_holyManager->getHoly(301);
    ASSERT_EQ(relic->getOwner(), 101);
    // A battle pet made on the spot and assigned to pet 101, so that there is one to hand over
    // besides the equipment and the relic.
    auto hoof = g_battlePetManager->createBattlePet(110005);
    hoof->setID(31);
    hoof->setToPetID(101);
    g_battlePetManager->addBattlePet(hoof);
    world.server().onAct("PetManager.joinFormation", [](const Json&, const devserver::Request&) {
        return Reply::success({{"petID", 107},
                               {"petData", {{"id", 10006}, {"formation", 1}, {"formation_p", 3}}},
                               {"origID", "101"},
                               {"origData", {{"id", 10001}, {"formation", 0}, {"formation_p", 0}}}});
    });
    Heard heard;
    request("JoinFormation", heard, {{"petID", 107}, {"slot", 1}, {"formation_p", 3}});
    EXPECT_EQ(heard.result, (Json::array({1, nullptr, nullptr, false})));
    EXPECT_EQ(g_petManager->getTeamPetByPos(1)->getID(), 107);
    // A team position of 0 means the pet has left the team.
    EXPECT_EQ(pet(101)->getTeamPos(), 0);
    EXPECT_EQ(sword->getOwner(), 107);
    EXPECT_EQ(relic->getOwner(), 107);
    EXPECT_EQ(hoof->getToPetID(), 107);
}

TEST_F(PetRepliesTest, StandbyAndAllySlotsCallBackWithThePetsThatMoved) {
    Heard standby;
    request("JoinWaitForBattle", standby, {{"petID", 107}, {"slot", 2}});
    // Entry two is the pet that came in and entry three the one that left. Slot 2 was free, so
    // nobody left and the flag is true.
    EXPECT_EQ(standby.result, (Json::array({3, 107, nullptr, true})));
    EXPECT_EQ(g_petManager->getStandbyPetByPos(2)->getID(), 107);

    world.server().onAct("PetManager.joinAlly",
                         [](const Json&, const devserver::Request&) { return Reply::success({{"petID", "106"}, {"origID", 105}}); });
    Heard ally;
    request("JoinAlly", ally, {{"petID", 106}, {"slot", 1}});
    // The reply's "106" is text, yet the callback gets the number 106. Pet 105 gives up the slot,
    // so the ally list stays at one pet.
    EXPECT_EQ(ally.result, (Json::array({2, 106, 105})));
    EXPECT_EQ(pet(106)->getAllyPos(), 1);
    EXPECT_EQ(pet(105)->getAllyPos(), 0);
    EXPECT_EQ(g_petManager->getAllyPetList().size(), 1u);

    world.server().onAct("PetManager.leaveAlly",
                         [](const Json&, const devserver::Request&) { return Reply::success({{"petID", 106}}); });
    Heard leave;
    request("LeaveAlly", leave, {{"petID", 106}});
    // With nobody joining, the second entry is null and the pet that left is in the third, the
    // same places as in a replacement.
    EXPECT_EQ(leave.result, (Json::array({2, nullptr, 106})));
    EXPECT_TRUE(g_petManager->getAllyPetList().empty());
}

TEST_F(PetRepliesTest, AdjustingTheFormationSendsOneUpdatePerMovedPetBeforeTheCallback) {
    Heard heard;
    // The cells are keyed by pet id as text, since they are keys of a JSON object. Pet 103 is not
    // named and is expected to send no update.
    request("AdjustFormation", heard, {{"formation_p", {{"101", 5}, {"102", 8}}}});
    EXPECT_EQ(heard.result, (Json::array({1, nullptr, nullptr, true, true})));
    EXPECT_EQ(eventsAtCallback, (std::vector<std::string>{up("l_TeamLayer_update"), up("l_TeamLayer_update")}));
    EXPECT_EQ(seen[0]["pet"], 101);
    // The index is 1 for pet 101 and 2 for pet 102, not the cells 5 and 8 they were moved to.
    EXPECT_EQ(seen[0]["index"], 1);
    EXPECT_EQ(seen[1]["index"], 2);
    EXPECT_EQ(seen[1]["petType"], 1);
    EXPECT_EQ(g_petManager->getTeamPetByBattlePos(8)->getID(), 102);
    EXPECT_EQ(names().size(), 4u);  // then the report line and the next-round event
}

TEST_F(PetRepliesTest, TheRecordedLoginBringsGearRelicsAndBattlePets) {
    EXPECT_EQ(g_equipManager->getEquipList().size(), 8u);
    // Compares the pointers, so looking up by wearer and type has to give the very object that the
    // lookup by server id gives, not an equal copy.
    EXPECT_EQ(g_equipManager->getEquipByPetID(101, 1), g_equipManager->getEquipBySvrID(201));
    EXPECT_EQ(g_equipManager->getEquipByPetID(101).size(), 4u) << "a piece of every type, for the masters";
    // Owner 0 stands for a piece that no pet wears.
    EXPECT_EQ(g_equipManager->getEquipBySvrID(202)->getOwner(), 0);
    EXPECT_EQ(g_holyManager->getHolyList().size(), 3u);
    EXPECT_EQ(g_holyManager->getHoly(301)->getOwner(), 101);
    ASSERT_EQ(g_battlePetManager->getPetList().size(), 2u);
    // Formation 100 is the fighting place, the slot the seating test below sends; 0 means the
    // battle pet is not placed.
    EXPECT_EQ(g_battlePetManager->getPet(401)->getFormation(), 100);
    EXPECT_EQ(g_battlePetManager->getPet(402)->getFormation(), 0);
}

TEST_F(PetRepliesTest, TheWorldAnswersTheCellsItIsSentAndRefusesBadOnes) {
    Heard moved;
    request("AdjustFormation", moved, {{"formation_p", {{"101", 12}, {"103", 1}}}});
    EXPECT_EQ(moved.code, "success");
    EXPECT_EQ(pet(101)->getBattlePos(), 12);
    EXPECT_EQ(pet(103)->getBattlePos(), 1);
    EXPECT_EQ(pet(102)->getBattlePos(), 7);  // not sent, not moved

    int refusals = 0;
    // The listener writes to the local counter by reference, so it is declared after it and is
    // destroyed first.
    platform::Registration listener = g_gameContext->addEvt("common_game_praram", [&](Json&) { ++refusals; });
    struct Case {
        const char* what;
        Json params;
    };
    // The two cell cases sit at the ends: 0 lies below the lowest cell and 21 is refused as too
    // high, while 1 and 12 were accepted above.
    for (const Case& bad : {Case{"no cells", Json::object()},
                            Case{"no pet", {{"formation_p", Json::object()}}},
                            Case{"a cell past the grid", {{"formation_p", {{"102", 21}}}}},
                            Case{"cell zero", {{"formation_p", {{"102", 0}}}}},
                            Case{"a pet id that is no number", {{"formation_p", {{"x", 4}}}}}}) {
        const int before = refusals;
        Heard refused;
        request("AdjustFormation", refused, bad.params);
        // A refusal must call the failure once, send the event once and leave pet 102 on cell 7.
        // The count is compared with the one before, as it runs on over the cases.
        EXPECT_EQ(refused.failures, 1) << bad.what;
        EXPECT_EQ(refusals, before + 1) << bad.what;
        EXPECT_EQ(pet(102)->getBattlePos(), 7) << bad.what;
    }
}

TEST_F(PetRepliesTest, TheWorldSeatsABattlePetAndFreesTheOneItReplaces) {
    // The battle-pet screens bring the real reply handler; this one hands the reply over.
    g_svrManager->setHandler("s_BattlePetjoinFormationCbk",
                             [](const std::string&, const Json& data, const SvrManager::Callback& callback, const Json&,
                                const Json&) {
                                 // The handler must run the callback itself, otherwise the request
                                 // would end without a reply and the test would wait in vain.
                                 if (callback) callback(data, "success");
                             });
    Heard seated;
    request("BattlePetjoinFormation", seated, {{"slot", 100}, {"battlepetID", 402}});
    EXPECT_EQ(seated.result["battlePetID"], 402);
    EXPECT_EQ(seated.result["battlePetData"]["formation"], 100);
    EXPECT_EQ(seated.result["battlePetData"]["animalID"], 110002);
    // Pet 401 held slot 100 since the login, so it is named as the replaced one and comes back
    // with formation 0.
    EXPECT_EQ(seated.result["origID"], 401);
    EXPECT_EQ(seated.result["origData"]["formation"], 0);

    Heard again;  // the one now fighting there replaces nobody
    request("BattlePetjoinFormation", again, {{"slot", 100}, {"battlepetID", 402}});
    EXPECT_EQ(again.result["origID"], 0);

    int refusals = 0;
    platform::Registration listener = g_gameContext->addEvt("common_game_praram", [&](Json&) { ++refusals; });
    // In turn: a battle pet the role does not hold, a request without a slot and one without a
    // battle pet.
    for (const Json& bad : {Json{{"slot", 100}, {"battlepetID", 499}}, Json{{"battlepetID", 402}},
                            Json{{"slot", 100}}}) {
        const int before = refusals;
        Heard refused;
        request("BattlePetjoinFormation", refused, bad);
        EXPECT_EQ(refused.failures, 1) << bad.dump();
        EXPECT_EQ(refusals, before + 1) << bad.dump();
    }
}

TEST_F(PetRepliesTest, AnAdvanceRemovesTheSpentPetsAndBooksItsCostsBeforeTheCallback) {
    world.server().onAct("PetManager.advanceGrade", [](const Json&, const devserver::Request&) {
        return Reply::success({{"petID", 101},
                               {"petData", {{"id", 10001}, {"grade", 1}, {"formation", 1}, {"formation_p", 3}}},
                               {"petExpend", {"106", 107}},
                               {"itemExpend", {{"40531", "2"}}},
                               {"goldExpend", 1000}});
    });
    Heard heard;
    request("AdvanceGrade", heard, {{"petID", 101}, {"others", {106, 107}}});
    EXPECT_EQ(heard.result, 101);
    // Of eight pets two are spent. Reading six inside the callback shows that they were removed
    // before it ran, not merely by the end.
    EXPECT_EQ(petsAtCallback, 6u);
    EXPECT_EQ(pet(106), nullptr);
    EXPECT_EQ(pet(107), nullptr);
    EXPECT_EQ(pet(101)->getGrade(), 1);
    // The sample role holds 6 of this item and 5000 gold, so the advance leaves 4 and 4000.
    EXPECT_EQ(g_itemManager->getItem(40531)->getCount(), 4);
    EXPECT_EQ(g_selfModel->getGold(), 4000);
    EXPECT_EQ(names().back(), up(GENIUS::ADVANCED_UP));
}

TEST_F(PetRepliesTest, AReplyNamingAPetNotHeldChangesNoRecordButStillBooksItsCosts) {
    world.server().onAct("PetManager.petUpgrade", [](const Json&, const devserver::Request&) {
        // Level 9 is higher than any level in the roster, so the check below would notice if the
        // data were written to some other pet.
        return Reply::success({{"targetID", 999}, {"targetData", {{"id", 10001}, {"level", 9}}}, {"goldExpend", 300}});
    });
    platform::LogCapture log;
    Heard heard;
    request("PetUpgrade", heard, {{"targetID", 999}});
    EXPECT_EQ(heard.replies, 1);
    // The unknown id is expected in the log, the one trace the reply leaves besides its cost: 5000
    // gold less 300 makes 4700.
    EXPECT_TRUE(log.contains("999"));
    EXPECT_EQ(g_petManager->getPetList().size(), 8u);
    for (const auto& p : g_petManager->getPetList()) EXPECT_LT(p->getLevel(), 9);
    EXPECT_EQ(g_selfModel->getGold(), 4700);
}

TEST_F(PetRepliesTest, ACultureRefusalCallsBackWithOneAndShowsItsTextUnlessItIsTheItemRefusal) {
    struct Case {
        const char* code;
        bool shown;
    };
    // pet_culture_item must stay silent, while pet_max_pet shows its plain error text here, unlike
    // in the summon test at the end, where the same code opens a dialog.
    for (const Case& c : std::vector<Case>{{"pet_culture_item", false}, {"pet_max_pet", true}}) {
        const std::string code = c.code;
        world.server().onAct("PetManager.cultureRand",
                             [code](const Json&, const devserver::Request&) { return Reply::error(code); });
        Heard heard;
        request("CultureRand", heard, {{"petID", 101}, {"senior", 0}, {"accu", 0}});
        // Unlike other refusals this one reaches the callback, with the result 1, so the caller
        // can react to it.
        EXPECT_EQ(heard.replies, 1) << c.code;
        EXPECT_EQ(heard.result, 1) << c.code;
        EXPECT_EQ(showsText(g_svrManager->getErrorText(code)), c.shown) << c.code;
        EXPECT_FALSE(pet(101)->isCultured());
    }
    // The world's own answer rolls values and takes the item.
    world.server().clearActs();
    Heard rolled;
    request("CultureRand", rolled, {{"petID", 101}, {"senior", 0}, {"accu", 0}});
    EXPECT_TRUE(pet(101)->isCultured());
    // The role starts with 6, so 1 is left. The two refusals before must not have taken any, or
    // this count would be short.
    EXPECT_EQ(g_itemManager->getItem(40531)->getCount(), 1) << "a normal culture takes 5 herbs";
}

TEST_F(PetRepliesTest, AnAwakeningWithNoSpentPetsSendsItsEventAfterTheCallback) {
    // The world's own awakening asks for a pet of level 35 and its worn items; the handler
    // is shown the world folder's canned shape.
    std::ifstream file(platform::test::sourceFolder() + "tools/devserver/world/acts/petAwake.json");
    // Parsing without exceptions turns a missing or broken file into a discarded value, and
    // value() then throws on it because it is no object; the test fails here instead of running on
    // an empty reply.
    world.server().setCannedReply("petAwake", Reply::success(Json::parse(file, nullptr, false).value("data", Json::object())));
    Heard heard;
    request("PetAwake", heard, {{"petID", 101}});
    EXPECT_EQ(heard.replies, 1);
    EXPECT_EQ(pet(101)->getAwakeLevel(), 1);
    // No pets are spent, so all eight are still there when the callback runs.
    EXPECT_EQ(petsAtCallback, 8u);
    // Two change messages come before the callback. The awakening event is absent from this
    // snapshot but last in names(), so it was sent afterwards.
    EXPECT_EQ(eventsAtCallback, (std::vector<std::string>{up(MODIFY_MSG::MODIFY_MSG_), up(MODIFY_MSG::MODIFY_MSG_)}));
    EXPECT_EQ(names().back(), up(GENIUS::AWAKE_UP));
    EXPECT_EQ(g_selfModel->getGold(), 4500);
}

TEST_F(PetRepliesTest, TheOtherGrowthRepliesWriteThePetAndHandBackTheirResults) {
    // The world's own culture, potential and awake acts charge what the role has;
    // the handlers are shown the world folder's canned shapes.
    for (const char* act : {"petPotential", "petOneKeyTrain", "cultureReplace", "wearAwakeEquip"}) {
        // Loads each canned answer under the act's name before the first request, so the later
        // calls in this test find it in place.
        std::ifstream file(platform::test::sourceFolder() + "tools/devserver/world/acts/" + act + ".json");
        const Json canned = Json::parse(file, nullptr, false);
        world.server().setCannedReply(act, Reply::success(canned.value("data", Json::object())));
    }
    Heard potential;
    request("PetPotential", potential, {{"petID", 101}});
    EXPECT_EQ(potential.result, (Json::array({0, 0, 60})));
    // One of the 6 items is used; the requests that follow are not checked against this count.
    EXPECT_EQ(g_itemManager->getItem(40531)->getCount(), 5);

    Heard summon;
    request("SummonPet", summon, {{"stoneID", 20005}});
    // The size is asserted first because the new pet's id is read from the second entry. The
    // summon takes the stones from 35 to 5.
    ASSERT_EQ(summon.result.size(), 2u);
    EXPECT_EQ(summon.result[1], 109);
    EXPECT_EQ(pet(109)->getConfigID(), 10005);
    EXPECT_EQ(g_petManager->getPetSpirite(20005)->getCount(), 5);

    Heard upgrade;
    request("PetUpgrade", upgrade, {{"targetID", 102}});
    EXPECT_EQ(pet(102)->getLevel(), 5);
    EXPECT_EQ(names().back(), up(GENIUS::LEVEL_UP));

    // The order matters: PetOneKeyTrain runs before CultureReplace, whose values are the ones
    // checked after the loop. All four get the same parameters, though not every one needs a pet.
    for (const char* key : {"PetOneKeyTrain", "wearAwakeEquip", "CultureReplace", "getAlbumData"}) {
        Heard heard;
        request(key, heard, {{"petID", 101}});
        EXPECT_EQ(heard.replies, 1) << key;
    }
    EXPECT_EQ(pet(101)->getCulture()["hp"][0], 12);  // the replacement came last
    // The diamonds are checked once at the end, so this number covers all the requests of the test
    // together.
    EXPECT_EQ(g_selfModel->getDiamond(), 180);
}

TEST_F(PetRepliesTest, EachRefusedRequestChangesNothingAndCallsOnlyTheFailure) {
    // Each request key is paired with the act the server hears, so that the refusal is scripted
    // for the right one.
    const std::vector<std::pair<std::string, std::string>> keys = {
        {"JoinFormation", "joinFormation"}, {"JoinWaitForBattle", "joinWaitForBattle"}, {"JoinAlly", "joinAlly"},
        {"LeaveAlly", "leaveAlly"},         {"AdjustFormation", "adjustFormation"},    {"AdvanceGrade", "advanceGrade"},
        {"PetUpgrade", "petUpgrade"},       {"PetOneKeyTrain", "petOneKeyTrain"},      {"CultureReplace", "cultureReplace"},
        {"PetPotential", "petPotential"},   {"PetAwake", "petAwake"},                  {"SummonPet", "summonPet"}};
    // Kept as a Json value of its own, to be compared whole after the last refusal; a change made
    // by any of the requests would show.
    const Json before = pet(101)->getData();
    for (const auto& [key, act] : keys) {
        world.server().onAct(act, [](const Json&, const devserver::Request&) { return Reply::error("common_error"); });
        Heard heard;
        // The same parameters serve every request because the scripted refusal does not look at
        // them.
        request(key, heard, {{"petID", 101}});
        EXPECT_EQ(heard.replies, 0) << key;
        EXPECT_EQ(heard.failures, 1) << key;
    }
    EXPECT_EQ(pet(101)->getData(), before);
    EXPECT_EQ(g_petManager->getPetList().size(), 8u);
    EXPECT_EQ(g_selfModel->getGold(), 5000);
    // Not one of the events listened for may be sent, in addition to the roster and the gold of
    // 5000 staying as they were.
    EXPECT_TRUE(seen.empty());
}

TEST_F(PetRepliesTest, AFullPetBagRefusalOpensTheBagDialog) {
    world.server().onAct("summonPet", [](const Json&, const devserver::Request&) { return Reply::error("pet_max_pet"); });
    Heard heard;
    request("SummonPet", heard, {{"stoneID", 20005}});
    EXPECT_EQ(heard.failures, 1);
    // The opener set in the constructor recorded the dialog's arguments; exactly one may have been
    // asked for.
    ASSERT_EQ(confirms.size(), 1u);
    EXPECT_EQ(confirms[0].arg("description"), text(101059));
    // The dialog takes the place of the plain error text, so the player is not told twice.
    EXPECT_FALSE(showsText(g_svrManager->getErrorText("pet_max_pet")));
}

}  // namespace
