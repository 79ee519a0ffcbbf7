// The obtain cell's jump to a guild view against the local world: the guild's level, the
// request, and the guild list for a player without a guild.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/layer/l_ObtainCell.h"
#include "app/network/ServerLinkFixture.h"
#include "managers/GuildManager.h"
#include "managers/ObtainManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/ViewInfo.h"
#include "platform/core/JsonField.h"

namespace {

class GuildJumpTest : public ServerLinkFixture {
protected:
    GuildJumpTest() {
        singletons.create({&g_viewInfo, &g_systemModelManager, &g_guildManager, &g_obtainManager});
        g_clientDB->loadAll();
        c_Base::ccsClass<l_ObtainCell>("l_ObtainCell");
        g_sceneManager->setChangeViewHandler([this](const Json& event) { views.push_back(platform::JsonField::textOr(event, "view", "")); });
        auto node = c_Base::createNode_ccs("l_ObtainCell");
        g_sceneManager->getTipsLayer()->addChild(node);
        _node = node;
        cell = c_Base::viewOf<l_ObtainCell>(node.get());
        cell->setObtainWayId(8);  // the guild shop, system 2920
    }

    std::shared_ptr<platform::Node> _node;
    l_ObtainCell* cell = nullptr;
    std::vector<std::string> views;
};

TEST_F(GuildJumpTest, BelowTheGuildLevelTheLevelFloatsAndNothingIsSent) {
    g_selfModel->setLevel(10);
    cell->goTo();
    world.pumpFor(1.0);
    EXPECT_TRUE(showsText(g_clientDB->getTextByID(l_ObtainCell::kTextGuildLevel, 20)));
    EXPECT_EQ(received("allianceInfo"), 0u);
    EXPECT_TRUE(views.empty());
}

TEST_F(GuildJumpTest, WithoutAGuildTheGuildListFollowsTheReply) {
    // The world's stored role is below the guild's level and would be refused; the reply
    // a role of level 30 without a guild gets.
    world.server().onAct("allianceInfo", [](const Json&, const devserver::Request&) {
        return devserver::Reply::success({{"allianceDB", Json::object()}, {"memberDB", Json::object()}});
    });
    g_selfModel->setLevel(30);
    cell->goTo();
    EXPECT_EQ(views.size(), 1u) << "the guild view opens at once";
    ASSERT_TRUE(world.pumpUntil([&] { return views.size() == 2; })) << "then the guild list";
    EXPECT_EQ(received("allianceInfo"), 1u);
}

TEST_F(GuildJumpTest, WithAGuildOnlyTheGuildViewOpens) {
    world.server().onAct("allianceInfo", [](const Json&, const devserver::Request&) {
        return devserver::Reply::success({{"allianceDB", {{"alliance_id", 7}}}, {"memberDB", {{"position", 1}}}});
    });
    g_selfModel->setLevel(30);
    cell->goTo();
    ASSERT_TRUE(world.pumpUntil([&] { return received("allianceInfo") == 1; }));
    world.pumpFor(1.0);
    EXPECT_EQ(views.size(), 1u) << "only the guild view";
    EXPECT_EQ(g_guildManager->getBaseInfo().value("alliance_id", 0), 7);
}

}  // namespace
