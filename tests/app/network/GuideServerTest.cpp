// The tutorial against the local world: a finished step rides the next masked request,
// a key step is saved with "finishStep", the world gives the finished ids back at the
// next login, and a reply's level event brings in the steps of the new level.
#include "app/network/ServerLinkFixture.h"
#include "app/utility/Local.h"
#include "engine/ConfigTable.h"
#include "managers/ChatManager.h"
#include "managers/EquipManager.h"
#include "managers/GuideManager.h"
#include "managers/HolyManager.h"
#include "managers/PetManager.h"
#include "platform/scene/Director.h"

namespace {

class GuideServer : public ServerLinkFixture {
protected:
    GuideServer() {
        singletons.create({&g_localShare, &g_equipManager, &g_petManager, &g_holyManager, &g_chatManager,
                           &g_guideManager});
        ConfigTable table = ConfigTable::list();
        for (const Json& row : {step(1001, 1, 1, "a", 0), step(1002, 1, 1, "b", 1), step(1102, 2, 6, "c", 0)})
            table.append(row);
        g_clientDB->setTable("guide", std::move(table));
        passData("s_GetAwardCenterCbk");
        g_selfModel->setRoleData({{"roleID", 10001}, {"level", 1}});
    }

    static Json step(int64_t id, int64_t group, int64_t level, const std::string& name, int64_t key) {
        return {{"ID", id},     {"groupID", group}, {"condType", 1}, {"condParam", level}, {"dialogType", 6},
                {"name", name}, {"UIID", 1},        {"keyStep", key}};
    }

    // A node on the running scene, as a view's widget is.
    static std::shared_ptr<platform::Node> onStage() {
        auto node = platform::Node::create();
        platform::Director::getInstance().getRunningScene()->addChild(node);
        return node;
    }

    std::optional<devserver::Request> last(const std::string& act) { return world.server().lastRequest(act); }
};

TEST_F(GuideServer, AFinishedStepRidesTheNextMaskedRequestAndTheWorldGivesItBackAtLogin) {
    g_guideManager->setNewbie(true);
    g_guideManager->setUp(Json::array());
    g_guideManager->register_("a", onStage());
    g_guideManager->nextStep();  // step 1001 done; step 1002 waits for its target

    // The heartbeat shows no mask and leaves the id waiting; the next masked request carries it.
    Heard beat, award;
    send("AwardCenter", beat, Json::object(), false);
    ASSERT_TRUE(world.pumpUntil([&] { return beat.replies == 1; }));
    EXPECT_FALSE(last("awardCenter")->has("guide"));
    send("AwardCenter", award);
    ASSERT_TRUE(world.pumpUntil([&] { return award.replies == 1; }));
    EXPECT_EQ(last("awardCenter")->value("guide"), "1001");

    // The key step is saved by name.
    g_guideManager->register_("b", onStage());
    ASSERT_EQ(g_guideManager->getCurrentStep(), 2);
    g_guideManager->checkSaveKeyStep();
    ASSERT_TRUE(world.pumpUntil([&] { return received("finishStep") == 1; }));
    EXPECT_EQ(Json::parse(last("finishStep")->paramsText).value("guide", Json()), 1002);

    // At the next login the role information lists both (the world keeps the steps of
    // the tutorial table, as numbers), and the rebuilt queue leaves their group out.
    g_guideManager->uninstall();
    Heard login;
    send("RoleInfo", login, {{"device_id", "d"}, {"idfa", ""}, {"idfv", ""}});
    ASSERT_TRUE(world.pumpUntil([&] { return login.replies + login.failures > 0; }));
    EXPECT_EQ(g_selfModel->getGuideDB(), Json::array({1001, 1002}));
    ASSERT_TRUE(g_guideManager->isSetUp());
    EXPECT_TRUE(g_guideManager->isFinished());
    EXPECT_FALSE(g_guideManager->getStepData(1));
}

// The step that ends the queue is saved at once, not left for a next masked request
// that may never come: a player who stops the game right after the tutorial does not
// meet it again. A step in the middle still only rides the next masked request.
TEST_F(GuideServer, TheLastStepIsSavedAtOnceSoARestartDoesNotPlayTheTutorialAgain) {
    g_guideManager->setNewbie(true);
    g_guideManager->setUp(Json::array());
    g_guideManager->register_("a", onStage());
    g_guideManager->nextStep();  // 1001 done: it waits for a masked request
    world.pumpFor(0.5);
    EXPECT_EQ(received("finishStep"), 0);
    g_guideManager->register_("b", onStage());
    g_guideManager->nextStep();  // 1002, the last, done
    ASSERT_TRUE(g_guideManager->isFinished());
    ASSERT_TRUE(world.pumpUntil([&] { return received("finishStep") == 1; }));
    EXPECT_EQ(Json::parse(last("finishStep")->paramsText).value("guide", Json()), 1002);
    g_guideManager->nextStep();  // a late tap after the end reports nothing more
    world.pumpFor(0.5);
    EXPECT_EQ(received("finishStep"), 1);

    g_guideManager->uninstall();
    Heard login;
    send("RoleInfo", login, {{"device_id", "d"}, {"idfa", ""}, {"idfv", ""}});
    ASSERT_TRUE(world.pumpUntil([&] { return login.replies + login.failures > 0; }));
    EXPECT_TRUE(g_guideManager->isFinished());
}

TEST_F(GuideServer, AReplysLevelEventQueuesTheStepsOfTheNewLevel) {
    g_guideManager->setNewbie(true);
    g_guideManager->setUp(Json::array());
    world.server().onAct("AwardCenter.awardCenter", [](const Json&, const devserver::Request&) {
        return Reply::success({{"levelEvent", Json::array({{{"level", 6}}})}});
    });
    Heard heard;
    send("AwardCenter", heard);
    ASSERT_TRUE(world.pumpUntil([&] { return heard.replies == 1; }));
    ASSERT_TRUE(g_guideManager->getStepData(1));
    EXPECT_EQ(g_guideManager->getStepData(1)->value("ID", 0), 1102);
}

}  // namespace
