// The title replies of the server link against the local world's title acts: activating
// spends the item and stores the list, wearing keeps one title worn, taking off leaves it
// owned; a refused request keeps the list as it was.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/network/ServerLinkFixture.h"
#include "data/Item.h"
#include "managers/ItemManager.h"
#include "managers/ModelBinding.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TitleManager.h"
#include "platform/core/JsonField.h"

namespace {

using platform::JsonField;

class TitleRepliesTest : public ServerLinkFixture {
protected:
    TitleRepliesTest() {
        g_clientDB->loadAll();
        singletons.create({&g_systemModelManager, &g_itemManager, &g_titleManager});
        ModelBinding::install();
    }
    ~TitleRepliesTest() override { ModelBinding::uninstall(); }
    Heard request(const std::string& key, int64_t title) {
        Heard heard;
        send(key, heard, {{"titleID", title}});
        EXPECT_TRUE(world.pumpUntil([&] { return heard.replies + heard.failures > 0; })) << key;
        return heard;
    }
    static int64_t state(int64_t title) {
        auto record = g_titleManager->getTitleSvrInfoById(title);
        return record ? JsonField::wholeOr(*record, "state", -1) : -1;
    }
};

TEST_F(TitleRepliesTest, ActivatingWearingAndTakingOffKeepOneListWithOneWorn) {
    // The world's bag has no title items: the scripted reply stands in for the item's spending.
    g_itemManager->setItemDB({{"48006", 1}, {"48007", 1}});
    Heard refused = request("ActivationTitle", 2001);
    EXPECT_EQ(refused.replies, 0) << "the role holds no item in the world";
    EXPECT_EQ(state(2001), -1);

    const Json two = {{"2001", {{"title_id", 2001}, {"state", 2}, {"effect", 1}, {"activation_time", 0}, {"type", 3}}},
                      {"2002", {{"title_id", 2002}, {"state", 1}, {"effect", 1}, {"activation_time", 0}, {"type", 1}}}};
    Heard activated = answered("ActivationTitle", "activationTitle",
                               Reply::success({{"titleDB", two}, {"itemId", 48006}, {"itemCount", 1}}), {{"titleID", 2001}});
    ASSERT_EQ(activated.replies, 1);
    EXPECT_EQ(activated.result, Json());
    EXPECT_EQ(g_itemManager->getMyItemByTypeID(48006), nullptr);
    EXPECT_EQ(state(2001), 2);
    EXPECT_EQ(g_titleManager->getMyTitleId(), 2002);

    Json worn = two;
    worn["2001"]["state"] = 1;
    worn["2002"]["state"] = 2;
    ASSERT_EQ(answered("UseTitle", "useTitle", Reply::success({{"titleDB", worn}}), {{"titleID", 2001}}).replies, 1);
    EXPECT_EQ(g_titleManager->getMyTitleId(), 2001);
    worn["2001"]["state"] = 2;
    ASSERT_EQ(answered("TakeOffTitle", "takeOffTitle", Reply::success({{"titleDB", worn}}), {{"titleID", 2001}}).replies, 1);
    EXPECT_FALSE(g_titleManager->getMyTitleId().has_value());
    EXPECT_EQ(g_titleManager->getMyActiveTitleIDList().size(), 2u);
}

}  // namespace
