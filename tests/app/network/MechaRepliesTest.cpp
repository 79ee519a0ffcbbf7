// The outfit replies of the server link against the sample world's own outfit acts: the
// first read stores the collection without telling anyone; wearing, enhancing and
// decomposing replace it, tell the screens, and pay what the reply says with the sign it
// is sent with (gold and diamonds come below 0), the enhance taking its items from the bag
// and the decompose returning them.
#include <gtest/gtest.h>

#include "app/network/ServerLinkFixture.h"
#include "data/Item.h"
#include "managers/ItemManager.h"
#include "managers/MechaManager.h"
#include "managers/ModelBinding.h"
#include "managers/PetManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/EventNames.h"

namespace {

using platform::JsonField;

class MechaRepliesTest : public ServerLinkFixture {
protected:
    MechaRepliesTest() {
        g_clientDB->loadAll();
        singletons.create({&g_mechaManager, &g_itemManager, &g_petManager});
        ModelBinding::install();
        Heard login;
        send("RoleInfo", login, {{"device_id", "d"}});
        EXPECT_TRUE(world.pumpUntil([&] { return login.replies == 1; }));
        listening = g_gameContext->addEvt(MODIFY_MSG::MODIFY_MSG_, [this](Json&) { ++modified; });
    }
    ~MechaRepliesTest() override { ModelBinding::uninstall(); }

    Heard ask(const std::string& key, const Json& params = Json::object()) {
        Heard heard;
        send(key, heard, params);
        EXPECT_TRUE(world.pumpUntil([&] { return heard.replies + heard.failures > 0; })) << key;
        return heard;
    }
    static int64_t herbs() {
        auto item = g_itemManager ? g_itemManager->getItem(40531) : nullptr;
        return item ? item->getCount() : 0;
    }
    static int64_t level(int64_t id) { return JsonField::wholeOr(g_mechaManager->recordOf(id), "level", 0); }

    platform::Registration listening;
    int modified = 0;
};

TEST_F(MechaRepliesTest, TheFirstReadStoresTheCollectionQuietly) {
    g_mechaManager->setMechaDB(Json());
    Heard read = ask("MechaGetData");
    ASSERT_EQ(read.replies, 1);
    EXPECT_TRUE(g_mechaManager->hasGetMecha(100001));
    EXPECT_TRUE(g_mechaManager->hasGetMecha(100003));
    EXPECT_EQ(modified, 0);
    EXPECT_TRUE(read.result.contains("mechaDB"));
}

TEST_F(MechaRepliesTest, WearingAndEnhancingReplaceTheCollectionAndPayAsSent) {
    ask("MechaGetData");
    ask("MechaUsemecha", {{"mechaId", 100001}});
    EXPECT_EQ(JsonField::wholeOr(g_mechaManager->recordOf(100001), "state", 0), 2);
    EXPECT_EQ(modified, 1);
    const auto sent = world.server().lastRequest("mechaUsemecha");
    ASSERT_TRUE(sent);
    EXPECT_EQ(JsonField::wholeAt(Json::parse(sent->paramsText, nullptr, false), "mechaId"), 100001);

    const int64_t gold = g_selfModel->getGold(), bag = herbs();
    Heard up = ask("MechaEnhance", {{"mechaId", 100001}});
    ASSERT_EQ(up.replies, 1);
    EXPECT_EQ(level(100001), 4);
    EXPECT_EQ(g_selfModel->getGold(), gold - 800);
    EXPECT_EQ(herbs(), bag - 2);
    EXPECT_EQ(up.result["mechaDB"]["100001"]["level"], 4);
    EXPECT_GE(modified, 2);
}

TEST_F(MechaRepliesTest, DecomposingPaysItsDiamondsAndReturnsTheFeeds) {
    ask("MechaGetData");
    const int64_t diamonds = g_selfModel->getDiamond(), bag = herbs();
    Heard back = ask("MechaDecompose", {{"mechaId", 100001}});
    ASSERT_EQ(back.replies, 1);
    EXPECT_EQ(level(100001), 1);
    EXPECT_EQ(g_selfModel->getDiamond(), diamonds - 50);
    EXPECT_EQ(herbs(), bag + 2);
    // A refusal leaves the collection as it was.
    Heard again = ask("MechaDecompose", {{"mechaId", 100001}});
    EXPECT_EQ(again.replies, 0);
    EXPECT_EQ(level(100001), 1);
    EXPECT_EQ(g_selfModel->getDiamond(), diamonds - 50);
}

}  // namespace
