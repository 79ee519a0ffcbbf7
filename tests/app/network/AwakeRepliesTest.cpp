// The item, awake item and mark replies against a copy of the sample world: role level
// 40 with 20000 gold and 2 awake pills (40551); awake items 80001 x5, 80003 x2, 80005 x6,
// 80006 x3 (the sample login's); pet 106 (10010, level 45, awake level 0) with an untouched
// free copy 107; pet 109 (10010, level 60) at awake level 9 wearing all four items of its
// next step. The world answers the awake acts from the stored role; the bag acts are
// scripted with the reply shapes the tests need.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/network/ServerLinkFixture.h"
#include "data/AwakeItem.h"
#include "data/Item.h"
#include "data/Pet.h"
#include "managers/AwakeItemManager.h"
#include "managers/BattlePetManager.h"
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
#include "support/TempDir.h"

namespace {

// Builds a private copy of the sample world in a temporary folder and rewrites its login reply
// there, so a test can change the stored role without touching the source tree. It is a separate
// struct so that it can be a base listed before the server fixture: the edited folder then exists
// before the fixture is given its options, and it is removed only after the fixture is gone,
// because bases are destroyed in reverse order.
struct AwakeWorld {
    platform::test::TempDir dir;
    AwakeWorld() {
        using platform::Json;
        const std::string from = platform::test::sourceFolder() + "tools/devserver/world";
        std::filesystem::copy(from, dir.path() + "world", std::filesystem::copy_options::recursive);
        const std::string file = dir.path() + "world/acts/roleInfo.json";
        Json role = Json::parse(platform::test::TempDir::read(file));
        // A reference into role, as is pets below. The edits must go through these references,
        // since it is role that is written back at the end.
        Json& data = role["data"];
        data["roleDB"]["level"] = 40;
        data["roleDB"]["gold"] = 20000;
        data["itemDB"]["40551"] = 2;
        Json& pets = data["petDB"];
        // Kind 10010 has twelve awakening steps.
        for (const char* id : {"106", "107"}) pets[id]["id"] = 10010;
        pets["106"]["level"] = 45;
        // Copied only after kind and level are set, so 109 inherits kind 10010 from 106. The next
        // line then replaces the copied level 45 with 60, while 106 keeps 45.
        pets["109"] = pets["106"];
        pets["109"]["level"] = 60;
        pets["109"]["awake"] = {{"level", 9}, {"wear", {80008, 80003, 80005, 80006}}};
        dir.write("world/acts/roleInfo.json", role.dump());
    }
    devserver::DevServer::Options options() const {
        devserver::DevServer::Options options;
        options.worldDir = dir.path() + "world";
        return options;
    }
};

// A logged-in client against the edited world, with recorders for reward dialogs and events. The
// order of the bases matters: options() reads the temporary folder, so AwakeWorld has to be
// constructed before ServerLinkFixture.
class AwakeRepliesTest : private AwakeWorld, public ServerLinkFixture {
protected:
    AwakeRepliesTest() : AwakeWorld(), ServerLinkFixture(options()) {
        g_clientDB->loadAll();
        singletons.create({&g_systemModelManager, &g_uiHelper, &g_itemManager, &g_petManager, &g_equipManager,
                           &g_holyManager, &g_levelManager, &g_guildManager, &g_awakeItemManager, &g_mechaManager,
                           &g_battlePetManager, &g_titleManager, &g_petCalculateManager});
        ModelBinding::install();
        // Stands in for the real reward dialog: it keeps the rewards argument and returns a bare
        // node, so a test can count the openings and read what would have been shown. It captures
        // this, which is why the destructor has to reset it.
        TipManager::setOpener("STipGetReward", [this](const TipManager::TipArgs& args) {
            rewards.push_back(args.arg("rewards"));
            return platform::Node::create();
        });
        // Records the name each event carries, in order of arrival. That name is in upper case, so
        // expectations are built with up().
        for (const char* name : {AWAKE_ITEM::COMPOSE, AWAKE_ITEM::MARK, MODIFY_MSG::ENERGY, MODIFY_MSG::MAGIC})
            listening.push_back(g_gameContext->addEvt(name, [this](Json& event) { seen.push_back(event.value("name", "")); }));
        Heard login;
        send("RoleInfo", login, {{"device_id", "d"}});
        EXPECT_TRUE(world.pumpUntil([&] { return login.replies == 1; }));
        // Forgets whatever the login itself raised, so that a test starts with an empty list and
        // can compare seen as a whole.
        seen.clear();
    }
    // The event handlers and the dialog opener both hold a pointer to this test object, so they
    // are dropped here before its members go away.
    ~AwakeRepliesTest() override {
        listening.clear();
        TipManager::setOpener("STipGetReward", nullptr);
        ModelBinding::uninstall();
    }

    // Sends one request and pumps the world until it has either replied or failed, so the caller
    // checks which of the two counts went up. The callback writes into the local heard by
    // reference, so the wait has to happen before the function returns. On a failure
    // seenAtCallback keeps its former value and says nothing about that request.
    Heard request(const std::string& key, const Json& params = Json::object()) {
        Heard heard;
        SvrManager::SendOptions options;
        options.onFailure = [&heard] { ++heard.failures; };
        g_svrManager->s_httpRequest(
            key,
            [this, &heard](const Json& result, const std::string& code) {
                // The number of events seen so far is stored at the moment the callback runs.
                // Comparing it with seen afterwards tells whether an event came before or after
                // the callback.
                ++heard.replies;
                heard.result = result;
                heard.code = code;
                seenAtCallback = seen.size();
            },
            params, options);
        EXPECT_TRUE(world.pumpUntil([&] { return heard.replies + heard.failures > 0; }));
        return heard;
    }
    // Takes the server's act name, not the client's request key: the key "OpenBox" is answered by
    // the act "openBox". The data is wrapped as a successful reply.
    void script(const std::string& act, const Json& data) { world.server().setCannedReply(act, Reply::success(data)); }
    static int64_t awake(int64_t id) { return g_awakeItemManager->getItem(id)->getCount(); }
    static int64_t bag(int64_t id) { return g_itemManager->getItem(id)->getCount(); }
    static std::string up(const char* name) { return Context::upper(name); }

    // One entry per dialog opened. Each entry is the list of rewards passed to it, so
    // rewards[0][0] is the first reward of the first dialog.
    std::vector<Json> rewards;
    std::vector<std::string> seen;
    // Meaningful only after a successful reply and when seen was empty before the request: 0 here
    // with one event in seen afterwards means the event followed the callback.
    size_t seenAtCallback = 0;
    std::vector<platform::Registration> listening;
};

TEST_F(AwakeRepliesTest, TheLoginStepsFillTheStockAndBothKeepIt) {
    EXPECT_EQ(awake(80001), 5);
    EXPECT_EQ(awake(80005), 6);
    EXPECT_EQ(g_awakeItemManager->getItemIDList().size(), 4u);
    EXPECT_TRUE(g_awakeItemManager->getMarkData().empty()) << "the sample login marks nothing";

    // The second login step answers the role's own stock, not a stale copy of it.
    ASSERT_EQ(request("composeAwakeItem", {{"itemID", 80007}}).replies, 1);
    passData("s_RoleInfoExCbk");
    Heard ex;
    send("RoleInfoEx", ex);
    ASSERT_TRUE(world.pumpUntil([&] { return ex.replies + ex.failures > 0; }));
    // The test passes the block to the manager itself, so the counts below come from the server's
    // answer and not from what the client booked for the compose: 80007 goes from 0 to 1 and 80005
    // from 6 to 4.
    g_awakeItemManager->setAwakeItemDB(ex.result.value("awakeItemDB", Json()));
    EXPECT_EQ(awake(80007), 1);
    EXPECT_EQ(awake(80005), 4);

    // The stock and the marks fetched on their own replace what the manager holds.
    seen.clear();
    // The scripted stock names a single id that was not held before. Finding exactly that id in
    // the list shows that the older entries were dropped, not merged with the new one.
    script("getAwakeItemData", {{"awakeItemDB", {{"80002", 4}}}});
    ASSERT_EQ(request("getAwakeItemData").replies, 1);
    EXPECT_EQ(g_awakeItemManager->getItemIDList(), std::vector<int64_t>{80002});
    EXPECT_EQ(awake(80002), 4);
    script("getMarksData", {{"marks", {80002, 80004}}});
    ASSERT_EQ(request("getMarksData").replies, 1);
    EXPECT_EQ(g_awakeItemManager->getMarkData(), (Json{80002, 80004}));
    script("getMarksData", Json::object());
    ASSERT_EQ(request("getMarksData").replies, 1);
    EXPECT_TRUE(g_awakeItemManager->getMarkData().empty()) << "no marks in the reply: none marked";
    EXPECT_TRUE(seen.empty()) << "fetching the marks tells no shop";
}

// The steps share one role and build on each other: each starts from the marks the previous one
// left. Moving or inserting a row therefore changes what the later rows must expect.
TEST_F(AwakeRepliesTest, MarksFollowTheServersListAndItsRefusals) {
    struct Step {
        const char* what;
        int type;
        int64_t item;
        bool accepted;
        // The whole list expected after the step, in the order the items were marked. A refused
        // step repeats the list of the step before it, which checks that nothing changed.
        Json marks;
    };
    // The sample limit is 3; 80010 is of quality 1.
    const std::vector<Step> steps = {
        {"mark", 0, 80002, true, {80002}},
        {"mark a second", 0, 80004, true, {80002, 80004}},
        {"mark the same again", 0, 80004, false, {80002, 80004}},
        {"quality 1 cannot be marked", 0, 80010, false, {80002, 80004}},
        {"mark a third", 0, 80007, true, {80002, 80004, 80007}},
        {"a fourth is past the limit", 0, 80008, false, {80002, 80004, 80007}},
        {"unmarking at the limit works", 1, 80002, true, {80004, 80007}},
        {"unmark what is not marked", 1, 80002, false, {80004, 80007}},
        {"a type that is neither", 2, 80004, false, {80004, 80007}},
    };
    for (const auto& step : steps) {
        seen.clear();
        Heard heard = request("marks", {{"type", step.type}, {"itemID", step.item}});
        EXPECT_EQ(heard.replies == 1, step.accepted) << step.what;
        EXPECT_EQ(g_awakeItemManager->getMarkData(), step.marks) << step.what;
        if (step.accepted) {
            EXPECT_EQ(seenAtCallback, 0u) << step.what << ": the event comes after the callback";
            EXPECT_EQ(seen, std::vector<std::string>{up(AWAKE_ITEM::MARK)}) << step.what;
        } else {
            EXPECT_TRUE(seen.empty()) << step.what;
        }
    }
}

// From the starting stock the first compose leaves 6 - 2 = 4 of 80005, 3 - 1 = 2 of 80006 and
// 20000 - 1000 = 19000 gold. The refused compose after it must leave the gold at that figure.
TEST_F(AwakeRepliesTest, ComposeTakesExactMaterialsAndGoldThenTellsTheScreens) {
    // 80007 takes 2 of 80005, 1 of 80006 and 1000 gold.
    Heard heard = request("composeAwakeItem", {{"itemID", 80007}});
    ASSERT_EQ(heard.replies, 1) << heard.code;
    EXPECT_EQ(awake(80007), 1);
    EXPECT_EQ(awake(80005), 4);
    EXPECT_EQ(awake(80006), 2);
    EXPECT_EQ(g_selfModel->getGold(), 19000);
    EXPECT_EQ(seenAtCallback, 0u);
    EXPECT_EQ(seen, std::vector<std::string>{up(AWAKE_ITEM::COMPOSE)});

    // 80008 needs two of 80007: refused, nothing changes.
    seen.clear();
    Heard shortOf = request("composeAwakeItem", {{"itemID", 80008}});
    EXPECT_EQ(shortOf.failures, 1);
    EXPECT_EQ(awake(80007), 1);
    EXPECT_EQ(g_selfModel->getGold(), 19000);
    EXPECT_TRUE(seen.empty());
    // A raw item has nothing to compose from.
    EXPECT_EQ(request("composeAwakeItem", {{"itemID", 80001}}).failures, 1);
}

TEST_F(AwakeRepliesTest, DecomposeGivesStarCoinsAndShowsOnlyThatGain) {
    // 80005 gives 1 star coin each.
    Heard heard = request("decomposeAwakeItem", {{"itemID", 80005}, {"itemCount", 4}});
    ASSERT_EQ(heard.replies, 1) << heard.code;
    EXPECT_EQ(awake(80005), 2);
    // Four items at one coin each give 4, and the dialog has to name the same amount. The total
    // equals the gain, so this also relies on the role starting without star coins.
    EXPECT_EQ(g_selfModel->getStarCoin(), 4);
    ASSERT_EQ(rewards.size(), 1u);
    ASSERT_EQ(rewards[0].size(), 1u);
    EXPECT_EQ(rewards[0][0]["id"], 44001);
    EXPECT_EQ(rewards[0][0]["count"], 4);

    // More than held is refused; a drop of something else shows no dialog.
    EXPECT_EQ(request("decomposeAwakeItem", {{"itemID", 80005}, {"itemCount", 3}}).failures, 1);
    EXPECT_EQ(awake(80005), 2);
    // The scripted reply takes one 80006 (3 to 2) and drops two 80001 (5 to 7). The client has to
    // book both even though no dialog opens, so rewards keeps the single entry from the first
    // decompose.
    script("decomposeAwakeItem", {{"itemExpend", {{"80006", 1}}}, {"itemDrop", {{"80001", 2}}}});
    ASSERT_EQ(request("decomposeAwakeItem", {{"itemID", 80006}, {"itemCount", 1}}).replies, 1);
    EXPECT_EQ(awake(80006), 2);
    EXPECT_EQ(awake(80001), 7);
    EXPECT_EQ(rewards.size(), 1u);
}

TEST_F(AwakeRepliesTest, WearingFourItemsThenAwakeningRaisesTheLevel) {
    // The same pet object is read again after the later replies, so the test also requires that
    // wearing and awakening update the pet in place. A reply that swapped in a new object would
    // leave this one showing old values.
    auto pet = g_petManager->getPetByID(106);
    ASSERT_TRUE(pet);
    // Step 1 of 10010 needs 80001, 80003, 80005 and 80006, level 40 and 1000 gold.
    EXPECT_EQ(request("PetAwake", {{"petID", 106}}).failures, 1) << "nothing worn yet";
    for (int64_t item : {80001, 80003, 80005, 80006}) {
        const int64_t before = awake(item);
        Heard wear = request("wearAwakeEquip", {{"petID", 106}, {"equipID", item}});
        ASSERT_EQ(wear.replies, 1) << item << " " << wear.code;
        EXPECT_EQ(awake(item), before - 1) << item;
    }
    EXPECT_EQ(pet->getAwake()["wear"], (Json{80001, 80003, 80005, 80006}));
    EXPECT_EQ(request("wearAwakeEquip", {{"petID", 106}, {"equipID", 80001}}).failures, 1) << "its slot is full";
    EXPECT_EQ(request("wearAwakeEquip", {{"petID", 106}, {"equipID", 80002}}).failures, 1) << "not needed";

    Heard up = request("PetAwake", {{"petID", 106}});
    ASSERT_EQ(up.replies, 1) << up.code;
    EXPECT_EQ(pet->getAwakeLevel(), 1);
    // A zero stands for an empty slot. The array keeps its four places after the awakening and is
    // not shortened.
    EXPECT_EQ(pet->getAwake()["wear"], (Json{0, 0, 0, 0}));
    EXPECT_EQ(g_selfModel->getGold(), 19000);
    EXPECT_EQ(g_petManager->getPetList().size(), 9u) << "step 1 takes no copy";
}

TEST_F(AwakeRepliesTest, AWholeStarTakesPillsGoldAndACopy) {
    // Step 10 of 10010: 1 pill, 1 copy, 10000 gold. 106 and 107 are untouched (the level
    // does not count); the world takes the lowest id.
    Heard up = request("PetAwake", {{"petID", 109}});
    ASSERT_EQ(up.replies, 1) << up.code;
    EXPECT_EQ(g_petManager->getPetByID(109)->getAwakeLevel(), 10);
    // Exactly one of the two possible copies may be spent, so the test checks that 106 is gone and
    // also that 107 is still there.
    EXPECT_FALSE(g_petManager->getPetByID(106));
    EXPECT_TRUE(g_petManager->getPetByID(107));
    // The step leaves 2 - 1 = 1 pill and 20000 - 10000 = 10000 gold.
    EXPECT_EQ(bag(40551), 1);
    EXPECT_EQ(g_selfModel->getGold(), 10000);
}

// The bag's item replies from scripted replies of the shapes the bag will send.
TEST_F(AwakeRepliesTest, BoxesPackagesAndPotionsApplyTheirReplies) {
    // These items are added on the client only. That is enough because the replies below are
    // scripted and do not depend on the stored role.
    g_itemManager->addItemByID(40001, 12);
    g_itemManager->addItemByID(40002, 2);
    g_itemManager->addItemByID(45001, 3);
    g_itemManager->addItemByID(45002, 1);
    const Json gold = Json::array({{{"dropType", 16}, {"objectID", 43001}, {"objectCount", 50}}});
    // Sets the energies the gains are measured from: a reply with hp 100 must give the callback
    // 100 - 40 = 60, and one with mp 8 must give 8 - 3 = 5.
    g_selfModel->getRoleVo()["hp"] = 40;
    g_selfModel->getRoleVo()["mp"] = 3;
    struct Case {
        const char* key;
        const char* act;
        Json params;
        Json reply;
        Json callbackResult;  // null: the reply data
        size_t dialogs;
        int64_t item, left;
        std::vector<std::string> events;
    };
    // Copied after the energies were set, and roleMp is built from roleHp, so the second potion's
    // reply keeps hp at 100. Both copies hold the gold from before the boxes, which is why gold is
    // compared only for the rows with a drop.
    Json roleHp = g_selfModel->getRoleVo();
    roleHp["hp"] = 100;
    Json roleMp = roleHp;
    roleMp["mp"] = 8;
    // The two box rows share one stock: 12 - 10 leaves 2, then the second row leaves 1. That
    // second reply carries no useNum and must still count as one box used.
    const std::vector<Case> cases = {
        {"OpenBox", "openBox", {{"notShow", true}}, {{"boxID", 40001}, {"useNum", 10}, {"dropData", gold}}, nullptr, 0, 40001, 2, {}},
        {"OpenBox", "openBox", Json::object(), {{"boxID", 40001}, {"dropData", gold}}, nullptr, 1, 40001, 1, {}},
        {"OpenPkg", "openPkg", Json::object(), {{"packageID", 40002}, {"useNum", 1}, {"dropData", gold}}, nullptr, 1, 40002, 1, {}},
        {"UseHP", "useHP", Json::object(), {{"roleDB", roleHp}, {"itemID", 45001}, {"itemCount", 2}}, 60, 0, 45001, 1,
         {up(MODIFY_MSG::ENERGY)}},
        {"UseMP", "useMP", Json::object(), {{"roleDB", roleMp}, {"itemID", 45002}}, 5, 0, 45002, 0, {up(MODIFY_MSG::MAGIC)}},
    };
    for (const auto& c : cases) {
        script(c.act, c.reply);
        // Dialogs pile up over the rows, so each row is judged by the difference.
        const size_t dialogsBefore = rewards.size();
        const int64_t goldBefore = g_selfModel->getGold();
        seen.clear();
        Heard heard = request(c.key, c.params);
        ASSERT_EQ(heard.replies, 1) << c.key << " " << heard.code;
        EXPECT_EQ(bag(c.item), c.left) << c.key;
        EXPECT_EQ(rewards.size() - dialogsBefore, c.dialogs) << c.key;
        if (c.callbackResult.is_null()) {
            EXPECT_EQ(heard.result.value("dropData", Json()), c.reply.value("dropData", Json())) << c.key;
            EXPECT_EQ(g_selfModel->getGold(), goldBefore + 50) << c.key;
        } else {
            EXPECT_EQ(heard.result, c.callbackResult) << c.key;
            EXPECT_EQ(seenAtCallback, 0u) << c.key << ": the event comes after the callback";
        }
        EXPECT_EQ(seen, c.events) << c.key;
    }
}

}  // namespace
