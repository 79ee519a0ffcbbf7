// The equipment and relic replies of the server link against the sample world: its
// recorded login (pieces 201-208, pet 101 wearing 201, 204, 205 and 206; relics 301 on 101,
// 302 and 303 free; battle pets 401 in the formation and 402), then each request answered by
// the world from the account's stored role, or by a reply the test scripts for the cases the
// world never produces (critical steps, a stone of count 0, pieces that gained nothing).
#include <gtest/gtest.h>

#include "app/network/ServerLinkFixture.h"
#include "data/BattlePet.h"
#include "data/Equip.h"
#include "data/EquipFragment.h"
#include "data/Holy.h"
#include "data/HolyFragment.h"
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

namespace {

// The fixture loads the tables, creates the managers and logs in, so each test starts with the
// account's pieces, relics and battle pets in place. A test sends one request at a time and checks
// three things: the value handed to the callback, the managers and balances afterwards, and the
// events and dialogs recorded meanwhile. By default the world decides the answer; script replaces
// it for one act. Because seenAtCallback marks how many events came before the callback, a test
// can prove that a change was announced after it.
class GearRepliesTest : public ServerLinkFixture {
protected:
    GearRepliesTest() {
        g_clientDB->loadAll();
        singletons.create({&g_systemModelManager, &g_uiHelper, &g_itemManager, &g_petManager, &g_equipManager,
                           &g_holyManager, &g_levelManager, &g_guildManager, &g_awakeItemManager, &g_mechaManager,
                           &g_battlePetManager, &g_titleManager, &g_petCalculateManager});
        ModelBinding::install();
        // The confirm dialog is replaced by a recorder that keeps its arguments and returns a
        // plain node, so a test can read which text would have been shown.
        TipManager::setOpener("TipConfirm", [this](const TipManager::TipArgs& args) {
            confirms.push_back(args);
            return platform::Node::create();
        });
        // Three kinds of event go into one list in the order they arrive; seenNamed and
        // redPointFor pick them apart again.
        for (const char* name : {MODIFY_MSG::MODIFY_MSG_, CITY_MSG::RED_POINT, MODIFY_MSG::FRAGMENT})
            listening.push_back(g_gameContext->addEvt(name, [this](Json& event) { seen.push_back(event); }));
        Heard login;
        send("RoleInfo", login, {{"device_id", "d"}});
        EXPECT_TRUE(world.pumpUntil([&] { return login.replies == 1; }));
        // The login's own events are dropped, so the helpers below see only what a test causes.
        seen.clear();
    }
    ~GearRepliesTest() override {
        listening.clear();
        // The opener holds a pointer to this fixture and is stored outside it, so it has to be
        // removed before the fixture goes away.
        TipManager::setOpener("TipConfirm", nullptr);
        ModelBinding::uninstall();
    }

    // Sends the request and waits for its callback or its failure; the events seen by the
    // time of the callback are kept.
    void request(const std::string& key, Heard& heard, const Json& params = Json::object()) {
        SvrManager::SendOptions options;
        options.onFailure = [&heard] { ++heard.failures; };
        g_svrManager->s_httpRequest(
            key,
            [this, &heard](const Json& result, const std::string& code) {
                ++heard.replies;
                heard.result = result;
                heard.code = code;
                // Events at this index or later arrived after the callback had run. The tests pass
                // it to seenNamed as the starting point.
                seenAtCallback = seen.size();
            },
            params, options);
        // ASSERT_TRUE can only be used in a function returning void, which is why the outcome goes
        // into the caller's Heard instead of being returned. Waiting for either outcome lets a
        // refused request end the wait too.
        ASSERT_TRUE(world.pumpUntil([&] { return heard.replies + heard.failures > 0; }));
    }
    // The world's stored answer is replaced by this one for `act`.
    void script(const std::string& act, const Json& data) { world.server().setCannedReply(act, Reply::success(data)); }

    // Events carry their name in upper case, so the wanted name is converted the same way before
    // comparing. An event without a name counts as an empty one and does not break the search.
    size_t seenNamed(const std::string& name, size_t from = 0) const {
        size_t n = 0;
        for (size_t i = from; i < seen.size(); ++i) n += seen[i].value("name", "") == Context::upper(name);
        return n;
    }
    // The sysID is compared as a Json value; an event that lacks it yields null, which equals no
    // number.
    bool redPointFor(int64_t sysID) const {
        for (const auto& event : seen)
            if (event.value("name", "") == Context::upper(CITY_MSG::RED_POINT) && event.value("sysID", Json()) == sysID)
                return true;
        return false;
    }
    int64_t gold() const { return g_selfModel->getGold(); }
    std::shared_ptr<Equip> piece(int64_t id) { return g_equipManager->getEquipBySvrID(id); }
    std::shared_ptr<Holy> relic(int64_t id) { return g_holyManager->getHoly(id); }

    std::vector<TipManager::TipArgs> confirms;
    std::vector<Json> seen;
    size_t seenAtCallback = 0;
    std::vector<platform::Registration> listening;
};

TEST_F(GearRepliesTest, TheLoginFillsTheThreeManagers) {
    EXPECT_EQ(g_equipManager->getEquipNum(), 8);
    // The four pieces the pet wears are 201, 204, 205 and 206; the other four of the eight have no
    // part in the master level checked next.
    EXPECT_EQ(g_equipManager->getEquipByPetID(101).size(), 4u);
    EXPECT_EQ(g_equipManager->getEquipMasterLevelByEquipList(g_equipManager->getEquipByPetID(101), 1), 0)
        << "enhance levels 5, 4, 3, 3 reach no row";
    EXPECT_EQ(g_holyManager->getHolyNum(), 3);
    EXPECT_EQ(g_holyManager->getHolyByPetID(101, 1)->getID(), 301);
    EXPECT_EQ(g_holyManager->getHolyMasterLevelByHolyList(g_holyManager->getHolyByPetID(101), 1), 0) << "one relic";
    EXPECT_EQ(g_battlePetManager->getPetList().size(), 2u);
    EXPECT_EQ(g_battlePetManager->getPetByTeamPos(100)->getID(), 401);
    EXPECT_EQ(g_battlePetManager->getAlbumDB(), (std::vector<int64_t>{110001, 110002})) << "the server's album";
    EXPECT_FALSE(g_holyManager->needRefreshGetHolyDB()) << "the login stamped the relic data";
}

TEST_F(GearRepliesTest, WearingFreesTheOldPieceOrRelicFirstAndHandsBackThePet) {
    // Pet 101 wears relic 301 (type 1); 303 is another type 1 relic.
    Heard use;
    request("UseHoly", use, {{"holyID", 303}, {"petID", 101}});
    ASSERT_EQ(use.replies, 1) << use.code;
    // The callback gets the bare ID of the pet and not the server's reply object, so a view can
    // refresh that pet directly.
    EXPECT_EQ(use.result, 101);
    EXPECT_EQ(relic(301)->getOwner(), 0);
    EXPECT_EQ(relic(303)->getOwner(), 101);
    // A pet has one relic of each type. If 301 had kept its owner, two relics of type 1 would
    // claim pet 101 and this lookup would be ambiguous.
    EXPECT_EQ(g_holyManager->getHolyByPetID(101, 1)->getID(), 303);

    Heard off;
    request("TakeOffHoly", off, {{"holyID", 303}});
    // After the removal the relic's owner is 0, so the pet's ID has to be known before the owner
    // is cleared for the callback to receive it.
    EXPECT_EQ(off.result, 101);
    EXPECT_EQ(relic(303)->getOwner(), 0);

    // 202 is a type 2 piece; 101 wears 204 there.
    Heard wear;
    request("UseEquip", wear, {{"equipID", 202}, {"petID", 101}});
    EXPECT_EQ(wear.result, 101);
    EXPECT_EQ(piece(204)->getOwner(), 0);
    EXPECT_EQ(piece(202)->getOwner(), 101);
    Heard takeOff;
    request("TakeOffEquip", takeOff, {{"equipID", 202}});
    EXPECT_EQ(takeOff.result, 101);
    EXPECT_EQ(piece(202)->getOwner(), 0);
}

TEST_F(GearRepliesTest, AnEnhanceTakesItsGoldAndCountsCriticalSteps) {
    // The world: piece 202 (quality 2) from 1 up to the role level 5, four steps.
    const int64_t before = gold();
    Heard enhance;
    request("EquipEnhance", enhance, {{"equipID", 202}, {"enhanceNum", 5}});
    ASSERT_EQ(enhance.replies, 1) << enhance.code;
    EXPECT_EQ(piece(202)->getEnhance(), 5);
    const int64_t spent = 600 + 900 + 1200 + 1500;  // useGold2 of levels 2 to 5
    EXPECT_EQ(gold(), before - spent);
    ASSERT_TRUE(enhance.result.is_array());
    // The first element repeats what was asked for, 5, although only four steps were made. The
    // levels really gained are in the second element, from 1 to 5.
    EXPECT_EQ(enhance.result[0], 5) << "the request's enhanceNum";
    EXPECT_EQ(enhance.result[1]["preLv"], 1);
    EXPECT_EQ(enhance.result[1]["nowLv"], 5);
    EXPECT_EQ(enhance.result[1]["bao"], 0);
    EXPECT_EQ(enhance.result[1]["targetId"], 202);
    EXPECT_GT(enhance.result[1]["nowVal"].get<double>(), enhance.result[1]["preVal"].get<double>());

    Heard refused;
    request("EquipEnhance", refused, {{"equipID", 202}, {"enhanceNum", 1}});
    EXPECT_EQ(refused.replies, 0) << "at the role level the world refuses";
    EXPECT_EQ(piece(202)->getEnhance(), 5);

    // A reply of three steps, one of them critical.
    script("equipEnhance", {{"equipID", 203}, {"equipData", {{"enhance", 5}, {"feeds", {{"gold", 90}}}}},
                            {"goldArr", {10, 20, 30}}, {"levelArr", {1, 2, 1}}});
    Heard critical;
    const int64_t atCritical = gold();
    request("EquipEnhance", critical, {{"equipID", 203}, {"enhanceNum", 3}});
    // Of the level gains 1, 2 and 1, one is larger than a single level, and that one counts as the
    // critical step.
    EXPECT_EQ(critical.result[1]["bao"], 1);
    EXPECT_EQ(piece(203)->getEnhance(), 5);
    // The cost is the sum of goldArr, 10 + 20 + 30 = 60. The 90 under feeds belongs to the piece's
    // stored data and is not charged again.
    EXPECT_EQ(gold(), atCritical - 60);
}

TEST_F(GearRepliesTest, AOneKeyEnhanceStoresEveryPieceAndLeavesTheOneThatGainedNothingEmpty) {
    // 204 is listed in equipIDs and has data but no entry in goldArrs, which is how the reply
    // marks a piece that took no step.
    script("equipOneKeyEnhance",
           {{"equipIDs", {201, 204, 205}},
            {"goldArrs", {{"201", {100, 200}}, {"205", {300}}}},
            {"equipDatas", {{"201", {{"id", 30001}, {"enhance", 7}, {"feeds", Json::object()}}},
                            {"204", {{"id", 30002}, {"enhance", 4}, {"feeds", {{"gold", 5}}}}},
                            {"205", {{"id", 30003}, {"enhance", 4}, {"feeds", Json::object()}}}}}});
    const int64_t before = gold();
    Heard oneKey;
    request("EquipOneKeyEnhance", oneKey, {{"equipIDs", "201,204,205"}});
    ASSERT_EQ(oneKey.replies, 1) << oneKey.code;
    // The result has one place for each piece in the order of equipIDs, so the empty place of 204
    // keeps 205 at index 2.
    ASSERT_EQ(oneKey.result.size(), 3u);
    EXPECT_EQ(oneKey.result[0]["preLv"], 5);
    EXPECT_EQ(oneKey.result[0]["nowLv"], 7);
    EXPECT_EQ(oneKey.result[0]["StrongEquipID"], 30001);
    EXPECT_TRUE(oneKey.result[1].is_null()) << "204 gained nothing";
    EXPECT_EQ(piece(204)->getData()["feeds"], (Json{{"gold", 5}})) << "but its data is stored";
    EXPECT_EQ(oneKey.result[2]["nowLv"], 4);
    // The charge adds up all steps of all pieces: 100 + 200 for 201 and 300 for 205, 600 in total.
    EXPECT_EQ(gold(), before - 600);

    // The gold goes through the player model: never below 0.
    script("equipOneKeyEnhance", {{"equipIDs", {201}}, {"goldArrs", {{"201", {999999}}}},
                                  {"equipDatas", {{"201", {{"id", 30001}, {"enhance", 8}}}}}});
    Heard costly;
    request("EquipOneKeyEnhance", costly, {{"equipIDs", "201"}});
    // The scripted cost of 999999 is more than the role has left, and the balance stops at 0
    // instead of turning negative.
    EXPECT_EQ(gold(), 0);
}

TEST_F(GearRepliesTest, APurifyLeavesAStoneOfCountZeroAlone) {
    // The two stocks are chosen to end equal: 5 - 2 = 3 for the first stone and 3 - 0 = 3 for the
    // second. If a count of 0 were taken as one stone, the second would end at 2.
    g_itemManager->addItemByID(45505, 5);
    g_itemManager->addItemByID(45510, 3);
    script("equipPurify", {{"itemID", {45505, 45510}}, {"itemCnt", {2, 0}}, {"equipID", 201},
                           {"equipData", {{"id", 30001}, {"enhance", 5}, {"refine", 2}, {"owner", 101}, {"exp", 40}}}});
    Heard purify;
    request("EquipPurify", purify, {{"equipID", 201}, {"itemID", "45505,45510"}, {"itemCnt", "2,0"}});
    ASSERT_EQ(purify.replies, 1) << purify.code;
    EXPECT_EQ(g_itemManager->getItem(45505)->getCount(), 3);
    EXPECT_EQ(g_itemManager->getItem(45510)->getCount(), 3) << "a count of 0 leaves the stone alone";
    // The old refine level has to be read before the reply's data replaces the piece; read
    // afterwards, both values would be 2.
    EXPECT_EQ(purify.result["preEvolve"], 1);
    EXPECT_EQ(purify.result["nowEvolve"], 2);
    EXPECT_EQ(purify.result["nowExp"], 40);
    EXPECT_EQ(purify.result["addExp"], 20.0) << "two stones of 10";
    // The stored piece takes its owner from the reply's record, which names 101, so purifying does
    // not take it off the pet.
    EXPECT_EQ(piece(201)->getOwner(), 101);
    EXPECT_EQ(seenNamed(MODIFY_MSG::MODIFY_MSG_, seenAtCallback), 1u) << "the wearer's change after the callback";
}

TEST_F(GearRepliesTest, AStarRiseKeepsTheOldStarsAndPaysItsCost) {
    // Piece 207 (30011) stands at star 3 with 50 exp; the world charges 1000 gold.
    const int64_t before = gold();
    Heard star;
    request("EquipStar", star, {{"equipID", 207}, {"type", 1}});
    ASSERT_EQ(star.replies, 1) << star.code;
    // The callback gets an array: the critical flag, the star record from before the rise, and the
    // ID of the piece.
    EXPECT_EQ(star.result[0], 0) << "no critical";
    EXPECT_EQ(star.result[1]["level"], 3);
    // The old record still shows 50 while the piece itself stands at 50 + 40 = 90, so the value
    // handed over must not follow the stored piece when that is updated.
    EXPECT_EQ(star.result[1]["exp"], 50);
    EXPECT_EQ(star.result[2], 207);
    EXPECT_EQ(piece(207)->getData()["star"]["exp"], 50 + 40) << "the next row's effectExp";
    EXPECT_EQ(piece(207)->getEnhance(), 2) << "the rest of the piece is kept";
    EXPECT_EQ(gold(), before - 1000);
}

TEST_F(GearRepliesTest, ComposingAPieceSpendsItsFragmentsAndAFullBagOpensItsDialog) {
    Heard none;
    request("SummonEquip", none, {{"fragmentID", 50001}});
    EXPECT_EQ(none.replies, 0) << "the world holds no fragments for the role";

    // The client's fragments are set by hand and the reply is scripted, since the world has just
    // refused for want of fragments. Of the 12, the reply spends 10 and leaves 2.
    g_equipManager->setFragmentDB({{"50001", 12}});
    script("summonEquip", {{"fragmentID", 50001}, {"fragmentNum", 10},
                           {"dropData", {{{"dropType", 3}, {"objectID", 30001}, {"objectCount", 1}, {"equipID", 900}}}}});
    // The browser's layout stands in as a plain node; its opener records what it shows.
    SceneManager::setViewRoad({[](const std::string&) { return platform::Node::create(); }, {}});
    std::vector<TipManager::TipArgs> browsed;
    // This opener writes into the local browsed, and the fixture's destructor resets only the
    // confirm dialog's opener. It must therefore be removed inside the test, as happens right
    // after the request.
    TipManager::setOpener(TipManager::DETAIL_BROWSER, [&](const TipManager::TipArgs& args) {
        browsed.push_back(args);
        return args.target;
    });
    Heard compose;
    request("SummonEquip", compose, {{"fragmentID", 50001}});
    TipManager::setOpener(TipManager::DETAIL_BROWSER, nullptr);
    SceneManager::setViewRoad({});
    ASSERT_EQ(compose.replies, 1) << compose.code;
    EXPECT_TRUE(compose.result.is_null());
    EXPECT_EQ(g_equipManager->getEquipFragmentByID(50001)->getCount(), 2);
    // The new piece comes from the reply's dropData and is stored under its equipID, 900. The
    // pointer is asserted before the next line reads through it.
    ASSERT_NE(piece(900), nullptr);
    EXPECT_EQ(piece(900)->getConfigID(), 30001);
    ASSERT_EQ(browsed.size(), 1u) << "the detail browser opens on the new piece";
    EXPECT_EQ(browsed[0].arg("page"), 2);
    EXPECT_EQ(browsed[0].record, piece(900)) << "the new piece, not 201 of the same kind";

    // A full bag is an error reply, yet it must do more than fail: each of the two codes opens the
    // confirm dialog with its own text. The recorder keeps both, so the relic's dialog is the
    // second entry.
    world.server().setCannedReply("summonEquip", Reply::error("equip_max_equip"));
    Heard full;
    request("SummonEquip", full, {{"fragmentID", 50001}});
    ASSERT_EQ(confirms.size(), 1u);
    EXPECT_EQ(confirms[0].arg("description"), text(102110));
    world.server().setCannedReply("holySummon", Reply::error("holy_box_holy"));
    Heard relicsFull;
    request("HolySummon", relicsFull, {{"protoID", 60001}});
    ASSERT_EQ(confirms.size(), 2u);
    EXPECT_EQ(confirms[1].arg("description"), text(103071));
}

TEST_F(GearRepliesTest, RobbingFragmentsAndComposingARelic) {
    Heard oppo;
    request("RobHolyOppo", oppo, {{"protoID", 60001}, {"fragmentID", 70011}});
    ASSERT_EQ(oppo.replies, 1) << oppo.code;
    // The opponents are not read from the callback's result but from the holy manager, where the
    // reply's handler stores them.
    Json opponents = g_holyManager->getHolyOppoList();
    ASSERT_EQ(opponents.size(), 3u) << "the three robots";
    EXPECT_EQ(opponents[2]["pet"].size(), 3u);

    // The sweep: the world decides, whatever `win` claims; the card it grants is applied.
    const int64_t before = gold();
    Heard rob;
    request("RobHoly", rob, {{"mopup", 1}, {"num", 2}, {"win", 0}, {"opponentID", 3}, {"fragmentID", {70011}}});
    ASSERT_EQ(rob.replies, 1) << rob.code;
    EXPECT_EQ(rob.result["dropArr"].size(), 2u) << "the reply reaches the caller";
    EXPECT_EQ(g_holyManager->getHolyFragmentByID(70011)->getCount(), 1) << "the fragment drops once";
    // Each of the two sweeps brings 100 + 50 gold, so 300 is added. The mp falls by 2 for each
    // sweep, from 10 to 6.
    EXPECT_EQ(gold(), before + 2 * (100 + 50));
    EXPECT_EQ(g_selfModel->getRoleVo()["mp"], 10 - 2 * 2);
    EXPECT_TRUE(redPointFor(900));

    Heard early;
    request("HolySummon", early, {{"protoID", 60001}});
    EXPECT_EQ(early.replies, 0) << "70012 is still missing";
    Heard second;
    request("RobHoly", second, {{"mopup", 1}, {"num", 1}, {"win", 1}, {"opponentID", 3}, {"fragmentID", {70012}}});
    // The sweeps raise the same red point, so the list is emptied here; otherwise the check after
    // the composing would pass on an old event.
    seen.clear();
    Heard summon;
    request("HolySummon", summon, {{"protoID", 60001}});
    ASSERT_EQ(summon.replies, 1) << summon.code;
    // The server assigns the new relic's ID, so it is taken from the reply and used for the
    // lookups that follow, including the one that expects the relic to be gone.
    const int64_t id = summon.result["holyID"].get<int64_t>();
    ASSERT_NE(relic(id), nullptr);
    EXPECT_EQ(relic(id)->getConfigID(), 60001);
    // Fragments 70011 and 70012 each stood at 1. Once spent they leave the list altogether and do
    // not stay in it with a count of 0.
    EXPECT_TRUE(g_holyManager->getHolyFragmentList().empty()) << "one of each fragment spent";
    EXPECT_TRUE(redPointFor(900));

    // Refining 301 (60001) eats the new copy and 2000 gold.
    const int64_t atRefine = gold();
    Heard refine;
    request("HolyRefine", refine, {{"holyID", 301}});
    ASSERT_EQ(refine.replies, 1) << refine.code;
    EXPECT_EQ(refine.result[0], 301);
    EXPECT_EQ(refine.result[1], (Json{{"preRefine", 0}, {"nxtRefine", 1}}));
    // The request names only relic 301; the world picks the copy to consume, and the client must
    // delete that one from its own list.
    EXPECT_EQ(relic(id), nullptr);
    EXPECT_EQ(gold(), atRefine - 2000);
    EXPECT_EQ(seenNamed(MODIFY_MSG::MODIFY_MSG_, seenAtCallback), 1u) << "301 is worn by a team pet";
}

TEST_F(GearRepliesTest, FeedingARelicDeletesTheFoodAndRaisesItsLevel) {
    // 301 (quality 3) at level 3 eats 302 (expSupport 500): need(3), the exp of the row of
    // level 4, is 400; 100 left.
    const int64_t before = gold();
    Heard feed;
    request("HolyEnhance", feed, {{"holyID", 301}, {"material", {302}}});
    ASSERT_EQ(feed.replies, 1) << feed.code;
    EXPECT_EQ(feed.result[0], 301);
    // The old and new values come together so that a view can show the rise. The 500 exp pays the
    // 400 needed for level 4, and 500 - 400 = 100 stays on the relic.
    EXPECT_EQ(feed.result[1], (Json{{"preLv", 3}, {"preExp", 0}, {"nowLv", 4}, {"nowExp", 100}}));
    EXPECT_EQ(relic(302), nullptr);
    EXPECT_EQ(relic(301)->getOwner(), 101) << "the reply's record keeps the wearer";
    EXPECT_EQ(gold(), before - 500);
    EXPECT_EQ(seenNamed(MODIFY_MSG::MODIFY_MSG_, seenAtCallback), 1u) << "the wearer's change after the callback";

    Heard worn;
    // 301 is still on pet 101 after the feeding, which makes it the worn relic this refusal needs.
    request("HolyEnhance", worn, {{"holyID", 303}, {"material", {301}}});
    EXPECT_EQ(worn.replies, 0) << "a worn relic is no food";
}

TEST_F(GearRepliesTest, TheRobbingHandlerIsTheOneTheBattleFlowFinds) {
    // The battle flow puts a pass-through under s_RobHolyCbk only while nobody answers there;
    // the real handler calls back with the reply, which the result view reads.
    EXPECT_TRUE(g_svrManager->hasHandler("s_RobHolyCbk"));
    // The reply hands back the current role data unchanged, so what the test sees comes from the
    // drop alone.
    script("robHoly", {{"dropArr", {{{"fragmentID", 70021}, {"exp", 3}, {"gold", 7}, {"cardDrop", Json::array()}}}},
                       {"roleDB", g_selfModel->getRoleVo()}});
    Heard fought;
    request("RobHoly", fought, {{"num", 1}, {"win", 1}, {"opponentID", 1}, {"fragmentID", {70021}}, {"mopup", 0}});
    ASSERT_EQ(fought.replies, 1) << fought.code;
    // The result view reads the drops from the reply, so the handler must pass the reply on whole
    // as well as store the fragment, which the next line checks.
    EXPECT_EQ(fought.result["dropArr"][0]["fragmentID"], 70021);
    EXPECT_EQ(g_holyManager->getHolyFragmentByID(70021)->getCount(), 1);
}

}  // namespace
